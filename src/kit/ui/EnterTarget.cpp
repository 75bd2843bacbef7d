#include "kit/ui/EnterTarget.h"

#include "kit/ui/EnterNavigation.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kit::ui {

namespace {

// Watches the box itself, so it sees Enter before the box or the form's
// navigator does.
class EnterTarget : public QObject {
public:
    EnterTarget(QWidget* from, QWidget* to) : QObject(from), to_(to) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnterKey(static_cast<QKeyEvent*>(event)))
            return false;
        if (!to_ || !to_->isEnabled() || !to_->isVisible())
            return false;
        to_->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QPointer<QWidget> to_;
};

// Watches the button itself: Enter never reaches its own click (a push
// button takes Enter while it is auto-default) nor the form's navigator,
// which would press it.
class EnterMovesOn : public QObject {
public:
    explicit EnterMovesOn(QWidget* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnterKey(static_cast<QKeyEvent*>(event)))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(button_->window(), &tab);
        return true;
    }

private:
    QWidget* button_;
};

}  // namespace

void enterGoesTo(QWidget* from, QWidget* to)
{
    from->installEventFilter(new EnterTarget(from, to));
}

void enterMovesOn(QWidget* button)
{
    button->installEventFilter(new EnterMovesOn(button));
}

}  // namespace kit::ui
