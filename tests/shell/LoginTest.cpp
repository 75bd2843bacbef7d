// The login: the password alone finds the user (through the hashes, never
// through SQL), the day's session record, the login row and the history row;
// the take-over of a session still open; the first-access code.
#include "SessionFixture.h"

#include "shell/Passwords.h"

#include "kit/core/Settings.h"
#include "kit/db/Error.h"

namespace {

using shell::LoginOutcome;
using shell::SessionState;

// A fixed moment lets the tests compare stored dates and times exactly: the login row must carry
// 08:30:15, and session rows seeded with this date count as today's.
const QDateTime kNow(QDate(2024, 7, 25), QTime(8, 30, 15));

// The tests drive a Session through start, login and close, then read the tables through the
// committed helpers, so what they see is what another seat would see.
class Login : public testsupport::SessionTest {
protected:
    void SetUp() override
    {
        // The base makes the session, so its clock can be replaced only afterwards. A test that
        // builds another Session must set the clock again.
        SessionTest::SetUp();
        session->clock = [] { return kNow; };
    }

    // start() has to come before login(). A wrong outcome is reported without ending the test, so
    // the checks on the tables still run.
    void startAndLogin(const QString& typed, LoginOutcome expected)
    {
        session->start();
        EXPECT_EQ(session->login(typed), expected);
    }

    // A table name cannot be a query parameter, so it goes into the text; callers pass fixed names
    // only.
    int rows(const char* table)
    {
        return committedCount(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
    }
};

// The forms opened from the menu take their day from here.
TEST_F(Login, TheSeatsDayIsTheSessionClocksDay)
{
    EXPECT_EQ(shell::seatToday(), kNow.date());
}

TEST_F(Login, UnknownPasswordIsRefusedAndWritesNothing)
{
    // The user is a master with every right, so a refusal here cannot come from missing rights.
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"), QString(198, QLatin1Char('S')),
            QStringLiteral("S"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Usuario não localizado"));
    startAndLogin(QStringLiteral("XYZ"), LoginOutcome::NotFound);
    // Closing after a refused login must write nothing either, so the rows are counted after it.
    session->close();

    EXPECT_EQ(session->state(), SessionState::Closed);
    EXPECT_EQ(rows("CONTUSU"), 0);
    EXPECT_EQ(rows("QUEGAL"), 0);
    EXPECT_EQ(rows("HISTORICO"), 0);
}

TEST_F(Login, FirstLoginOfTheDayWritesTheSessionTheLoginAndTheHistoryRows)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    // Two users, so the password must pick the second and not just the first row. In "NNS" the S
    // is the third character, which makes right 3 granted: rights are counted from 1.
    addUser(QStringLiteral("00002"), QStringLiteral("BRUNO"), QStringLiteral("SENHA2"), QStringLiteral("NNS"));
    startAndLogin(QStringLiteral("SENHA2"), LoginOutcome::LoggedIn);

    EXPECT_EQ(session->state(), SessionState::LoggedIn);
    EXPECT_EQ(session->userCode(), QStringLiteral("00002"));
    EXPECT_EQ(session->userName(), QStringLiteral("BRUNO"));
    EXPECT_TRUE(session->rights().granted(3));

    // everything is committed: another seat sees it
    EXPECT_EQ(rows("CONTUSU"), 1);
    // CONTUSU holds the user's code as a number, so "00002" is found as 2, while HISTORICO keeps
    // the text with its zeros.
    EXPECT_EQ(committed(QStringLiteral("select CODUSU from CONTUSU")).toInt(), 2);
    // '1' marks a session as open and '2' one that was closed normally; the next login of the day
    // decides by it whether to ask.
    EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("1"));
    EXPECT_EQ(committed(QStringLiteral("select NOME from CONTUSU")).toString(), QStringLiteral("BRUNO"));
    EXPECT_EQ(committed(QStringLiteral("select DATA from CONTUSU")).toDate(), kNow.date());
    // The session remembers the key of its row. The key is optional and may be read only because
    // the login succeeded.
    EXPECT_EQ(committed(QStringLiteral("select CODIGO from CONTUSU")).toLongLong(), *session->sessionRecordKey());

    EXPECT_EQ(rows("QUEGAL"), 1);
    EXPECT_EQ(committed(QStringLiteral("select DESCRICAO from QUEGAL")).toString(), QStringLiteral("BRUNO"));
    EXPECT_EQ(committed(QStringLiteral("select DATA from QUEGAL")).toDate(), kNow.date());
    EXPECT_EQ(committed(QStringLiteral("select AMBIENTE from QUEGAL")).toString(), QStringLiteral("08:30:15"));

