/*
 * Checks text handling that needs no database: splitting a database location into host, port and
 * path and joining it again, turning named parameters into placeholders, and cutting a script into
 * statements.
 */
#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Location.h"
#include "kit/db/SqlText.h"

#include <gtest/gtest.h>

using kit::db::Location;

// One line of input and the parts expected from it; an empty host means that the line names none.
struct LocationCase {
    const char* line;
    const char* host;
    int port;
    const char* path;
};

class LocationParse : public ::testing::TestWithParam<LocationCase> {};

TEST_P(LocationParse, SplitsTheFirstLineOfConfigIni)
{
    const LocationCase c = GetParam();
    const Location loc = Location::parse(QString::fromUtf8(c.line));
    EXPECT_EQ(loc.host, QString::fromUtf8(c.host));
    EXPECT_EQ(loc.port, c.port);
    EXPECT_EQ(loc.path, QString::fromUtf8(c.path));
}

// A colon alone does not mark a host: in "C:\\Sistema" it follows a drive letter, while in
// "servidor:C:\\Sistema" the first colon separates the host and the second stays in the path.
// Without a port after the slash, 3050 is assumed.
INSTANTIATE_TEST_SUITE_P(
    Forms, LocationParse,
    ::testing::Values(LocationCase{"C:\\Sistema\\BANCO.FDB", "", 3050, "C:\\Sistema\\BANCO.FDB"},
                      LocationCase{"/var/lib/marmoraria/banco.fdb", "", 3050, "/var/lib/marmoraria/banco.fdb"},
                      LocationCase{"servidor:C:\\Sistema\\BANCO.FDB", "servidor", 3050, "C:\\Sistema\\BANCO.FDB"},
                      LocationCase{"192.168.0.1/3051:/dados/banco.fdb", "192.168.0.1", 3051, "/dados/banco.fdb"},
                      LocationCase{"banco.fdb", "", 3050, "banco.fdb"}));

TEST(LocationParse, PortThatIsNotANumberIsAnError)
{
    // Refused outright, not replaced by the default port.
    EXPECT_THROW(Location::parse(QStringLiteral("servidor/abc:/dados/banco.fdb")), kit::db::DbError);
}

TEST(LocationParse, ConnectStringKeepsAnOtherPort)
{
    // A port other than 3050 has to survive the round trip; the default one is left out.
    EXPECT_EQ(Location::parse(QStringLiteral("srv/3051:/d/b.fdb")).connectString(),
              QStringLiteral("srv/3051:/d/b.fdb"));
    EXPECT_EQ(Location::parse(QStringLiteral("srv:/d/b.fdb")).connectString(), QStringLiteral("srv:/d/b.fdb"));
}

TEST(SqlText, NamedParametersBecomePlaceholdersOutsideLiterals)
{
    QStringList names;
    // Quoted text, quoted names and comments keep their colons. A parameter used twice is listed
    // twice, in upper case, so the names match the placeholders by position.
    const QString sql = kit::db::translateParams(
        QStringLiteral("select ':nao', \"A:B\" from T where A = :xNome and B = :xNome -- :comentario\n and C=:c2"),
        names);
    EXPECT_EQ(sql, QStringLiteral("select ':nao', \"A:B\" from T where A = ? and B = ? -- :comentario\n and C=?"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("XNOME"), QStringLiteral("XNOME"), QStringLiteral("C2")}));
}

TEST(SqlText, ScriptsSplitOnTheTerminatorAndUnderstandSetTerm)
{
    // The semicolons inside the comment, the procedure body and the quoted text must not split
    // anything. The two "set term" lines change the terminator and are not returned, which leaves
    // four statements.
    const QStringList parts = kit::db::Database::splitScript(
        QStringLiteral("create table A (X integer); -- um comentário; com ponto e vírgula\n"
                       "insert into A values (1);\n"
                       "set term ^ ;\n"
                       "create procedure P as begin insert into A values (2); end^\n"
                       "set term ; ^\n"
                       "insert into A values (';');"));
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[2], QStringLiteral("create procedure P as begin insert into A values (2); end"));
    EXPECT_EQ(parts[3], QStringLiteral("insert into A values (';')"));
}
