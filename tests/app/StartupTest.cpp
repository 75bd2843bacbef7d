// The whole chain: the real program, started as a shop would start it, finds
// CONFIG.INI beside itself, creates the local database on the first run and
// shows its main window.
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

TEST(Startup, FirstRunCreatesTheDatabaseAndShowsTheMainWindow)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("marmoraria"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MARMORARIA_BINARY), exe));
    const QString dbPath = dir.filePath(QStringLiteral("dados/MARMORARIA.FDB"));
    {
        QFile cfg(dir.filePath(QStringLiteral("CONFIG.INI")));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write((dbPath + QStringLiteral("\n\n")).toUtf8());
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(exe, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    for (int i = 0; i < 600 && !QFile::exists(dbPath); ++i)
        QThread::msleep(100);
    ASSERT_TRUE(QFile::exists(dbPath)) << "the program did not create its database";
    // Still running: the main window is up and waiting for the user.
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);

    kit::db::Database db;
    db.open(dbPath, QString());
    kit::db::Transaction tr(db);
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select count(*) from RDB$DATABASE")).toInt(), 1);
}
