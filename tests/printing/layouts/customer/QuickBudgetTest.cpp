// The quick budget's prints: each preview row by its kind (cells, rules, the
// description's size carried from the title rows), the panel's boxes, the
// client's address, the money lines; nuvar against Quildes.
#include "CustomerFixture.h"

#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"

#include <gtest/gtest.h>

using namespace customertest;
using printing::layouts::QuickBudget;
using printing::layouts::TF_Impedido_nuvar;
using printing::layouts::TF_Impedido_Quildes;

namespace {

// Each test queues preview rows and sets boxes or amounts in the fixture's ctx, then prints and
// reads the cells back by control name. Settings build up within a test, so a second print sees
// everything set before the first.
class QuickBudgetTest : public CustomerTest {
protected:
    // The layout is a template argument so that one set of rows can go through both firms. A new
    // layout is built over ctx for each print, so a description size held in the object cannot
    // carry over from an earlier print.
    template <class Layout>
    kit::report::Document printQuick()
    {
        Layout layout(ctx);
        return layout.generate();
    }
    // The texts of a control, one per printed row.
    static QStringList texts(const kit::report::Document& d, const char* name)
    {
        // A cell that does not print adds no entry, so the list can be shorter than the number of
        // rows and an index in it is not a row number. An empty list means the control printed
        // nowhere.
        QStringList out;
        for (const kit::report::Item* it : itemsOf(d, QString::fromLatin1(name)))
            out << it->text;
        return out;
    }
};

TEST_F(QuickBudgetTest, EachRowByItsKind)
{
    // The arguments are the row's kind, its text, its total and, when given, its area. Titles pass
    // a total of 0, and the two items add up to the totals below them: 360 + 40 = 400.
    previewRow("2", "Cozinha", 0);
    previewRow("0", "  BANCADA COMPOSTA", 0);
    previewRow("1", "     GRANITO PRETO", 360, 1.8);
    previewRow("1", "     FURO", 40);
    previewRow("3", "                        TOTAL DO ITEM:", 400);
    previewRow("4", "                        TOTAL DO AMBIENTE:", 400);
    const kit::report::Document d = printQuick<TF_Impedido_nuvar>();

    const auto descriptions = itemsOf(d, "cDescricao");
    // All six rows print a description, so here the index does match the row. The assertion stops
    // the test before the loop could index past the end.
    ASSERT_EQ(descriptions.size(), 6);
    // Title rows set the size, the rows after them keep it; titles bold.
    const double sizes[] = {10, 8, 8, 8, 8, 8};
    const bool bold[] = {true, true, false, false, false, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.fonts[descriptions[i]->font].pointSizeF(), sizes[i]);
        EXPECT_EQ(d.fonts[descriptions[i]->font].bold(), bold[i]);
    }
    // Quantity to unit price on item rows only; the total on items and totals.
    EXPECT_EQ(texts(d, "cQtde"), (QStringList{"2,00", "2,00"}));
    // These prices are not worked out from the row: 360 / 1.8 would give 200,00. The calls above
    // pass no price or quantity, so both items show the same 100,00 and 2,00.
    EXPECT_EQ(texts(d, "cVlUnit"), (QStringList{"100,00", "100,00"}));
    EXPECT_EQ(texts(d, "cTotal"), (QStringList{"360,00", "40,00", "400,00", "400,00"}));
    // No area: no length, width or area.
    EXPECT_EQ(texts(d, "cComp"), QStringList{"1,500"});
    EXPECT_EQ(texts(d, "cM2"), QStringList{"1,80"});
    EXPECT_EQ(texts(d, "cUm"), (QStringList{"PC", "PC"}));
    // The sample has two item rows and one row of each other kind, so a count of one also shows
    // that item rows do not draw these rules.
    EXPECT_EQ(itemsOf(d, "lnTopo").size(), 1);
    EXPECT_EQ(itemsOf(d, "lnTotalItem").size(), 1);
}

