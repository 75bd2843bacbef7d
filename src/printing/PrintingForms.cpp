/*
 * Puts the printing area's forms into the shell's form registry, each under a text name. The
 * layout groups and the two print dispatch units bring in their own entries through one call each,
 * while the remaining forms are registered singly in the same function.
 */
#include "printing/PrintingForms.h"
#include "printing/dispatch/SalesFormPrints.h"
#include "printing/dispatch/VendasPrint.h"

#include "printing/labels/U_Impetia.h"
#include "printing/labels/U_Impetio.h"
#include "printing/layouts/LayoutForms.h"
#include "printing/layouts/customer/CustomerForms.h"

#include "printing/layouts/U_Check_L.h"
#include "printing/layouts/U_Contpro.h"
#include "printing/layouts/U_Conven.h"
#include "printing/layouts/U_Normas.h"
#include "printing/layouts/U_Referencia.h"
#include "printing/layouts/U_Resumo.h"

#include "shell/FormRegistry.h"

namespace printing {

void registerForms()
{
    layouts::registerImpedido();
    layouts::registerImpevenda();
    layouts::registerModelLayouts();
    layouts::customer::registerCustomerLayouts();
    registerPrintDispatch();
    registerSalesFormPrints();
    // These two give only the class and the name; no show function is passed, unlike the sheets
    // below.
    shell::registerModal<TF_Impetia>(QStringLiteral("TF_Impetia"));
    shell::registerModal<TF_Impetio>(QStringLiteral("TF_Impetio"));
    // Each sheet is registered with its own instance of showSheet, so the class in the template
    // argument and the name in the string must be changed together.
    shell::registerForm(QStringLiteral("TF_Resumo"), shell::LaunchStyle::Modal, &showSheet<TF_Resumo>);
    shell::registerForm(QStringLiteral("TF_Conferencia"), shell::LaunchStyle::Modal, &showSheet<TF_Conferencia>);
    shell::registerForm(QStringLiteral("TF_Check_L"), shell::LaunchStyle::Modal, &showSheet<TF_Check_L>);
    shell::registerForm(QStringLiteral("TF_Normas"), shell::LaunchStyle::Modal, &showSheet<TF_Normas>);
    shell::registerForm(QStringLiteral("TF_Contpro"), shell::LaunchStyle::Modal, &showSheet<TF_Contpro>);
    shell::registerForm(QStringLiteral("TF_Conven"), shell::LaunchStyle::Modal, &showSheet<TF_Conven>);
}

}  // namespace printing
