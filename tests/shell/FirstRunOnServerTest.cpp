// A seat's first start on a server location (CONFIG.INI "servidor:caminho")
// whose server holds no database there yet, against the test command's
// Firebird server.
#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"
#include "shell/FirstRun.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class FirstRunOnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::checkTestServer();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!testsupport::testServer())
            GTEST_SKIP() << "runs against the test server only (scripts/test.sh)";
        server = *testsupport::testServer();
        dir = std::make_unique<QTemporaryDir>(server.dataDir + QStringLiteral("/primeira-XXXXXX"));
    }
    // CONFIG.INI's two lines for a database file of this test on the server.
    shell::ConfigIni configFor(const QString& file) const
    {
        return {server.location(dir->filePath(file)), server.password};
    }
    QString question(const QString& file) const
    {
        return QStringLiteral(
                   "O servidor %1 não encontrou o banco de dados %2 (ou não conseguiu abri-lo).\n\n"
                   "Criar um banco de dados novo, vazio, nesse local?")
            .arg(server.host, dir->filePath(file));
    }

    testsupport::TestServer server;
    std::unique_ptr<QTemporaryDir> dir;
};

TEST_F(FirstRunOnServer, TheSeatThatAgreesMakesTheDatabaseThereAndTheNextStartOpensIt)
{
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(question(QStringLiteral("MARMORARIA.FDB")), true);
        kit::db::Database db;
        shell::openOrCreateDatabase(db, configFor(QStringLiteral("MARMORARIA.FDB")), false);
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select TABDEF from PARAM")).toInt(), schema::kVersion);
        // a shop's database, not a test's: every commit reaches the disk
        EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select MON$FORCED_WRITES from MON$DATABASE")).toInt(), 1);
        EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select MON$REMOTE_PROTOCOL from MON$ATTACHMENTS "
                                                     "where MON$ATTACHMENT_ID = current_connection"))
                      .toString(),
                  QStringLiteral("TCPv4"));
    }
    // the next start (this seat or another) finds it and asks nothing
    testsupport::ScriptedPromptsGuard none;
    kit::db::Database again;
    shell::openOrCreateDatabase(again, configFor(QStringLiteral("MARMORARIA.FDB")), false);
    EXPECT_TRUE(again.isOpen());
}

// Declined, refused by the server, or a failure that is not about the file:
// the start stops with a sentence saying what is missing, and nothing is
// made on the server.
TEST_F(FirstRunOnServer, OtherwiseTheStartSaysWhatIsMissingAndMakesNothing)
{
    const QString declined = QStringLiteral("MARMORARIA.FDB");
    const QString noFolder = QStringLiteral("nao-existe/MARMORARIA.FDB");
    struct Case {
        QString file;
        QString password;            // empty: the server's
        std::optional<bool> agrees;  // the answer to the question; none: not asked
        QString says;                // the start of the error
    } cases[] = {
        {declined,
         {},
         false,
         QStringLiteral("O banco de dados %1 não está no servidor %2.\nConfira a linha 1 do CONFIG.INI")
             .arg(dir->filePath(declined), server.host)},
        {noFolder,
         {},
         true,
         QStringLiteral("Não foi possível criar o banco de dados %1 no servidor %2: confira se a pasta existe")
             .arg(dir->filePath(noFolder), server.host)},
        {declined, QStringLiteral("errada"), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " " + c.says.toStdString());
        testsupport::ScriptedPromptsGuard prompts;
        if (c.agrees)
            prompts->expectConfirm(question(c.file), *c.agrees);
        shell::ConfigIni config = configFor(c.file);
        if (!c.password.isEmpty())
            config.password = c.password;
        kit::db::Database db;
        try {
            shell::openOrCreateDatabase(db, config, false);
            ADD_FAILURE() << "the start went on";
        } catch (const kit::db::DbError& e) {
            EXPECT_TRUE(e.message().startsWith(c.says)) << e.message().toStdString();
        }
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(QFileInfo::exists(dir->filePath(c.file)));
    }
    EXPECT_TRUE(QDir(dir->path()).isEmpty());
}

}  // namespace
