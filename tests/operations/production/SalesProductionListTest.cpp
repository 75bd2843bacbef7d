/*
 * Runs SalesProductionList for user 7 over orders and sold items stored by the tests, then
 * compares the rows written to X_PRODUCAO, read back through lines(), with the expected text.
 * Totals and progress steps come from the same run, so rows, sums and bar can be held against one
 * another. An expected row has six fields split by '|', with '-' where a field has no value. A
 * prompt has to be scripted before the call that raises it. The later tests also generate the
 * printed layouts and check where their texts fall on the page.
 */
#include "ProductionFixture.h"

#include "operations/production/ProductionListPrint.h"
#include "operations/production/SalesProductionList.h"
#include "printing/layouts/PageInk.h"

#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

#include <QPoint>

using namespace operations::production;
using Radio = SalesListOptions::Radio;

namespace {

class SalesProductionListTest : public productiontest::ProductionTest {
protected:
    // Options not set here keep their defaults, and the tests rely on them: all kinds are taken,
    // the list is per order, and only items not yet sent to production are listed. A test that
    // wants sent items as well sets radio to All.
    SalesListOptions period()
    {
        SalesListOptions o;
        o.from = QDate(2024, 3, 1);
        o.to = QDate(2024, 3, 31);
        return o;
    }
    // Builds a new list object on each call, so one test can run several option sets in a row. The
    // steps are cleared before the run and the totals replaced after it, even when process()
    // returns false, so neither mixes two runs.
    bool run(const SalesListOptions& o)
    {
        SalesProductionList list(db(), 7);
        steps.clear();
        list.setProgress([this](int done, int total) { steps << QPoint(done, total); });
        const bool ok = list.process(o);
        totals = list.totals();
        return ok;
    }
    // Sums reported by the last run, kept apart from the written rows so that a test can compare
    // the two.
    ListTotals totals;
    QList<QPoint> steps;  // the progress bar: (done, total)
};

TEST_F(SalesProductionListTest, PerOrderListRoundsEachAddition)
{
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    // An area of 1.236 tells the ways of rounding apart. Rounding at each addition gives 1.24,
    // then 1.24 + 1.236 = 2.476, which becomes 2.48; rounding only the plain sum of 2.472 would
    // give 2.47. The item rows themselves still show 1,236.
    sold({.key = 1,
          .order = 1520,
          .kind = QStringLiteral("1"),
          .code = QStringLiteral("10"),
          .m2 = 1.236,
          .total = 100});
    sold({.key = 2,
          .order = 1520,
          .kind = QStringLiteral("1"),
          .code = QStringLiteral("10"),
          .m2 = 1.236,
          .total = 100});
    sold({.key = 3,
          .order = 1520,
          .kind = QStringLiteral("3"),
          .code = QStringLiteral("57"),
          .qtde = 2,
          .total = 50,
          .os = QStringLiteral("G")});  // sent: not listed under "Não Enviados"
    // Another user's lines stay.
    insert(QStringLiteral("X_PRODUCAO"), {{QStringLiteral("CODIGO"), 9000}, {QStringLiteral("USUARIO"), 8}});
    ASSERT_TRUE(run(period()));
    // A heading row opens the order, the item rows follow without a number, and the subtotal of
    // the kind closes it with 0 in the first field. In a subtotal the fourth field is the quantity
    // and the last one the value.
    EXPECT_EQ(lines(), (QStringList{"1520|1520 - 05/03/2024 - JOSE|-|-|-|-", "-|-|ITEM|1,236|-|100",
                                    "-|-|ITEM|1,236|-|100", "0|-|TOTAIS DE MATERIA PRIMA|2,48|0|200"}));
    EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), 2.48);
    EXPECT_DOUBLE_EQ(totals.valorTotal.value(), 200.0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_PRODUCAO where USUARIO = 8")).toInt(), 1);
    // The bar steps once per selected item.
    EXPECT_EQ(steps, (QList<QPoint>{{0, 2}, {1, 2}, {2, 2}}));
}

