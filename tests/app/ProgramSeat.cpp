/*
 * Builds a private folder holding the program and its CONFIG.INI, launches that copy from there
 * and polls its error output; a failed setup shows only in ready(), so check it before start().
 */
#include "ProgramSeat.h"

#include "support/BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace testsupport {

ProgramSeat::ProgramSeat(const QString& database)
{
    databasePath_ = QDir::isAbsolutePath(database) ? database : dir_.filePath(database);
    QFile cfg(dir_.filePath(QStringLiteral("CONFIG.INI")));
    // The chain stops at the first failure, so a failed copy leaves no CONFIG.INI behind.
    ready_ = dir_.isValid() && runtime_.isValid() &&
             QFile::copy(QString::fromUtf8(programPath()), dir_.filePath(QStringLiteral("marmoraria"))) &&
             cfg.open(QIODevice::WriteOnly) && cfg.write((databasePath_ + QStringLiteral("\n\n")).toUtf8()) > 0;
}

bool ProgramSeat::start(QProcess& p, const QString& platform) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir_.path());
    p.start(dir_.filePath(QStringLiteral("marmoraria")), {});
    return p.waitForStarted(10000);
}

QString ProgramSeat::readUntil(QProcess& p, const QString& text, int ms)
{
    QString said;
    // Each pass waits at most 100 ms, so the default 60000 allows 600 passes; searching everything
    // read so far finds a text split between two reads.
    for (int waited = 0; waited < ms && !said.contains(text); waited += 100) {
        p.waitForReadyRead(100);
        said += QString::fromUtf8(p.readAllStandardError());
    }
    return said;
}

}  // namespace testsupport
