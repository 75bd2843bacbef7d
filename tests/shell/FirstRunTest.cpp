// A seat's start on a local database path (CONFIG.INI's first line a file of
// this machine) that holds no file: the first start makes the shop's
// database there; a later one (Connect.ini written) asks first, since the
// path is then most likely typed wrong.
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"
#include "shell/ConfigFiles.h"
#include "shell/Dm.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString question(const QString& path)
{
    return QStringLiteral(
               "O banco de dados %1 não foi encontrado (ou não pôde ser aberto).\n\n"
               "Criar um banco de dados novo, vazio, nesse local?")
        .arg(path);
}

TEST(FirstRun, ALocalPathWithNoFileIsMadeAtTheFirstStartAndAskedAboutLater)
{
    struct Case {
        const char* what;
        bool connectIni;  // written by an earlier start
        std::optional<bool> asked;
        bool made;
    };
    const Case cases[] = {
        {"the first start", false, std::nullopt, true},
        {"a later start, \"Sim\"", true, true, true},
        {"a later start, \"Não\"", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MARMORARA.FDB"));
        shell::writeConfigIni(dir.path(), {path, QString()});
        if (c.connectIni)
            shell::ensureConnectIni(dir.path(), shell::kConexaoSection, shell::readConfigIni(dir.path()));
        testsupport::ScriptedPromptsGuard prompts;
        if (c.asked)
            prompts->expectConfirm(question(path), *c.asked);
        shell::Tdm dm;
        if (c.made) {
            dm.DataModuleCreate(dir.path());
            kit::db::Transaction tr(dm.database(), kit::db::EndAction::Rollback);
            EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select TABDEF from PARAM")).toInt(), schema::kVersion);
        } else {
            try {
                dm.DataModuleCreate(dir.path());
                ADD_FAILURE() << "started over no database";
            } catch (const kit::db::DbError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("O banco de dados %1 não está neste computador.\nConfira a "
                                                      "linha 1 do CONFIG.INI (caminho) ou leve o banco de dados da "
                                                      "loja para esse local.")
                                           .arg(path));
            }
        }
        EXPECT_EQ(QFile::exists(path), c.made);
        EXPECT_TRUE(QFile::exists(shell::connectIniPath(dir.path())));
    }
}

}  // namespace
