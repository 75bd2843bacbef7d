// The main window's sign of unread messages: every second (Timer3, from the
// login on) it asks the database whether the session user has unread
// messages; while there are some the "Mensagens" button shows and the message
// icon blinks (Timer4, every half second); when none is left both hide.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace kit::db {
class Database;
}

namespace shell {

class MessageIndicator : public QObject {
    Q_OBJECT
public:
    // `icon` is the blinking panel (Panel5), `button` the "Mensagens" button
    // (SpeedButton7); both start hidden.
    MessageIndicator(kit::db::Database& db, QWidget* icon, QWidget* button, QObject* parent = nullptr);

    // Starts polling for `userCode` (at login).
    void start(const QString& userCode);
    // Polling pauses while the "Mensagens" button's dialog is open.
    void pause() { Timer3.stop(); }
    void resume() { Timer3.start(); }

    // One tick of Timer3.
    void poll();

    QTimer Timer3;  // the check, every 1000 ms
    QTimer Timer4;  // the blink, every 500 ms

private:
    void blink();

    kit::db::Database& db_;
    QPointer<QWidget> icon_;
    QPointer<QWidget> button_;
    QString userCode_;
};

}  // namespace shell
