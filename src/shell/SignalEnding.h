// The program's end when the system asks for it: SIGTERM (a desktop logout or
// shutdown), SIGINT (Ctrl+C in a terminal), SIGHUP (the terminal closed).
//
// The Firebird client catches SIGTERM and SIGINT at its first attachment and
// then lets the program run on, so a seat would keep a logout waiting until
// it is killed, with its session still marked open. And a signal that the
// process takes in a handler, whichever, leaves the embedded engine unable
// to close its database afterwards (the closing spins for ever). So these
// signals are never taken in a handler: they are held in every thread from
// the first line of main(), and the Qt loop reads them from a signal file
// descriptor and runs the ending on the main thread, between two events.
// Programs the seat starts get them released again (releaseInChild()).
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kit::ui {
class Prompts;
}

namespace shell {

class TF_Abertura;

class SignalEnding : public QObject {
    Q_OBJECT
public:
    using Ending = std::function<void(int signal)>;

    // Holds the signals: call first thing in main(), before any thread
    // starts, so that every thread (Qt's, the engine's) inherits them held.
    // One that comes before the SignalEnding exists waits for it.
    static void holdSignals();

    // On the main thread, once the main window exists. One at a time (a
    // second one watches nothing). `ending` runs once, for the first signal.
    explicit SignalEnding(Ending ending, QObject* parent = nullptr);
    ~SignalEnding() override;

    // From here on a signal ends the process at once, as it would any
    // program: for the ending itself, so a second signal does not wait.
    static void releaseSignals();

    // Releases them in a child process before it runs its program. Done by
    // itself for fork() (QProcess::startDetached, QDesktopServices); a
    // QProcess::start() child needs it as its child-process modifier.
    static void releaseInChild();

private:
    void readSignal();

    Ending ending_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

// The ending of the program: as "Sair" without its question (the session
// closed with its record and history line, the data module's connection
// closed), then every attachment ended, so what other forms still had open
// is rolled back rather than kept, and the process ends with status 0.
// Prompts meanwhile go to `unattended`: nobody is there to answer them.
[[noreturn]] void endWithoutAsking(TF_Abertura& mainWindow, kit::ui::Prompts& unattended, int signal);

// The ending before the main window exists (a start-up question or message
// on screen): no session is open yet, so the attachments are ended, rolled
// back, and the process ends with status 0.
[[noreturn]] void endBeforeSession(kit::ui::Prompts& unattended, int signal);

}  // namespace shell
