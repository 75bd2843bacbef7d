/*
 * Lays out the title band of the model 3 budget: two rows on the client, then a block on the work
 * site. The constructor hands buildTitle one table of captions, positions and value functions;
 * page header, rooms and closing block are the base class's work.
 */
#include "printing/layouts/budgets/U_Impedido_b.h"

namespace printing::layouts {

TF_Impedido_b::TF_Impedido_b(SalesPrintContext context) : BudgetLayout(std::move(context), BudgetModel::Model3)
{
    // Work-site fields start at y 52, below the fixed rule at 44 and the short height of 49, so
    // the band can close at 49 without cutting a client row. A field added below 49 needs the
    // trailing true, or it is not hidden with the block. Celular and Fax carry it although their
    // values come from the client's record.
    buildTitle(
        171, 49,
        {
            {"lbCliente", QStringLiteral("Nome do Cliente:"), 0, 4, 100, 400,
             [this](const SalesPrintContext&) { return titleClientName(); }},
            {"lbCpf", QStringLiteral("CPF/CNPJ.........:"), 0, 22, 100, 180, clientColumn("CLI_CPF")},
            {"lbRg", QStringLiteral("RG/Inscrição:"), 300, 22, 372, 200, clientColumn("CLI_RG")},
            {"lbObra", QStringLiteral("Nome da Obra...:"), 0, 52, 100, 400, headerColumn("OBRA"), true},
            {"lbObraEnd", QStringLiteral("Endereço..........:"), 0, 68, 100, 618,
             siteAddress(QStringLiteral(", Comp.: ")), true},
            {"lbObraBairro", QStringLiteral("Bairro...............:"), 0, 84, 100, 200, headerColumn("BAIRRO"), true},
            {"lbObraCidade", QStringLiteral("Cidade:"), 310, 84, 350, 150, headerColumn("CIDADE"), true},
            {"lbObraCep", QStringLiteral("CEP:"), 510, 84, 540, 80, headerColumn("CEP"), true},
            {"lbObraUf", QStringLiteral("UF:"), 625, 84, 645, 40, headerColumn("UF"), true},
            {"lbObraFone", QStringLiteral("Telefone............:"), 0, 100, 100, 200, headerColumn("TELEFONE"), true},
            {"lbCelular", QStringLiteral("Celular:"), 310, 100, 355, 150, clientColumn("CLI_CELULAR"), true},
            {"lbFax", QStringLiteral("Fax:"), 510, 100, 535, 150, clientColumn("CLI_FAX"), true},
            {"lbContato", QStringLiteral("Contato:"), 0, 128, 56, 300, headerColumn("CONTATO"), true},
            {"lbEngenheiro", QStringLiteral("Engenheiro:"), 360, 128, 430, 288, headerColumn("ENGENHEIRO"), true},
        },
        {44}, {120});
}

}  // namespace printing::layouts
