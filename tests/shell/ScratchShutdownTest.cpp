// The scratch rows of the 24 tables the main window clears, and the closing
// of the session: rows of nobody go at start, the user's at login and exit,
// other users' rows stay; the session record is closed by the key the login
// kept, also past midnight.
#include "SessionFixture.h"

#include "shell/ScratchTables.h"
#include "support/OpenTransactions.h"

namespace {

using shell::LoginOutcome;

class Scratch : public testsupport::SessionTest {
protected:
    void fillEveryTable()
    {
        for (const QString& table : shell::scratchTables()) {
            addScratchRow(table, QVariant());  // nobody's
            addScratchRow(table, 1);           // ANA's (code "00001")
            addScratchRow(table, 2);           // BIA's
        }
    }
    void expectRows(const char* condition, int expected)
    {
        for (const QString& table : shell::scratchTables())
            EXPECT_EQ(scratchRows(table, QString::fromLatin1(condition)), expected)
                << table.toStdString() << " " << condition;
    }
};

TEST_F(Scratch, RowsOfNobodyGoAtStartEvenWithoutALogin)
{
    fillEveryTable();
    addScratchRow(QStringLiteral("X_FICPROTEMP"), QVariant());
    session->start();
    session->close();  // "Cancelar" on the login panel

    expectRows("USUARIO is null", 0);
    expectRows("USUARIO = 1", 1);
    expectRows("USUARIO = 2", 1);
    EXPECT_EQ(scratchRows(QStringLiteral("X_FICPROTEMP"), QStringLiteral("USUARIO is null")), 1);
    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from CONTUSU")), 0);
}

// The session holds no read-write transaction while the login panel waits
// for a password, nor after the login: the rows of nobody are committed at
// once at start.
TEST_F(Scratch, TheSessionHoldsNothingOpenBeforeOrAfterTheLogin)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    fillEveryTable();
    session->start();
    EXPECT_EQ(testsupport::readWriteTransactions(db()), 0);
    expectRows("USUARIO is null", 0);
    ASSERT_EQ(session->login(QStringLiteral("ABC123")), LoginOutcome::LoggedIn);
    EXPECT_EQ(testsupport::readWriteTransactions(db()), 0);
    session->close();
}

TEST_F(Scratch, TheUsersRowsGoAtLoginAndAtExitOtherUsersRowsStay)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    fillEveryTable();
    session->start();
    ASSERT_EQ(session->login(QStringLiteral("ABC123")), LoginOutcome::LoggedIn);
    expectRows("USUARIO is null", 0);
    expectRows("USUARIO = 1", 0);
    expectRows("USUARIO = 2", 1);

    // the forms fill them again during the session
    for (const QString& table : shell::scratchTables())
        addScratchRow(table, 1);
    session->close();

    expectRows("USUARIO = 1", 0);
    expectRows("USUARIO = 2", 1);
    EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("2"));
    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from HISTORICO where HISLOCAL = 'Encerramento do Sistema' "
                                            "and HISTEXTO = 'Encerrou o Sistema Normalmente' and USUCODIGO = '00001'")),
              1);
}

TEST_F(Scratch, ASessionPastMidnightClosesItsOwnRow)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    const QDate day(2024, 7, 25);
    session->clock = [day] { return QDateTime(day, QTime(23, 50)); };
    session->start();
    ASSERT_EQ(session->login(QStringLiteral("ABC123")), LoginOutcome::LoggedIn);
    addScratchRow(QStringLiteral("X_MOVITEMP"), 1);

    session->clock = [day] { return QDateTime(day.addDays(1), QTime(0, 20)); };
    session->close();

    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from CONTUSU")), 1);
    EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU where DATA = :d"), {{QStringLiteral("d"), day}})
                  .toString(),
              QStringLiteral("2"));
    EXPECT_EQ(scratchRows(QStringLiteral("X_MOVITEMP"), QStringLiteral("USUARIO = 1")), 0);
    EXPECT_EQ(
        committedCount(QStringLiteral("select count(*) from HISTORICO where HISLOCAL = 'Encerramento do Sistema'")), 1);
}

TEST_F(Scratch, TheOrderOfTheTables)
{
    // at start X_MOVITEMP comes first; at login and exit it is third
    EXPECT_EQ(shell::scratchTables().size(), 24);
    EXPECT_EQ(shell::scratchTables().at(2), QStringLiteral("X_MOVITEMP"));
    EXPECT_EQ(shell::scratchTablesAtStart().first(), QStringLiteral("X_MOVITEMP"));
    EXPECT_EQ(QSet<QString>(shell::scratchTables().begin(), shell::scratchTables().end()),
              QSet<QString>(shell::scratchTablesAtStart().begin(), shell::scratchTablesAtStart().end()));
}

// One login on two seats (a small shop's counter and office): each seat's
// scratch rows are its own. The second seat's login, its "Novo" (the user's
// rows emptied) and its exit leave the budget typed at the first seat, and
// the second seat never reads the first one's rows.
class ScratchTwoSeats : public Scratch {};

TEST_F(ScratchTwoSeats, OneUserOnTwoSeatsKeepsEachSeatsWork)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    session->start();
    ASSERT_EQ(session->login(QStringLiteral("ABC123")), LoginOutcome::LoggedIn);
    for (const QString& table : shell::scratchTables())
        addScratchRow(table, 1);  // the budget and prints under way here

    auto other = openAnother();
    const auto theirRows = [&](const QString& table) {
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        return kit::db::scalar(tr, QStringLiteral("select count(*) from %1").arg(table)).toInt();
    };
    {
        shell::Tdm otherDm(*other);
        shell::Session seat2(otherDm);
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(
            QStringLiteral("Consta que o sistema já esta em uso para este usuario, deseja liberar? "), true);
        seat2.start();
        ASSERT_EQ(seat2.login(QStringLiteral("ABC123")), LoginOutcome::LoggedIn);
        for (const QString& table : shell::scratchTables()) {
            EXPECT_EQ(theirRows(table), 0) << table.toStdString();
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = 1").arg(table));  // "Novo"
            tr.commit();
        }
        seat2.close();
    }
    shell::dm = dm.get();
    expectRows("USUARIO = 1", 1);
    session->close();
    expectRows("USUARIO = 1", 0);
}

}  // namespace
