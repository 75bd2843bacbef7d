#include "operations/OperationsForms.h"
#include "operations/serviceorders/U_Vendas_rm.h"

#include "shell/FormRegistry.h"

namespace operations {

void registerServiceOrderForms()
{
    // The model B/C editor of "Ordem de Produção(Serviço)"; its search opens
    // from its "Consultar" only.
    shell::registerModal<serviceorders::TF_Vendas_rm>(QStringLiteral("TF_Vendas_rm"));
}

}  // namespace operations
