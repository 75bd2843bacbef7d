/*
 * Runs ServiceOrderAnalysis for user 7 over service orders (TIPO 1) and delivery orders (TIPO 2),
 * and compares the written rows, the totals and both progress bars with expected values. A run has
 * two steps: it first copies the headers of the items it selects, then lists the copied headers
 * with their items and subtotals. The tests vary the state, kind, sales order, discount and
 * per-product options, while the period stays at March 2024. Production lists judge each item by
 * its own conclusion date; delivery lists go by the delivery date on the header.
 */
#include "ProductionFixture.h"

#include "operations/production/ServiceOrderAnalysis.h"

#include <QPoint>

using namespace operations::production;
using Option = AnalysisOptions::Option;

namespace {

class ServiceOrderAnalysisTest : public productiontest::ProductionTest {
protected:
    // Stores one document: codigo is its own number and nVenda the sales order it came from.
    // SEQUENCIA is fixed at 2, hence the "/2" in the expected headings, and VALOR at 1000, which
    // the discount test counts on. Left out, concluded and delivered are stored as null, meaning
    // that the step has not happened yet.
    void header(int codigo, const QString& tipo, int nVenda, QDate data, const QVariant& concluded = {},
                const QVariant& delivered = {})
    {
        insert(QStringLiteral("MOVENTREGA"), {{QStringLiteral("CODIGO"), codigo},
                                              {QStringLiteral("TIPO"), tipo},
                                              {QStringLiteral("N_VENDA"), nVenda},
                                              {QStringLiteral("SEQUENCIA"), 2},
                                              {QStringLiteral("NOMCLI"), QStringLiteral("JOSE")},
                                              {QStringLiteral("VALOR"), 1000.0},
                                              {QStringLiteral("DATA"), QDateTime(data, QTime(8, 0))},
                                              {QStringLiteral("DT_CONCLUSAO"), concluded},
                                              {QStringLiteral("DT_ENTREGA"), delivered}});
    }
    // Defaults describe an unfinished stone on a service order, dated inside the period, so a test
    // names only what matters to it. The key must be unique, and doc is the CODIGO of the header
    // the item belongs to. The item has a tipo of its own, which may differ from that of its
    // header.
    struct OsItem {
        int key;
        int doc;
        QString kind = QStringLiteral("1");
        QString code = QStringLiteral("10");
        double qtde = 1;
        double m2 = 0;
        double total = 0;
        QDate data = QDate(2024, 3, 5);
        QVariant concluded = {};
        QString tipo = QStringLiteral("1");
        QString descricao = QStringLiteral("ITEM");
    };
    void item(const OsItem& i)
    {
        insert(QStringLiteral("MOVENTREGA1"), {{QStringLiteral("I_VENDAS"), i.key},
                                               {QStringLiteral("N_VENDAS"), i.doc},
                                               {QStringLiteral("TIPO"), i.tipo},
                                               {QStringLiteral("TIPO_ITEM"), i.kind},
                                               {QStringLiteral("COD_PRODUTO"), i.code},
                                               {QStringLiteral("DESCRICAO"), i.descricao},
                                               {QStringLiteral("UM"), QStringLiteral("M2")},
                                               {QStringLiteral("QTDE"), i.qtde},
                                               {QStringLiteral("QTDE_M2"), i.m2},
                                               {QStringLiteral("TOTAL_VISTA"), i.total},
                                               {QStringLiteral("DATA"), QDateTime(i.data, QTime(10, 0))},
                                               {QStringLiteral("DT_CONCLUSAO"), i.concluded}});
    }
    // Conclusion and delivery stamps carry a time of day, while the expected headings show the
    // date alone.
    static QVariant at(QDate d) { return QDateTime(d, QTime(15, 0)); }
    // Takes the options by value so that it can fill in the period; tests pass only the fields
    // they vary, and run({}) means every kind, in production, per order. Steps are cleared before
    // the run because the callbacks append to them.
    bool run(AnalysisOptions o)
    {
        o.from = QDate(2024, 3, 1);
        o.to = QDate(2024, 3, 31);
        ServiceOrderAnalysis a(db(), 7);
        step1.clear();
        step2.clear();
        a.setProgress([this](int done, int total) { step1 << QPoint(done, total); },
                      [this](int done, int total) { step2 << QPoint(done, total); });
        const bool ok = a.process(o);
        totals = a.totals();
        copied = a.headersCopied();
        return ok;
    }
    // Results of the last run. headersCopied() is kept too, because a copied header need not end
    // up in the list.
    ListTotals totals;
    int copied = 0;
    QList<QPoint> step1, step2;  // the two progress bars: (done, total)
};

TEST_F(ServiceOrderAnalysisTest, TotalsRoundEveryAddition)
{
    header(900, QStringLiteral("1"), 1520, QDate(2024, 3, 5));
    // Rounding at each addition gives 0.33, then 0.663 to 0.66, then 0.993 to 0.99. The plain sum
    // of 0.999 would have been rounded to 1.
    for (int k = 1; k <= 3; ++k)
        item({.key = k, .doc = 900, .m2 = 0.333, .total = 10});
    ASSERT_TRUE(run({}));
    EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), 0.99);
    EXPECT_EQ(lines().first(), QStringLiteral("900|1520/2 - 05/03/2024 - JOSE|-|-|-|-"));
    EXPECT_EQ(lines().last(), QStringLiteral("0|-|TOTAIS DE MATERIA PRIMA|0,99|0|30"));
    // The percentage is taken on the price before the discount: 20 / (180 + 20) = 10 %. With both
    // amounts at zero there is nothing to divide by, and the result is 0.
    EXPECT_DOUBLE_EQ(discountPercent(kit::text::Money(180), kit::text::Money(20)), 10.0);
    EXPECT_DOUBLE_EQ(discountPercent(kit::text::Money(), kit::text::Money()), 0.0);
}

