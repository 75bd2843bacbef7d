// The measurement sheets: the rooms of the document with their items (never
// the labour), the sold figures and the boxes under every item, the job site
// with the client's CEP, and the architect's lines of the second sheet.
#include "printing/layouts/customer/U_Planmed.h"
#include "printing/layouts/customer/untPlanilhaMedicao.h"

#include "../SheetFixture.h"

namespace {

// Fills the header, the client and two rooms; each test adds the items it needs and picks the
// sheet by the type given to print.
class MeasurementSheetTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The CEP here differs from the client's (11000-999 against 11010-100), so the one printed
        // shows that the sheet reads CLI_CEP.
        ctx.faces.header = {
            {"VENDEDOR", "CARLOS"}, {"OBRA", "RESIDENCIA ANA"}, {"ENDERECO", "RUA A"}, {"COMPLEMENTO", "AP 3"},
            {"BAIRRO", "CENTRO"},   {"CIDADE", "SANTOS"},       {"UF", "SP"},          {"CEP", "11000-999"}};
        ctx.faces.client = {{"CLI_NOME", "ANA SOUZA LIMA"}, {"CLI_CPF", "123.456.789-09"}, {"CLI_CEP", "11010-100"}};
        // Cozinha is stored before Area, so a sheet that sorted the rooms by name would fail the
        // expected order.
        workRow("X_AMBIENTE", {{"NOME", "Cozinha"}});
        workRow("X_AMBIENTE", {{"NOME", "Area"}});
    }
    // An m2 of 0 makes a line with no width and no area, though its length stays 1.5. With an area
    // the figures agree: 2 pieces of 1.5 by 0.6 give the 1.8 that the tests pass.
    void item(const char* room, const char* kind, const char* text, double m2)
    {
        workRow("X_MOVITEMP", {{"AMBIENTE", room},
                               {"LINHA", kind},
                               {"DESCRICAO", text},
                               {"DESCRICAO1", "POLIDO"},
                               {"QTDE", 2},
                               {"UM", "M2"},
                               {"COMPRIMENTO", 1.5},
                               {"LARGURA", m2 > 0 ? 0.6 : 0},
                               {"QTDE_M2", m2}});
    }
};

// Kind 4 is the labour. Area holds nothing else, yet its name must still print, with no item under
// it.
TEST_F(MeasurementSheetTest, ItemsWithTheirBoxesRoomByRoomAndNoLabour)
{
    item("Cozinha", "1", "BANCADA", 1.8);
    item("Cozinha", "3", "FURO", 0);
    item("Cozinha", "4", "INSTALACAO", 0);
    item("Area", "4", "INSTALACAO", 0);
    const kit::report::Document doc = print<printing::TF_Planmed>();

    EXPECT_EQ(textsNamed(doc, "lbAmbiente"), (QStringList{"Cozinha", "Area"}));
    EXPECT_EQ(textsNamed(doc, "cDescricao"), (QStringList{"POLIDO - BANCADA", "POLIDO - FURO"}));
    EXPECT_EQ(textsNamed(doc, "cQtde"), (QStringList{"2,00", "2,00"}));
    EXPECT_EQ(textsNamed(doc, "cComp"), (QStringList{"1,500", "1,500"}));
    // A service of no area: no area on its line, still its four boxes.
    EXPECT_EQ(textsNamed(doc, "cM2"), QStringList{"1,800"});
    // Two items are left once the labour is dropped, with four boxes each: 8.
    EXPECT_EQ(textsNamed(doc, "lbCaixa"), QStringList(8, QStringLiteral("|_________|")));
    EXPECT_EQ(textsNamed(doc, "lbCep"), QStringList{"11010-100"});
    EXPECT_EQ(textsNamed(doc, "lbEndereco"), QStringList{"RUA A, AP 3"});
    EXPECT_EQ(textsNamed(doc, "lbVendedor"), QStringList{"CARLOS"});
    EXPECT_EQ(textsNamed(doc, "lbCliente"), QStringList{"ANA SOUZA LIMA"});
    EXPECT_EQ(textsNamed(doc, "lbTipo"), QStringList{"PEDIDO"});
    EXPECT_TRUE(textsNamed(doc, "lbArquiteto").isEmpty());
    EXPECT_TRUE(doc.pages[0].texts().contains(QStringLiteral("Planilha para Medição")));
}

TEST_F(MeasurementSheetTest, TheBoxesHideCaptionsNotFigures)
{
    item("Cozinha", "1", "BANCADA", 1.8);
    ctx.faces.ocultarMedidas = true;
    ctx.faces.ocultarUn = true;
    // This replaces the CPF from SetUp and leaves CLI_NOME as it was, so the sheet has to pass
    // over a client name that is still there.
    ctx.faces.client.insert("CLI_CPF", "000.000.000-00");
    const kit::report::Document doc = print<printing::TF_Planmed>();
    EXPECT_TRUE(textsNamed(doc, "hComp").isEmpty());
    EXPECT_TRUE(textsNamed(doc, "hM2").isEmpty());
    EXPECT_TRUE(textsNamed(doc, "hUnd").isEmpty());
    // The quantity caption stays under both switches and prints once for each room, Area included
    // although it has no items: 2.
    EXPECT_EQ(textsNamed(doc, "hQtde").size(), 2);
    EXPECT_EQ(textsNamed(doc, "cComp"), QStringList{"1,500"});
    EXPECT_EQ(textsNamed(doc, "cM2"), QStringList{"1,800"});
    // No document: the name typed in the sales form.
    EXPECT_EQ(textsNamed(doc, "lbCliente"), QStringList{"ANA SOUZA"});
}

// The apostrophe must not break the lookup in the register. The printed name comes from the
// header, which is why PEDRO prints without a register row.
TEST_F(MeasurementSheetTest, TheArchitectByNameQuoteIncluded)
{
    insert("ARQUITETO",
           {{"CODIGO", 1}, {"DESCRICAO", "JOANA D'ARC"}, {"CELULAR", "(13) 99999-0000"}, {"EMAIL", "joana@arq.com"}});
    // The expected values are lists so that an empty one can say that the control prints nothing
    // at all.
    struct Case {
        const char* architect;
        QStringList name, phone;
    };
    const Case cases[] = {
        {"JOANA D'ARC", {"JOANA D'ARC"}, {"(13) 99999-0000"}},
        {"PEDRO", {"PEDRO"}, {}},  // not in the register: no phone, no e-mail, no message
        {"   ", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.architect);
        ctx.faces.header.insert("ARQUITETO", c.architect);
        const kit::report::Document doc = print<printing::TfrmPlanilhaMedicao>();
        EXPECT_EQ(textsNamed(doc, "lbArquiteto"), c.name);
        EXPECT_EQ(textsNamed(doc, "lbArqCelular"), c.phone);
        // The caption belongs to the sheet and not to the architect, so it prints in all three
        // cases, the blank name included.
        EXPECT_TRUE(doc.pages[0].texts().contains(QStringLiteral("e-mail Arq.")));
    }
}

}  // namespace
