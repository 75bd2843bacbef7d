/*
 * Exercises PcpPosting against a test database: posting quantity and minutes on a plan line,
 * removing a posting, adding and removing manual lines, finalising a plan and filtering the plan
 * list. Prompts are scripted before the call that raises them, and the outcome is then read back
 * from the tables, so the return value and the rows are checked together. PcpPostingTest works
 * from one connection on a seeded plan. PcpPostingTwoSeats opens a second connection, so that a
 * PcpLine read earlier can be out of date by the time it is acted on.
 */
#include "ProductionFixture.h"

#include "operations/production/PcpPosting.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include <QThread>
#include <thread>

using namespace operations::production;

namespace {

// Seeds plan 10 for O.S. 900 with two lines: 101 in LINHA "1" (10 units, value 400, so 40 a unit)
// and 102 in LINHA "3" (6 units, value 120, so 20 a unit). The expected shares and remainders
// below come from these numbers.
class PcpPostingTest : public productiontest::ProductionTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: plan() and line() insert through the database it
        // prepares.
        ProductionTest::SetUp();
        plan(10, 900);
        line(101, 10, QStringLiteral("1"), 4, 10, 400);
        line(102, 10, QStringLiteral("3"), 57, 6, 120, QStringLiteral("POLIMENTO"));
    }
    PcpLine stored(int codigo)
    {
        // Reads in a transaction of its own, so it gives the line as committed at that moment. The
        // result is dereferenced unchecked, so codigo must name an existing line.
        kit::db::Transaction tr(db());
        return *PcpLine::read(tr, codigo);
    }
    double remaining(int codigo)
    {
        kit::db::Transaction tr(db());
        // stored() opens its own transaction while tr is still open; tr serves the sum of the
        // postings.
        return remainingQuantity(tr, stored(codigo));
    }
    std::optional<int> postOn(int lineCodigo, double qtde, int minutes, bool answer = true)
    {
        // The question is scripted for positive input alone, because post() refuses a zero before
        // asking anything. A test that expects a refusal scripts its prompts by hand.
        if (qtde > 0 && minutes > 0)
            prompts->expectConfirm(QStringLiteral("Confirma o Lançamento de produção para CARLOS?"), answer);
        // Success is announced after a yes, so a declined question must not leave this message
        // waiting.
        if (answer && qtde > 0 && minutes > 0)
            prompts->expectInformation(QStringLiteral("Produção lançada com sucesso"));
        PcpPosting rules(db());
        // The line is re-read for each call, so a unit or minutes changed by SQL just before are
        // what the posting sees.
        return rules.post(stored(lineCodigo), {{5, QStringLiteral("CARLOS")}, QDate(2024, 3, 6), qtde, minutes});
    }
};

TEST_F(PcpPostingTest, SawingPostingWritesItsShareAndRaisesTheLineMinutes)
{
    const auto mov = postOn(101, 2.5, 30);
    // Stops here on a refusal, since *mov is dereferenced on the next line.
    ASSERT_TRUE(mov);
    const QVariantMap where{{QStringLiteral("c"), *mov}};
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_CERRA from PCP_MOV where CODIGO = :c"), where).toDouble(), 2.5);
    EXPECT_EQ(scalar(QStringLiteral("select TCERRA from PCP_MOV where CODIGO = :c"), where).toInt(), 30);
    // The value is the posting's share of the line's value: 2.5 of 10 units at 400 gives 100.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from PCP_MOV where CODIGO = :c"), where).toDouble(), 100.0);
    // The plan, not the O.S.
    EXPECT_EQ(scalar(QStringLiteral("select OP from PCP_MOV where CODIGO = :c"), where).toInt(), 10);
    // In PCP_MOV, CPCP holds the line's code, while in PCP1 the column of the same name holds the
    // plan's.
    EXPECT_EQ(scalar(QStringLiteral("select CPCP from PCP_MOV where CODIGO = :c"), where).toInt(), 101);
    // A quantity goes to one column: LINHA "1" fills QTDE_CERRA even though the seeded line has no
    // unit, and QTDE_SE_UN stays null.
    EXPECT_TRUE(scalar(QStringLiteral("select QTDE_SE_UN from PCP_MOV where CODIGO = :c"), where).isNull());
    EXPECT_EQ(stored(101).tcerra, 30);
    EXPECT_DOUBLE_EQ(remaining(101), 7.5);
}