TEST_F(ServiceOrderAnalysisTest, AllProductionListsAnOrderOnceAndProducedDatesByTheFirstConclusion)
{
    // The header's conclusion date, the 20th, differs on purpose from the item's, the 18th: the
    // heading of the produced list must show the item's date.
    header(900, QStringLiteral("1"), 1520, QDate(2024, 3, 5), at(QDate(2024, 3, 20)));
    item({.key = 1, .doc = 900, .m2 = 1, .total = 10});                                       // in production
    item({.key = 2, .doc = 900, .m2 = 2, .total = 20, .concluded = at(QDate(2024, 3, 18))});  // produced
    ASSERT_TRUE(run({.option = Option::AllProduction}));
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(lines().first(), QStringLiteral("900|1520/2 - 05/03/2024 - JOSE|-|-|-|-"));
    EXPECT_EQ(lines().size(), 4);  // header, both items, subtotal
    // Step 1 looks at both items' header (copied once), step 2 lists it.
    EXPECT_EQ(step1, (QList<QPoint>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(step2, (QList<QPoint>{{0, 1}, {1, 1}, {1, 1}}));

    // The second run works on the same data and replaces the first list. Only the concluded item
    // is left, so the rows are heading, item and subtotal.
    ASSERT_TRUE(run({.option = Option::Produced}));
    EXPECT_EQ(lines().first(), QStringLiteral("900|1520/2 - 18/03/2024 - JOSE|-|-|-|-"));
    EXPECT_EQ(lines().size(), 3);
}

// The lines keep their order however the items were typed: orders by their
// date, items by date, kind and key; an item whose type says delivery on a
// service order is listed with it, copying nothing.
TEST_F(ServiceOrderAnalysisTest, PerOrderListOrdersOrdersByDateAndItemsByDateKindAndKey)
{
    // Document 900 has the lower number but the later date, so a list sorted by number would put
    // it first and fail here.
    header(900, QStringLiteral("1"), 1520, QDate(2024, 3, 10));
    header(901, QStringLiteral("1"), 1521, QDate(2024, 3, 5));
    header(902, QStringLiteral("1"), 1522, QDate(2024, 2, 5));  // outside the period: not kept
    // Keys, kinds and dates are deliberately out of step. In 900, K9 comes first by its date of
    // the 2nd; K3 and K5 share the 6th, so kind 1 goes before kind 3. In 901, K1 and K2 agree in
    // date and kind, so the key decides.
    item({.key = 5,
          .doc = 900,
          .kind = QStringLiteral("3"),
          .qtde = 1,
          .total = 5,
          .data = QDate(2024, 3, 6),
          .descricao = QStringLiteral("K5")});
    item({.key = 3, .doc = 900, .m2 = 2, .total = 3, .data = QDate(2024, 3, 6), .descricao = QStringLiteral("K3")});
    item({.key = 9, .doc = 900, .m2 = 1, .total = 9, .data = QDate(2024, 3, 2), .descricao = QStringLiteral("K9")});
    item({.key = 2,
          .doc = 901,
          .kind = QStringLiteral("2"),
          .qtde = 1,
          .total = 2,
          .data = QDate(2024, 3, 7),
          .tipo = QStringLiteral("2"),
          .descricao = QStringLiteral("K2")});
    item({.key = 1,
          .doc = 901,
          .kind = QStringLiteral("2"),
          .qtde = 1,
          .total = 1,
          .data = QDate(2024, 3, 7),
          .descricao = QStringLiteral("K1")});
    item({.key = 7,
          .doc = 901,
          .kind = QStringLiteral("2"),
          .qtde = 1,
          .total = 7,
          .data = QDate(2024, 3, 8),
          .concluded = at(QDate(2024, 3, 9)),
          .descricao = QStringLiteral("K7")});  // produced: not listed
    item({.key = 8, .doc = 902, .m2 = 1, .total = 8, .descricao = QStringLiteral("K8")});
    ASSERT_TRUE(run({}));
    // All three headers are copied, including 902: its item is dated inside the period even though
    // the header is not. The period of the header is applied only when the list is written.
    EXPECT_EQ(copied, 3);
    EXPECT_EQ(lines(), (QStringList{"901|1521/2 - 05/03/2024 - JOSE|-|-|-|-", "-|-|K1|1|-|1", "-|-|K2|1|-|2",
                                    "0|-|TOTAIS DE PRODUTOS DE REVENDA|2|0|3", "900|1520/2 - 10/03/2024 - JOSE|-|-|-|-",
                                    "-|-|K9|1|-|9", "-|-|K3|2|-|3", "-|-|K5|1|-|5",
                                    "0|-|TOTAIS DE MATERIA PRIMA|3|0|12", "0|-|TOTAIS DE SERVIÇOS|1|0|5"}));
    // The second bar runs over the three copied headers, not the two that reach the list.
    EXPECT_EQ(step2, (QList<QPoint>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // One kind: the other kinds' items are left out, orders without any too.
    ASSERT_TRUE(run({.kind = 3}));
    EXPECT_EQ(lines(),
              (QStringList{"900|1520/2 - 10/03/2024 - JOSE|-|-|-|-", "-|-|K5|1|-|5", "0|-|TOTAIS DE SERVIÇOS|1|0|5"}));
}

TEST_F(ServiceOrderAnalysisTest, DiscountOfTheSalesOrderLowersTheItemValues)
{
    // The amounts are 1800 to pay and 200 off, so the discount is 200 / 2000 = 10 %. The item then
    // goes from 200 to 180, and the copied header's VALOR from 1000 to 900.
    order(1520, QDate(2024, 3, 1), QStringLiteral("JOSE"), 1800, 200);  // 10 %
    header(900, QStringLiteral("1"), 1520, QDate(2024, 3, 5));
    item({.key = 1, .doc = 900, .kind = QStringLiteral("2"), .qtde = 1, .total = 200});
    ASSERT_TRUE(run({.consDesc = true}));
    EXPECT_EQ(lines().at(1), QStringLiteral("-|-|ITEM|1|-|180"));
    EXPECT_DOUBLE_EQ(totals.valorTotal.value(), 180.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from X_MOVENTREGA where USUARIO1 = 7")).toDouble(), 900.0);
    // Without an order the percentage is 0.
    exec(QStringLiteral("delete from MOVIMENTO"));
    // The header still names sales order 1520, but its row is gone, so the item keeps its full
    // value of 200.
    ASSERT_TRUE(run({.consDesc = true}));
    EXPECT_EQ(lines().at(1), QStringLiteral("-|-|ITEM|1|-|200"));
}

TEST_F(ServiceOrderAnalysisTest, PerProductTotalsEveryItemOfTheKindWhateverItsState)
{
    // The sales order has a discount and consDesc is set below, yet the product rows expect full
    // values: this view does not apply the discount.
    order(1520, QDate(2024, 3, 1), QStringLiteral("JOSE"), 1800, 200);
    insert(QStringLiteral("PRODUTOS"), {{QStringLiteral("CODIGO"), 10},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO PRETO")},
                                        {QStringLiteral("LINHA"), QStringLiteral("1")}});
    header(900, QStringLiteral("1"), 1520, QDate(2024, 3, 5));
    item({.key = 1, .doc = 900, .m2 = 1.5, .total = 100});
    item({.key = 2,
          .doc = 900,
          .m2 = 2,
          .total = 50,
          .data = QDate(2023, 1, 1),
          .concluded = at(QDate(2023, 2, 1))});  // produced long ago: counted too
    // Code 11 is not in the register, so its row uses the description stored with the item, while
    // code 10 takes the registered one.
    item({.key = 3,
          .doc = 900,
          .code = QStringLiteral("11"),
          .m2 = 1,
          .total = 40,
          .descricao = QStringLiteral("MARMORE")});
    item({.key = 4, .doc = 900, .kind = QStringLiteral("3"), .code = QStringLiteral("57"), .qtde = 2, .total = 9});
    ASSERT_TRUE(run({.kind = 1, .perProduct = true, .consDesc = true}));
    // Code 10 adds the old, concluded item to the open one: 1.5 + 2 = 3.5 and 100 + 50 = 150. The
    // kind 3 item is left out by the kind option, so the totals are 4.5 and 190.
    EXPECT_EQ(lines(), (QStringList{"1|-|GRANITO PRETO|3,5|-|150", "1|-|MARMORE|1|-|40"}));
    EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), 4.5);
    EXPECT_DOUBLE_EQ(totals.valorTotal.value(), 190.0);
}

// A product line adds its items as the totals do, each to the cent, so the
// product lines printed add up to "Qtde M2" and "Valor Total".
TEST_F(ServiceOrderAnalysisTest, ProductLinesAddUpToTheTotals)
{
    header(900, QStringLiteral("1"), 1520, QDate(2024, 3, 5));
    header(901, QStringLiteral("1"), 1521, QDate(2024, 3, 6));
    // The figures depend on rounding at each addition: the plain sums, 2.472 and 20.01, would
    // print as 2,47 and 20,01 instead of 2,48 and 20,02.
    item({.key = 1, .doc = 900, .m2 = 1.236, .total = 10.005});
    item({.key = 2, .doc = 901, .m2 = 1.236, .total = 10.005});
    ASSERT_TRUE(run({.kind = 1, .perProduct = true}));
    EXPECT_EQ(lines(), (QStringList{"1|-|ITEM|2,48|-|20,02"}));
    EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), 2.48);
    EXPECT_DOUBLE_EQ(totals.valorTotal.value(), 20.02);
}

TEST_F(ServiceOrderAnalysisTest, DeliveryOrdersByTheirHeaders)
{
    header(901, QStringLiteral("2"), 1520, QDate(2024, 3, 6));
    // Delivered on the 9th but dated the 7th. The delivered list must show the 9th in its heading,
    // while an order still to deliver shows its own date.
    header(902, QStringLiteral("2"), 1521, QDate(2024, 3, 7), {}, at(QDate(2024, 3, 9)));
    header(903, QStringLiteral("2"), 1522, QDate(2024, 3, 7));  // no items: never copied
    item({.key = 1, .doc = 901, .m2 = 1, .total = 10, .tipo = QStringLiteral("2")});
    item({.key = 2, .doc = 902, .m2 = 1, .total = 10, .tipo = QStringLiteral("2")});
    ASSERT_TRUE(run({.option = Option::ToDeliver}));
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(lines().first(), QStringLiteral("901|1520/2 - 06/03/2024 - JOSE|-|-|-|-"));
    ASSERT_TRUE(run({.option = Option::Delivered}));
    EXPECT_EQ(lines().first(), QStringLiteral("902|1521/2 - 09/03/2024 - JOSE|-|-|-|-"));
    // With a sales order given, only document 902 remains: its heading, one item and the subtotal.
    ASSERT_TRUE(run({.option = Option::AllDelivery, .pedido = 1521}));
    EXPECT_EQ(lines().size(), 3);
}

// A stone added to the O.S. while out of use keeps the kind "5" its product
// had; every list reads it as raw material: by its area, under "Materia
// Prima", among the stones of its order and in their subtotal, and as kind 1
// on its product line.
TEST_F(ServiceOrderAnalysisTest, AStoneAddedWhileOutOfUseIsListedAsRawMaterial)
{
    header(900, QStringLiteral("1"), 1520, QDate(2024, 3, 5));
    header(901, QStringLiteral("2"), 1520, QDate(2024, 3, 6));
    // Puts the same three items on a document, with keys built from its number (9001 to 9003 for
    // 900), so the two documents never share a key. The service gets the lowest key, so a list
    // sorted by key alone would place it first.
    const auto items = [this](int doc, const QString& tipo) {
        item({.key = doc * 10 + 1,
              .doc = doc,
              .kind = QStringLiteral("3"),
              .code = QStringLiteral("57"),
              .qtde = 1,
              .total = 5,
              .tipo = tipo,
              .descricao = QStringLiteral("POLIMENTO")});
        // The quantity of 2 and the area of 0.5 differ so that the expected 0,5 can only come from
        // the area.
        item({.key = doc * 10 + 2,
              .doc = doc,
              .kind = QStringLiteral("5"),
              .code = QStringLiteral("11"),
              .qtde = 2,
              .m2 = 0.5,
              .total = 20,
              .tipo = tipo,
              .descricao = QStringLiteral("FORA DE LINHA")});
        item({.key = doc * 10 + 3, .doc = doc, .m2 = 1, .total = 10, .tipo = tipo});
    };
    items(900, QStringLiteral("1"));
    items(901, QStringLiteral("2"));
    const QString os = QStringLiteral("900|1520/2 - 05/03/2024 - JOSE|-|-|-|-");
    const QString delivery = QStringLiteral("901|1520/2 - 06/03/2024 - JOSE|-|-|-|-");
    // The out-of-use stone comes before ITEM because both sort as kind 1 and its key is lower;
    // sorted as kind 5 it would follow the service. The subtotal is 0.5 + 1 = 1.5 and 20 + 10 =
    // 30.
    const QStringList stones{"-|-|FORA DE LINHA|0,5|-|20", "-|-|ITEM|1|-|10", "0|-|TOTAIS DE MATERIA PRIMA|1,5|0|30"};
    struct Case {
        const char* name;
        AnalysisOptions options;
        QStringList lines;
        double m2, others;
    };
    // Both documents hold the same items, so the expected values also show that the two types are
    // not mixed: adding the delivery order to a production case would double them. Per product,
    // codes 11 and 10 stay on separate rows although both read as kind 1.
    const Case cases[] = {
        {"every kind, in production",
         {},
         QStringList{os} + stones.mid(0, 2) +
             QStringList{"-|-|POLIMENTO|1|-|5", stones[2], "0|-|TOTAIS DE SERVIÇOS|1|0|5"},
         1.5,
         1},
        {"raw material, in production", {.kind = 1}, QStringList{os} + stones, 1.5, 0},
        {"raw material, produced or not",
         {.option = Option::AllProduction, .kind = 1},
         QStringList{os} + stones,
         1.5,
         0},
        {"raw material, to deliver", {.option = Option::ToDeliver, .kind = 1}, QStringList{delivery} + stones, 1.5, 0},
        {"raw material, per product",
         {.kind = 1, .perProduct = true},
         {"1|-|FORA DE LINHA|0,5|-|20", "1|-|ITEM|1|-|10"},
         1.5,
         0},
        {"every kind, per product",
         {.perProduct = true},
         {"3|-|POLIMENTO|1|-|5", "1|-|FORA DE LINHA|0,5|-|20", "1|-|ITEM|1|-|10"},
         1.5,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run(c.options));
        EXPECT_EQ(lines(), c.lines);
        EXPECT_DOUBLE_EQ(totals.qtdeM2.value(), c.m2);
        EXPECT_DOUBLE_EQ(totals.qtdeOutros.value(), c.others);
    }
}

}  // namespace
