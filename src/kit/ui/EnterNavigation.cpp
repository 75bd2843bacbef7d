#include "kit/ui/EnterNavigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace kit::ui {

namespace {

const char* const kKeepEnter = "kit_keepEnter";
const char* const kButtonEnter = "kit_focusedButtonEnter";
const char* const kOffEnterPath = "kit_offEnterPath";

// Enter on a focused push or tool button clicks it, unless the button
// throws away what was typed.
bool clickFocusedButton(QWidget* focus)
{
    if (!qobject_cast<QPushButton*>(focus) && !qobject_cast<QToolButton*>(focus))
        return false;
    if (isOffEnterPath(focus))
        return false;
    static_cast<QAbstractButton*>(focus)->click();
    return true;
}

// Moves the focus on as the Tab key would, following the form's tab order.
void moveOn(QWidget* window)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(window, &tab);
}

// A button no longer auto-default ignores Enter; the dialog clicks it
// when it has the focus. An Enter a grid left to the dialog (one where it
// chooses nothing) moves on, as from a box, and never reaches a default
// button.
class FocusedButtonEnter : public QObject {
public:
    explicit FocusedButtonEnter(QDialog* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != form_ || event->type() != QEvent::KeyPress || !isEnterKey(static_cast<QKeyEvent*>(event)))
            return false;
        QWidget* focus = form_->focusWidget();
        if (qobject_cast<QAbstractItemView*>(focus)) {
            moveOn(form_);
            return true;
        }
        return clickFocusedButton(focus);
    }

private:
    QDialog* form_;
};

class EnterNavigator : public QObject {
public:
    EnterNavigator(QWidget* form, bool enter, bool arrows) : QObject(form), form_(form), enter_(enter), arrows_(arrows)
    {}

    // A form that a base class already made navigate keeps one navigator:
    // a second would move the focus twice on one key.
    void add(bool enter, bool arrows)
    {
        enter_ = enter_ || enter;
        arrows_ = arrows_ || arrows;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An editable combo box takes Enter for itself (Qt's list insertion)
        // and never hands it on: the navigator watches those too.
        if ((watched != form_ && !qobject_cast<QComboBox*>(watched)) || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow =
            arrows_ && key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up);
        const bool enter = enter_ && isEnterKey(key);
        if (!enter && !arrow)
            return false;
        QWidget* focus = form_->window()->focusWidget();
        if (!focus || (enter && focus->property(kKeepEnter).toBool()))
            return false;
        // Memos keep both keys; a grid keeps its arrows, and an Enter that
        // reached the form from it (one the grid did not take for itself)
        // moves on as from any box.
        if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
            (arrow && qobject_cast<QAbstractItemView*>(focus)))
            return false;
        if (arrow) {
            QKeyEvent move(QEvent::KeyPress, key->key() == Qt::Key_Down ? Qt::Key_Tab : Qt::Key_Backtab,
                           key->key() == Qt::Key_Down ? Qt::NoModifier : Qt::ShiftModifier);
            QApplication::sendEvent(form_->window(), &move);
            return true;
        }
        if (clickFocusedButton(focus))
            return true;
        moveOn(form_->window());
        return true;
    }

private:
    QWidget* form_;
    bool enter_;
    bool arrows_;
};

}  // namespace

bool isEnterKey(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

namespace {

const char* const kNavigator = "kit_enterNavigator";

void installNavigator(QWidget* form, bool enter, bool arrows)
{
    if (auto* installed = qvariant_cast<QObject*>(form->property(kNavigator))) {
        static_cast<EnterNavigator*>(installed)->add(enter, arrows);
        return;
    }
    auto* navigator = new EnterNavigator(form, enter, arrows);
    form->setProperty(kNavigator, QVariant::fromValue<QObject*>(navigator));
    form->installEventFilter(navigator);
    for (QComboBox* box : form->findChildren<QComboBox*>())
        if (box->isEditable())
            box->installEventFilter(navigator);
}

}  // namespace

void installEnterNavigation(QWidget* form)
{
    installNavigator(form, true, false);
}

void installArrowNavigation(QWidget* form)
{
    installNavigator(form, true, true);
}

void installArrowKeys(QWidget* form)
{
    installNavigator(form, false, true);
}

void prepareEnterKey(QDialog& form)
{
    if (qobject_cast<QFileDialog*>(&form))
        return;
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (!b->isDefault())
            b->setAutoDefault(false);
    if (!form.property(kButtonEnter).toBool()) {
        form.setProperty(kButtonEnter, true);
        form.installEventFilter(new FocusedButtonEnter(&form));
    }
}

void keepOffEnterPath(QAbstractButton* b)
{
    b->setProperty(kOffEnterPath, true);
    b->setFocusPolicy(Qt::NoFocus);
}

bool isOffEnterPath(const QWidget* w)
{
    return w && w->property(kOffEnterPath).toBool();
}

void keepEnterInWidget(QWidget* w)
{
    w->setProperty(kKeepEnter, true);
}

}  // namespace kit::ui
