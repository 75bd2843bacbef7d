// Numbers two seats take at the same moment: counters of CODIFICADOR and keys
// from generators. The seats run in threads of their own, each on its own
// attachment, so their statements really interleave on the server.
#include "kit/db/Error.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "support/DbFixture.h"

#include <QSet>
#include <QThread>
#include <thread>
#include <vector>

using namespace kit::db;

namespace {

class NumbersTwoSeats : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table T_NUMEROS (CODIGO integer not null primary key, SEAT integer)"));
        exec(QStringLiteral("create generator GEN_T_NUMEROS_ID"));
    }

    // Runs `take` `times` times on each of two seats at once; every number
    // either seat got.
    template <typename Take>
    std::vector<std::int64_t> bothSeats(int times, Take take)
    {
        std::unique_ptr<Database> seats[2] = {openAnother(), openAnother()};
        std::vector<std::int64_t> got[2];
        QString failure[2];
        std::vector<std::thread> threads;
        for (int s = 0; s < 2; ++s) {
            threads.emplace_back([&, s] {
                try {
                    for (int i = 0; i < times; ++i)
                        got[s].push_back(take(*seats[s], s));
                } catch (const DbError& e) {
                    failure[s] = e.message();
                }
            });
        }
        for (auto& t : threads)
            t.join();
        EXPECT_TRUE(failure[0].isEmpty() && failure[1].isEmpty())
            << failure[0].toStdString() << failure[1].toStdString();
        std::vector<std::int64_t> all = got[0];
        all.insert(all.end(), got[1].begin(), got[1].end());
        return all;
    }

    static int distinct(const std::vector<std::int64_t>& v)
    {
        return int(QSet<std::int64_t>(v.begin(), v.end()).size());
    }

    std::int64_t counter(const char* column)
    {
        return scalar(QStringLiteral("select %1 from CODIFICADOR").arg(QLatin1String(column))).toLongLong();
    }
};

TEST_F(NumbersTwoSeats, CountersTakenAtOnceAreNeverShared)
{
    exec(QStringLiteral("update CODIFICADOR set VENDAS = 41"));
    const auto numbers =
        bothSeats(60, [](Database& seat, int) { return takeCounterAtOnce(seat, QStringLiteral("VENDAS")); });
    ASSERT_EQ(numbers.size(), 120u);
    EXPECT_EQ(distinct(numbers), 120);
    EXPECT_EQ(counter("VENDAS"), 41 + 120);
    EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), 42);
}

// Taken inside each seat's save: the second seat waits for the first one's
// save and then takes the number after it.
TEST_F(NumbersTwoSeats, CountersTakenInsideTheSavesAreNeverShared)
{
    const auto numbers = bothSeats(40, [](Database& seat, int s) {
        Transaction save(seat, EndAction::Rollback);
        const std::int64_t n = takeCounter(save, QStringLiteral("FUNCIONARIOS"));
        execute(save, QStringLiteral("insert into T_NUMEROS (CODIGO, SEAT) values (:n, :s)"),
                {{QStringLiteral("n"), QVariant::fromValue(qint64(n))}, {QStringLiteral("s"), s}});
        save.commit();
        return n;
    });
    EXPECT_EQ(distinct(numbers), 80);
    EXPECT_EQ(counter("FUNCIONARIOS"), 80);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_NUMEROS")).toInt(), 80);
}

TEST_F(NumbersTwoSeats, ASeatWaitsForTheOtherSeatsSaveAndTakesTheNextNumber)
{
    auto other = openAnother();
    Transaction first(db(), EndAction::Rollback);
    EXPECT_EQ(takeCounter(first, QStringLiteral("PEDREIRO")), 1);
    std::int64_t second = 0;
    QString failure;
    std::thread seat([&] {
        try {
            Transaction save(*other, EndAction::Rollback);
            second = takeCounter(save, QStringLiteral("PEDREIRO"));
            save.commit();
        } catch (const DbError& e) {
            failure = e.message();
        }
    });
    QThread::msleep(300);  // the other seat is waiting for the counter row
    first.commit();
    seat.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(second, 2);
    EXPECT_EQ(counter("PEDREIRO"), 2);
}

