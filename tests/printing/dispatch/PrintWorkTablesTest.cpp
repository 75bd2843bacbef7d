// The user's print work tables: rooms matched exactly, the printed lines
// written with their texts and totals, the order's instalments from its
// receivables (the entry apart, 99 never, a missing payment form empty), one
// summary line per product under the kinds that occur; another user's rows
// are never touched and a failed fill leaves nothing.
#include "ui_U_Vendas.h"

#include "sales/form/SalesFormFixture.h"

#include "printing/dispatch/PrintWorkTables.h"

#include "support/RecordedCuts.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

using namespace printing;
using namespace salesformtest;
using kit::text::Money;

namespace {

// Each test seeds the work tables for user 7, plus rows of user 8 where isolation is at stake,
// runs one PrintWorkTables step inside a transaction and reads the tables back with rows or
// column. Those helpers open a transaction of their own, so a test commits its fill before it
// reads. The last test leaves the commit out on purpose and expects the earlier rows to be there
// still.
class PrintWorkTablesTest : public salesformtest::SalesFormTest {
protected:
    void scratchItem(int user, const QString& room, int product, const char* kind, double total,
                     const QVariantMap& more = {})
    {
        // A braced list is evaluated left to right, so COD1 takes the key before the increment and
        // COD2 the one after it: the first call writes 100 and 101, the second 101 and 102.
        QVariantMap r{{"COD1", nextKey_++},
                      {"USUARIO", user},
                      {"AMBIENTE", room},
                      {"COD2", nextKey_},
                      {"COD_PRODUTO", QString::number(product)},
                      {"LINHA", kind},
                      {"DESCRICAO", "ITEM"},
                      {"TOTAL_VISTA", total},
                      {"QTDE", 1},
                      {"QTDE_M2", 1.5}};
        // Inserting an existing key replaces its value, so a test can override a default such as
        // QTDE as well as add a column such as ID_FRETE.
        for (auto it = more.begin(); it != more.end(); ++it)
            r.insert(it.key(), it.value());
        insert("X_MOVITEMP", r);
    }
    QVector<QVariantMap> rows(const QString& sql)
    {
        kit::db::Transaction tr(db());
        return kit::report::queryRows(tr, sql);
    }
    QStringList column(const QString& sql)
    {
        QStringList out;
        // QMap sorts by key, so first() is the value of the alphabetically first column, not the
        // first one selected; the query should select a single column. A null reads as an empty
        // string here.
        for (const QVariantMap& r : rows(sql))
            out << r.first().toString();
        return out;
    }
    void receivable(int code, int order, int sequ, double value, const QVariant& paymentForm)
    {
        // The due date is 10 January 2026 moved on by sequ months, so instalment 5 falls on 10
        // June 2026.
        insert("CONTASR", {{"CODIGO", code},
                           {"C_VENDA", order},
                           {"SEQU", sequ},
                           {"VALOR_PA", value},
                           {"DTVEN", QDate(2026, 1, 10).addMonths(sequ)},
                           {"FPGTO", paymentForm}});
    }
    // Grows with each scratchItem call so that no two rows share a COD1. GoogleTest builds a new
    // fixture for each test, so every test starts at 100 again.
    int nextKey_ = 100;
};

TEST_F(PrintWorkTablesTest, RoomsAreMatchedExactlyAndTheFreightIsSummed)
{
    // Four items give three rooms: the two "Cozinha" rows share one, while "cozinha" differs by
    // case and keeps its own.
    scratchItem(7, "Cozinha", kGranito, "1", 500, {{"ID_FRETE", 10.5}});
    scratchItem(7, "cozinha", kCuba, "2", 100, {{"ID_FRETE", 2}});
    scratchItem(7, "Banho", kCuba, "2", 100);
    scratchItem(7, "Cozinha", kInstalar, "4", 80);
    insert("X_AMBIENTE", {{"COD1", 9001}, {"USUARIO", 8}, {"NOME", "SALA"}});
    // A leftover of the same user, which the fill must replace, whereas user 8's row above must
    // survive it.
    insert("X_AMBIENTE", {{"COD1", 9002}, {"USUARIO", 7}, {"NOME", "VELHA"}});
    kit::db::Transaction tr(db());
    PrintWorkTables tables(tr, 7);
    // The freight is 10,5 + 2; the two items without ID_FRETE add nothing.
    EXPECT_EQ(tables.buildRooms(tables.items()), Money::parse("12,5").value());
    tr.commit();
    EXPECT_EQ(column("select NOME from X_AMBIENTE where USUARIO = 7 order by NOME"),
              (QStringList{"Banho", "Cozinha", "cozinha"}));
    EXPECT_EQ(column("select NOME from X_AMBIENTE where USUARIO = 8"), QStringList{"SALA"});
}

TEST_F(PrintWorkTablesTest, LinesAreWrittenForTheUserOnly)
{
    insert("X_MOVITEMP2", {{"COD1", 9001}, {"USUARIO", 8}, {"DESCRICAO", "DO JOSE"}});
    insert("X_MOVITEMP2", {{"COD1", 9002}, {"USUARIO", 7}, {"DESCRICAO", "ANTIGA"}});
    std::vector<PrintedLine> lines(1);
    lines[0].columns = {{"DESCRICAO", QString(190, u'X')}, {"AMBIENTE", "COZINHA"}, {"LINHA", "1"}};
    lines[0].total = Money::parse("175,25").value();
    lines[0].text = QStringLiteral("3,50 M2 - GRANITO. ");
    // The record of cuts may already hold entries from earlier work, so only those added after
    // this point are looked at.
    const qsizetype from = testsupport::recordedCuts().size();
    kit::db::Transaction tr(db());
    PrintWorkTables tables(tr, 7);
    tables.clearLines();
    tables.writeLines(lines);
    tr.commit();
    // cut to the work column's width as the schema gives it, and recorded
    const QList<kit::db::Cut> cuts = testsupport::recordedCuts().mid(from);
    ASSERT_EQ(cuts.size(), 1);
    EXPECT_EQ(cuts[0].table + u'.' + cuts[0].column, QStringLiteral("X_MOVITEMP2.DESCRICAO"));
    EXPECT_EQ(cuts[0].given, 190);
    EXPECT_EQ(cuts[0].width, 181);
    const QVector<QVariantMap> mine = rows("select * from X_MOVITEMP2 where USUARIO = 7");
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].value("DESCRICAO").toString(), QString(181, u'X'));
    // The composed text goes to HIST_MOD3, apart from DESCRICAO, and is stored whole with its
    // trailing space.
    EXPECT_EQ(mine[0].value("HIST_MOD3").toString(), QStringLiteral("3,50 M2 - GRANITO. "));
    EXPECT_DOUBLE_EQ(mine[0].value("TOTAL_VISTA").toDouble(), 175.25);
    EXPECT_EQ(column("select DESCRICAO from X_MOVITEMP2 where USUARIO = 8"), QStringList{"DO JOSE"});
}