    EXPECT_EQ(rows("HISTORICO"), 1);
    EXPECT_EQ(committed(QStringLiteral("select HISLOCAL from HISTORICO")).toString(),
              QStringLiteral("Abertura do Sistema"));
    EXPECT_EQ(committed(QStringLiteral("select HISTEXTO from HISTORICO")).toString(),
              QStringLiteral("Iniciou o Sistema Normalmente"));
    EXPECT_EQ(committed(QStringLiteral("select USUCODIGO from HISTORICO")).toString(), QStringLiteral("00002"));
}

TEST_F(Login, APasswordTypedInLowerCaseFindsTheUserSavedInCapitals)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    startAndLogin(QStringLiteral("abc123"), LoginOutcome::LoggedIn);
    EXPECT_EQ(session->userCode(), QStringLiteral("00001"));
}

// A row of today with '2' is used again: it goes back to '1', and no second row is added for the
// same user and day.
TEST_F(Login, TheSameDayAfterANormalCloseReopensTheRowWithoutAQuestion)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    exec(QStringLiteral("insert into CONTUSU (CODUSU, NOME, DATA, STATUS) values (1, 'ANA', :d, '2')"),
         {{QStringLiteral("d"), kNow.date()}});
    startAndLogin(QStringLiteral("ABC123"), LoginOutcome::LoggedIn);
    EXPECT_EQ(rows("CONTUSU"), 1);
    EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("1"));
}

// The parameter is the answer given to the take-over question.
class TakeOver : public Login, public ::testing::WithParamInterface<bool> {};

TEST_P(TakeOver, AnOpenSessionAsksBeforeItIsTakenOver)
{
    const bool yes = GetParam();
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"), QString(198, QLatin1Char('S')),
            QStringLiteral("S"));
    // Same user, same day and status '1': the three things that together raise the question.
    exec(QStringLiteral("insert into CONTUSU (CODUSU, NOME, DATA, STATUS) values (1, 'ANA', :d, '1')"),
         {{QStringLiteral("d"), kNow.date()}});
    // the other seat's work in progress, on its own connection, and what
    // this seat left from an earlier session
    auto other = openAnother();
    {
        // Committed, so the row is settled work of the other seat and not something its own
        // rollback could remove.
        kit::db::Transaction theirs(*other);
        kit::db::execute(theirs, QStringLiteral("insert into X_PARCETEMP (COD1, USUARIO) values (1, 1)"));
        theirs.commit();
    }
    // Both seats write USUARIO 1, so the user number cannot tell their rows apart; clearing by it
    // alone must not reach the other seat's work.
    addScratchRow(QStringLiteral("X_PARCETEMP"), 1);
    // Read over the other connection, since the question is what that seat still finds.
    const auto othersRows = [&] {
        kit::db::Transaction theirs(*other, kit::db::EndAction::Rollback);
        return kit::db::scalar(theirs, QStringLiteral("select count(*) from X_PARCETEMP")).toInt();
    };

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Consta que o sistema já esta em uso para este usuario, deseja liberar? "),
                           yes);
    startAndLogin(QStringLiteral("ABC123"), yes ? LoginOutcome::LoggedIn : LoginOutcome::Declined);

    EXPECT_EQ(rows("CONTUSU"), 1);
    // '1' is right for both answers: after a yes the session is this seat's, after a no it is
    // still the other's.
    EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("1"));
    if (yes) {
        EXPECT_TRUE(session->isLoggedIn());
        EXPECT_TRUE(session->rights().isMaster());
        EXPECT_EQ(rows("QUEGAL"), 1);
        // this seat's scratch rows go at login; the other seat's work stays
        EXPECT_EQ(scratchRows(QStringLiteral("X_PARCETEMP"), QStringLiteral("USUARIO = 1")), 0);
        EXPECT_EQ(othersRows(), 1);
    } else {
        // declined: no rights at all, no login row, the other seat's rows stay
        EXPECT_EQ(session->state(), SessionState::Declined);
        // The user is a master with every right, yet declining must leave none of it in force.
        EXPECT_FALSE(session->rights().isMaster());
        EXPECT_FALSE(session->rights().granted(1));
        EXPECT_EQ(rows("QUEGAL"), 0);
        // A declined session does not own the row, so closing it must neither set '2' nor write a
        // closing entry in the history.
        session->close();
        EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("1"));
        EXPECT_EQ(scratchRows(QStringLiteral("X_PARCETEMP"), QStringLiteral("USUARIO = 1")), 1);
        EXPECT_EQ(othersRows(), 1);
        EXPECT_EQ(
            committedCount(QStringLiteral("select count(*) from HISTORICO where HISLOCAL = 'Encerramento do Sistema'")),
            0);
    }
}

