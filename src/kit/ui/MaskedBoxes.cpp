#include "kit/ui/MaskedBoxes.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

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

class TypeOver : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            QLineEdit* edit = maskedBox(watched);
            if (!edit || !holdsNothingTyped(*edit))
                return false;
            static_cast<QObject*>(edit)->event(event);
            startEmptyMaskAtFirstPosition(edit);
            return true;
        }
        if (event->type() != QEvent::FocusIn || !takenFromKeyOrCommand(static_cast<QFocusEvent*>(event)->reason()) ||
            !watchedBox(watched))
            return false;
        // The box takes its focus first (on Tab a masked one puts the cursor
        // on the mask's first blank: after the last digit of a full date),
        // then the whole text is selected over that.
        watched->event(event);
        selectWholeText(watched);
        return true;
    }
};

}  // namespace

void typeOverMaskedBoxes(QWidget& form)
{
    if (form.property(kTypedOver).toBool())
        return;
    form.setProperty(kTypedOver, true);
    auto* filter = new TypeOver(&form);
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