TEST_F(SalesProductionListTest, KindBoxesKnowTheirCombinations)
{
    SalesListOptions o = period();
    o.todos = false;
    o.servicos = o.maoDeObra = true;
    EXPECT_FALSE(kindChoice(o));
    o.materia = true;
    ASSERT_TRUE(kindChoice(o));
    EXPECT_EQ(kindChoice(o)->titleWords, QStringLiteral("Materiais, Serviços e Mão de Obra do Pedido"));
    o.materia = o.servicos = o.maoDeObra = false;
    EXPECT_FALSE(kindChoice(o));  // no box at all

    // This leftover row of user 7 shows that a refused run still empties the user's list, so an
    // earlier result does not stay behind the message.
    insert(QStringLiteral("X_PRODUCAO"), {{QStringLiteral("CODIGO"), 9000}, {QStringLiteral("USUARIO"), 7}});
    o.servicos = o.maoDeObra = true;
    prompts->expectInformation(QStringLiteral("Não existe esta combinação"));
    EXPECT_FALSE(run(o));
    EXPECT_TRUE(lines().isEmpty());  // the old lines went

    // The options are valid this time, but no order has been stored, so the run fails with the
    // message for an empty result.
    prompts->expectInformation(QStringLiteral("Dados não encontrados"));
    EXPECT_FALSE(run(period()));

    // Empty text, a decimal and letters are refused with the same message, which is scripted again
    // on each pass because each call raises it once.
    for (const QString& typed : {QString(), QStringLiteral("12,5"), QStringLiteral("abc")}) {
        prompts->expectInformation(QStringLiteral("Informe o número do pedido."));
        EXPECT_FALSE(orderNumberTyped(typed));
    }
    EXPECT_EQ(orderNumberTyped(QStringLiteral("1520")), 1520);
}

TEST_F(SalesProductionListTest, PartialBalanceListsHalfSentOrdersPendingItems)
{
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    order(1521, QDate(2024, 3, 6), QStringLiteral("ANA"));
    order(1522, QDate(2024, 3, 7), QStringLiteral("LUIS"));
    // The three orders cover the three states: 1520 has one item sent and one not, 1521 has
    // everything sent, 1522 has nothing sent. Partial takes only 1520 and, within it, only the
    // unsent item, hence quantity 2 and value 20 instead of 5 and 50.
    sold({.key = 1,
          .order = 1520,
          .kind = QStringLiteral("2"),
          .code = QStringLiteral("5"),
          .qtde = 3,
          .total = 30,
          .os = QStringLiteral("G")});
    sold({.key = 2, .order = 1520, .kind = QStringLiteral("2"), .code = QStringLiteral("6"), .qtde = 2, .total = 20});
    sold({.key = 3,
          .order = 1521,
          .kind = QStringLiteral("2"),
          .code = QStringLiteral("5"),
          .total = 10,
          .os = QStringLiteral("G")});
    sold({.key = 4, .order = 1522, .kind = QStringLiteral("2"), .code = QStringLiteral("5"), .total = 10});
    SalesListOptions o = period();
    o.radio = Radio::Partial;
    ASSERT_TRUE(run(o));
    EXPECT_EQ(lines(), (QStringList{"1520|1520 - 05/03/2024 - JOSE|-|-|-|-", "-|-|ITEM|2|-|20",
                                    "0|-|TOTAIS DE PRODUTOS DE REVENDA|2|0|20"}));
}