// Bool() runs the test with false and true; the lambda gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Answers, TakeOver, ::testing::Bool(),
                         [](const auto& tc) { return tc.param ? std::string("Yes") : std::string("No"); });

TEST_F(Login, AFailedLoginRowStopsTheLogin)
{
    // The name matters: the constraint below refuses just the login row that carries it, while the
    // steps before that row can still succeed.
    addUser(QStringLiteral("00001"), QStringLiteral("FALHA"), QStringLiteral("ABC123"), QString(198, QLatin1Char('S')));
    // the database refuses this login row
    exec(QStringLiteral("alter table QUEGAL add constraint CK_QUEGAL_TESTE check (DESCRICAO <> 'FALHA')"));
    testsupport::ScriptedPromptsGuard prompts;
    // The user reads the shop's sentence followed by the general reason for a refusal by the
    // server.
    prompts->expectInformation(QStringLiteral("Houve erro na gravação!\n") + kit::db::kServerRefused);
    startAndLogin(QStringLiteral("ABC123"), LoginOutcome::Failed);

    // The session falls back to Started, not Closed, with no user and no rights.
    EXPECT_EQ(session->state(), SessionState::Started);
    EXPECT_FALSE(session->rights().granted(1));
    EXPECT_TRUE(session->userCode().isEmpty());
    // The counts come after close(), so they also show that closing a session whose login failed
    // adds nothing.
    session->close();
    EXPECT_EQ(rows("CONTUSU"), 0);
    EXPECT_EQ(rows("QUEGAL"), 0);
    EXPECT_EQ(rows("HISTORICO"), 0);
}

// The day's session row is committed before the login's long steps; a login
// that fails after it puts the row back as it found it, so the next login is
// not asked about a session that never began.
TEST_F(Login, AFailedLoginLeavesTheSessionRowAsItWas)
{
    addUser(QStringLiteral("00001"), QStringLiteral("FALHA"), QStringLiteral("ABC123"), QString(198, QLatin1Char('S')));
    exec(QStringLiteral("alter table QUEGAL add constraint CK_QUEGAL_TESTE check (DESCRICAO <> 'FALHA')"));
    exec(QStringLiteral("insert into CONTUSU (CODUSU, NOME, DATA, STATUS) values (1, 'FALHA', :d, '2')"),
         {{QStringLiteral("d"), kNow.date()}});
    // Both starting states are tried, because putting the row back means restoring what was there:
    // '2' must return to '2', and a taken-over '1' to '1'.
    for (const char* status : {"2", "1"}) {
        SCOPED_TRACE(status);
        exec(QStringLiteral("update CONTUSU set STATUS = :s"), {{QStringLiteral("s"), QString::fromLatin1(status)}});
        testsupport::ScriptedPromptsGuard prompts;
        // Only the open row raises the question. It is answered yes, so that the login gets as far
        // as the failing row.
        if (QLatin1String(status) == QLatin1String("1"))
            prompts->expectConfirm(
                QStringLiteral("Consta que o sistema já esta em uso para este usuario, deseja liberar? "), true);
        prompts->expectInformation(QStringLiteral("Houve erro na gravação!\n") + kit::db::kServerRefused);
        // Each pass starts from a new Session, which comes with its own clock, so the fixed one is
        // set again.
        session = std::make_unique<shell::Session>(*dm);
        session->clock = [] { return kNow; };
        startAndLogin(QStringLiteral("ABC123"), LoginOutcome::Failed);
        EXPECT_EQ(rows("CONTUSU"), 1);
        EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QString::fromLatin1(status));
    }
}

// Adds nothing to Login; it gathers the tests that need a second connection under a name of their
// own.
class LoginTwoSeats : public Login {};

