// The comparison sheet (sold against measured figures, the running total by
// room) and the packing list (goods only, by room, the billing address).
#include "printing/layouts/U_Comparativo.h"
#include "printing/layouts/U_Romaneio.h"

#include "LayoutFixture.h"

#include "printing/PrintingForms.h"
#include "sales/form/SalesFormFixture.h"
#include "ui_U_Vendas.h"

#include "kit/report/PreviewDialog.h"

#include <gtest/gtest.h>
#include <QAction>

using namespace layouttest;
using kit::report::Document;
using printing::layouts::TF_Comparativo;
using printing::layouts::TF_Romaneio;

namespace {

// Every print() builds a new layout from the current ctx, so a test can change a setting between
// two prints and compare them.
class ComparativoTest : public LayoutTest {
protected:
    Document print()
    {
        TF_Comparativo layout(ctx);
        // A fixed print time keeps the sheet's output the same on every run.
        layout.setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        return layout.generate();
    }
    // One granite piece of quantity 1, with its sold and its measured area. The total belongs to
    // the sold area, so the price per m² is total / m2: 300 over 2,0 m² gives 150.
    void sold(const QString& room, double m2, double measured, double total = 300)
    {
        item(room, {{"DESCRICAO", "GRANITO"},
                    {"QTDE", 1.0},
                    {"QTDE_E", 1.0},
                    {"QTDE_M2", m2},
                    {"QTDE_M2_E", measured},
                    {"TOTAL_VISTA", total}});
    }
};

// The difference is sold minus measured: 2,0 - 1,5 = 0,500 and 2,0 - 2,5 = -0,500. Each is valued
// at the price per m², 300 / 2,0 = 150, which gives 75,00 and -75,00. A positive value prints blue
// and a negative one red.
TEST_F(ComparativoTest, DifferencesAndTheirValuesInBlueOrRed)
{
    room(QStringLiteral("Cozinha"));
    sold(QStringLiteral("Cozinha"), 2.0, 1.5);
    sold(QStringLiteral("Cozinha"), 2.0, 2.5);
    // Labour is no measured piece.
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", "INSTALACAO"}, {"LINHA", "4"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 9.0}});
    const Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbDif"), (QStringList{"0,500", "-0,500"}));
    EXPECT_EQ(textsOf(doc, "lbValor"), (QStringList{"75,00", "-75,00"}));
    const auto valores = doc.pages[0].itemsNamed(QStringLiteral("lbValor"));
    ASSERT_EQ(valores.size(), 2);
    EXPECT_EQ(valores[0]->color, QColor(Qt::blue));
    EXPECT_EQ(valores[1]->color, QColor(Qt::red));
    EXPECT_FALSE(doc.allTexts().join(u'|').contains(QStringLiteral("INSTALACAO")));
    EXPECT_EQ(textsOf(doc, "lbValidade"), QStringList{"Validade..: 15/03/2026"});
}

// A stone picked while out of use ("5", kept in the seat's rows until the
// document is loaded again) is a stone: it is compared as the others are.
TEST_F(ComparativoTest, AStonePickedOutOfUseIsCompared)
{
    room(QStringLiteral("Cozinha"));
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", "GRANITO INATIVO"},
                                     {"LINHA", "5"},
                                     {"QTDE", 1.0},
                                     {"QTDE_E", 1.0},
                                     {"QTDE_M2", 2.0},
                                     {"QTDE_M2_E", 1.5},
                                     {"TOTAL_VISTA", 300.0}});
    const Document doc = print();
    EXPECT_TRUE(doc.allTexts().join(u'|').contains(QStringLiteral("GRANITO INATIVO")));
    EXPECT_EQ(textsOf(doc, "lbDif"), QStringList{"0,500"});
}

// The total is not reset at a room's end: the kitchen closes at 50,00 and the bathroom at 50,00 +
// 25,00 = 75,00. The granite costs 100 / 2,0 = 50 per m², and the measured areas fall short by 1,0
// and 0,5 m².
TEST_F(ComparativoTest, TheTotalRunsOnAcrossTheRooms)
{
    room(QStringLiteral("Cozinha"));
    room(QStringLiteral("Banho"));
    sold(QStringLiteral("Cozinha"), 2.0, 1.0, 100);  // 50,00
    sold(QStringLiteral("Banho"), 2.0, 1.5, 100);    // 25,00
    // Without m², by quantity at the unit price; no quantity, no value.
    item(QStringLiteral("Banho"),
         {{"DESCRICAO", "CUBA"}, {"LINHA", "2"}, {"QTDE", 0.0}, {"QTDE_E", 1.0}, {"TOTAL_VISTA", 80.0}});
    const Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbTotal"), (QStringList{"50,00", "75,00"}));
    // The sink has a total of 80 but a sold quantity of zero, so there is no unit price to divide
    // out. Its value prints as 0,00 and leaves the running total alone.
    EXPECT_EQ(textsOf(doc, "lbValor").value(2), QStringLiteral("0,00"));
    ctx.CheckBox10 = true;  // "V.Unit.": the headings go, the figures stay
    const Document hidden = print();
    EXPECT_FALSE(printed(hidden, "hdValor"));
    EXPECT_TRUE(printed(hidden, "lbValor"));
}

// The company's TIPO chooses the head: with "1" the name is not printed, with "2" it is.
TEST_F(ComparativoTest, TheCompanyNameOrItsLogo)
{
    ctx.empresa.insert(QStringLiteral("TIPO"), QStringLiteral("1"));
    const Document logo = print();
    EXPECT_FALSE(printed(logo, "lbEmpresa"));
    ctx.empresa.insert(QStringLiteral("TIPO"), QStringLiteral("2"));
    EXPECT_EQ(textsOf(print(), "lbEmpresa"), QStringList{"MARMORARIA MODELO"});
}

