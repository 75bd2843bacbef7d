/*
 * Runs the shared searches with a marker set in the code they fill; if the marker is still there
 * afterwards, nothing was chosen and the result is nullopt.
 */
#include "finance/payablesc/SearchMemory.h"

namespace finance::payablesc {

std::optional<shell::SupplierChoice> chooseSupplier()
{
    // a code no supplier has tells whether a choice was made
    shell::SearchChoices c;
    c.CodFornecedor = -1;
    shell::pesquisaFornecedor(c);
    if (c.CodFornecedor == -1)
        return std::nullopt;
    return shell::SupplierChoice{c.CodFornecedor, c.NomeFornecedor};
}

std::optional<shell::AccountChoice> chooseAccount()
{
    shell::SearchChoices c;
    // The account code is text, so its marker is a control character.
    c.CodPlanoContas = QStringLiteral("\x01");
    shell::pesquisaPlanoContas(c);
    if (c.CodPlanoContas == QStringLiteral("\x01"))
        return std::nullopt;
    return shell::AccountChoice{c.CodPlanoContas, c.DescPlanoContas};
}

}  // namespace finance::payablesc