// The login row writes a row another seat holds (here through a trigger of
// the installation): the user reads the shop's text and why, and nothing of
// the login stays.
TEST_F(LoginTwoSeats, ALoginRowHeldByAnotherSeatTellsTheTextAndWhy)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"), QString(198, QLatin1Char('S')));
    exec(QStringLiteral("create table T_ENTRADAS (N integer)"));
    exec(QStringLiteral("insert into T_ENTRADAS (N) values (0)"));
    // Each login row now also updates the single row of T_ENTRADAS, so whoever holds that row
    // blocks the login of every seat.
    exec(
        QStringLiteral("create trigger T_QUEGAL_CONTA for QUEGAL after insert as begin "
                       "update T_ENTRADAS set N = N + 1; end"));
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    // Not committed, so the row stays locked until the rollback below.
    kit::db::execute(seat, QStringLiteral("update T_ENTRADAS set N = 100"));
    testsupport::ScriptedPromptsGuard prompts;
    // A held row gives another reason than a refused one: the same first sentence, but
    // kRowHeldElsewhere after it.
    prompts->expectInformation(QStringLiteral("Houve erro na gravação!\n") + kit::db::kRowHeldElsewhere);
    startAndLogin(QStringLiteral("ABC123"), LoginOutcome::Failed);
    // The lock is released first, so the closing and the counts do not run against it.
    seat.rollback();

    EXPECT_EQ(session->state(), SessionState::Started);
    session->close();
    EXPECT_EQ(rows("CONTUSU"), 0);
    EXPECT_EQ(rows("QUEGAL"), 0);
}

// Two seats start together on a database whose passwords are still in
// clear: the one that finds the other writing the same user leaves it to
// that seat, its start goes on, and the password logs in once the other
// seat's work is committed.
TEST_F(LoginTwoSeats, AStartWhileAnotherSeatHashesTheSamePasswordsStillLogsIn)
{
    // SENHA is filled and no hash is given, as in a database whose passwords start() has not yet
    // converted.
    exec(QStringLiteral(
             "insert into USUARIOS (CODIGO, NOME, SENHA, LIBERA, MASTER) values ('00001', 'ANA', 'ABC123', :l, 'N')"),
         {{QStringLiteral("l"), QString(198, QLatin1Char('S'))}});
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction seat(*other);
    // This is the conversion itself, done by the other seat: hash in and clear text out in one
    // statement, still uncommitted, so this seat's start meets a locked row.
    kit::db::execute(seat, QStringLiteral("update USUARIOS set SENHA_HASH = :h, SENHA = null where CODIGO = '00001'"),
                     {{QStringLiteral("h"), shell::hashPassword(QStringLiteral("ABC123"))}});
    // Meeting the lock must not stop the start; the user is simply left to the seat that holds it.
    EXPECT_NO_THROW(session->start());
    // The commit falls between start and login, so the login has to find a hash that was not yet
    // visible when the session started.
    seat.commit();
    testsupport::ScriptedPromptsGuard prompts;
    EXPECT_EQ(session->login(QStringLiteral("ABC123")), LoginOutcome::LoggedIn);
}

// Another seat logs in as the same user while this seat's login is still at
// its fix-ups: the day's session row this login opened is already there for
// it, so the take-over question is asked and no second row is made.
TEST_F(LoginTwoSeats, ASecondLoginOfTheUserMeanwhileIsAskedToTakeOver)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"), QString(198, QLatin1Char('S')));
    auto other = openAnother();
    // A data module of its own over the second connection makes a complete second seat within the
    // same test.
    shell::Tdm otherDm(*other);
    shell::Session seat2(otherDm);
    // Both clocks must show the same day, or the second seat would not look for the same session
    // row.
    seat2.clock = [] { return kNow; };
    session->start();
    seat2.start();

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Consta que o sistema já esta em uso para este usuario, deseja liberar? "),
                           false);
    // Starts as an outcome the test does not expect, so a hook that is never called shows up as a
    // failure.
    LoginOutcome second = LoginOutcome::Failed;
    shell::LoginSteps steps;
    // The hook runs inside the first login, after its session row is committed. The second login
    // is therefore nested in the first and finds status '1'.
    steps.fixUps = [&] { second = seat2.login(QStringLiteral("ABC123")); };
    EXPECT_EQ(session->login(QStringLiteral("ABC123"), steps), LoginOutcome::LoggedIn);

    EXPECT_EQ(second, LoginOutcome::Declined);
    EXPECT_EQ(rows("CONTUSU"), 1);
    EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("1"));
    // The declined seat closes first and must leave the row alone; the '2' checked below comes
    // from the seat that owns it.
    seat2.close();
    session->close();
    EXPECT_EQ(committed(QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("2"));
}

// One row of the table below. The name becomes part of the test's name, so it may hold letters and
// digits only.
struct FirstAccessCase {
    const char* name;
    bool masterExists;
    const char* typed;
    LoginOutcome outcome;
};

