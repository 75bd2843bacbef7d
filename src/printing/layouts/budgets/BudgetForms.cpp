/*
 * Enters six budget print layouts in the shell's form registry, pairing each form name with the
 * modal launch style and its own instantiation of one preview function template.
 */
#include "printing/layouts/LayoutForms.h"

#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"

#include "shell/FormRegistry.h"

namespace printing::layouts {

// Nothing registers itself at start-up: the entries exist only once this has been called.
void registerBudgetModels()
{
    using shell::LaunchStyle;
    shell::registerForm(QStringLiteral("TF_Impedido_a"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_a>);
    shell::registerForm(QStringLiteral("TF_Impedido_b"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_b>);
    // Lower-case "impedido" here and in the next entry follows the class names; the compiler can't
    // check the string against the template argument.
    shell::registerForm(QStringLiteral("TF_impedido_c"), LaunchStyle::Modal, &previewOverSalesForm<TF_impedido_c>);
    shell::registerForm(QStringLiteral("TF_impedido_d"), LaunchStyle::Modal, &previewOverSalesForm<TF_impedido_d>);
    shell::registerForm(QStringLiteral("TF_Impedido_e"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_e>);
    shell::registerForm(QStringLiteral("TF_Impedido_f"), LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido_f>);
}

}  // namespace printing::layouts
