// Key presses as the user makes them, sent to the focused widget and, when
// it leaves them, on up to its form (as the application delivers them).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <memory>

// The application's own road for a key that may be a shortcut (a button's
// "&Letter"): true when a shortcut took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace uitest {

inline void press(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

inline void type(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode();
        press(w, key, QString(c));
    }
}

inline void pressEnter(QWidget* w)
{
    press(w, Qt::Key_Return, QStringLiteral("\r"));
}

// Shows a form and makes it the active window, so focus works as on screen.
inline void showActive(QWidget* form)
{
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form);
}

// A message on the screen while a command runs: a window of its own, active
// while it stands. Gone, the window under it becomes active again only when
// the window system gets to it, after the command has returned (as on X11).
class StandingMessage {
public:
    void show()
    {
        window_ = std::make_unique<QWidget>();
        showActive(window_.get());
    }
    void goBackTo(QWidget* form)
    {
        window_.reset();
        form->activateWindow();
        QApplication::setActiveWindow(form);
        QApplication::processEvents();
    }

private:
    std::unique_ptr<QWidget> window_;
};

// A button's key ("&Confirma": Alt+C; a "Cancelar" given Esc) pressed where
// the focus stands, as the keyboard sends it through the application's
// shortcuts; true when a shortcut took it.
inline bool pressButtonKey(QWidget* focus, QKeyCombination key)
{
    const int k = int(key.key());
    const QString text = k >= Qt::Key_A && k <= Qt::Key_Z ? QString(QChar(k).toLower()) : QString();
    return qt_sendShortcutOverrideEvent(focus, 0, k, key.keyboardModifiers(), text, false, 1);
}
inline bool pressButtonKey(QWidget* focus, Qt::Key letter)
{
    return pressButtonKey(focus, QKeyCombination(Qt::AltModifier, letter));
}

// Qt animates a button pressed by its key: the click lands a moment later.
inline void waitForAnimatedClick()
{
    for (int k = 0; k < 30; ++k) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

}  // namespace uitest
