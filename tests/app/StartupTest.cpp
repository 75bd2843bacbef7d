// The whole chain: the real program, started as a shop would start it, finds
// CONFIG.INI beside itself, writes its Connect.ini and its settings without a
// question, creates the local database on the first run and shows its main
// window.
#include "ProgramSeat.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QSettings>

TEST(Startup, FirstRunCreatesTheDatabaseAndShowsTheMainWindow)
{
    testsupport::ProgramSeat seat(QStringLiteral("dados/MARMORARIA.FDB"));
    ASSERT_TRUE(seat.ready());
    const QString dbPath = seat.databasePath();
    QProcess p;
    ASSERT_TRUE(seat.start(p));
    // the database appears, complete, under its own name
    const QString said = seat.readUntil(p, QStringLiteral("Banco de dados novo criado"));
    ASSERT_TRUE(QFile::exists(dbPath)) << "the program did not create its database: " << said.toStdString();
    // Still running: the main window is up and waiting for the user.
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);

    // The database is opened inside the program: nothing was asked, and
    // Connect.ini names the database CONFIG.INI names.
    EXPECT_FALSE(said.contains(QStringLiteral("Informe o IP"))) << said.toStdString();
    QFile connect(seat.path(QStringLiteral("Connect.ini")));
    ASSERT_TRUE(connect.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString content = QString::fromUtf8(connect.readAll());
    EXPECT_TRUE(content.startsWith(QStringLiteral("[RUDEROR]\n")));
    EXPECT_TRUE(content.contains(QStringLiteral("\nDatabase=") + dbPath + QStringLiteral("\n")))
        << content.toStdString();

    // Every setting of the seat with its default, readable by its owner only.
    const QString ini = seat.path(QStringLiteral("marmoraria.ini"));
    QSettings settings(ini, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("acesso/codigoPrimeiroAcesso")).toString(), QStringLiteral("KW4726"));
    EXPECT_TRUE(settings.contains(QStringLiteral("codigos/senhaManutencao")));
    EXPECT_TRUE(settings.contains(QStringLiteral("web/cepUrl")));
    EXPECT_FALSE(QFile::permissions(ini) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

    kit::db::Database db;
    db.open(dbPath, QString());
    kit::db::Transaction tr(db);
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select TABDEF from PARAM")).toInt(), 1646);
}