TEST_F(PrintWorkTablesTest, InstalmentsComeFromTheOrdersReceivables)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "CHEQUE"}});
    receivable(1, 55, 0, 500, "1");
    // Odd instalments carry "1" and even ones "02", which must still find code 2 despite the
    // leading zero. Instalment 5 carries "9", which has no row in TABDESH.
    for (int s = 1; s <= 12; ++s)
        receivable(1 + s, 55, s, 90, s == 5 ? QVariant("9") : QVariant(s % 2 ? "1" : "02"));
    receivable(20, 55, 99, 1000, "1");
    receivable(21, 56, 1, 300, "1");  // another order
    insert("X_PARCETEMP", {{"COD1", 9001}, {"USUARIO", 8}, {"PARCELA", "01"}, {"VALOR", 1}});
    insert("X_PARCETEMP", {{"COD1", 9002}, {"USUARIO", 7}, {"PARCELA", "07"}, {"VALOR", 1}});

    kit::db::Transaction tr(db());
    PrintWorkTables tables(tr, 7);
    // The entry passed in is zero, so the 500 expected below can only come from the receivable
    // with SEQU 0.
    const InstalmentPlan plan = tables.buildInstalments(orderNumber("55"), Money(0));
    tr.commit();
    EXPECT_TRUE(plan.entryFound);
    EXPECT_EQ(plan.entry, Money(500));
    EXPECT_EQ(plan.instalments, 12);
    const QVector<QVariantMap> mine = rows("select * from X_PARCETEMP where USUARIO = 7 order by PARCELA");
    ASSERT_EQ(mine.size(), 12);
    for (int i = 0; i < 12; ++i) {
        // PARCELA is two digits padded with a zero, "01" to "12", which also makes the query's
        // text order the numeric one.
        EXPECT_EQ(mine[i].value("PARCELA").toString(), QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0')));
        EXPECT_DOUBLE_EQ(mine[i].value("VALOR").toDouble(), 90);
    }
    EXPECT_EQ(mine[3].value("FPGTO").toString(), QStringLiteral("CHEQUE"));
    // the payment form of instalment 5 is gone: none, not the one before it
    EXPECT_EQ(mine[4].value("FPGTO").toString(), QString());
    EXPECT_EQ(mine[4].value("VENCIMENTO").toDate(), QDate(2026, 6, 10));
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 8"), 1);
}