TEST_F(PcpPostingTest, TheExactRemainingIsAcceptedAndAHundredthMoreRefused)
{
    ASSERT_TRUE(postOn(101, 2.5, 30));
    // The order matters: the question comes first and the quantity is checked after the yes, so an
    // excess raises both prompts.
    prompts->expectConfirm(QStringLiteral("Confirma o Lançamento de produção para CARLOS?"), true)
        .expectInformation(kQtdeInvalida);
    PcpPosting rules(db());
    // 2.5 already posted plus 7.51 makes 10.01, a hundredth over the line's 10.
    EXPECT_FALSE(rules.post(stored(101), {{5, QStringLiteral("CARLOS")}, QDate(2024, 3, 6), 7.51, 10}));
    EXPECT_TRUE(postOn(101, 7.5, 10));
    EXPECT_DOUBLE_EQ(remaining(101), 0.0);
    // The same limit on the bare function: 2.5 + 7.5 reaches 10 exactly and fits.
    EXPECT_TRUE(quantityFits(2.5, 7.5, 10));
    EXPECT_FALSE(quantityFits(2.5, 7.51, 10));
}

TEST_F(PcpPostingTest, ZeroQuantityOrMinutesIsRefused)
{
    // Each pair has one zero and one valid value, so either zero is enough for the refusal.
    for (const auto& [q, m] : {std::pair{0.0, 30}, std::pair{2.0, 0}}) {
        prompts->expectInformation(kQtdeTempoInvalida);
        PcpPosting rules(db());
        EXPECT_FALSE(rules.post(stored(101), {{5, QStringLiteral("CARLOS")}, QDate(2024, 3, 6), q, m}));
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PCP_MOV")).toInt(), 0);
    // Valid input with the question answered no: the count below must still be 0.
    EXPECT_FALSE(postOn(101, 1, 10, false));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PCP_MOV")).toInt(), 0);
}

TEST_F(PcpPostingTest, UnitOfTheLineChoosesTheQuantityColumn)
{
    // With a unit on the line, a LINHA "3" quantity goes to QTDE_ACABA; without one it goes to
    // QTDE_SE_UN. The minutes go to TACABA in both cases.
    exec(QStringLiteral("update PCP1 set UN = 'ML' where CODIGO = 102"));
    auto mov = postOn(102, 2, 20);
    ASSERT_TRUE(mov);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select QTDE_ACABA from PCP_MOV where CODIGO = :c"), {{QStringLiteral("c"), *mov}})
            .toDouble(),
        2.0);
    EXPECT_EQ(stored(102).tacaba, 20);

    // The system's own lines have no unit: QTDE_SE_UN, and the remaining falls.
    exec(QStringLiteral("update PCP1 set UN = null where CODIGO = 102"));
    mov = postOn(102, 1.5, 10);
    ASSERT_TRUE(mov);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select QTDE_SE_UN from PCP_MOV where CODIGO = :c"), {{QStringLiteral("c"), *mov}})
            .toDouble(),
        1.5);
    // Both columns count against the line: 6 - 2 - 1.5 leaves 2.5. A sum over one column would
    // give 4 or 4.5.
    EXPECT_DOUBLE_EQ(remaining(102), 2.5);
    // 1.5 of 6 units at 120 gives 30.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select VALOR from PCP_MOV where CODIGO = :c"), {{QStringLiteral("c"), *mov}}).toDouble(),
        30.0);
}

