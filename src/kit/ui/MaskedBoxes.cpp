#include "kit/ui/MaskedBoxes.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace kit::ui {

namespace {

const char* const kTypedOver = "kit_typedOver";

QLineEdit* maskedBox(QObject* o)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    return edit && !edit->inputMask().isEmpty() && !edit->isReadOnly() ? edit : nullptr;
}

// Selects the whole text of a single-line box one types into: an edit, a
// list one types into, a spin box; nothing else (a memo keeps its cursor).
bool selectWholeText(QObject* o)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        if (edit->isReadOnly())
            return false;
        edit->selectAll();
        return true;
    }
    if (auto* list = qobject_cast<QComboBox*>(o)) {
        if (!list->isEditable() || !list->lineEdit())
            return false;
        list->lineEdit()->selectAll();
        return true;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(o)) {
        if (spin->isReadOnly())
            return false;
        spin->selectAll();
        return true;
    }
    return false;
}

// The boxes whose focus the rule watches: an edit inside a list or a spin box
// takes it through its box.
bool watchedBox(QObject* o)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o))
        return !qobject_cast<QComboBox*>(edit->parentWidget()) &&
               !qobject_cast<QAbstractSpinBox*>(edit->parentWidget());
    return qobject_cast<QComboBox*>(o) || qobject_cast<QAbstractSpinBox*>(o);
}

bool takenFromKeyOrCommand(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

// Nothing typed: the text of the mask holds only its separators.
bool holdsNothingTyped(const QLineEdit& edit)
{
    const QString text = edit.QLineEdit::text();
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A box takes its focus back "as the window becomes active" both when it
// held the focus before a message or another window stood over the form and
// when the form moved the focus to it meanwhile ("Incluir" or a refusal
// calling setFocus while the message is on the screen: the window system
// gives the form back only later). The first is given back its cursor; the
// second was moved there by the form and is typed over.
class TypeOver : public QObject {
public:
    explicit TypeOver(QWidget& form) : QObject(&form), form_(&form) { form.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form_ && event->type() == QEvent::WindowDeactivate) {
            focusedThen_ = form_->focusWidget();
            deactivated_ = true;
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            QLineEdit* edit = maskedBox(watched);
            if (!edit || !holdsNothingTyped(*edit))
                return false;
            static_cast<QObject*>(edit)->event(event);
            startEmptyMaskAtFirstPosition(edit);
            return true;
        }
        if (event->type() != QEvent::FocusIn || !watchedBox(watched))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!takenFromKeyOrCommand(reason) && !(reason == Qt::ActiveWindowFocusReason && movedMeanwhile(watched)))
            return false;
        // The box takes its focus first (on Tab a masked one puts the cursor
        // on the mask's first blank: after the last digit of a full date),
        // then the whole text is selected over that.
        watched->event(event);
        selectWholeText(watched);
        return true;
    }

private:
    // The form moved the focus to `box` while another window was active.
    bool movedMeanwhile(QObject* box) const
    {
        if (!deactivated_)
            return false;
        const QWidget* then = focusedThen_;
        return then != box && !static_cast<QWidget*>(box)->isAncestorOf(then);
    }

    QWidget* form_;
    QPointer<QWidget> focusedThen_;
    bool deactivated_ = false;
};

}  // namespace

void typeOverMaskedBoxes(QWidget& form)
{
    if (form.property(kTypedOver).toBool())
        return;
    form.setProperty(kTypedOver, true);
    auto* filter = new TypeOver(form);
    for (QWidget* box : form.findChildren<QWidget*>())
        if (watchedBox(box))
            box->installEventFilter(filter);
}

void selectMaskedText(QWidget* box)
{
    if (box)
        selectWholeText(box);
}

void startEmptyMaskAtFirstPosition(QLineEdit* box)
{
    if (maskedBox(box) && holdsNothingTyped(*box))
        box->setCursorPosition(0);
}

}  // namespace kit::ui
