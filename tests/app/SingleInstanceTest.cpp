// One copy per seat: a second start of the real program shows the message,
// asks the first copy to come forward and ends; the first copy keeps running.
#include "support/BuildPaths.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QProcessEnvironment seat(const QString& runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

}  // namespace

TEST(SingleInstance, ASecondStartRaisesTheFirstCopyAndEnds)
{
    QTemporaryDir dir;
    QTemporaryDir runtime;
    const QString exe = dir.filePath(QStringLiteral("marmoraria"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(testsupport::programPath()), exe));
    {
        QFile cfg(dir.filePath(QStringLiteral("CONFIG.INI")));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write((dir.filePath(QStringLiteral("MARMORARIA.FDB")) + QStringLiteral("\n\n")).toUtf8());
    }

    QProcess first;
    first.setProcessEnvironment(seat(runtime.path()));
    first.setWorkingDirectory(dir.path());
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // the first copy is up once its database exists and its window waits
    QString firstSaid;
    for (int i = 0; i < 600 && !firstSaid.contains(QStringLiteral("Banco de dados novo criado")); ++i) {
        first.waitForReadyRead(100);
        firstSaid += QString::fromUtf8(first.readAllStandardError());
    }
    ASSERT_FALSE(first.waitForFinished(1500)) << firstSaid.toStdString();

    QProcess second;
    second.setProcessEnvironment(seat(runtime.path()));
    second.setWorkingDirectory(dir.path());
    second.start(exe, {});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second copy did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("Este programa já está em execução!"))) << said.toStdString();

    // the first copy was asked to come forward and is still running
    for (int i = 0; i < 100 && !firstSaid.contains(QStringLiteral("trazida à frente")); ++i) {
        first.waitForReadyRead(100);
        firstSaid += QString::fromUtf8(first.readAllStandardError());
    }
    EXPECT_TRUE(firstSaid.contains(QStringLiteral("trazida à frente"))) << firstSaid.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(5000))
        first.kill();
    first.waitForFinished(5000);
}
