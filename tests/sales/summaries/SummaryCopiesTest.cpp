// The work copies of the summaries and of the measurement sheet, built from
// the scratch items of one seller beside another seller's rows.
#include "sales/summaries/SummaryCopies.h"

#include "../tools/ItemToolsFixture.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QStringList>

namespace {

using itemtoolstest::kOther;
using itemtoolstest::kSeller;

// Longer than a summary line's description.
const QString kSummaryLongDescription = QStringLiteral("GRANITO PRETO SAO GABRIEL ") + QString(50, u'X');

// Each test starts from the rows SetUp puts in for two sellers, and the helpers read the tables
// back with their own SQL. So the checks rest on what was stored, not on what a build call reports
// about itself.
class SummaryCopiesTest : public itemtoolstest::ItemToolsTest {
protected:
    void SetUp() override
    {
        ItemToolsTest::SetUp();
        // Products 10 and 40 are registered here, and product 20 is not. The first test uses 20 as
        // the product that left the catalogue, so adding it here would break the check for a null
        // description.
        insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 10}, {"LINHA", "1"}, {"DESCRICAO", kSummaryLongDescription}});
        insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 40}, {"LINHA", "4"}, {"DESCRICAO", "INSTALACAO"}});
        // What the other seller printed last must survive this seller's prints.
        insert(QStringLiteral("X_MOVITEMP1"), {{"COD1", 9001}, {"USUARIO", kOther}, {"LINHA", "3"}});
        insert(QStringLiteral("X_AMBIENTE"), {{"COD1", 9001}, {"USUARIO", kOther}, {"NOME", "3"}});
        insert(QStringLiteral("X_MOVITEMP2"), {{"COD1", 9001}, {"USUARIO", kOther}});
        // The other seller's item is of kind 3, which none of this seller's items has. If a build
        // read items without looking at the user, an extra line and a group "3" would show up.
        item(kOther, QStringLiteral("SALA"), QStringLiteral("30"), {{"LINHA", "3"}, {"TOTAL_VISTA", 1.0}});
        // And this seller's previous print is replaced.
        insert(QStringLiteral("X_MOVITEMP1"), {{"COD1", 9002}, {"USUARIO", kSeller}, {"LINHA", "3"}});
        // "VELHO" marks the previous print. A successful build must remove it, while a refused one
        // must leave it in place.
        insert(QStringLiteral("X_AMBIENTE"), {{"COD1", 9002}, {"USUARIO", kSeller}, {"NOME", "VELHO"}});
        insert(QStringLiteral("X_MOVITEMP2"), {{"COD1", 9002}, {"USUARIO", kSeller}});
    }

    // The table name goes into the text because a bound parameter can't stand for a table; the
    // user is bound as usual.
    int rows(const QString& table, int user)
    {
        return scalar(QStringLiteral("select count(*) from %1 where USUARIO = :u").arg(table), {{"u", user}}).toInt();
    }
    // Sorting by COD1 makes the expected lists check the order of the keys as well as the names. A
    // summary puts item kinds in NOME, the measurement sheet puts room names there.
    QStringList roomNames(int user)
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select NOME from X_AMBIENTE where USUARIO = :u order by COD1"));
        q.bind(QStringLiteral("u"), user);
        QStringList names;
        for (q.open(); !q.eof(); q.next())
            names << q.field(QStringLiteral("NOME")).asString();
        return names;
    }
    // This expects no more than one line for each product of this seller. A null result can mean
    // an empty column or no line at all, so a test that checks for null needs another check to
    // tell the two apart.
    QVariant line(const QString& product, const QString& column)
    {
        return scalar(QStringLiteral("select %1 from X_MOVITEMP1 where USUARIO = :u and COD_PRODUTO = :p").arg(column),
                      {{"u", kSeller}, {"p", product}});
    }
    // The expected counts are the single row SetUp gives the other seller in each of the three
    // tables. Another seeded row for that seller means changing them.
    void othersUntouched()
    {
        EXPECT_EQ(rows(QStringLiteral("X_MOVITEMP1"), kOther), 1);
        EXPECT_EQ(roomNames(kOther), QStringList{QStringLiteral("3")});
        EXPECT_EQ(rows(QStringLiteral("X_MOVITEMP2"), kOther), 1);
    }

    // The database is made in SetUp.
    sales::SummaryCopies copies() { return {db(), kSeller}; }
};