TEST_F(NumbersTwoSeats, ARolledBackSaveLeavesAGapButNeverADuplicate)
{
    auto other = openAnother();
    {
        // in the save: the number goes back with it
        Transaction save(db(), EndAction::Rollback);
        EXPECT_EQ(takeCounter(save, QStringLiteral("VENDAS")), 1);
        save.rollback();
    }
    EXPECT_EQ(takeCounterAtOnce(*other, QStringLiteral("VENDAS")), 1);
    // at once: the number stays handed out, whatever becomes of the save
    Transaction save(db(), EndAction::Rollback);
    EXPECT_EQ(takeCounterAtOnce(db(), QStringLiteral("VENDAS")), 2);
    save.rollback();
    EXPECT_EQ(takeCounterAtOnce(*other, QStringLiteral("VENDAS")), 3);

    // a seat holding the counter row longer than the time-out: refused, never a number
    other->setLockTimeout(1);
    Transaction holder(db(), EndAction::Rollback);
    takeCounter(holder, QStringLiteral("VENDAS"));
    try {
        takeCounterAtOnce(*other, QStringLiteral("VENDAS"));
        FAIL() << "the counter row is held";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    holder.rollback();
    EXPECT_EQ(counter("VENDAS"), 3);
}

TEST_F(NumbersTwoSeats, KeysStayAboveRowsOtherProgramsNumbered)
{
    // rows numbered as the largest plus one, the generator left behind
    for (int k : {1, 2, 3, 5, 9})
        exec(QStringLiteral("insert into T_NUMEROS (CODIGO) values (:k)"), {{QStringLiteral("k"), k}});
    exec(QStringLiteral("set generator GEN_T_NUMEROS_ID to 1"));
    const auto keys = bothSeats(40, [](Database& seat, int s) {
        Transaction save(seat, EndAction::Rollback);
        const std::int64_t k = takeKeyAbove(save, QStringLiteral("GEN_T_NUMEROS_ID"), QStringLiteral("T_NUMEROS"),
                                            QStringLiteral("CODIGO"));
        execute(save, QStringLiteral("insert into T_NUMEROS (CODIGO, SEAT) values (:k, :s)"),
                {{QStringLiteral("k"), QVariant::fromValue(qint64(k))}, {QStringLiteral("s"), s}});
        save.commit();
        return k;
    });
    EXPECT_EQ(distinct(keys), 80);
    EXPECT_GT(*std::min_element(keys.begin(), keys.end()), 9);  // no hole of the old rows taken again

    // another program writes the next number (largest plus one) behind the generator's back
    const qint64 top = scalar(QStringLiteral("select max(CODIGO) from T_NUMEROS")).toLongLong();
    exec(QStringLiteral("insert into T_NUMEROS (CODIGO) values (:k)"), {{QStringLiteral("k"), top + 1}});
    Transaction tr(db());
    EXPECT_EQ(
        takeKeyAbove(tr, QStringLiteral("GEN_T_NUMEROS_ID"), QStringLiteral("T_NUMEROS"), QStringLiteral("CODIGO")),
        top + 2);
}

TEST_F(NumbersTwoSeats, AGeneratorIsRaisedButNeverMovedBack)
{
    exec(QStringLiteral("set generator GEN_T_NUMEROS_ID to 50"));
    Transaction tr(db());
    EXPECT_FALSE(raiseGenerator(tr, QStringLiteral("GEN_T_NUMEROS_ID"), 20));
    EXPECT_EQ(currentValue(tr, QStringLiteral("GEN_T_NUMEROS_ID")), 50);
    EXPECT_TRUE(raiseGenerator(tr, QStringLiteral("GEN_T_NUMEROS_ID"), 70));
    EXPECT_EQ(currentValue(tr, QStringLiteral("GEN_T_NUMEROS_ID")), 70);

    execute(tr, QStringLiteral("insert into T_NUMEROS (CODIGO) values (90)"));
    auto other = openAnother();
    Transaction theirs(*other);
    EXPECT_EQ(nextValue(theirs, QStringLiteral("GEN_T_NUMEROS_ID")), 71);  // a seat takes one meanwhile
    EXPECT_TRUE(raiseGeneratorToTable(tr, QStringLiteral("GEN_T_NUMEROS_ID"), QStringLiteral("T_NUMEROS"),
                                      QStringLiteral("CODIGO")));
    EXPECT_EQ(nextValue(theirs, QStringLiteral("GEN_T_NUMEROS_ID")), 91);
}

}  // namespace
