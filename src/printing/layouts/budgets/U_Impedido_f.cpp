/*
 * Lays out the title band of the budget by sets, with the client's name and contact above the work
 * site. The contact is read from the document's header, not from the client's record.
 */
#include "printing/layouts/budgets/U_Impedido_f.h"

namespace printing::layouts {

// Both heights are 105, no field carries the work-site flag and the list of work-site rules is
// empty, so hiding that block changes nothing. A field flagged by mistake would be the one thing
// to vanish.
TF_Impedido_f::TF_Impedido_f(SalesPrintContext context) : BudgetLayout(std::move(context), BudgetModel::Sets)
{
    // The work site always prints here.
    buildTitle(105, 105,
               {
                   {"lbCliente", QStringLiteral("Nome do Cliente:"), 0, 4, 100, 400,
                    [this](const SalesPrintContext&) { return titleClientName(); }},
                   {"lbContato", QStringLiteral("A/C de................:"), 0, 20, 100, 400, headerColumn("CONTATO")},
                   {"lbObra", QStringLiteral("Nome da Obra...:"), 0, 44, 100, 400, headerColumn("OBRA")},
                   {"lbObraEnd", QStringLiteral("Endereço..........:"), 0, 60, 100, 618, headerColumn("ENDERECO")},
                   {"lbObraBairro", QStringLiteral("Bairro...............:"), 0, 76, 100, 200, headerColumn("BAIRRO")},
                   {"lbObraCidade", QStringLiteral("Cidade:"), 310, 76, 350, 150, headerColumn("CIDADE")},
                   {"lbObraCep", QStringLiteral("CEP:"), 510, 76, 540, 80, headerColumn("CEP")},
                   {"lbObraUf", QStringLiteral("UF:"), 625, 76, 645, 40, headerColumn("UF")},
               },
               {38, 96}, {});
}

}  // namespace printing::layouts
