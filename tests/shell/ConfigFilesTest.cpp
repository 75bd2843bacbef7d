// The two files beside the program: CONFIG.INI's database location as the
// shared-query connection splits it, and the Connect.ini the first run writes.
#include "kit/db/Location.h"
#include "shell/ConfigFiles.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The bytes go out exactly as given, since the file is not opened in text mode, so a case's \r\n
// reaches the reader unchanged. ASSERT_TRUE needs a void function and returns only from this
// helper: the calling test goes on after a failed open.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Text mode turns \r\n into \n, and SkipEmptyParts drops the empty piece after the last newline,
// so blank lines never show in a comparison. A file that cannot be opened gives an empty list.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// host, port and path are what Location::parse makes of the first line; password is the second
// line as readConfigIni returns it. The port is 3050, Firebird's usual one, wherever the line
// names none.
struct ConfigCase {
    const char* file;  // CONFIG.INI as written
    const char* host;
    int port;
    const char* path;
    const char* password;
};

class ConfigIniTest : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigIniTest, FirstLineGivesHostPortAndPath)
{
    const ConfigCase& c = GetParam();
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("CONFIG.INI")), c.file);
    // Tested with ASSERT before it is dereferenced, so an empty result ends the test here.
    const auto config = shell::readConfigIni(dir.path());
    ASSERT_TRUE(config);
    const kit::db::Location loc = kit::db::Location::parse(config->location);
    EXPECT_EQ(loc.host.toStdString(), c.host);
    EXPECT_EQ(loc.port, c.port);
    EXPECT_EQ(loc.path.toStdString(), c.path);
    EXPECT_EQ(config->password.toStdString(), c.password);
}

// Without a name generator the cases are numbered from 0 in this order, so a case put in the
// middle renumbers those after it. The last one ends its lines in \r\n, and no \r may remain in
// the path or the password.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigIniTest,
    ::testing::Values(
        // a drive letter: a local database, the whole line
        ConfigCase{"C:\\Sistema\\Dados\\BANCO.FDB\nmasterkey\n", "", 3050, "C:\\Sistema\\Dados\\BANCO.FDB",
                   "masterkey"},
        // server, colon, path on the server (with its own drive letter)
        ConfigCase{"servidor:C:\\Dados\\BANCO.FDB\nsenha\n", "servidor", 3050, "C:\\Dados\\BANCO.FDB", "senha"},
        // server, slash, port, colon, path
        ConfigCase{"192.168.0.10/3051:/dados/banco.fdb\nsenha\n", "192.168.0.10", 3051, "/dados/banco.fdb", "senha"},
        // no colon at all: a local path
        ConfigCase{"BANCO.FDB\nsenha\n", "", 3050, "BANCO.FDB", "senha"},
        // a Linux path
        ConfigCase{"/srv/marmoraria/banco.fdb\n", "", 3050, "/srv/marmoraria/banco.fdb", ""},
        // no second line: an empty password; lines after the second are ignored
        ConfigCase{"servidor:/dados/banco.fdb", "servidor", 3050, "/dados/banco.fdb", ""},
        ConfigCase{"servidor:/d/b.fdb\r\nsegredo\r\nsobra\r\n", "servidor", 3050, "/d/b.fdb", "segredo"}));

TEST(ConfigIni, MissingFileIsReportedAndAPortThatIsNotANumberIsRefused)
{
    QTemporaryDir dir;
    EXPECT_FALSE(shell::readConfigIni(dir.path()));
    // What stands between the slash and the colon must be a number; an exception of any type
    // satisfies this check.
    EXPECT_ANY_THROW(kit::db::Location::parse(QStringLiteral("servidor/porta:/d/b.fdb")));
}