TEST_F(SalesProductionListTest, OnlyPendingHidesOrdersWithNothingToSendInTheSyntheticView)
{
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    order(1521, QDate(2024, 3, 6), QStringLiteral("ANA"));
    sold({.key = 1,
          .order = 1520,
          .kind = QStringLiteral("3"),
          .code = QStringLiteral("5"),
          .qtde = 2,
          .total = 30,
          .os = QStringLiteral("G")});
    sold({.key = 2, .order = 1520, .kind = QStringLiteral("3"), .code = QStringLiteral("6"), .qtde = 1, .total = 20});
    sold({.key = 3,
          .order = 1521,
          .kind = QStringLiteral("3"),
          .code = QStringLiteral("5"),
          .total = 10,
          .os = QStringLiteral("G")});
    SalesListOptions o = period();
    o.radio = Radio::All;
    o.sentSplit = true;
    o.onlyPending = true;
    ASSERT_TRUE(run(o));
    // With sentSplit the subtotal's quantity covers both items, 2 + 1 = 3, while the value is
    // divided between the last two fields: 20 still pending, then 30 already sent.
    EXPECT_EQ(lines(7, true), (QStringList{"1520|1520 - 05/03/2024 - JOSE|-|-|-|-", "0|-|TOTAIS DE SERVIÇOS|3|20|30"}));
    EXPECT_EQ(lines().size(), 3);  // 1521's subtotal is written, hidden from the synthetic view
    // The total includes the order that the synthetic view hides: 30 + 20 + 10 = 60. The quantity
    // total stays at 0 in a split run, although the subtotal row shows 3.
    EXPECT_DOUBLE_EQ(totals.valorTotal.value(), 60.0);
    EXPECT_DOUBLE_EQ(totals.qtdeOutros.value(), 0.0);
}

