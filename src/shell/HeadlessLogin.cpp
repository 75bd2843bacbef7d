/*
 * Feeds the login panel from standard input. readInput cuts the input into lines and queues them
 * in typed_; typeWhenReady enters them one at a time and reports each result on stderr. While the
 * panel isn't ready, the retry_ timer calls typeWhenReady again every 100 ms.
 */
#include "shell/HeadlessLogin.h"

#include "shell/U_Abertura.h"
#include "ui_U_Abertura.h"

#include <unistd.h>
#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>
#include <cstdio>

namespace shell {

HeadlessLogin::HeadlessLogin(TF_Abertura& mainWindow, QObject* parent) : QObject(parent), window_(mainWindow)
{
    notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &HeadlessLogin::readInput);
    retry_.setInterval(100);
    connect(&retry_, &QTimer::timeout, this, &HeadlessLogin::typeWhenReady);
}

void HeadlessLogin::readInput()
{
    char buf[256];
    const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    // Input at its end stays readable, so the notifier would otherwise fire without pause. Lines
    // already queued are still typed.
    if (n <= 0) {
        // the end of the input (or nothing to read): nothing more will come
        notifier_->setEnabled(false);
        return;
    }
    pending_.append(buf, n);
    // A read may stop mid-line: "ab\ncd" queues "ab" and keeps "cd" until its line end arrives.
    for (qsizetype eol = pending_.indexOf('\n'); eol >= 0; eol = pending_.indexOf('\n')) {
        QByteArray line = pending_.left(eol);
        pending_.remove(0, eol + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        typed_ << QString::fromUtf8(line);
        line.fill('\0');
    }
    typeWhenReady();
}

bool HeadlessLogin::panelWaits() const
{
    // An open modal dialog also means waiting, as it blocks the panel.
    return window_.session().state() == SessionState::Started && window_.session().Qy_Abertura.isActive() &&
           window_.ui->Panel4->isVisible() && !QApplication::activeModalWidget();
}

void HeadlessLogin::typeWhenReady()
{
    if (typed_.isEmpty()) {
        retry_.stop();
        return;
    }
    if (window_.session().state() != SessionState::Started) {
        typed_.clear();  // the panel is gone: nobody to type for
        retry_.stop();
        return;
    }
    if (!panelWaits()) {
        retry_.start();
        return;
    }
    // Taken off the queue before the click, so no line is entered twice.
    window_.ui->Edit2->setText(typed_.takeFirst());
    // click() runs its handlers before returning, so the session already shows the result.
    window_.ui->sBitBtn1->click();
    if (window_.session().isLoggedIn())
        std::fprintf(stderr, "[sessão] entrou: %s\n", window_.session().userName().toUtf8().constData());
    else
        std::fprintf(stderr, "[sessão] não entrou\n");
    std::fflush(stderr);
    typeWhenReady();
}

}  // namespace shell
