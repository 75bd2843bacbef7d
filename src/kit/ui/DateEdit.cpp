#include "kit/ui/DateEdit.h"

#include "kit/text/Format.h"
#include "kit/ui/MaskedBoxes.h"
#include "kit/ui/Prompts.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace kit::ui {

namespace {
const QChar kBlank = QLatin1Char('_');
}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    // Every digit optional: an empty or half-typed date is still accepted by
    // the edit; whether it is a date is decided when it is read.
    setInputMask(QStringLiteral("00/00/0000;_"));
}

void DateEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    startEmptyMaskAtFirstPosition(this);
}

QSize DateEdit::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    // the box keeps 2 px each side of its text, and the cursor after the year
    // takes one more
    const QMargins margins = textMargins();
    const int text =
        fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 2 * 2 + 1 + margins.left() + margins.right();
    const QSize whole = style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text, hint.height()), this);
    hint.setWidth(std::max(hint.width(), whole.width()));
    return hint;
}

QString DateEdit::text() const
{
    QString t = displayText();
    t.replace(kBlank, QLatin1Char(' '));
    return t;
}

void DateEdit::setText(const QString& text)
{
    QLineEdit::setText(text.trimmed().isEmpty() || text == kit::text::kEmptyDateMask ? QString() : text);
}

bool DateEdit::isEmpty() const
{
    return text() == kit::text::kEmptyDateMask;
}

QDate DateEdit::date() const
{
    if (isEmpty())
        return {};
    return kit::text::parseDate(text()).value_or(QDate());
}

void DateEdit::setDate(const QDate& d)
{
    setText(d.isValid() ? kit::text::formatDate(d) : QString());
}

bool DateEdit::isAcceptable() const
{
    return isEmpty() || date().isValid();
}

QString DateEdit::refusal() const
{
    try {
        kit::text::strToDate(text());
    } catch (const std::invalid_argument& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

void DateEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Another window, a menu or a popup taking the focus is not leaving.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    // Once the focus has settled on the next control: the message then
    // takes it back here.
    if (!isAcceptable())
        QTimer::singleShot(0, this, &DateEdit::tellIfNotADate);
}

void DateEdit::tellIfNotADate()
{
    if (telling_ || isAcceptable() || !isVisible() || !isEnabled() || isReadOnly() || hasFocus())
        return;
    telling_ = true;
    prompts().error(refusal());
    telling_ = false;
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

bool typedPeriod(DateEdit* first, DateEdit* last, QDate& from, QDate& to)
{
    for (DateEdit* e : {first, last}) {
        if (!e->date().isValid()) {
            prompts().warning(e->isEmpty() ? kInformePeriodo : kit::text::notADate(e->text().trimmed()));
            e->setFocus();
            return false;
        }
    }
    from = first->date();
    to = last->date();
    return true;
}

}  // namespace kit::ui
