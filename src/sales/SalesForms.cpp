/*
 * Registers the sales window itself as a modal form under its name, then has the pickers, consult
 * and modules areas register theirs.
 */
#include "sales/SalesForms.h"

#include "sales/consult/ConsultForms.h"
#include "sales/form/U_Vendas.h"
#include "sales/modules/ModuleForms.h"
#include "sales/pickers/PickerForms.h"

#include "shell/FormRegistry.h"

namespace sales {

void registerForms()
{
    shell::registerModal<TF_Vendas>(QStringLiteral("TF_Vendas"));
    pickers::registerPickerForms();
    consult::registerConsultForms();
    modules::registerModuleForms();
}

}  // namespace sales