TEST_F(SummaryCopiesTest, OneLinePerProductUnderTheKindsTheDocumentHolds)
{
    // One stone in two rooms, a sink whose product left the catalogue, an
    // installation; no service.
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("10"),
         {{"LINHA", "1"},
          {"DESCRICAO", "GRANITO"},
          {"QTDE", 1.0},
          {"QTDE_M2", 2.5},
          {"COMPRIMENTO", 2.5},
          {"LARGURA", 1.0},
          {"GL", 0.5},
          {"PRECO_UNIT", 500.0},
          {"TOTAL_VISTA", 1250.0}});
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("20"),
         {{"LINHA", "2"}, {"DESCRICAO", "CUBA"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 100.0}});
    item(kSeller, QStringLiteral("BANHEIRO"), QStringLiteral("10"),
         {{"LINHA", "1"},
          {"DESCRICAO", "GRANITO"},
          {"QTDE", 2.0},
          {"QTDE_M2", 0.7},
          {"COMPRIMENTO", 0.7},
          {"LARGURA", 0.5},
          {"PRECO_UNIT", 520.0},
          {"TOTAL_VISTA", 364.1}});
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("40"),
         {{"LINHA", "4"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 80.0}});

    // The discount of 10 is passed on purpose to the kind of summary that must ignore it. If it
    // were applied, the installation's 80 would come out as 72.
    const sales::ToolOutcome r = copies().buildSimpleSummary(sales::SimpleSummary::WithoutSaleValues, 10);
    ASSERT_FALSE(r.refused()) << r.refusal.toStdString();
    // Four items give three lines, because the two items of product 10 are merged.
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(rows(QStringLiteral("X_MOVITEMP1"), kSeller), 3);

    // The stone: quantities, areas and totals added; the room, the price and
    // the rest of the last item; the catalogue's description, whole.
    EXPECT_DOUBLE_EQ(line("10", "QTDE").toDouble(), 3);
    EXPECT_DOUBLE_EQ(line("10", "QTDE_M2").toDouble(), 3.2);
    EXPECT_DOUBLE_EQ(line("10", "COMPRIMENTO").toDouble(), 3.2);
    EXPECT_DOUBLE_EQ(line("10", "LARGURA").toDouble(), 1.5);
    // Only the kitchen item has a GL, so 0.5 + nothing must stay 0.5: a missing value in one item
    // may not blank the sum.
    EXPECT_DOUBLE_EQ(line("10", "GL").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(line("10", "TOTAL_VISTA").toDouble(), 1614.1);
    EXPECT_EQ(line("10", "AMBIENTE").toString(), QStringLiteral("BANHEIRO"));
    EXPECT_DOUBLE_EQ(line("10", "PRECO_UNIT").toDouble(), 520);
    EXPECT_EQ(line("10", "DESCRICAO").toString(), kSummaryLongDescription);
    EXPECT_EQ(line("10", "LINHA").toString(), QStringLiteral("1"));
    // Not in the catalogue: no description.
    EXPECT_TRUE(line("20", "DESCRICAO").isNull());
    // This also proves that the line for product 20 exists, so the null description before it is
    // an empty column and not a missing row.
    EXPECT_DOUBLE_EQ(line("20", "TOTAL_VISTA").toDouble(), 100);
    // The summary without sale values takes no discount.
    EXPECT_DOUBLE_EQ(line("40", "TOTAL_VISTA").toDouble(), 80);

    // One row for each kind present, without "3" because there is no service; "VELHO" is gone.
    EXPECT_EQ(roomNames(kSeller), (QStringList{"1", "2", "4"}));
    othersUntouched();
}

TEST_F(SummaryCopiesTest, EqualProductsMergeOnlyWhenTheyMeetInProductOrder)
{
    // Product codes are texts: "100" comes between "10" and "9", so the two
    // "10" items are one line and "9" another.
    for (const char* product : {"10", "9", "100", "10"})
        item(kSeller, QStringLiteral("SALA"), QString::fromLatin1(product),
             {{"LINHA", "2"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 10.0}});
    // The items are inserted as 10, 9, 100, 10. Merging neighbours in that order would leave four
    // lines, so three shows that they were sorted by product first.
    ASSERT_EQ(copies().buildSimpleSummary(sales::SimpleSummary::WithoutSaleValues).rows, 3);
    EXPECT_DOUBLE_EQ(line("10", "QTDE").toDouble(), 2);
    EXPECT_DOUBLE_EQ(line("100", "QTDE").toDouble(), 1);
    EXPECT_DOUBLE_EQ(line("9", "QTDE").toDouble(), 1);
    EXPECT_EQ(roomNames(kSeller), QStringList{QStringLiteral("2")});
}

