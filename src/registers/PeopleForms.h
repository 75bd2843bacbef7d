// The forms of the people registers (clients, suppliers, mailing labels and
// the register listings), registered by name for the main menu.
#pragma once

namespace registers {

// Registers TF_Clientes, frmCliente, TF_Fornecedores, frmFornecedor,
// TF_Mdireta1, TF_Relcli, TF_Relfor, TF_Relarquiteto, TF_Relcont, TF_Relfun,
// and the supplier picker the data module's PesquisaFornecedor shows.
void registerPeopleForms();

}  // namespace registers
