// Numbers typed the Brazilian way: comma for decimals, point for thousands.
#include "kit/text/Decimal.h"
#include "kit/text/Format.h"

#include <stdexcept>

namespace kit::text {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// [sign] digits [',' digits] [E [sign] digits], blanks around it allowed.
// Points among the integer digits are skipped when `thousandDots` is set.
std::optional<double> readFloat(const QString& text, bool thousandDots)
{
    const auto d = detail::readDecimal(text, thousandDots);
    if (!d)
        return std::nullopt;
    return d->toDoubleChecked();
}

}  // namespace

std::optional<double> parseFloat(const QString& text)
{
    return readFloat(text, true);
}

std::optional<double> tryStrToFloat(const QString& text)
{
    return readFloat(text, false);
}

double strToFloat(const QString& text)
{
    if (const auto v = tryStrToFloat(text))
        return *v;
    throw std::invalid_argument(QStringLiteral("'%1' não é um valor numérico válido").arg(text).toStdString());
}

std::optional<int> parseInt(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype first = (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) ? 1 : 0;
    if (t.size() == first)
        return std::nullopt;
    for (qsizetype i = first; i < t.size(); ++i)
        if (!isDigit(t[i]))
            return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return std::nullopt;  // out of range
    return v;
}

int strToInt(const QString& text)
{
    if (const auto v = parseInt(text))
        return *v;
    throw std::invalid_argument(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString());
}

QString zeroPad(std::int64_t value, int width)
{
    const QString digits = QString::number(value < 0 ? -(value + 1) + std::uint64_t(1) : std::uint64_t(value));
    return (value < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(width, u'0');
}

}  // namespace kit::text
