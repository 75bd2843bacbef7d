#include "reports/ReportsForms.h"

#include "reports/common/ReportContext.h"
#include "reports/finance/listings/U_Recfun.h"
#include "reports/finance/listings/U_Relan.h"
#include "reports/finance/movement/U_Movdia.h"

#include "kit/ui/FormLaunch.h"
#include "shell/FormRegistry.h"

namespace reports {

namespace {

template <class F>
void registerOver(const QString& name)
{
    shell::registerForm(name, shell::LaunchStyle::Modal,
                        [](QWidget* owner) { return kit::ui::openModal<F>(currentReportContext(), owner); });
}

}  // namespace

void registerFinanceListingForms()
{
    registerOver<financial::TF_Movdia>(QStringLiteral("TF_Movdia"));
    registerOver<financial::TF_Relan>(QStringLiteral("TF_Relan"));
    registerOver<financial::TF_Recfun>(QStringLiteral("TF_Recfun"));
}

}  // namespace reports