TEST_F(QuickBudgetTest, TheDesignSizeBeforeAnyTitleRow)
{
    previewRow("1", "     GRANITO", 360, 1.8);
    // Only the count of this list may be used: its items belong to a document that is gone once
    // the statement ends. The Quildes document is kept in a variable because its items and fonts
    // are read afterwards.
    const auto nuvar = itemsOf(printQuick<TF_Impedido_nuvar>(), "cDescricao");
    const kit::report::Document q = printQuick<TF_Impedido_Quildes>();
    ASSERT_EQ(nuvar.size(), 1);
    EXPECT_EQ(q.fonts[itemsOf(q, "cDescricao")[0]->font].pointSizeF(), 8);
    EXPECT_TRUE(itemsOf(q, "cUm").isEmpty());  // no second unit in Quildes
}

TEST_F(QuickBudgetTest, TheItemTotalBoxOnlyInNuvar)
{
    previewRow("1", "     GRANITO", 360, 1.8);
    previewRow("3", "TOTAL DO ITEM:", 360);
    previewRow("4", "TOTAL DO AMBIENTE:", 360);
    // The three boxes are set together, so the checks below show their joint effect and not which
    // box hides which cell.
    ctx.CheckBox55 = true;
    ctx.CheckBox54 = true;
    ctx.CheckBox51 = true;
    const kit::report::Document n = printQuick<TF_Impedido_nuvar>();
    // All three totals are 360, so the number of entries is what tells the firms apart: two here,
    // three in Quildes.
    EXPECT_EQ(texts(n, "cTotal"), (QStringList{"360,00", "360,00"}));
    EXPECT_TRUE(texts(n, "cVlUnit").isEmpty());
    EXPECT_TRUE(texts(n, "cUm").isEmpty());
    EXPECT_TRUE(texts(n, "cComp").isEmpty());
    // The area still prints although the length beside it is hidden.
    EXPECT_EQ(texts(n, "cM2"), QStringList{"1,80"});
    const kit::report::Document q = printQuick<TF_Impedido_Quildes>();
    EXPECT_EQ(texts(q, "cTotal"), (QStringList{"360,00", "360,00", "360,00"}));
    // The captions the boxes hide; "VL.TOTAL" always prints.
    EXPECT_FALSE(n.pages[0].texts().contains("VL.UNIT"));
    EXPECT_FALSE(n.pages[0].texts().contains("COMP."));
    EXPECT_TRUE(n.pages[0].texts().contains("VL.TOTAL"));
}

// Observations typed as one paragraph of 250 characters wrap at the margin
// in both firms: the text prints whole and nothing of the page is cut.
TEST_F(QuickBudgetTest, AParagraphOfObservationsWrapsInBothFirms)
{
    QString paragraph;
    // The phrase has 60 characters, so five rounds make 300 and the cut to 250 leaves four whole
    // phrases and the start of a fifth.
    while (paragraph.size() < 250)
        paragraph += QStringLiteral("PAGAMENTO EM TRES VEZES NO BOLETO COM ENTRADA NA ASSINATURA ");
    ctx.Memo1 = paragraph.left(250);
    for (const kit::report::Document& d : {printQuick<TF_Impedido_nuvar>(), printQuick<TF_Impedido_Quildes>()}) {
        const auto text = itemsOf(d, QStringLiteral("QrTxt"));
        ASSERT_EQ(text.size(), 1);
        EXPECT_GT(text.front()->lines().size(), 2);
        // Wrapping may turn blanks into line breaks, so both are dropped before comparing.
        // Containment is enough, which allows other text in the same control.
        EXPECT_TRUE(QString(text.front()->text).remove('\n').remove(' ').contains(QString(ctx.Memo1).remove(' ')));
        // The check covers every item of every page, so a long paragraph that made some other cell
        // clip would fail here too.
        for (const kit::report::Page& p : d.pages)
            for (const kit::report::Item& it : p.items)
                EXPECT_FALSE(it.clip) << it.name.toStdString() << " " << it.text.toStdString();
    }
}