class FirstAccess : public Login, public ::testing::WithParamInterface<FirstAccessCase> {};

TEST_P(FirstAccess, TheCodeOpensOnlyANewInstallation)
{
    const FirstAccessCase& c = GetParam();
    // A user is added in both branches. What closes the first access is a master, not the mere
    // presence of users.
    if (c.masterExists)
        addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"),
                QString(198, QLatin1Char('S')), QStringLiteral("S"));
    else
        addUser(QStringLiteral("00001"), QStringLiteral("BIA"), QStringLiteral("ABC123"));  // not a master
    testsupport::ScriptedPromptsGuard prompts;
    // Only a refusal shows a message, so the box is scripted for that outcome alone.
    if (c.outcome == LoginOutcome::NotFound)
        prompts->expectInformation(QStringLiteral("Usuario não localizado"));
    startAndLogin(QString::fromLatin1(c.typed), c.outcome);

    // First access is a state of its own: the program opens, but without a user, so rights and
    // session row must be absent even after close().
    if (c.outcome == LoginOutcome::FirstAccess) {
        EXPECT_EQ(session->state(), SessionState::FirstAccess);
        // nobody is logged in: no right, no session record, no login row
        EXPECT_FALSE(session->rights().granted(1));
        EXPECT_TRUE(session->userCode().isEmpty());
        session->close();
        EXPECT_EQ(rows("CONTUSU"), 0);
        EXPECT_EQ(rows("QUEGAL"), 0);
    }
}

// The lower-case case shows that the code, like a password, may be typed in any case.
INSTANTIATE_TEST_SUITE_P(Cases, FirstAccess,
                         ::testing::Values(FirstAccessCase{"NoMaster", false, "KW4726", LoginOutcome::FirstAccess},
                                           FirstAccessCase{"NoMasterLowerCase", false, "kw4726",
                                                           LoginOutcome::FirstAccess},
                                           FirstAccessCase{"MasterExists", true, "KW4726", LoginOutcome::NotFound}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// No user is added, so there is no master and the code alone decides.
TEST_F(Login, TheFirstAccessCodeIsASetting)
{
    // The setting replaces the built-in code: the old one is refused, which is the single message
    // scripted, and the new one then works in the same started session.
    kit::settings().setValue(QStringLiteral("acesso/codigoPrimeiroAcesso"), QStringLiteral("NOVO77"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Usuario não localizado"));
    session->start();
    EXPECT_EQ(session->login(QStringLiteral("KW4726")), LoginOutcome::NotFound);
    EXPECT_EQ(session->login(QStringLiteral("NOVO77")), LoginOutcome::FirstAccess);
    // Settings outlive the test, so the entry is removed or later tests would meet the changed
    // code. The checks above do not leave the test when they fail, so this line is still reached.
    kit::settings().remove(QStringLiteral("acesso/codigoPrimeiroAcesso"));
}

// start() must leave each user with a hash and an empty SENHA, and the login afterwards works from
// the hash alone.
TEST_F(Login, ClearPasswordsOfAnOlderDatabaseAreHashedOnceAtStart)
{
    exec(QStringLiteral(
        "insert into USUARIOS (CODIGO, NOME, SENHA, LIBERA, MASTER) values ('00001', 'ANA', 'ABC123', 'S', 'N')"));
    exec(QStringLiteral(
        "insert into USUARIOS (CODIGO, NOME, SENHA, LIBERA, MASTER) values ('00002', 'BIA', 'abc', 'S', 'N')"));
    session->start();
    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from USUARIOS where SENHA is not null")), 0);
    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from USUARIOS where SENHA_HASH is not null")), 2);
    EXPECT_EQ(session->login(QStringLiteral("abc123")), LoginOutcome::LoggedIn);
    EXPECT_EQ(session->userCode(), QStringLiteral("00001"));
}

// Typed text is matched as capitals, so "abc" is looked up as "ABC", while the hash was made from
// the stored "abc" as it stood. The two never meet, and the user is not found.
TEST_F(Login, AStoredPasswordWithLowerCaseLettersCanNeverBeTyped)
{
    exec(QStringLiteral(
        "insert into USUARIOS (CODIGO, NOME, SENHA, LIBERA, MASTER) values ('00002', 'BIA', 'abc', 'S', 'N')"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Usuario não localizado"));
    startAndLogin(QStringLiteral("abc"), LoginOutcome::NotFound);
}

}  // namespace