TEST_F(SalesProductionListTest, ProductTotalsJoinOrders)
{
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    order(1521, QDate(2024, 3, 6), QStringLiteral("ANA"));
    // Only product 5 is in the register, so its row takes the registered description. Code 77 has
    // no entry there and keeps the description stored with the sale.
    insert(QStringLiteral("PRODUTOS"), {{QStringLiteral("CODIGO"), 5},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("CUBA INOX")},
                                        {QStringLiteral("LINHA"), QStringLiteral("2")}});
    sold({.key = 1, .order = 1520, .kind = QStringLiteral("2"), .code = QStringLiteral("5"), .qtde = 2, .total = 30});
    sold({.key = 2, .order = 1521, .kind = QStringLiteral("2"), .code = QStringLiteral("5"), .qtde = 1, .total = 15});
    sold({.key = 3,
          .order = 1521,
          .kind = QStringLiteral("1"),
          .code = QStringLiteral("77"),
          .m2 = 2.5,
          .total = 500,
          .descricao = QStringLiteral("GRANITO PRETO")});
    SalesListOptions o = period();
    o.perProduct = true;
    ASSERT_TRUE(run(o));
    // In a product row the first field is the kind, not an order number. Product 5 joins across
    // both orders: 2 + 1 = 3 pieces and 30 + 15 = 45. Kind 1 is measured by area and feeds qtdeM2;
    // kind 2 is counted and feeds qtdeOutros.
    EXPECT_EQ(lines(), (QStringList{"1|-|GRANITO PRETO|2,5|-|500", "2|-|CUBA INOX|3|-|45"}));
    EXPECT_DOUBLE_EQ(totals.qtdeOutros.value(), 3.0);
    EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), 2.5);
    // The bar counts the three items read, not the two product rows written.
    EXPECT_EQ(steps, (QList<QPoint>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

// A product line adds its items as the totals below the list do, each to
// the cent, so the product lines printed add up to "Qtde M2", "Qtde Outros"
// and "Valor Total".
TEST_F(SalesProductionListTest, ProductLinesAddUpToTheTotals)
{
    // Both inputs would end differently if they were summed before rounding: 2 × 1.236 = 2.472
    // would give 2.47 instead of 2.48, and 3 × 0.333 = 0.999 would give 1 instead of 0.99.
    const struct {
        double each;
        int items;
        const char* line;
        double total;
    } cases[] = {{1.236, 2, "2,48", 2.48}, {0.333, 3, "0,99", 0.99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The sales of the previous case have to go, since order numbers and item keys start again
        // at 1520 and 1 and old items would be added to the same product row.
        exec(QStringLiteral("delete from MOVIMENTO1"));
        exec(QStringLiteral("delete from MOVIMENTO"));
        for (int k = 1; k <= c.items; ++k) {
            // Each item gets an order of its own, on day k of March, so the product row has to
            // gather its items across orders.
            order(1519 + k, QDate(2024, 3, k), QStringLiteral("JOSE"));
            sold({.key = k,
                  .order = 1519 + k,
                  .kind = QStringLiteral("1"),
                  .code = QStringLiteral("10"),
                  .m2 = c.each,
                  .total = 10.005});
        }
        SalesListOptions o = period();
        o.perProduct = true;
        ASSERT_TRUE(run(o));
        ASSERT_EQ(lines().size(), 1);
        EXPECT_EQ(lines()[0].section(u'|', 3, 3), QLatin1String(c.line));
        EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), c.total);
        // Fields count from 0, so 5 is the value and 3 above is the quantity. Two items at 10.005
        // give 10.01 and then 20.02. The total is written with a decimal comma to match the row's
        // text.
        EXPECT_EQ(lines()[0].section(u'|', 5, 5), QString::number(totals.valorTotal.value()).replace(u'.', u','));
    }
}

// A stone picked in the sale while out of use is stored with kind "5" and
// sold by its area, as raw material: every road of the list takes it with
// the other stones, by its m², under "Materia Prima", in the boxes' choice,
// in its order's subtotals and pending values, and in its product's line.
TEST_F(SalesProductionListTest, AStoneSoldWhileOutOfUseIsListedAsRawMaterial)
{
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    sold({.key = 1,
          .order = 1520,
          .kind = QStringLiteral("1"),
          .code = QStringLiteral("10"),
          .m2 = 1.5,
          .total = 150,
          .os = QStringLiteral("G")});
    // This item shares code 10 with the kind 1 stone above but is not sent. It must therefore join
    // the same product row, 1.5 + 2 = 3.5 and 150 + 200 = 350, and supply the pending 200 beside
    // the 150 already sent.
    sold({.key = 2, .order = 1520, .kind = QStringLiteral("5"), .code = QStringLiteral("10"), .m2 = 2, .total = 200});
    sold({.key = 3,
          .order = 1520,
          .kind = QStringLiteral("2"),
          .code = QStringLiteral("5"),
          .total = 30,
          .os = QStringLiteral("G"),
          .descricao = QStringLiteral("CUBA INOX")});
    const QString head = QStringLiteral("1520|1520 - 05/03/2024 - JOSE|-|-|-|-");
    SalesListOptions materials = period();
    materials.radio = Radio::All;
    materials.todos = false;
    materials.materia = true;
    SalesListOptions perProduct = period();
    perProduct.radio = Radio::All;
    perProduct.perProduct = true;
    // The only kind 2 item is already sent, so its subtotal has nothing pending and is absent from
    // the synthetic lines expected for these options.
    SalesListOptions pending = period();
    pending.radio = Radio::All;
    pending.sentSplit = true;
    pending.onlyPending = true;
    const struct {
        const char* road;
        SalesListOptions options;
        bool synthetic;
        QStringList lines;
    } roads[] = {
        {"Materiais do Pedido",
         materials,
         false,
         {head, "-|-|ITEM|1,5|-|150", "-|-|ITEM|2|-|200", "0|-|TOTAIS DE MATERIA PRIMA|3,5|0|350"}},
        {"Totalizado por Produto", perProduct, false, {"1|-|ITEM|3,5|-|350", "2|-|CUBA INOX|1|-|30"}},
        {"Somente Pendentes", pending, true, {head, "0|-|TOTAIS DE MATERIA PRIMA|3,5|200|150"}},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        ASSERT_TRUE(run(r.options));
        EXPECT_EQ(lines(7, r.synthetic), r.lines);
        EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), r.options.sentSplit ? 0.0 : 3.5);
    }
}

