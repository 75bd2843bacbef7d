#include "sales/SalesForms.h"

#include "sales/form/U_Vendas.h"

#include "shell/FormRegistry.h"

namespace sales {

void registerForms()
{
    shell::registerModal<TF_Vendas>(QStringLiteral("TF_Vendas"));
}

}  // namespace sales
