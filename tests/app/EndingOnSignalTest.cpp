// A desktop logout or shutdown sends the running program SIGTERM, Ctrl+C in
// its terminal SIGINT. The program ends as "Sair" ends it, without the
// question, within seconds: the session's record closed and its history
// line written. (The Firebird client catches both signals at its first
// attachment and used to leave the program running, the session open.)
#include "ProgramSeat.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "shell/Passwords.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <csignal>

namespace {

class EndingOnSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingOnSignal, TheProgramEndsAsSairDoesWithinSecondsWithItsSessionClosed)
{
    testsupport::ProgramSeat seat;
    ASSERT_TRUE(seat.ready());
    const QString dbPath = seat.databasePath();
    ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), dbPath));
    QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
    {
        kit::db::Database db;
        db.open(dbPath, QString());
        kit::db::Transaction tr(db);
        kit::db::execute(tr,
                         QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) "
                                        "values ('00001', 'ANA', :h, :l, 'N')"),
                         {{QStringLiteral("h"), shell::hashPassword(QStringLiteral("ABC123"))},
                          {QStringLiteral("l"), QString(198, QLatin1Char('N'))}});
        tr.commit();
    }

    QProcess p;
    ASSERT_TRUE(seat.start(p));
    // the password, typed into the login panel (a seat without a screen)
    p.write("abc123\n");
    QString said = seat.readUntil(p, QStringLiteral("[sessão]"));
    ASSERT_TRUE(said.contains(QStringLiteral("[sessão] entrou: ANA"))) << said.toStdString();

    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(p.processId()), GetParam());
    const bool ended = p.waitForFinished(20000);
    said += QString::fromUtf8(p.readAllStandardError());
    if (!ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "still running after the signal: " << said.toStdString();
    EXPECT_LT(ending.elapsed(), 10000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << said.toStdString();

    kit::db::Database db;
    db.open(dbPath, QString());
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select STATUS from CONTUSU where CODUSU = 1")).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select count(*) from HISTORICO where USUCODIGO = '00001' and "
                                                 "HISTEXTO = 'Encerrou o Sistema Normalmente'"))
                  .toInt(),
              1);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingOnSignal, ::testing::Values(SIGTERM, SIGINT));

// Before the main window: the first start asks for the server (a database on
// a server that cannot be reached), and the question waits on a screen
// nobody answers. A logout still ends the program within seconds.
class EndingBeforeTheMainWindow : public ::testing::TestWithParam<int> {};

TEST_P(EndingBeforeTheMainWindow, AQuestionOnScreenDoesNotKeepTheProgramAlive)
{
    testsupport::ProgramSeat seat(QStringLiteral("127.0.0.1/1:/nao/existe/MARMORARIA.FDB"));
    ASSERT_TRUE(seat.ready());
    QProcess p;
    ASSERT_TRUE(seat.start(p, QStringLiteral("minimal")));
    // the question is on the screen by now
    p.waitForFinished(3000);
    ASSERT_EQ(p.state(), QProcess::Running) << QString::fromUtf8(p.readAllStandardError()).toStdString();
    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(p.processId()), GetParam());
    const bool ended = p.waitForFinished(20000);
    const QString said = QString::fromUtf8(p.readAllStandardError());
    if (!ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "still running after the signal: " << said.toStdString();
    EXPECT_LT(ending.elapsed(), 10000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingBeforeTheMainWindow, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

}  // namespace
