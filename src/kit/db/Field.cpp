/*
 * Converts one QVariant to the type the caller asks for, whatever type it holds. Each conversion
 * settles null first or leaves it to Money, then treats the stored types that need their own rule,
 * and lets QVariant convert the rest. Text that cannot be parsed as a number or date gives the
 * same zero or invalid date as a null.
 */
#include "kit/db/Field.h"

#include "kit/text/Format.h"

namespace kit::db {

using kit::text::Money;

QString Field::asString() const
{
    if (isNull())
        return {};
    if (Money::isHeldBy(v_))
        return v_.value<Money>().toString();
    switch (v_.typeId()) {
    case QMetaType::QDate: return kit::text::formatDate(v_.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v_.toDateTime();
        // A time of exactly midnight is taken as no time, and only the date is shown.
        return dt.time() == QTime(0, 0) ? kit::text::formatDate(dt.date()) : kit::text::formatDateTime(dt);
    }
    case QMetaType::QTime: return kit::text::formatTime(v_.toTime());
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads "0,3".
    case QMetaType::Double: return QString::number(v_.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::QByteArray: return QString::fromUtf8(v_.toByteArray());
    default: return v_.toString();
    }
}

int Field::asInt() const
{
    // Narrowed without a range check; larger values need asInt64.
    return int(asInt64());
}

std::int64_t Field::asInt64() const
{
    if (isNull())
        return 0;
    if (v_.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 x = v_.toString().trimmed().toLongLong(&ok);
        // The whole text must be an integer: " 42 " gives 42, "4,5" gives 0.
        return ok ? x : 0;
    }
    if (v_.typeId() == QMetaType::Double)
        return static_cast<std::int64_t>(v_.toDouble());
    if (Money::isHeldBy(v_))
        return v_.value<Money>().raw() / Money::kScale;
    return v_.toLongLong();
}

double Field::asDouble() const
{
    if (isNull())
        return 0.0;
    if (v_.typeId() == QMetaType::QString)
        return kit::text::parseFloat(v_.toString()).value_or(0.0);
    if (Money::isHeldBy(v_))
        return v_.value<Money>().toDouble();
    return v_.toDouble();
}

Money Field::money() const
{
    return Money::fromVariant(v_);
}

QDate Field::asDate() const
{
    if (isNull())
        return {};
    if (v_.typeId() == QMetaType::QString)
        return kit::text::parseDate(v_.toString()).value_or(QDate());
    if (v_.typeId() == QMetaType::QDateTime)
        return v_.toDateTime().date();
    return v_.toDate();
}

QDateTime Field::asDateTime() const
{
    if (isNull())
        return {};
    if (v_.typeId() == QMetaType::QDate)
        return QDateTime(v_.toDate(), QTime(0, 0));
    return v_.toDateTime();
}

QTime Field::asTime() const
{
    if (isNull())
        return {};
    if (v_.typeId() == QMetaType::QDateTime)
        return v_.toDateTime().time();
    return v_.toTime();
}

QByteArray Field::asBytes() const
{
    if (isNull())
        return {};
    if (v_.typeId() == QMetaType::QString)
        return v_.toString().toUtf8();
    return v_.toByteArray();
}

bool Field::asBool() const
{
    if (isNull())
        return false;
    if (v_.typeId() == QMetaType::QString) {
        const QString s = v_.toString().trimmed().toUpper();
        // QVariant would read a text such as "N" as true, so the accepted words are listed and the
        // rest is false.
        return s == QLatin1String("S") || s == QLatin1String("V") || s == QLatin1String("1") ||
               s == QLatin1String("T") || s == QLatin1String("TRUE");
    }
    return v_.toBool();
}

}  // namespace kit::db
