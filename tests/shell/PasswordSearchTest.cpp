// The search of a password among the users' hashes: the first user in code
// order whose hash matches wins, also when the checks run on several threads;
// a hash of the older, heavier parameters still logs in and is replaced by a
// new one; the release password and the register's duplicate test read the
// same search.
#include "SessionFixture.h"

#include "shell/check/SupportMode.h"

#include <sodium.h>
#include <thread>

namespace {

using shell::LoginOutcome;

// A hash as every hash was made before the cheaper parameters.
QString oldHash(const QString& password)
{
    EXPECT_GE(sodium_init(), 0);
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                                crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    return QString::fromLatin1(out);
}

bool isNewParameters(const QString& hash)
{
    return hash.startsWith(QLatin1String("$argon2id$v=19$m=19456,t=2,p=1$"));
}

TEST(PasswordSearch, TheFirstMatchInOrderWinsOnSeveralThreads)
{
    // 10 users: "ABC123" at 2, 6 and 8, "ULTIMO" last, an older hash at 4, a
    // hash nobody could have made at 5, two users without a hash
    QStringList hashes;
    for (int i = 0; i < 10; ++i) {
        const QString password = (i == 2 || i == 6 || i == 8) ? QStringLiteral("ABC123")
                                 : i == 9                     ? QStringLiteral("ULTIMO")
                                                              : QStringLiteral("OUTRA%1").arg(i);
        hashes << (i == 3 || i == 7 ? QString()
                   : i == 4         ? oldHash(QStringLiteral("VELHA1"))
                   : i == 5         ? QStringLiteral("$argon2id$v=19$quebrado")
                                    : shell::hashPassword(password));
    }
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(shell::searchThreads(hashes), 1);
    }
    struct Case {
        const char* password;
        int expected;
        int rounds;  // the threads finish in another order each time
    } cases[] = {{"ABC123", 2, 3}, {"ULTIMO", 9, 1}, {"OUTRA1", 1, 1}, {"VELHA1", 4, 1}, {"NINGUE", -1, 1}};
    for (const Case& c : cases)
        for (int round = 0; round < c.rounds; ++round)
            EXPECT_EQ(shell::firstMatchingHash(hashes, QString::fromLatin1(c.password)), c.expected) << c.password;
}

TEST(PasswordSearch, AsManyThreadsAsTheMemoryOfTheChecksAllows)
{
    const QStringList current(12, shell::hashPassword(QStringLiteral("ABC123")));
    const int threads = shell::searchThreads(current);
    EXPECT_LE(std::size_t(threads) * shell::kHashMemory, shell::kSearchMemory);
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(threads, 1);
    }
    // the older hashes are heavier than half of what a search may hold
    EXPECT_EQ(shell::searchThreads(QStringList(3, oldHash(QStringLiteral("ABC123")))), 1);
    EXPECT_EQ(shell::searchThreads({QString(), QString()}), 1);
}

class PasswordLogin : public testsupport::SessionTest {
protected:
    void addHashed(const QString& code, const QString& hash)
    {
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) "
                            "values (:c, :n, :h, :l, 'N')"),
             {{QStringLiteral("c"), code},
              {QStringLiteral("n"), QString(QStringLiteral("USUARIO ") + code)},
              {QStringLiteral("h"), hash},
              {QStringLiteral("l"), QString(198, QLatin1Char('N'))}});
    }
    QString storedHash(const QString& code)
    {
        return committed(QStringLiteral("select SENHA_HASH from USUARIOS where CODIGO = :c"),
                         {{QStringLiteral("c"), code}})
            .toString();
    }
    // A login of its own session, closed again.
    QString loginAs(const QString& typed)
    {
        session.reset();
        session = std::make_unique<shell::Session>(*dm);
        session->start();
        EXPECT_EQ(session->login(typed), LoginOutcome::LoggedIn);
        const QString code = session->userCode();
        session->close();
        return code;
    }
};

