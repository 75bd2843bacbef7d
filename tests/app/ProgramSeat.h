// A seat of the real program for the tests that run it as a child process:
// the built program copied into a folder of its own with a CONFIG.INI naming
// the database, started without a screen, each seat with its own single-copy
// lock.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class ProgramSeat {
public:
    // Copies the program into a new folder and writes CONFIG.INI with the
    // database at `database` (a path relative to the folder, or absolute).
    explicit ProgramSeat(const QString& database = QStringLiteral("MARMORARIA.FDB"));

    bool ready() const { return ready_; }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString databasePath() const { return databasePath_; }

    // Starts a copy of the program in the folder; false when it did not start.
    // `platform` "offscreen" answers its questions in the error output; with
    // "minimal" they wait on a screen nobody sees.
    bool start(QProcess& p, const QString& platform = QStringLiteral("offscreen")) const;
    // Reads what the copy writes to its error output until `text` appears
    // (or `ms` pass); returns all it read.
    static QString readUntil(QProcess& p, const QString& text, int ms = 60000);

private:
    QTemporaryDir dir_;
    QTemporaryDir runtime_;  // the single-copy lock, apart from other tests
    QString databasePath_;
    bool ready_ = false;
};

}  // namespace testsupport