TEST_F(PrintWorkTablesTest, WithoutAnEntryRowTheEntryStaysAndABadNumberReadsNothing)
{
    receivable(1, 55, 1, 300, "1");
    kit::db::Transaction tr(db());
    PrintWorkTables tables(tr, 7);
    // With no SEQU 0 row, the 120 handed in comes back as the entry.
    InstalmentPlan plan = tables.buildInstalments(orderNumber("55"), Money(120));
    EXPECT_FALSE(plan.entryFound);
    EXPECT_EQ(plan.entry, Money(120));
    EXPECT_EQ(plan.instalments, 1);
    // None of these is a plain positive whole number, so orderNumber yields no order and the plan
    // has no instalments.
    for (const char* bad : {"", "55 or 1=1", "55'", "-55", "0"}) {
        EXPECT_FALSE(orderNumber(QString::fromLatin1(bad))) << bad;
        plan = tables.buildInstalments(orderNumber(QString::fromLatin1(bad)), Money(0));
        EXPECT_EQ(plan.instalments, 0) << bad;
    }
    tr.commit();
    // The first call filled one instalment for order 55; the later calls without an order must
    // have cleared it too.
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 0);
}

TEST_F(PrintWorkTablesTest, PhaseTwoSumsPerProductUnderTheKindsThatOccur)
{
    // Both granite rows fold into one line: QTDE 2 + 1 = 3, QTDE_M2 1,5 + 1,5 = 3, total 500 + 250
    // = 750. The description must come from the catalogue, not from "OUTRA" or "ITEM".
    scratchItem(7, "COZINHA", kGranito, "1", 500, {{"QTDE", 2}, {"DESCRICAO", "OUTRA"}});
    scratchItem(7, "BANHO", kGranito, "1", 250, {{"QTDE", 1}});
    scratchItem(7, "BANHO", kInstalar, "3", 80);
    scratchItem(7, "BANHO", 999, "3", 10, {{"DESCRICAO", "SEM CADASTRO"}});
    scratchItem(8, "SALA", kCuba, "2", 100);
    insert("X_AMBIENTE", {{"COD1", 9001}, {"USUARIO", 8}, {"NOME", "SALA"}});
    kit::db::Transaction tr(db());
    PrintWorkTables tables(tr, 7);
    tables.buildProducts();
    tr.commit();
    // Here X_AMBIENTE holds kinds instead of rooms. Kind "2" occurs only in user 8's item, so it
    // must not appear.
    EXPECT_EQ(column("select NOME from X_AMBIENTE where USUARIO = 7 order by NOME"), (QStringList{"1", "3"}));
    EXPECT_EQ(column("select NOME from X_AMBIENTE where USUARIO = 8"), QStringList{"SALA"});
    const QVector<QVariantMap> lines = rows("select * from X_MOVITEMP1 where USUARIO = 7 order by COD_PRODUTO");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].value("COD_PRODUTO").toString(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(lines[0].value("QTDE").toDouble(), 3);
    EXPECT_DOUBLE_EQ(lines[0].value("QTDE_M2").toDouble(), 3);
    EXPECT_DOUBLE_EQ(lines[0].value("TOTAL_VISTA").toDouble(), 750);
    EXPECT_EQ(lines[0].value("DESCRICAO").toString(), QStringLiteral("GRANITO PRETO"));
    EXPECT_EQ(lines[0].value("AMBIENTE").toString(), QStringLiteral("BANHO"));
    // a product missing from the catalogue: no description
    EXPECT_TRUE(lines[2].value("DESCRICAO").isNull());
    EXPECT_EQ(count("X_MOVITEMP1", "where USUARIO = 8"), 0);
}

TEST_F(PrintWorkTablesTest, AFailedFillLeavesTheRowsAsTheyWere)
{
    insert("X_AMBIENTE", {{"COD1", 9001}, {"USUARIO", 7}, {"NOME", "VELHA"}});
    // Gives buildRooms a room to write, so a fill that outlived the failure would show up as
    // COZINHA.
    scratchItem(7, "COZINHA", kGranito, "1", 500);
    // the transaction is let go while the failure unwinds
    EXPECT_ANY_THROW({
        kit::db::Transaction tr(db());
        PrintWorkTables tables(tr, 7);
        tables.buildRooms(tables.items());
        kit::db::execute(tr, QStringLiteral("insert into NAO_EXISTE values (1)"));
    });
    // The insert into a missing table throws before any commit, so destroying the transaction
    // undoes what buildRooms did and the old room is back.
    EXPECT_EQ(column("select NOME from X_AMBIENTE where USUARIO = 7"), QStringList{"VELHA"});
}

}  // namespace
