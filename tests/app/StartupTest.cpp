// The whole chain: the real program, started as a shop would start it, finds
// CONFIG.INI beside itself, writes its Connect.ini and its settings without a
// question, creates the local database on the first run and shows its main
// window.
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

TEST(Startup, FirstRunCreatesTheDatabaseAndShowsTheMainWindow)
{
    QTemporaryDir dir;
    QTemporaryDir runtime;  // this seat's single-copy lock, apart from other tests
    const QString exe = dir.filePath(QStringLiteral("marmoraria"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(testsupport::programPath()), exe));
    const QString dbPath = dir.filePath(QStringLiteral("dados/MARMORARIA.FDB"));
    {
        QFile cfg(dir.filePath(QStringLiteral("CONFIG.INI")));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write((dbPath + QStringLiteral("\n\n")).toUtf8());
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(exe, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // the database appears, complete, under its own name
    QString said;
    for (int i = 0; i < 600 && !said.contains(QStringLiteral("Banco de dados novo criado")); ++i) {
        p.waitForReadyRead(100);
        said += QString::fromUtf8(p.readAllStandardError());
    }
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
    QFile connect(dir.filePath(QStringLiteral("Connect.ini")));
    ASSERT_TRUE(connect.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString content = QString::fromUtf8(connect.readAll());
    EXPECT_TRUE(content.startsWith(QStringLiteral("[RUDEROR]\n")));
    EXPECT_TRUE(content.contains(QStringLiteral("\nDatabase=") + dbPath + QStringLiteral("\n")))
        << content.toStdString();

    // Every setting of the seat with its default, readable by its owner only.
    const QString ini = dir.filePath(QStringLiteral("marmoraria.ini"));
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