TEST_F(PasswordLogin, AmongManyUsersTheFirstByCodeLogsIn)
{
    // a database changed by hand can give two users one password
    for (int n = 1; n <= 8; ++n)
        addUser(QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("USUARIO %1").arg(n),
                n == 3 || n == 6 ? QStringLiteral("DUPLA1") : QStringLiteral("SENH%1").arg(n, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(loginAs(QStringLiteral("dupla1")), QStringLiteral("00003"));
    EXPECT_EQ(loginAs(QStringLiteral("SENH08")), QStringLiteral("00008"));
}

TEST_F(PasswordLogin, AnOlderHashLogsInAndIsReplacedByANewOne)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    const QString old = oldHash(QStringLiteral("VELHA1"));
    addHashed(QStringLiteral("00002"), old);
    const QString current = storedHash(QStringLiteral("00001"));

    EXPECT_EQ(loginAs(QStringLiteral("velha1")), QStringLiteral("00002"));
    const QString renewed = storedHash(QStringLiteral("00002"));
    EXPECT_NE(renewed, old);
    EXPECT_TRUE(isNewParameters(renewed)) << "not renewed";
    EXPECT_TRUE(shell::verifyPassword(renewed, QStringLiteral("VELHA1")));

    // the next logins find it and rewrite nothing
    EXPECT_EQ(loginAs(QStringLiteral("VELHA1")), QStringLiteral("00002"));
    EXPECT_EQ(loginAs(QStringLiteral("ABC123")), QStringLiteral("00001"));
    EXPECT_EQ(storedHash(QStringLiteral("00002")), renewed);
    EXPECT_EQ(storedHash(QStringLiteral("00001")), current);
}

class PasswordLoginTwoSeats : public PasswordLogin {};

// The login window opened before another seat changed a password or
// deleted a user: the old password no longer opens the system, the new one
// does, and nothing of the change is written over.
TEST_F(PasswordLoginTwoSeats, APasswordChangedOrAUserDeletedAtAnotherSeatCountsAtOnce)
{
    addHashed(QStringLiteral("00001"), oldHash(QStringLiteral("VELHA1")));
    addUser(QStringLiteral("00002"), QStringLiteral("BRUNO"), QStringLiteral("BRUNO1"));
    session->start();  // the window opens on the users as they are now
    const QString changed = shell::hashPassword(QStringLiteral("NOVA12"));
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("update USUARIOS set SENHA_HASH = :h where CODIGO = '00001'"),
                         {{QStringLiteral("h"), changed}});
        kit::db::execute(tr, QStringLiteral("delete from USUARIOS where CODIGO = '00002'"));
        tr.commit();
    }
    testsupport::ScriptedPromptsGuard prompts;
    for (const char* gone : {"VELHA1", "BRUNO1"}) {
        SCOPED_TRACE(gone);
        prompts->expectInformation(QStringLiteral("Usuario não localizado"));
        EXPECT_EQ(session->login(QString::fromLatin1(gone)), LoginOutcome::NotFound);
    }
    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from CONTUSU")), 0);
    EXPECT_EQ(session->login(QStringLiteral("NOVA12")), LoginOutcome::LoggedIn);
    EXPECT_EQ(storedHash(QStringLiteral("00001")), changed);
}

TEST_F(PasswordLoginTwoSeats, ARenewalThatCannotBeWrittenDoesNotStopTheLogin)
{
    const QString old = oldHash(QStringLiteral("VELHA1"));
    addHashed(QStringLiteral("00001"), old);
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction held(*other);  // the register of another seat saving this user
    kit::db::execute(held, QStringLiteral("update USUARIOS set NOME = 'ANA' where CODIGO = '00001'"));

    EXPECT_EQ(loginAs(QStringLiteral("VELHA1")), QStringLiteral("00001"));
    held.rollback();
    EXPECT_EQ(storedHash(QStringLiteral("00001")), old);
}

TEST_F(PasswordLogin, TheSupportPasswordOfAnOlderHashIsReplacedWhenItMatches)
{
    const QString old = oldHash(QStringLiteral("Suporte@1"));
    exec(QStringLiteral("update PARAM set SENHAMASTER = :h"), {{QStringLiteral("h"), old}});

    EXPECT_FALSE(shell::supportPasswordMatches(db(), QStringLiteral("SUPORTE@1")));  // exact letter case
    EXPECT_EQ(committed(QStringLiteral("select SENHAMASTER from PARAM")).toString(), old);

    EXPECT_TRUE(shell::supportPasswordMatches(db(), QStringLiteral("Suporte@1")));
    const QString renewed = committed(QStringLiteral("select SENHAMASTER from PARAM")).toString();
    EXPECT_TRUE(isNewParameters(renewed)) << "not renewed";
    EXPECT_TRUE(shell::supportPasswordMatches(db(), QStringLiteral("Suporte@1")));
    EXPECT_EQ(committed(QStringLiteral("select SENHAMASTER from PARAM")).toString(), renewed);
}

TEST_F(PasswordLogin, TheReleasePasswordAndTheDuplicateTestFindTheSameUsers)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    addUser(QStringLiteral("00002"), QStringLiteral("BRUNO"), QStringLiteral("BRU222"));
    addUser(QStringLiteral("00003"), QStringLiteral("CAIO"), QStringLiteral("ABC123"));
    addHashed(QStringLiteral("00004"), QString());
    kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);

    EXPECT_EQ(shell::findUserByPassword(tr, QStringLiteral("abc123")), QStringLiteral("00001"));
    EXPECT_EQ(shell::findUserByPassword(tr, QStringLiteral("BRU222")), QStringLiteral("00002"));
    EXPECT_EQ(shell::findUserByPassword(tr, QStringLiteral("XYZ999")), std::nullopt);
    EXPECT_EQ(shell::findUserByPassword(tr, QString()), std::nullopt);  // the user without a hash

    struct Case {
        const char* typed;
        const char* except;
        bool taken;
    } cases[] = {{"ABC123", "", true},
                 {"ABC123", "00001", true},  // 00003 has it too
                 {"BRU222", "00002", false},
                 {"bru222", "00001", true},
                 {"XYZ999", "", false}};
    for (const Case& c : cases)
        EXPECT_EQ(shell::passwordTaken(tr, QString::fromLatin1(c.typed), QString::fromLatin1(c.except)), c.taken)
            << c.typed << " except " << c.except;
}

}  // namespace
