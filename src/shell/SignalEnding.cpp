#include "shell/SignalEnding.h"

#include "kit/db/Shutdown.h"
#include "kit/ui/Prompts.h"
#include "shell/U_Abertura.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace shell {

namespace {

bool watching = false;

sigset_t endingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, sig);
    return set;
}

}  // namespace

// In a child process, between fork and exec: a program the seat starts (a
// browser, a spreadsheet) ends at a logout as any program does.
void SignalEnding::releaseInChild()
{
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void SignalEnding::holdSignals()
{
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    static const bool once = [] { return pthread_atfork(nullptr, nullptr, &SignalEnding::releaseInChild) == 0; }();
    (void)once;
}

void SignalEnding::releaseSignals()
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        sigaction(sig, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;  // started ignoring it (nohup): stays so
        signal(sig, SIG_DFL);
    }
    releaseInChild();
}

SignalEnding::SignalEnding(Ending ending, QObject* parent) : QObject(parent), ending_(std::move(ending))
{
    const sigset_t set = endingSignals();
    if (watching || (fd_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK)) < 0) {
        // the program runs on without its own ending
        qWarning("Sinais de encerramento não observados: %s", watching ? "já observados" : strerror(errno));
        return;
    }
    watching = true;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalEnding::readSignal);
}

SignalEnding::~SignalEnding()
{
    if (fd_ < 0)
        return;
    delete notifier_;
    close(fd_);
    watching = false;
}

void SignalEnding::readSignal()
{
    signalfd_siginfo info{};
    if (read(fd_, &info, sizeof info) != ssize_t(sizeof info))
        return;
    notifier_->setEnabled(false);
    if (ending_)
        ending_(int(info.ssi_signo));
}

namespace {

[[noreturn]] void endProcess()
{
    // Forms still open are not closed one by one (a form released commits
    // what it still holds): their connections end here, rolled back.
    kit::db::closeAllAttachments();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}

}  // namespace

void endWithoutAsking(TF_Abertura& mainWindow, kit::ui::Prompts& unattended, int signal)
{
    SignalEnding::releaseSignals();
    qInfo("Sinal %d (%s) recebido: o programa se encerra como em \"Sair\".", signal, strsignal(signal));
    kit::ui::installPrompts(&unattended);
    // the window's closing: the session's record and history line, the
    // data module's connection
    try {
        mainWindow.closeNow();
    } catch (const std::exception& e) {
        qWarning("Encerramento da sessão: %s", e.what());
    }
    endProcess();
}

void endBeforeSession(kit::ui::Prompts& unattended, int signal)
{
    SignalEnding::releaseSignals();
    qInfo("Sinal %d (%s) recebido antes da janela principal: o programa se encerra.", signal, strsignal(signal));
    kit::ui::installPrompts(&unattended);
    endProcess();
}

}  // namespace shell
