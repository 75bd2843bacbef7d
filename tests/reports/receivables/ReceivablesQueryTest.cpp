/*
 * Runs the receivables report's SQL against database rows and checks which CODIGO values come back
 * and in what order. Each test inserts instalments, starts from March 2024 options, changes the
 * filters under test and compares the resulting list. Most expectations therefore cover both
 * filtering and sorting. The last test also runs the step that rewrites the special-client marks,
 * then queries again to show that the report reads the stored marks.
 */
#include "reports/receivables/ReceivablesQuery.h"
#include "reports/receivables/SpecialMarks.h"

#include "ReceivablesFixture.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

using namespace reports::receivables;
using reportstest::Instalment;

namespace {

const QDate kMar1(2024, 3, 1);
const QDate kMar31(2024, 3, 31);

class ReceivablesQueryTest : public reportstest::ReceivablesDbTest {
protected:
    // Keeps the rows in statement order, so callers can assert the sort as well as the selection.
    // It opens its own transaction on each call and therefore sees only data already committed.
    QList<int> selected(const ReceivablesOptions& o)
    {
        const BoundStatement st = reportStatement(o);
        kit::db::Transaction tr(db());
        QList<int> out;
        for (const QVariantMap& r : kit::report::queryRows(tr, st.sql, st.params))
            out << r.value(QStringLiteral("CODIGO")).toInt();
        return out;
    }
    // Sets just the two period bounds; condition, selection, ordering and client kinds stay at
    // their defaults, which several tests rely on.
    static ReceivablesOptions march()
    {
        ReceivablesOptions o;
        o.from = kMar1;
        o.to = kMar31;
        return o;
    }
};

TEST_F(ReceivablesQueryTest, WorkedExampleSelectsSettledSpecialRowsOfOnePaymentForm)
{
    const QDate d(2024, 3, 10);
    instalment({.codigo = 1, .dtven = d, .hist = "1", .fpgto = "4", .tesp = "X"});
    instalment({.codigo = 2, .dtven = d.addDays(-2), .hist = "1", .fpgto = "4", .tesp = "X"});
    instalment({.codigo = 3, .dtven = d, .hist = "0", .fpgto = "4", .tesp = "X"});   // open
    // Form 40 guards against matching the code 4 as a prefix.
    instalment({.codigo = 4, .dtven = d, .hist = "1", .fpgto = "40", .tesp = "X"});  // other form
    instalment({.codigo = 5, .dtven = d, .hist = "1", .fpgto = "4"});                // standard
    instalment({.codigo = 6, .dtven = QDate(2024, 4, 1), .hist = "1", .fpgto = "4", .tesp = "X"});
    ReceivablesOptions o = march();
    o.condition = Condition::Liquidadas;
    o.selection = Selection::FormaPagamento;
    o.selectionCode = 4;
    o.standard = false;
    // Row 2 is due on 8 March and row 1 on 10 March, so the order is by due date, not by code. Row
    // 6 misses the period by one day.
    EXPECT_EQ(selected(o), (QList<int>{2, 1}));
}

TEST_F(ReceivablesQueryTest, OpenRowsLeaveProtestedOutUnlessOneClientIsChosen)
{
    const QDate d(2024, 3, 10);
    instalment({.codigo = 1, .cliente = 7, .dtven = d, .hist = "0"});
    instalment({.codigo = 2, .cliente = 7, .dtven = d.addDays(1), .hist = "3"});
    // A null state matches neither the open nor the protested state, so this row stays out of both
    // lists below.
    instalment({.codigo = 3, .cliente = 7, .dtven = d.addDays(2), .hist = QVariant()});
    ReceivablesOptions o = march();
    EXPECT_EQ(selected(o), (QList<int>{1}));
    o.selection = Selection::Cliente;
    o.selectionCode = 7;
    // Choosing the client adds row 2, whose state is "3", although the condition is unchanged.
    EXPECT_EQ(selected(o), (QList<int>{1, 2}));
}

TEST_F(ReceivablesQueryTest, RowWithoutStateIsListedOnlyWhereItsConditionHolds)
{
    const QDate d(2024, 3, 10);
    // Carries both a received value and a payment date, so it counts as received even without a
    // state.
    instalment({.codigo = 1, .dtven = d, .pg = 50, .hist = QVariant(), .dtpgto = d});
    struct Case {
        Condition condition;
        PeriodBy period;
        bool listed;
    };
    const Case cases[] = {
        {Condition::AReceber, PeriodBy::Vencimento, false},   {Condition::AReceber, PeriodBy::Lancamento, false},
        {Condition::Liquidadas, PeriodBy::Vencimento, false}, {Condition::Protestados, PeriodBy::Vencimento, false},
        {Condition::Todas, PeriodBy::Vencimento, true},       {Condition::Recebidas, PeriodBy::Vencimento, true}};
    for (const Case& c : cases) {
        ReceivablesOptions o = march();
        o.condition = c.condition;
        o.period = c.period;
        EXPECT_EQ(selected(o).size(), c.listed ? 1 : 0) << int(c.condition);
    }
}

TEST_F(ReceivablesQueryTest, ReceivedCellsAndClientOrder)
{
    const QDate d(2024, 3, 10);
    // received but no payment date: "Vencimento" by value, "Por Cliente" by date
    instalment({.codigo = 1, .cliente = 7, .nome = "BETA", .dtven = d, .pg = 10, .hist = "0"});
    // payment date but nothing received
    instalment({.codigo = 2, .cliente = 7, .nome = "ALFA", .dtven = d.addDays(1), .hist = "0", .dtpgto = d});
    // settled by a settlement day only
    instalment({.codigo = 3, .cliente = 7, .nome = "ALFA", .dtven = d.addDays(2), .hist = "1", .datad = d});
    ReceivablesOptions o = march();
    o.condition = Condition::Recebidas;
    EXPECT_EQ(selected(o), (QList<int>{1}));
    o.selection = Selection::Cliente;
    o.selectionCode = 7;
    // With a client chosen, the payment date decides: row 2 enters with nothing received, and row
    // 1 drops out despite its value of 10.
    EXPECT_EQ(selected(o), (QList<int>{2}));
    o.selection = Selection::None;
    o.condition = Condition::Todas;
    o.orderByClient = true;
    // The name stored on the row sorts first, then the due date: ALFA on 11 and 12 March, then
    // BETA on 10 March, all under client 7.
    EXPECT_EQ(selected(o), (QList<int>{2, 3, 1}));
    o.period = PeriodBy::Realizacao;
    o.orderByClient = false;
    o.condition = Condition::Recebidas;
    o.special = false;  // only standard clients: the settlement day
    EXPECT_EQ(selected(o), (QList<int>{3}));
}

TEST_F(ReceivablesQueryTest, MarkRefreshFollowsTheRegister)
{
    client(1, QStringLiteral("ANA"), false);  // was special, now standard
    client(2, QStringLiteral("BIA"), true);   // new special client
    const QDate d(2024, 3, 10);
    instalment({.codigo = 1, .cliente = 1, .dtven = d, .tesp = "X"});
    instalment({.codigo = 2, .cliente = 2, .dtven = d});
    instalment({.codigo = 3, .cliente = 1, .dtven = QDate(2024, 5, 1), .tesp = "X"});  // outside: kept
    ReceivablesOptions o = march();
    kit::db::Transaction tr(db());
    // Counts the rows changed: row 1 loses its mark and row 2 gains one, while row 3 is due in May
    // and is not touched.
    EXPECT_EQ(refreshSpecialMarks(tr, o), 2);
    // Must come before selected(), which reads through a separate transaction.
    tr.commit();
    EXPECT_TRUE(scalar(QStringLiteral("select T_ESP from CONTASR where CODIGO = 1")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select T_ESP from CONTASR where CODIGO = 2")).toString(), "X");
    EXPECT_EQ(scalar(QStringLiteral("select T_ESP from CONTASR where CODIGO = 3")).toString(), "X");
    o.standard = false;
    EXPECT_EQ(selected(o), (QList<int>{2}));
}

}  // namespace