TEST(ConfigIni, IsWrittenReadableByItsOwnerOnly)
{
    QTemporaryDir dir;
    shell::writeConfigIni(dir.path(), {QStringLiteral("/d/banco.fdb"), QStringLiteral("segredo")});
    const QString path = dir.filePath(QStringLiteral("CONFIG.INI"));
    const QFileDevice::Permissions p = QFile::permissions(path);
    EXPECT_TRUE(p & QFileDevice::ReadOwner);
    // The masked value is nonzero if even one of the four bits is set, so neither group nor others
    // may read or write.
    EXPECT_FALSE(p &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    EXPECT_EQ(readLines(path), (QStringList{QStringLiteral("/d/banco.fdb"), QStringLiteral("segredo")}));
}

struct ConnectCase {
    const char* name;
    bool ok;             // the user confirms
    const char* typed;   // what the user typed
    // Carries its own colon, so the test just joins it to the folder. A cancelled question gives
    // no prefix at all, whatever was typed, while a confirmed empty answer still gives the colon.
    const char* prefix;  // what comes before the folder in Database=
};

class FirstRunConnectIni : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(FirstRunConnectIni, AsksForTheServerAndWritesACompleteLocation)
{
    const ConnectCase& c = GetParam();
    QTemporaryDir dir;
    testsupport::ScriptedPromptsGuard prompts;
    // Scripted before createConnectIni runs, because the question comes up inside that call.
    prompts->expectInput(QStringLiteral("Exemplo: 192.168.0.1 ou Servidor"), QString::fromUtf8(c.typed), c.ok);

    shell::createConnectIni(dir.path(), QString(), QStringLiteral("MARMORARIA.FDB"));

    // Connect.ini is expected to hold forward slashes even where the temporary path has
    // backslashes.
    const QString folder = QDir::fromNativeSeparators(dir.path()) + QLatin1Char('/');
    const QString path = shell::connectIniPath(dir.path());
    const QStringList expected{
        QStringLiteral("[RUDEROR]"),
        QStringLiteral("DriverName=Interbase"),
        QStringLiteral("BlobSize=-1"),
        QStringLiteral("CommitRetain=False"),
        QStringLiteral("Database=") + QString::fromUtf8(c.prefix) + folder + QStringLiteral("MARMORARIA.FDB"),
        QStringLiteral("ErrorResourceFile="),
        QStringLiteral("LocaleCode=0000"),
        QStringLiteral("Password=zavidizuv"),
        QStringLiteral("RoleName=RoleName"),
        QStringLiteral("ServerCharSet="),
        QStringLiteral("SQLDialect=3"),
        QStringLiteral("Interbase TransIsolation=ReadCommited"),
        QStringLiteral("User_Name=sysdba"),
        QStringLiteral("WaitOnLocks=True"),
    };
    EXPECT_EQ(readLines(path), expected);
    // it carries a password
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

// The generator puts the case's name in the test's name, so names must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Answers, FirstRunConnectIni,
                         ::testing::Values(ConnectCase{"Answered", true, "192.168.0.1", "192.168.0.1:"},
                                           ConnectCase{"Cancelled", false, "ignorado", ""},
                                           ConnectCase{"EmptyAnswer", true, "", ":"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A database opened inside the program has no server: the first start asks
// nothing and Connect.ini names the database CONFIG.INI names. A database on
// a server still asks for the server.
TEST(ConnectIni, TheFirstStartAsksForAServerOnlyWhenTheDatabaseIsOnOne)
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("run/MARMORARIA.FDB"));
    {
        // No answer is scripted, as a local database must raise no question. The block ends this
        // guard before the second one below is set up.
        testsupport::ScriptedPromptsGuard nothingAsked;
        shell::ensureConnectIni(dir.path(), QString(), shell::ConfigIni{local, QString()});
    }
    const QString path = shell::connectIniPath(dir.path());
    EXPECT_EQ(shell::readConnectIni(path, shell::kConexaoSection).params.value(QStringLiteral("Database")), local);
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // an existing file is left as it is
    shell::ensureConnectIni(dir.path(), QString(), shell::ConfigIni{QStringLiteral("/outro/B.FDB"), QString()});
    EXPECT_EQ(shell::readConnectIni(path, shell::kConexaoSection).params.value(QStringLiteral("Database")), local);

    // ensureConnectIni leaves an existing file alone, so without this removal the server would not
    // be asked for.
    QFile::remove(path);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInput(QStringLiteral("Exemplo: 192.168.0.1 ou Servidor"), QStringLiteral("servidor"), true);
    // The typed server replaces srv, and of /dados/BANCO.FDB only the file name is kept: Database
    // becomes servidor:, the program's folder, then /BANCO.FDB.
    shell::ensureConnectIni(dir.path(), QString(), shell::ConfigIni{QStringLiteral("srv:/dados/BANCO.FDB"), QString()});
    EXPECT_EQ(shell::readConnectIni(path, shell::kConexaoSection).params.value(QStringLiteral("Database")),
              QStringLiteral("servidor:") + QDir::fromNativeSeparators(dir.path()) + QStringLiteral("/BANCO.FDB"));
}

TEST(ConnectIni, OnlyTheKeysAConnectionKnowsAreTaken)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Connect.ini"));
    // The first section has a Database of its own that must not be taken. The wanted section and
    // user_name are in lower case here, yet must be found as the names createConnectIni writes.
    writeFile(path,
              "[OUTRA]\nDatabase=errado\n"
              "[ruderor]\n"
              "Database=srv:/d/b.fdb\n"
              "user_name=sysdba\n"
              "Interbase TransIsolation=ReadCommited\n"
              "LibraryName=/tmp/outra.so\n"
              "VendorLib=evil\n");
    const shell::ConnectIni ini = shell::readConnectIni(path, shell::kConexaoSection);
    EXPECT_EQ(ini.params.value(QStringLiteral("Database")), QStringLiteral("srv:/d/b.fdb"));
    EXPECT_EQ(ini.params.value(QStringLiteral("User_Name")), QStringLiteral("sysdba"));
    EXPECT_EQ(ini.params.value(QStringLiteral("Interbase TransIsolation")), QStringLiteral("ReadCommited"));
    // Database, User_Name and Interbase TransIsolation; the two unknown keys are listed in
    // ignoredKeys instead, in file order.
    EXPECT_EQ(ini.params.size(), 3);
    EXPECT_EQ(ini.ignoredKeys, (QStringList{QStringLiteral("LibraryName"), QStringLiteral("VendorLib")}));
}

}  // namespace
