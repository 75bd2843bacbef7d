#include "printing/layouts/LayoutForms.h"

#include "printing/layouts/U_Comparativo.h"
#include "printing/layouts/U_Romaneio.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"

#include "shell/FormRegistry.h"

namespace printing::layouts {

void registerModelLayouts()
{
    using shell::LaunchStyle;
    shell::registerForm(QStringLiteral("TF_Impedido_a"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_a>);
    shell::registerForm(QStringLiteral("TF_Impedido_b"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_b>);
    shell::registerForm(QStringLiteral("TF_impedido_c"), LaunchStyle::Modal, &previewOverSalesForm<TF_impedido_c>);
    shell::registerForm(QStringLiteral("TF_impedido_d"), LaunchStyle::Modal, &previewOverSalesForm<TF_impedido_d>);
    shell::registerForm(QStringLiteral("TF_Impedido_e"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_e>);
    shell::registerForm(QStringLiteral("TF_Impedido_f"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_f>);
    shell::registerForm(QStringLiteral("TF_Comparativo"), LaunchStyle::Modal, &previewOverSalesForm<TF_Comparativo>);
    shell::registerForm(QStringLiteral("TF_Romaneio"), LaunchStyle::Modal, &previewOverSalesForm<TF_Romaneio>);
}

}  // namespace printing::layouts
