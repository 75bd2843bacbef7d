#include "kit/ui/DateEdit.h"

#include "kit/text/Format.h"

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

}  // namespace kit::ui
