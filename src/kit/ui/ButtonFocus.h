// A button that disables itself in its own click ("Alterar" starting an
// edit) hands Qt's focus on to the next control in the tab order, usually
// the next button: the user then types the new address and the first space
// presses "Sair". Around every click it runs (onClicked(), Actions.h), the
// kit watches for that: when the focused button was disabled by its click
// and the handler put the focus nowhere, the focus goes to the window's
// first enabled box, never to another button. A handler that put the focus
// on a box of its own choosing keeps it.
#pragma once

#include <QMetaObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace kit::ui {

class FocusAfterClick {
public:
    explicit FocusAfterClick(QAbstractButton* button);
    ~FocusAfterClick();
    FocusAfterClick(const FocusAfterClick&) = delete;
    FocusAfterClick& operator=(const FocusAfterClick&) = delete;

private:
    QPointer<QAbstractButton> button_;
    QPointer<QWidget> window_;
    // where Qt put the focus as the button went grey
    QPointer<QWidget> handedTo_;
    bool handedOn_ = false;
    QMetaObject::Connection watch_;
};

}  // namespace kit::ui
