/*
 * Finds what the user changed in a set of boxes since a stored row was shown in them, so that it
 * survives reading the row again. shown() takes one value per watched box, given() compares the
 * present values with those, and reapply() writes the differences back. boxes_ and shown_ are
 * paired by index. given() reads the live widgets, so it has to run before the row is read again.
 */
#include "kit/ui/ShownBoxes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kit::ui {

void ShownBoxes::watch(std::initializer_list<QWidget*> boxes)
{
    boxes_.clear();
    for (QWidget* b : boxes)
        boxes_ << QPointer<QWidget>(b);
    // Values taken from the former boxes would be compared by index with the new ones.
    forget();
}

void ShownBoxes::shown()
{
    // A destroyed box still adds an empty value, so the later indices stay aligned.
    shown_.clear();
    for (const QPointer<QWidget>& b : std::as_const(boxes_))
        shown_ << valueOf(b);
    hasRow_ = true;
}

void ShownBoxes::forget()
{
    shown_.clear();
    hasRow_ = false;
}

QMap<QWidget*, QVariant> ShownBoxes::given() const
{
    QMap<QWidget*, QVariant> out;
    if (!hasRow_)
        return out;
    for (qsizetype i = 0; i < boxes_.size(); ++i) {
        QWidget* b = boxes_[i];
        if (!b)
            continue;
        const QVariant now = valueOf(b);
        if (now != shown_.value(i))
            out.insert(b, now);
    }
    return out;
}

void ShownBoxes::reapply(const QMap<QWidget*, QVariant>& given)
{
    // The keys are plain pointers, so the boxes must still exist here.
    for (auto it = given.begin(); it != given.end(); ++it)
        setValue(it.key(), it.value());
}

QVariant ShownBoxes::valueOf(const QWidget* box)
{
    if (!box)
        return {};
    if (const auto* b = qobject_cast<const QAbstractButton*>(box))
        return b->isChecked();
    // Typed text may match no entry, so an editable combo is measured by its text; a fixed one by
    // its index, -1 when nothing is chosen.
    if (const auto* c = qobject_cast<const QComboBox*>(box))
        return c->isEditable() ? QVariant(c->currentText()) : QVariant(c->currentIndex());
    if (const auto* e = qobject_cast<const QLineEdit*>(box))
        return e->text();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(box))
        return m->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(box))
        return t->toPlainText();
    return {};
}

void ShownBoxes::setValue(QWidget* box, const QVariant& value)
{
    // Same order and value types as valueOf(); a new kind of box needs a branch in both.
    if (auto* b = qobject_cast<QAbstractButton*>(box))
        b->setChecked(value.toBool());
    else if (auto* c = qobject_cast<QComboBox*>(box))
        c->isEditable() ? c->setEditText(value.toString()) : c->setCurrentIndex(value.toInt());
    else if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(value.toString());
    else if (auto* m = qobject_cast<QPlainTextEdit*>(box))
        m->setPlainText(value.toString());
    else if (auto* t = qobject_cast<QTextEdit*>(box))
        t->setPlainText(value.toString());
}

}  // namespace kit::ui