// "Comparativo" from the item grid's menu: an order's sheet, with the client
// on screen also before the order is saved (its header is not stored yet).
class ComparativoFromTheFormTest : public salesformtest::SalesFormTest {
protected:
    // The forms are registered once the base fixture is up, so that the menu entry can open the
    // comparison sheet.
    void SetUp() override
    {
        SalesFormTest::SetUp();
        printing::registerForms();
    }
    void TearDown() override
    {
        // This global outlives a single test, so it is emptied before the base takes the rest down
        // and the next test starts without this one's form.
        sales::U_Vendas = {};
        SalesFormTest::TearDown();
    }
};

// Triggers the same menu entry twice on one new document. As a budget it raises only the message;
// once RadioButton2 makes it an order, the preview opens with the client's name and number
// although nothing has been saved.
TEST_F(ComparativoFromTheFormTest, AnOrderNotYetSavedPrintsTheClientOnScreenAndABudgetIsRefused)
{
    // The item goes straight into the work table, so it has to be there before openItems() loads
    // the grid's rows below.
    insert("X_MOVITEMP", {{"COD1", 900},
                          {"COD2", 900},
                          {"USUARIO", 7},
                          {"AMBIENTE", "COZINHA"},
                          {"COD_PRODUTO", "10"},
                          {"LINHA", "1"},
                          {"DESCRICAO", "GRANITO PRETO"},
                          {"QTDE", 1.0},
                          {"QTDE_M2", 1.08},
                          {"TOTAL_VISTA", 540.0}});
    // The switch is set before the form opens; the menu entry is expected to be enabled
    // afterwards.
    switches({41}, {});  // the shop uses the comparison sheet
    open();
    startNew();
    form->scratch.openItems(form->tMovitemp);
    QAction* comparativo = form->item(QStringLiteral("Comparativo1"));
    ASSERT_TRUE(comparativo->isEnabled());

    // No preview handler is queued at this point, only the message: a budget has to stop before
    // any printing.
    prompts->expectInformation(QStringLiteral("Não se trata de pedido"));
    comparativo->trigger();

    form->ui->RadioButton2->setChecked(true);
    QStringList texts;
    // Queued only after the refusal, so this preview belongs to the second trigger. The texts are
    // copied because the document is reached through the dialog.
    forms->expect("PreviewDialog", [&texts](QDialog& d) {
        texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        d.accept();
    });
    comparativo->trigger();
    EXPECT_TRUE(texts.contains(QStringLiteral("ANA"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("529.982.247-25")));
}

class RomaneioTest : public LayoutTest {};

// Materials and resale products print, while the items of kinds "3" and "4" are left out. "Area"
// holds nothing but such items and still gets its room heading.
TEST_F(RomaneioTest, OnlyGoodsByRoomWithTheirMeasures)
{
    room(QStringLiteral("Cozinha"));
    room(QStringLiteral("Area"));
    // The packing list takes its items from this table, not from the one the item() helper uses by
    // default. The user is passed along each time because the table name is the argument after it.
    const QString lines = QStringLiteral("X_MOVITEMP2");
    item(QStringLiteral("Cozinha"),
         {{"DESCRICAO", "GRANITO PRETO"},
          {"DESCRICAO1", "BANCADA COM FRONTAO E SAIA DE 4 CM EM TODA A VOLTA"},
          {"QTDE", 2.0},
          {"UM", "M2"},
          {"COMPRIMENTO", 1.8},
          {"LARGURA", 0.6}},
         kUser, lines);
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", "CUBA INOX"}, {"QTDE", 1.0}, {"UM", "UN"}, {"LINHA", "2"}}, kUser,
         lines);
    item(QStringLiteral("Area"), {{"DESCRICAO", "POLIMENTO"}, {"LINHA", "3"}}, kUser, lines);
    item(QStringLiteral("Area"), {{"DESCRICAO", "INSTALACAO"}, {"LINHA", "4"}}, kUser, lines);
    // With a billing address filled in, this is the address the sheet prints.
    ctx.cliente.insert(QStringLiteral("CLI_END_COB"), QStringLiteral("RUA DA COBRANCA, 9"));
    ctx.Edit1 = QStringLiteral("77");
    ctx.RadioButton2 = true;
    TF_Romaneio layout(ctx);
    const Document doc = layout.generate();
    EXPECT_EQ(textsOf(doc, "lbAmbiente"), (QStringList{"Cozinha", "Area"}));
    EXPECT_EQ(textsOf(doc, "lbDescricao"), (QStringList{"GRANITO PRETO", "CUBA INOX"}));
    // The second description is cut at 40 characters, here in the middle of "TODA".
    EXPECT_EQ(textsOf(doc, "lbDescricao1").value(0), QStringLiteral("BANCADA COM FRONTAO E SAIA DE 4 CM EM TO"));
    // One entry for two printed items: the sink has no length, so nothing is printed in its
    // column, not even 0,00.
    EXPECT_EQ(textsOf(doc, "lbComp"), QStringList{"1,80"});
    EXPECT_EQ(textsOf(doc, "lbEndereco"), QStringList{"RUA DA COBRANCA, 9"});
    EXPECT_EQ(textsOf(doc, "lbTipo"), QStringList{"PEDIDO"});
    EXPECT_EQ(textsOf(doc, "lbEntregaCliente").size(), 4);
    EXPECT_TRUE(doc.allTexts().contains(QStringLiteral("ENTREGADOR")));
}

}  // namespace
