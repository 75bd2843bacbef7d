#include "kit/ui/MaskedBoxes.h"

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
        if (event->type() != QEvent::FocusIn || !takenFromKeyOrCommand(static_cast<QFocusEvent*>(event)->reason()))
            return false;
        QLineEdit* edit = maskedBox(watched);
        if (!edit)
            return false;
        // The edit takes its focus first (on Tab it puts the cursor on the
        // mask's first blank: after the last digit of a full date), then
        // the whole text is selected over that.
        static_cast<QObject*>(edit)->event(event);
        edit->selectAll();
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
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        edit->installEventFilter(filter);
}

void selectMaskedText(QWidget* box)
{
    if (QLineEdit* edit = maskedBox(box))
        edit->selectAll();
}

void startEmptyMaskAtFirstPosition(QLineEdit* box)
{
    if (maskedBox(box) && holdsNothingTyped(*box))
        box->setCursorPosition(0);
}

}  // namespace kit::ui
