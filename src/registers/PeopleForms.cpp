/*
 * Registers the client, supplier and listing forms with the shell under their names, and gives it
 * the supplier search as a function to call.
 */
#include "registers/PeopleForms.h"

#include "registers/clients/U_Clientes.h"
#include "registers/clients/untCliente.h"
#include "registers/listings/ListingChooser.h"
#include "registers/listings/U_Mdireta1.h"
#include "registers/suppliers/U_Fornecedores.h"
#include "registers/suppliers/untFornecedor.h"
#include "registers/suppliers/untPesqFornecedor.h"

#include "shell/FormRegistry.h"
#include "shell/routines/SearchChoices.h"

namespace registers {

void registerPeopleForms()
{
    shell::registerModal<TF_Clientes>(QStringLiteral("TF_Clientes"));
    // The two forms registered as newer drop the leading T from their class names, while the TF_
    // forms keep it; a lookup must use exactly this spelling.
    shell::registerNewer<TfrmCliente>(QStringLiteral("frmCliente"));
    shell::registerModal<TF_Fornecedores>(QStringLiteral("TF_Fornecedores"));
    shell::registerNewer<TfrmFornecedor>(QStringLiteral("frmFornecedor"));
    shell::registerModal<TF_Mdireta1>(QStringLiteral("TF_Mdireta1"));
    shell::registerModal<TF_Relcli>(QStringLiteral("TF_Relcli"));
    shell::registerModal<TF_Relfor>(QStringLiteral("TF_Relfor"));
    shell::registerModal<TF_Relarquiteto>(QStringLiteral("TF_Relarquiteto"));
    shell::registerModal<TF_Relcont>(QStringLiteral("TF_Relcont"));
    shell::registerModal<TF_Relfun>(QStringLiteral("TF_Relfun"));
    // The lambda puts the search off: registering it does not run pesquisaFornecedor().
    shell::registerSupplierSearch([] { return pesquisaFornecedor(); });
}

}  // namespace registers
