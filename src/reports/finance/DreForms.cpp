#include "reports/ReportsForms.h"
#include "reports/common/ReportContext.h"
#include "reports/finance/dre/U_Result_dre.h"
#include "reports/finance/dre/U_Result_dreg.h"

#include "kit/ui/FormLaunch.h"
#include "shell/FormRegistry.h"

namespace reports {

void registerDreForms()
{
    shell::registerForm(QStringLiteral("TF_Result_dre"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        return kit::ui::openModal<finance::dre::TF_Result_dre>(currentReportContext(), owner);
    });
    shell::registerForm(QStringLiteral("TF_Result_dreg"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        return kit::ui::openModal<finance::dre::TF_Result_dreg>(currentReportContext(), owner);
    });
}

}  // namespace reports
