/*
 * Prints the checking report from rows put straight into the work tables and reads the values back
 * by item name. Items are grouped under their rooms, and each line carries a total quantity worked
 * out from its measures. The client and architect fields come from ctx.faces, so the test prints
 * twice over the same rows and changes only those faces in between.
 */
#include "printing/layouts/U_Referencia.h"

#include "SheetFixture.h"

namespace {

using ConferenciaTest = sheettest::SheetTest;

TEST_F(ConferenciaTest, ItemsByRoomWithTheirTotalQuantity)
{
    // The two names differ only in case and are two rooms. Items are matched to them by exact
    // case: a looser match would print each item under both headings, and the description check
    // below would find four entries.
    workRow("X_AMBIENTE", {{"NOME", "Cozinha"}});
    workRow("X_AMBIENTE", {{"NOME", "cozinha"}});
    workRow("X_MOVITEMP", {{"AMBIENTE", "Cozinha"},
                           {"LINHA", "1"},
                           {"QTDE", 2},
                           {"COMPRIMENTO", 1.5},
                           {"LARGURA", 0.6},
                           {"UM", "M2"},
                           {"DESCRICAO", "GRANITO PRETO"},
                           {"DESCRICAO1", "POLIDO COM SAIA DE 4 CM E FURO PARA CUBA DUPLA INOX"}});
    workRow("X_MOVITEMP",
            {{"AMBIENTE", "cozinha"}, {"LINHA", "3"}, {"QTDE", 3}, {"UM", "UN"}, {"DESCRICAO", "FURO PARA TORNEIRA"}});
    // The last argument gives the row to another user, 8. The room name matches, so only the user
    // keeps it off the sheet.
    workRow("X_MOVITEMP", {{"AMBIENTE", "Cozinha"}, {"LINHA", "1"}, {"QTDE", 9}, {"DESCRICAO", "DE OUTRO"}}, 8);
    // The work's name in OBRA takes the place of the client's name. A COMPLEMENTO of "-.-" counts
    // as blank, so nothing is added to the address.
    ctx.faces.header = {
        {"OBRA", "EDIFICIO SOL"}, {"NOMCLI", "ANA SOUZA"}, {"ENDERECO", "RUA A, 10"}, {"COMPLEMENTO", "-.-"}};

    const kit::report::Document doc = print<printing::TF_Conferencia>();

    EXPECT_EQ(textsNamed(doc, "lbAmbiente"), (QStringList{"Cozinha", "cozinha"}));
    EXPECT_EQ(textsNamed(doc, "cDescricao"), (QStringList{"GRANITO PRETO", "FURO PARA TORNEIRA"}));
    // 1,50 x 0,60 x 2 for the granite; the service's quantity as its total.
    EXPECT_EQ(textsNamed(doc, "cTotal"), (QStringList{"1,80", "3,00"}));
    // Only the granite has measures. The service line prints neither a length nor the "x" between
    // length and width.
    EXPECT_EQ(textsNamed(doc, "cComprimento"), QStringList{"1,50"});
    EXPECT_EQ(textsNamed(doc, "cX").size(), 1);
    // Cut at 40 characters, so "DUPLA INOX" is dropped.
    EXPECT_EQ(textsNamed(doc, "cDescricao1"), QStringList{"POLIDO COM SAIA DE 4 CM E FURO PARA CUBA"});
    EXPECT_EQ(textsNamed(doc, "lbCliente"), QStringList{"EDIFICIO SOL"});
    EXPECT_EQ(textsNamed(doc, "lbEndereco"), QStringList{"RUA A, 10"});
    EXPECT_EQ(textsNamed(doc, "lbTipo"), QStringList{"PEDIDO"});
    EXPECT_NE(doc.pages[0].findText("Relatório de Conferência"), nullptr);
    EXPECT_EQ(doc.pages[0].findText("DE OUTRO"), nullptr);
    // No architect chosen: the captions print, the values do not.
    EXPECT_NE(doc.pages[0].findText("Arquiteto:"), nullptr);
    EXPECT_TRUE(textsNamed(doc, "lbArqCelular").isEmpty());

    // The header is replaced as a whole, so OBRA is gone and the client's name comes back. A real
    // complement is joined to the address after a comma.
    ctx.faces.header = {{"NOMCLI", "ANA SOUZA"}, {"ENDERECO", "RUA A, 10"}, {"COMPLEMENTO", "FUNDOS"}};
    ctx.faces.arquiteto = QStringLiteral("CLARA");
    ctx.faces.architect = {{"DESCRICAO", "CLARA"}, {"CELULAR", "(13) 99999-0000"}};
    const kit::report::Document other = print<printing::TF_Conferencia>();
    EXPECT_EQ(textsNamed(other, "lbCliente"), QStringList{"ANA SOUZA"});
    EXPECT_EQ(textsNamed(other, "lbEndereco"), QStringList{"RUA A, 10, FUNDOS"});
    EXPECT_EQ(textsNamed(other, "lbArqCelular"), QStringList{"(13) 99999-0000"});
}

}  // namespace
