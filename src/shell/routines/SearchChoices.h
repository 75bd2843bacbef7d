// The supplier and chart-of-accounts searches that the newer payables and
// purchase forms open through the data module. The caller runs the search and
// then reads the choice from four fields that keep the last choice made:
// closing the search without choosing leaves them as they were (0 and empty
// before the first choice), and nothing clears them before a search opens.
//
// The search dialogs belong to the supplier register and to the finance forms;
// each registers, once at start, a function that shows its dialog modally and
// returns the row chosen (nullopt when closed without a choice).
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace shell {

struct SupplierChoice {
    int codigo = 0;  // FORNECEDORES.CODIGO
    QString razao;   // FORNECEDORES.RAZAO
};

struct AccountChoice {
    QString plcon;   // TABDES.PLCON
    QString descri;  // TABDES.DESCRI
};

// The last choices, held by the data module for the whole run.
struct SearchChoices {
    int CodFornecedor = 0;
    QString NomeFornecedor;
    QString CodPlanoContas;
    QString DescPlanoContas;
};

using SupplierSearch = std::function<std::optional<SupplierChoice>()>;
using AccountSearch = std::function<std::optional<AccountChoice>()>;

// Install the dialogs (an empty function removes one); each returns the one it
// replaces.
SupplierSearch registerSupplierSearch(SupplierSearch search);
AccountSearch registerAccountSearch(AccountSearch search);

// Shows the supplier search; a choice goes into CodFornecedor and
// NomeFornecedor. Until a dialog is installed this says "Função ainda não
// disponível nesta versão." and changes nothing.
void pesquisaFornecedor(SearchChoices& choices);
// The same for the chart of accounts: CodPlanoContas and DescPlanoContas.
void pesquisaPlanoContas(SearchChoices& choices);

}  // namespace shell
