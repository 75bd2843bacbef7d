// Dates as the shop types and reads them: dd/mm/yyyy, the zero date as blank.
#include "kit/text/Format.h"

#include <QStringList>
#include <stdexcept>

namespace kit::text {

namespace {

// A part of a typed date: 1 to maxDigits digits, blanks around it allowed
// (the masked edit leaves a blank where a digit was not typed).
std::optional<int> datePart(const QString& part, int maxDigits)
{
    const QString p = part.trimmed();
    if (p.isEmpty() || p.size() > maxDigits)
        return std::nullopt;
    for (QChar c : p)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return p.toInt();
}

}  // namespace

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

QString formatDate(const QDate& d)
{
    if (!d.isValid() || d == zeroDate())
        return {};
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString formatDateTime(const QDateTime& dt)
{
    if (!dt.isValid() || dt.date() == zeroDate())
        return {};
    return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString formatTime(const QTime& t)
{
    if (!t.isValid())
        return {};
    return t.toString(QStringLiteral("hh:mm:ss"));
}

std::optional<QDate> parseDate(const QString& text)
{
    if (text.trimmed().isEmpty() || text == kEmptyDateMask)
        return QDate();
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    const auto day = datePart(parts[0], 2);
    const auto month = datePart(parts[1], 2);
    auto year = datePart(parts[2], 4);
    if (!day || !month || !year)
        return std::nullopt;
    if (parts[2].trimmed().size() <= 2)
        *year += *year < 50 ? 2000 : 1900;
    const QDate d(*year, *month, *day);
    if (!d.isValid() || *year < 1)
        return std::nullopt;
    return d;
}

QDate strToDate(const QString& text)
{
    if (const auto d = parseDate(text))
        return *d;
    throw std::invalid_argument(notADate(text).toStdString());
}

QString notADate(const QString& text)
{
    return QStringLiteral("'%1' não é uma data válida").arg(text);
}

}  // namespace kit::text
