/*
 * Lays out the title band of the model 6 budget: four rows on the client, then the work site. Here
 * the contact is a column of the client's record and stays when the work site is dropped.
 */
#include "printing/layouts/budgets/U_Impedido_e.h"

namespace printing::layouts {

TF_Impedido_e::TF_Impedido_e(SalesPrintContext context) : BudgetLayout(std::move(context), BudgetModel::Model6)
{
    // The short height of 80 is exactly where the first work-site row begins, so unflagged fields
    // must end above it. The address value runs from 100 to 530, ten short of the Compl. caption
    // at 540; widening it would run into that caption.
    buildTitle(
        142, 80,
        {
            {"lbCliente", QStringLiteral("Nome do Cliente:"), 0, 4, 100, 400,
             [this](const SalesPrintContext&) { return titleClientName(); }},
            {"lbTelefone", QStringLiteral("Telefone.............:"), 0, 20, 100, 300, clientColumn("CLI_TELEFONE")},
            {"lbEmail", QStringLiteral("E-mail................:"), 0, 36, 100, 400, clientColumn("CLI_EMAIL")},
            {"lbContato", QStringLiteral("A/C de................:"), 0, 52, 100, 400, clientColumn("CLI_CONTATO")},
            {"lbObra", QStringLiteral("Nome da Obra...:"), 0, 80, 100, 400, headerColumn("OBRA"), true},
            {"lbObraEnd", QStringLiteral("Endereço..........:"), 0, 96, 100, 430, headerColumn("ENDERECO"), true},
            {"lbObraComp", QStringLiteral("Compl.:"), 540, 96, 580, 138, headerColumn("COMPLEMENTO"), true},
            {"lbObraBairro", QStringLiteral("Bairro...............:"), 0, 112, 100, 200, headerColumn("BAIRRO"), true},
            {"lbObraCidade", QStringLiteral("Cidade:"), 310, 112, 350, 150, headerColumn("CIDADE"), true},
            {"lbObraCep", QStringLiteral("CEP:"), 510, 112, 540, 80, headerColumn("CEP"), true},
            {"lbObraUf", QStringLiteral("UF:"), 625, 112, 645, 40, headerColumn("UF"), true},
        },
        {74}, {132});
}

}  // namespace printing::layouts