TEST_F(PcpPostingTest, AFinalisedPlanStillTakesPostings)
{
    prompts->expectConfirm(QStringLiteral("Confirma o Finalização deste PCP?"), true)
        .expectInformation(QStringLiteral("Finalizado com sucesso"));
    PcpPosting rules(db());
    EXPECT_TRUE(rules.finalise(10));
    // LANCADO '1' marks the plan finalised; the posting that follows shows that the mark does not
    // block post().
    EXPECT_EQ(scalar(QStringLiteral("select LANCADO from PCP where CODIGO = 10")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(postOn(101, 1, 5));
}

TEST_F(PcpPostingTest, RemovalFollowsThePostingsOwnLine)
{
    const auto mov = postOn(102, 2, 20);
    ASSERT_TRUE(mov);
    PcpPosting rules(db());
    // Declined question: nothing changes.
    exec(QStringLiteral("update PCP1 set TACABA = 25 where CODIGO = 102"));
    // The line now holds 25 minutes against the posting's 20. That mismatch brings the second
    // question, after the removal itself was confirmed.
    prompts->expectConfirm(QStringLiteral("Confirma a Exclusão deste LançamentoCARLOS?"), true)
        .expectConfirm(QStringLiteral("Os valores para este relacionamento não confere, vai excluir mesmo assim?"),
                       false);
    EXPECT_FALSE(rules.removePosting(*mov, QStringLiteral("CARLOS")));
    EXPECT_EQ(stored(102).tacaba, 25);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PCP_MOV")).toInt(), 1);

    // Accepted: the posting's line (102) loses its minutes, whatever line
    // the screen stands on; the sawing line keeps its own.
    exec(QStringLiteral("update PCP1 set TCERRA = 40 where CODIGO = 101"));
    prompts->expectConfirm(QStringLiteral("Confirma a Exclusão deste LançamentoCARLOS?"), true)
        .expectConfirm(QStringLiteral("Os valores para este relacionamento não confere, vai excluir mesmo assim?"),
                       true)
        .expectInformation(QStringLiteral("Exclusão lançada com sucesso"));
    EXPECT_TRUE(rules.removePosting(*mov, QStringLiteral("CARLOS")));
    // Subtracted, not reset: 25 - 20 leaves 5.
    EXPECT_EQ(stored(102).tacaba, 5);
    EXPECT_EQ(stored(101).tcerra, 40);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PCP_MOV")).toInt(), 0);
}

TEST_F(PcpPostingTest, RemovalOnALineWithoutMinutesIsRefused)
{
    const auto mov = postOn(101, 1, 10);
    ASSERT_TRUE(mov);
    // Zero minutes cannot cover the posting's 10. This ends in a refusal with no second question,
    // unlike the mismatch above where the line still held enough.
    exec(QStringLiteral("update PCP1 set TCERRA = 0 where CODIGO = 101"));
    prompts->expectConfirm(QStringLiteral("Confirma a Exclusão deste LançamentoCARLOS?"), true)
        .expectInformation(QStringLiteral("O Relacionamento do Lançamento não Confere"));
    PcpPosting rules(db());
    EXPECT_FALSE(rules.removePosting(*mov, QStringLiteral("CARLOS")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PCP_MOV")).toInt(), 1);
}

TEST_F(PcpPostingTest, ManualLinesAreTheCatalogueRangeOnly)
{
    // A manual line carries the catalogue service plus 999000000, so service 57 becomes 999000057.
    // Codes from 999991234 down to plain catalogue numbers must not pass for one.
    EXPECT_TRUE(isManualService(999000057));
    EXPECT_TRUE(isManualService(999000000));
    EXPECT_TRUE(isManualService(999990999));
    EXPECT_FALSE(isManualService(999991234));  // an O.S.-added item
    EXPECT_FALSE(isManualService(99912));
    EXPECT_FALSE(isManualService(57));

    PcpPosting rules(db());
    // The line passed in supplies the plan (CPCP 10). Its LINHA is not copied: the source is in
    // "1" and the new line lands in "3".
    const int manual = rules.addManualLine(stored(101), 57, QStringLiteral("POLIMENTO"), 2.5, kit::text::Money(200));
    ASSERT_GT(manual, 0);
    const PcpLine l = stored(manual);
    EXPECT_EQ(l.servico, 999000057);
    EXPECT_EQ(l.cpcp, 10);
    EXPECT_EQ(l.linha, QStringLiteral("3"));
    // The amount is the value of the whole line; it is not multiplied by the 2.5 units.
    EXPECT_DOUBLE_EQ(l.valor, 200.0);

    // No minutes on this line, so the refusal comes from its service code alone.
    line(103, 10, QStringLiteral("3"), 999991234, 1, 10, QStringLiteral("ITEM DA O.S."));
    EXPECT_FALSE(rules.removeManualLine(103));

    // Minutes on a manual line block its removal; setting them back to 0 below allows it.
    exec(QStringLiteral("update PCP1 set TACABA = 5 where CODIGO = :c"), {{QStringLiteral("c"), manual}});
    EXPECT_FALSE(rules.removeManualLine(manual));
    exec(QStringLiteral("update PCP1 set TACABA = 0 where CODIGO = :c"), {{QStringLiteral("c"), manual}});
    EXPECT_TRUE(rules.removeManualLine(manual));
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from PCP1 where CODIGO = :c"), {{QStringLiteral("c"), manual}}).toInt(),
        0);
}

TEST_F(PcpPostingTest, PlanFiltersAreBound)
{
    // The apostrophe in the name would end a quoted SQL literal early if the filter were spliced
    // into the text.
    plan(11, 901, QStringLiteral("1600/2"), QStringLiteral("ANA O'HARA"), QDate(2024, 4, 1));
    exec(QStringLiteral("update PCP set LANCADO = '1' where CODIGO = 11"));
    auto codes = [&](const PlanFilter& f) {
        QVariantMap p;
        kit::db::Transaction tr(db());
        // planListSql() returns the text and fills p with the values its parameters need, so it
        // has to run before bindAll().
        kit::db::Query q(tr, planListSql(f, p));
        q.bindAll(p);
        QList<int> out;
        for (q.open(); !q.eof(); q.next())
            out << q.field(QStringLiteral("CODIGO")).asInt();
        return out;
    };
    // The default filter leaves finalised plans out, so plan 11 is missing.
    EXPECT_EQ(codes({}), QList<int>{10});
    EXPECT_EQ(codes({.state = PlanFilter::State::Finalised}), QList<int>{11});
    EXPECT_EQ(codes({.state = PlanFilter::State::All}), (QList<int>{10, 11}));
    // A lower-case fragment finds "ANA O'HARA": the match ignores case and accepts part of the
    // name.
    EXPECT_EQ(codes({.state = PlanFilter::State::All, .cliente = QStringLiteral("o'h")}), QList<int>{11});
    EXPECT_EQ(codes({.state = PlanFilter::State::All, .os = 900}), QList<int>{10});
    // Plan 11 is dated 1 April, the end of the period, so the upper bound is inclusive; plan 10,
    // of 5 March, falls before it.
    EXPECT_EQ(codes({.state = PlanFilter::State::All, .from = QDate(2024, 3, 31), .to = QDate(2024, 4, 1)}),
              QList<int>{11});
}

}  // namespace

namespace {

// Seeds nothing itself: each test writes its plan and opens the second connection it needs.
class PcpPostingTwoSeats : public productiontest::ProductionTest {};

// A posting, a hand-made line or a plan another seat removed (or posted on)
// since the screen read it: the action says so and writes nothing, instead
// of reporting it done.
TEST_F(PcpPostingTwoSeats, AnActionOnARowAnotherSeatRemovedIsRefused)
{
    plan(10, 900);
    line(101, 10, QStringLiteral("1"), 4, 10, 400);
    auto other = openAnother();
    const auto elsewhere = [&](const QString& sql) {
        kit::db::Transaction t(*other);
        kit::db::execute(t, sql);
        // Without the commit the other seat's change would stay invisible to the connection under
        // test.
        t.commit();
    };
    PcpPosting rules(db());
    PcpLine shown;
    {
        kit::db::Transaction tr(db());
        // Read once and kept, as a screen would hold it while the other seat works.
        shown = *PcpLine::read(tr, 101);
    }
    prompts->expectConfirm(QStringLiteral("Confirma o Lançamento de produção para CARLOS?"), true)
        .expectInformation(QStringLiteral("Produção lançada com sucesso"));
    const auto mov = rules.post(shown, {{5, QStringLiteral("CARLOS")}, QDate(2024, 3, 6), 2, 30});
    ASSERT_TRUE(mov);

    // The posting removed by another seat while the question waits.
    prompts->expectConfirm(QStringLiteral("Confirma a Exclusão deste LançamentoCARLOS?"), true)
        .meanwhile([&] {
            // The other seat does a full removal, deleting the posting and taking its 30 minutes
            // off the line, while the first seat's question is still open.
            elsewhere(QStringLiteral("delete from PCP_MOV where CODIGO = %1").arg(*mov));
            elsewhere(QStringLiteral("update PCP1 set TCERRA = TCERRA - 30 where CODIGO = 101"));
        })
        .expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(rules.removePosting(*mov, QStringLiteral("CARLOS")));
    // 30 - 30 is 0. Taking the minutes off a second time would leave -30.
    EXPECT_EQ(scalar(QStringLiteral("select TCERRA from PCP1 where CODIGO = 101")).toInt(), 0);

    // A hand-made line another seat removed since the screen listed it.
    const int manual = rules.addManualLine(shown, 57, QStringLiteral("POLIMENTO"), 2, kit::text::Money(20));
    elsewhere(QStringLiteral("delete from PCP1 where CODIGO = %1").arg(manual));
    prompts->expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(rules.removeManualLine(manual));

    // The plan removed elsewhere is not finalised.
    elsewhere(QStringLiteral("delete from PCP1 where CPCP = 10"));
    elsewhere(QStringLiteral("delete from PCP where CODIGO = 10"));
    // The loss is found while saving, after the yes, so it is reported as a save error with the
    // row-deleted text on a second line.
    prompts->expectConfirm(QStringLiteral("Confirma o Finalização deste PCP?"), true)
        .expectInformation(QStringLiteral("Houve erro na Gravação!") + u'\n' + kit::db::kRowDeletedText);
    EXPECT_FALSE(rules.finalise(10));
}

TEST_F(PcpPostingTwoSeats, TwoSeatsPostingOnOneLineAddTheirMinutes)
{
    plan(10, 900);
    line(101, 10, QStringLiteral("1"), 4, 10, 400);
    auto other = openAnother();
    PcpLine shown;
    {
        kit::db::Transaction tr(db());
        shown = *PcpLine::read(tr, 101);  // both screens loaded the line at 0
    }
    prompts->expectConfirm(QStringLiteral("Confirma o Lançamento de produção para CARLOS?"), true)
        .expectInformation(QStringLiteral("Produção lançada com sucesso"))
        .expectConfirm(QStringLiteral("Confirma o Lançamento de produção para ANA?"), true)
        .expectInformation(QStringLiteral("Produção lançada com sucesso"));
    PcpPosting first(db());
    PcpPosting second(*other);
    ASSERT_TRUE(first.post(shown, {{5, QStringLiteral("CARLOS")}, QDate(2024, 3, 6), 2, 30}));
    ASSERT_TRUE(second.post(shown, {{6, QStringLiteral("ANA")}, QDate(2024, 3, 6), 3, 45}));
    // 30 + 45 makes 75. Both seats hold a copy read before either posting, so writing back that
    // copy plus one's own minutes would leave 45.
    EXPECT_EQ(scalar(QStringLiteral("select TCERRA from PCP1 where CODIGO = 101")).toInt(), 75);
}

// A seat is in the middle of posting 8 of the 10 m² a line (or a line of the
// plan that shares its postings) holds: its posting written, not yet
// committed. Another seat posting 5 on that line waits for it and then finds
// only 2 left: refused, nothing written, the line never posted past its
// quantity.
TEST_F(PcpPostingTwoSeats, ASeatPostingMeanwhileIsCountedBeforeTheCheck)
{
    plan(10, 900);
    line(101, 10, QStringLiteral("1"), 4, 10, 400);
    line(103, 10, QStringLiteral("1"), 4, 10, 400);  // shares the postings of 101
    line(104, 10, QStringLiteral("1"), 5, 10, 400);  // another service group
    // One round has the busy seat on the very line posted to, the other on 103, which shares plan,
    // LINHA and service with it. Both must count against 101.
    for (const int busyLine : {101, 103}) {
        exec(QStringLiteral("delete from PCP_MOV"));
        auto other = openAnother();
        PcpLine shown;
        {
            kit::db::Transaction tr(db());
            // Read before the first seat writes, so this copy knows nothing of the 8 units.
            shown = *PcpLine::read(tr, 101);
        }
        // The first seat, between its write and its commit.
        kit::db::Transaction first(db(), kit::db::EndAction::Rollback);
        first.start();
        kit::db::execute(first, QStringLiteral("update PCP1 set CODIGO = CODIGO where CPCP = 10 and LINHA = '1' and "
                                               "SERVICO = 4 order by CODIGO"));
        kit::db::execute(first,
                         QStringLiteral("insert into PCP_MOV (CODIGO, OP, CPCP, LINHA, TIPO, SERVICO, "
                                        "QTDE_CERRA, TCERRA) values (900, 10, :line, '1', '1', 4, 8, 60)"),
                         {{QStringLiteral("line"), busyLine}});
        kit::db::execute(first, QStringLiteral("update PCP1 set TCERRA = coalesce(TCERRA, 0) + 60 where CODIGO = :c"),
                         {{QStringLiteral("c"), busyLine}});

        // Scripted before the thread starts, since the second seat raises these prompts from
        // there.
        prompts->expectConfirm(QStringLiteral("Confirma o Lançamento de produção para ANA?"), true)
            .expectInformation(kQtdeInvalida);
        std::optional<int> second;
        QString failure;
        // An exception leaving a std::thread ends the whole process, so a database error is kept
        // as text and checked after the join.
        std::thread seat([&] {
            try {
                second = PcpPosting(*other).post(shown, {{6, QStringLiteral("ANA")}, QDate(2024, 3, 6), 5, 45});
            } catch (const kit::db::DbError& e) {
                failure = e.message();
            }
        });
        QThread::msleep(300);  // the second seat waits for the line
        // The commit releases the rows and makes the 8 visible: 8 + 5 is 13, over the 10.
        first.commit();
        // second and failure are written by the thread and may be read once it has ended.
        seat.join();
        EXPECT_EQ(failure, QString()) << busyLine;
        EXPECT_FALSE(second) << busyLine;
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sum(QTDE_CERRA) from PCP_MOV")).toDouble(), 8) << busyLine;
        // The 60 minutes belong to the line posted on, so 101 shows them in the first round. In
        // the second they are on 103, and the null on 101 reads as 0.
        EXPECT_EQ(scalar(QStringLiteral("select TCERRA from PCP1 where CODIGO = 101")).toInt(),
                  busyLine == 101 ? 60 : 0)
            << busyLine;
        // Clears the minutes for the next round; the postings are deleted at the top of the loop.
        exec(QStringLiteral("update PCP1 set TCERRA = null"));
    }
}

}  // namespace
