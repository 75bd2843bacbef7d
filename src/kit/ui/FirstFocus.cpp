#include "kit/ui/FirstFocus.h"

#include "kit/ui/MaskedBoxes.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace kit::ui {

namespace {

const char* const kOpensOn = "kit_opensOn";
const char* const kWatched = "kit_firstFocusWatched";

bool isPressButton(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

bool takesFocus(const QWidget* w, const QWidget& form)
{
    return form.isAncestorOf(w) && w->isVisibleTo(&form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

void placeNow(QDialog& form);

// A form's show handler may enable its boxes (a record loaded, the rights
// read) or disable the one the focus stood on: the rule is applied again as
// the window first becomes active, after that handler and before Qt gives
// the focus to the window's focus widget.
class FirstActivation : public QObject {
public:
    explicit FirstActivation(QDialog* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form_ && event->type() == QEvent::WindowActivate) {
            form_->removeEventFilter(this);
            placeNow(*form_);
            selectMaskedText(form_->focusWidget());
            deleteLater();
        }
        return false;
    }

private:
    QDialog* form_;
};

void placeNow(QDialog& form)
{
    QWidget* placed = form.focusWidget();
    if (placed && placed != &form && placed->isEnabled() && placed->isVisibleTo(&form) &&
        (!isPressButton(placed) || placed->property(kOpensOn).toBool()))
        return;
    // the tab order: the chain Qt walks on Tab, from the form around to it;
    // a window with no box to type in opens on its first control that is no
    // push button (a list, a box only read)
    QWidget* control = firstBox(form);
    for (QWidget* w = form.nextInFocusChain(); !control && w && w != &form; w = w->nextInFocusChain())
        if (takesFocus(w, form) && !isPressButton(w))
            control = w;
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

}  // namespace

bool isTypingBox(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return !memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(w))
        return !memo->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return !spin->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

QWidget* firstBox(QWidget& window)
{
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (takesFocus(w, window) && isTypingBox(w))
            return w;
    return nullptr;
}

void placeFirstFocus(QDialog& form)
{
    if (form.isVisible()) {
        placeNow(form);
        return;
    }
    if (!form.property(kWatched).toBool()) {
        form.setProperty(kWatched, true);
        form.installEventFilter(new FirstActivation(&form));
    }
}

bool isOpeningButton(const QWidget* button)
{
    return button && button->property(kOpensOn).toBool();
}

void opensOn(QWidget* button)
{
    button->setProperty(kOpensOn, true);
    button->setFocus(Qt::OtherFocusReason);
}

}  // namespace kit::ui
