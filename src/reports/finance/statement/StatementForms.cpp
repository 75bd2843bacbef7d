// The statement form for the form registry (the menu's "Extratos de Contas
// Correntes" and the payables' "Extratos de Contas/Caixa").
#include "reports/ReportsForms.h"
#include "reports/finance/statement/U_Extcon.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"

#include "kit/ui/FormLaunch.h"

namespace reports {

void registerStatementForms()
{
    shell::registerForm(QStringLiteral("TF_Extcon"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        const registers::Context c = registers::currentContext();
        statement::ExtconContext ctx{currentReportContext(), c.granted(87), c.controleOn(28)};
        return kit::ui::openModal<statement::TF_Extcon>(ctx, owner);
    });
}

}  // namespace reports