TEST_F(SummaryCopiesTest, InstallationSummaryTakesTheDiscountOffItsItemsOnly)
{
    // The stone is there to be left out: counted in, its 1000.00 would swamp the small
    // installation totals.
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("10"), {{"LINHA", "1"}, {"TOTAL_VISTA", 1000.0}});
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("40"),
         {{"LINHA", "4"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 80.0}});
    item(kSeller, QStringLiteral("BANHEIRO"), QStringLiteral("40"),
         {{"LINHA", "4"}, {"QTDE", 2.0}, {"TOTAL_VISTA", 33.33}});

    // Rounding each discounted item to cents would give 72.00 + 30.00 = 102.00 instead of 101.997,
    // so this total also guards the precision.
    ASSERT_EQ(copies().buildSimpleSummary(sales::SimpleSummary::InstallationWithDiscount, 10).rows, 1);
    // 80 - 8 + 33,33 - 3,333 = 101,997, kept to the fourth decimal.
    EXPECT_DOUBLE_EQ(line("40", "TOTAL_VISTA").toDouble(), 101.997);
    EXPECT_DOUBLE_EQ(line("40", "QTDE").toDouble(), 3);
    EXPECT_TRUE(line("10", "TOTAL_VISTA").isNull());
    EXPECT_EQ(roomNames(kSeller), QStringList{QStringLiteral("4")});
    othersUntouched();
}

TEST_F(SummaryCopiesTest, InstallationSummaryOfADocumentWithoutInstallationKeepsItsGroup)
{
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("10"), {{"LINHA", "1"}, {"TOTAL_VISTA", 1000.0}});
    // The document has items, only none of kind 4, so this is an empty summary and not a refusal.
    // The previous print is still cleared and group "4" is still written.
    const sales::ToolOutcome r = copies().buildSimpleSummary(sales::SimpleSummary::InstallationWithDiscount, 5);
    ASSERT_FALSE(r.refused());
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(rows(QStringLiteral("X_MOVITEMP1"), kSeller), 0);
    EXPECT_EQ(roomNames(kSeller), QStringList{QStringLiteral("4")});
}

TEST_F(SummaryCopiesTest, NoItemsRefusesBeforeAnythingIsDeleted)
{
    // SetUp gives this seller no scratch items, only the rows of an earlier print. Since a refusal
    // changes nothing, the second kind meets the same rows as the first.
    for (auto kind : {sales::SimpleSummary::WithoutSaleValues, sales::SimpleSummary::InstallationWithDiscount}) {
        const sales::ToolOutcome r = copies().buildSimpleSummary(kind);
        EXPECT_EQ(r.refusal, sales::kSemOrcamentoParaResumo);
        EXPECT_EQ(rows(QStringLiteral("X_MOVITEMP1"), kSeller), 1);
        EXPECT_EQ(roomNames(kSeller), QStringList{QStringLiteral("VELHO")});
    }
    EXPECT_EQ(sales::resumoModoOf(sales::SimpleSummary::WithoutSaleValues), QStringLiteral("4"));
    EXPECT_EQ(sales::resumoModoOf(sales::SimpleSummary::InstallationWithDiscount), QStringLiteral("5"));
}

TEST_F(SummaryCopiesTest, MeasurementSheetListsEachRoomOnceAndEmptiesItsCopy)
{
    // The two COZINHA items differ in JUNTA, which must not split the room into two rows.
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("10"), {{"JUNTA", "B"}});
    item(kSeller, QStringLiteral("BANHEIRO"), QStringLiteral("10"));
    item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("40"), {{"JUNTA", "A"}});
    // Rooms are told apart as typed.
    item(kSeller, QStringLiteral("Cozinha"), QStringLiteral("40"));

    const sales::ToolOutcome r = copies().buildMeasurementRooms();
    EXPECT_EQ(r.rows, 3);
    // Capitals sort before small letters here, so "COZINHA" comes ahead of "Cozinha".
    EXPECT_EQ(roomNames(kSeller), (QStringList{"BANHEIRO", "COZINHA", "Cozinha"}));
    // SetUp left one row in this copy, so zero shows that it was cleared and not just never
    // filled.
    EXPECT_EQ(rows(QStringLiteral("X_MOVITEMP2"), kSeller), 0);
    othersUntouched();
}

}  // namespace