// A client name as long as the register takes is kept whole in the list and
// printed whole under "PEDIDO", going on within its column.
TEST_F(SalesProductionListTest, TheWholeClientNameIsListedAndPrinted)
{
    const QString name = QStringLiteral("MARIA APARECIDA DOS SANTOS ALBUQUERQUE CAVALCANTI FIGUEIREDO");
    ASSERT_EQ(name.size(), 60);
    order(1520, QDate(2024, 3, 5), name);
    sold({.key = 1, .order = 1520, .kind = QStringLiteral("3"), .code = QStringLiteral("57"), .qtde = 1, .total = 50});
    ASSERT_TRUE(run(period()));
    const QString head = QStringLiteral("1520 - 05/03/2024 - ") + name;
    EXPECT_EQ(lines().value(0), QStringLiteral("1520|") + head + QStringLiteral("|-|-|-|-"));

    kit::db::Transaction tr(db());
    ListPrintSetup s;
    s.company = QStringLiteral("MARMORARIA");
    s.title = QStringLiteral("Relação");
    // The rows are selected by the user number the run wrote them under, so this 7 has to match
    // the one in run().
    TF_Producao1 layout(kit::report::queryRows(tr, linesSql(LineView::Written), {{QStringLiteral("u"), 7}}), s);
    const kit::report::Document doc = layout.generate();
    // The COD.PR. heading marks where the next column begins. The test stops if it is missing,
    // because its position is read in the loop below.
    const kit::report::Item* codpr = doc.pages[0].findText(QStringLiteral("COD.PR."));
    ASSERT_NE(codpr, nullptr);
    QStringList printed;
    for (const kit::report::Item& it : doc.pages[0].items)
        if (it.kind == kit::report::ItemKind::Text && it.text.startsWith(QStringLiteral("1520 - "))) {
            // A long name is printed on several lines, so they are collected and joined with a
            // space before the comparison; a dropped word or a cut end would then show.
            printed << it.lines();
            EXPECT_FALSE(it.clip);
            EXPECT_LT(it.rect.right(), codpr->rect.left());
        }
    EXPECT_EQ(printed.join(QLatin1Char(' ')), head);
    EXPECT_EQ(layouttest::textsOverTexts(doc), QStringList{});
}

// A product's line takes the register's whole description (120) and the
// item's whole unit (5): the list is ordered and printed by them.
TEST_F(SalesProductionListTest, AProductLineKeepsTheWholeDescriptionAndUnit)
{
    // The last character differs from the other 119, so a description that lost its end is told
    // apart from a whole one.
    QString longest(120, u'D');
    longest[119] = u'Z';
    order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
    insert(QStringLiteral("PRODUTOS"), {{QStringLiteral("CODIGO"), 5},
                                        {QStringLiteral("DESCRICAO"), longest},
                                        {QStringLiteral("LINHA"), QStringLiteral("2")}});
    sold({.key = 1, .order = 1520, .kind = QStringLiteral("2"), .code = QStringLiteral("5"), .qtde = 2, .total = 30});
    // The unit is changed on the sold item's own row, which is where the product row is expected
    // to take it from.
    exec(QStringLiteral("update MOVIMENTO1 set UM = 'METRO' where I_VENDAS = 1"));
    SalesListOptions o = period();
    o.perProduct = true;
    ASSERT_TRUE(run(o));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRI from X_PRODUCAO where USUARIO = 7 and CODPRO = 5")).toString(),
              longest);
    EXPECT_EQ(scalar(QStringLiteral("select UN from X_PRODUCAO where USUARIO = 7 and CODPRO = 5")).toString(),
              QStringLiteral("METRO"));
}

// The layout is given its single row directly, so this test needs no database. Comparing with an
// empty list, not just a count, makes a failure print the offending texts.
TEST(ProductionListPrintTest, TheGratuityHeadingStaysOnThePaper)
{
    ListPrintSetup s;
    s.company = QStringLiteral("MARMORARIA");
    s.title = QStringLiteral("Relação");
    s.gratPercent = 10;
    TF_Produca1 layout({{{"CODPRO", 1}, {"DESCRI", "PIA"}, {"QTDE", 1.0}, {"VALOR_T", 100.0}}}, s);
    const kit::report::Document doc = layout.generate();
    EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});
    EXPECT_EQ(layouttest::textsOverTexts(doc), QStringList{});
}

}  // namespace