TEST_F(QuickBudgetTest, TheClientsAddressFourWays)
{
    // The address is built straight from this map, without a print. The steps depend on their
    // order: complement alone, then with the number, then the number alone.
    QVariantMap c{{"CLI_ENDERECO", "RUA A"},
                  {"CLI_BAIRRO", "CENTRO"},
                  {"CLI_CIDADE", "SANTOS"},
                  {"CLI_UF", "SP"},
                  {"CLI_CEP", "11000-000"}};
    const QString tail = QStringLiteral("CENTRO - SANTOS-SP - CEP: 11000-000");
    EXPECT_EQ(QuickBudget::clientAddress(c), "RUA A, " + tail);
    c.insert("CLI_COMPLEMENTO", "AP 3");
    EXPECT_EQ(QuickBudget::clientAddress(c), "RUA A, Compl. AP 3, " + tail);
    c.insert("CLI_NUM", "45");
    EXPECT_EQ(QuickBudget::clientAddress(c), "RUA A, 45, Compl. AP 3, " + tail);
    // The key is removed, not blanked, so this covers a missing complement: its text and its comma
    // both go, leaving "RUA A, 45, CENTRO".
    c.remove("CLI_COMPLEMENTO");
    EXPECT_EQ(QuickBudget::clientAddress(c), "RUA A, 45, " + tail);
}

TEST_F(QuickBudgetTest, TheHeaderTheClientAndTheMoneyLines)
{
    ctx.header.insert("USUARIO", 3);
    ctx.param.insert("DIAS_ENTREGA", 10);
    ctx.RealEdit10 = 1000;
    ctx.RealEdit13 = 50;
    // The amounts are typed in to agree, 1000 - 50 = 950, but only the discount is read back
    // below.
    ctx.RealEdit11 = 950;
    const kit::report::Document n = printQuick<TF_Impedido_nuvar>();
    EXPECT_EQ(texts(n, "lbTopo"), QStringList{"Digitador: 3"});
    EXPECT_EQ(texts(n, "lbValidade"), QStringList{"Validade..: 12/03/2026"});
    EXPECT_EQ(texts(n, "lbNumero"), QStringList{"Numero.: 1234"});
    EXPECT_EQ(texts(n, "vlDesconto"), QStringList{"50,00"});
    EXPECT_TRUE(texts(n, "vlIpi").isEmpty());
    // RealEdit26 has not been set yet, and its line is left out instead of printing a zero. The 80
    // set further down brings it out as 80,00.
    EXPECT_TRUE(texts(n, "vlColocacao").isEmpty());
    // The 10 put in DIAS_ENTREGA does not appear in this line, which prints 20.
    EXPECT_EQ(texts(n, "lbPrevEntr"), QStringList{"Prev.Entr.:20 Dias Úteis"});
    EXPECT_TRUE(n.pages[0].texts().contains("E-mail:"));

    ctx.CheckBox30 = true;  // "Valores": the total prints, its discount with it
    ctx.CheckBox23 = true;
    ctx.RealEdit26 = 80;
    ctx.cliente.insert("CLI_CPF", "000.000.000-00");
    // Boxes and firm change together here, so the missing validity and number cannot be put down
    // to one or the other from this test. RealEdit13 is still 50 from the first half.
    const kit::report::Document q = printQuick<TF_Impedido_Quildes>();
    EXPECT_EQ(texts(q, "lbTopo"), QStringList{"Vendedor: PEDRO"});
    EXPECT_TRUE(texts(q, "lbValidade").isEmpty());
    EXPECT_TRUE(texts(q, "lbNumero").isEmpty());
    EXPECT_EQ(texts(q, "vlDesconto"), QStringList{"50,00"});
    EXPECT_EQ(texts(q, "vlColocacao"), QStringList{"80,00"});
    EXPECT_TRUE(q.pages[0].texts().contains("(+)Colocação..............:"));
    EXPECT_EQ(texts(q, "lbCliente"), QStringList{"CLIENTE DO BALCAO"});
    EXPECT_FALSE(q.pages[0].texts().contains("E-mail:"));
}

}  // namespace
