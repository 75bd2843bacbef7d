/*
 * Takes a snapshot of a list of widgets and writes it back later. The constructor reads the boxes
 * through valueOf, restore hands the stored values to setValue, and the two lists stay in step by
 * index. Both functions test the widget's class in the same order, so a value is unpacked in the
 * shape it was packed in. A widget of another class yields an invalid QVariant and is left alone.
 */
#include "registers/pattern/BoxesAsOpened.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace registers {

BoxesAsOpened::BoxesAsOpened(const QList<QWidget*>& boxes) : boxes_(boxes)
{
    for (const QWidget* box : boxes_)
        values_ << valueOf(box);
}

void BoxesAsOpened::restore() const
{
    for (qsizetype i = 0; i < boxes_.size(); ++i)
        setValue(boxes_[i], values_[i]);
}

QVariant BoxesAsOpened::valueOf(const QWidget* box)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(box))
        return b->isChecked();
    // The text is kept beside the index because an editable combo can hold typed text that matches
    // no item.
    if (const auto* c = qobject_cast<const QComboBox*>(box))
        return QVariantList{c->currentIndex(), c->currentText()};
    if (const auto* e = qobject_cast<const QLineEdit*>(box))
        return e->text();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(box))
        return m->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(box))
        return t->toPlainText();
    if (const auto* d = qobject_cast<const QDateTimeEdit*>(box))
        return d->dateTime();
    return {};
}

void BoxesAsOpened::setValue(QWidget* box, const QVariant& value)
{
    const QSignalBlocker quiet(box);
    if (auto* b = qobject_cast<QAbstractButton*>(box)) {
        // A radio of a group may stand with none of the group ticked.
        const bool exclusive = b->autoExclusive();
        // Qt refuses to untick the ticked radio of an exclusive group, so setChecked(false) would
        // otherwise leave it on.
        b->setAutoExclusive(false);
        b->setChecked(value.toBool());
        b->setAutoExclusive(exclusive);
    } else if (auto* c = qobject_cast<QComboBox*>(box)) {
        const QVariantList v = value.toList();
        // The index goes first: setting it changes the edit text, which would overwrite a typed
        // text restored before it.
        c->setCurrentIndex(v.value(0).toInt());
        if (c->isEditable())
            c->setEditText(v.value(1).toString());
    } else if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->setText(value.toString());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(box)) {
        m->setPlainText(value.toString());
    } else if (auto* t = qobject_cast<QTextEdit*>(box)) {
        t->setPlainText(value.toString());
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(box)) {
        d->setDateTime(value.toDateTime());
    }
}

}  // namespace registers
