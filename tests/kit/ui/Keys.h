// Key presses as the user makes them, sent to the focused widget and, when
// it leaves them, on up to its form (as the application delivers them).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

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

}  // namespace uitest
