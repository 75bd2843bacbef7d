// One copy per seat: a second start of the real program shows the message,
// asks the first copy to come forward and ends; the first copy keeps running.
#include "ProgramSeat.h"

#include <gtest/gtest.h>
#include <QProcess>

TEST(SingleInstance, ASecondStartRaisesTheFirstCopyAndEnds)
{
    testsupport::ProgramSeat seat;
    ASSERT_TRUE(seat.ready());

    QProcess first;
    ASSERT_TRUE(seat.start(first));
    // the first copy is up once its database exists and its window waits
    QString firstSaid = seat.readUntil(first, QStringLiteral("Banco de dados novo criado"));
    ASSERT_FALSE(first.waitForFinished(1500)) << firstSaid.toStdString();

    QProcess second;
    ASSERT_TRUE(seat.start(second));
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second copy did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("Este programa já está em execução!"))) << said.toStdString();

    // the first copy was asked to come forward and is still running
    firstSaid += seat.readUntil(first, QStringLiteral("trazida à frente"), 10000);
    EXPECT_TRUE(firstSaid.contains(QStringLiteral("trazida à frente"))) << firstSaid.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(5000))
        first.kill();
    first.waitForFinished(5000);
}
