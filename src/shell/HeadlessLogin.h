// The login of a seat with no screen (the "offscreen" platform of servers,
// scripted checks and the tests that run the program): each line on the
// standard input is typed into the login panel's password box and "Entrar"
// is pressed, once the panel waits for a password (the window's show handler
// done, no dialog open). The password is checked as a typed one is, and is
// never written anywhere; the outcome goes to the error output, as the
// headless prompts do.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

namespace shell {

class TF_Abertura;

class HeadlessLogin : public QObject {
    Q_OBJECT
public:
    explicit HeadlessLogin(TF_Abertura& mainWindow, QObject* parent = nullptr);

private:
    void readInput();
    void typeWhenReady();
    bool panelWaits() const;

    TF_Abertura& window_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
    QStringList typed_;
    QTimer retry_;
};

}  // namespace shell
