/*
 * Prints the installation check list through the shared sheet fixture and checks its single page.
 * The upper part is filled from the context (company, document, client), while the headings,
 * questions and answer boxes are fixed text. The test sets only the client's contact fields before
 * printing, then looks values up by item name and fixed wording by its text.
 */
#include "printing/layouts/U_Check_L.h"

#include "SheetFixture.h"

namespace {

using CheckLTest = sheettest::SheetTest;

TEST_F(CheckLTest, OnePageOfFixedChecksUnderTheDocumentAndTheClient)
{
    ctx.faces.client = {
        {"CLI_TELEFONE", "(13) 3222-1111"}, {"CLI_CELULAR", "(13) 98888-7777"}, {"CLI_ENDERECO", "RUA DAS FLORES, 45"}};
    const kit::report::Document doc = print<printing::TF_Check_L>();

    ASSERT_EQ(doc.pageCount(), 1);
    const auto& p = doc.pages[0];
    EXPECT_EQ(textsNamed(doc, "lbEmpresa"), QStringList{"MARMORARIA PEDRA BOA"});
    EXPECT_EQ(textsNamed(doc, "lbTipo"), QStringList{"PEDIDO"});
    EXPECT_EQ(textsNamed(doc, "lbNumero"), QStringList{"Numero.: 1234"});
    EXPECT_EQ(textsNamed(doc, "lbCliente"), QStringList{"ANA SOUZA"});
    EXPECT_EQ(textsNamed(doc, "lbCelular"), QStringList{"(13) 98888-7777"});
    EXPECT_EQ(textsNamed(doc, "lbEndereco"), QStringList{"RUA DAS FLORES, 45"});
    // No architect chosen: the "Profissional" line is empty.
    EXPECT_NE(p.findText("Profissional"), nullptr);
    EXPECT_TRUE(textsNamed(doc, "lbProfissional").isEmpty());

    EXPECT_NE(p.findText("Check List - Qualidade de Colocação"), nullptr);
    // The list is compared entry by entry, so each heading has to be printed as one whole text.
    // The accented ones are UTF-8 literals, hence fromUtf8.
    for (const char* heading : {"ESCADAS:", "PIAS, LAVATÓRIOS E BANCADAS", "PISOS E FACHADAS", "PEITORIS",
                                "BANHEIRO, PISO BOX, PISO CIRCULAÇÃO, SOLEIRA, BITHS E RODAPÉ", "DANOS"})
        EXPECT_TRUE(p.texts().contains(QString::fromUtf8(heading))) << heading;
    // Counts the answer boxes by their exact text, blanks included. A question added to or taken
    // from the sheet changes this number.
    EXPECT_EQ(p.texts().count("(  ) Sim   (  ) Não"), 33);
    EXPECT_NE(p.findText("* Fixação da pai bem feita ....."), nullptr);
    EXPECT_NE(p.findText("OBSERVAÇÃO DO GERENTE DE COLOCAÇÃO E QUALIDADE:"), nullptr);
    EXPECT_NE(p.findText("GERENTE DE OBRAS______"), nullptr);
}

}  // namespace
