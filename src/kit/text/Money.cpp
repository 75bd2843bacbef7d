// Exact amounts: every product and quotient is worked out on wide integers
// and rounded once, where the caller says.
#include "kit/text/Money.h"

#include "kit/text/Decimal.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace kit::text {

using detail::Decimal;

namespace {

// 128 bits hold an amount times any 15-digit factor.
__extension__ typedef __int128 MoneyWide;

// Adding, subtracting, multiplying and negating refuse the lowest int64 as well as overflow, so
// the range they produce is symmetric and a result can be negated again.
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();

[[noreturn]] void throwMoneyRange()
{
    throw std::overflow_error("Valor fora do limite dos valores monetários.");
}

[[noreturn]] void throwMoneyDivisionByZero()
{
    throw std::domain_error("Divisão por zero.");
}

// Outside 0 to 4 the power of ten in fromUnitsAt would no longer match the units: at 5 decimals it
// stays 1, and hundred-thousandths would pass for ten-thousandths.
void checkRoundingPoint(RoundingPoint at)
{
    if (at.decimals < 0 || at.decimals > Money::kDecimals)
        throw std::invalid_argument("Arredondamento de valor com casas decimais fora de 0 a 4.");
}

// num / den to an integer by `rule`; den != 0.
MoneyWide divideRounded(MoneyWide num, MoneyWide den, Rounding rule)
{
    // The sign moves to the numerator, because the half test below needs a positive divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    MoneyWide q = num / den;
    const MoneyWide r = num % den;
    if (r == 0 || rule == Rounding::Truncate)
        return q;
    const MoneyWide absR = r < 0 ? -r : r;
    const MoneyWide rest = den - absR;  // absR against den / 2, without overflow
    // 25 / 10 gives q = 2 and absR = rest = 5: HalfUp goes to 3, HalfEven stays at 2 because q is
    // even. 35 / 10 goes to 4 by both.
    const bool away = rule == Rounding::HalfUp ? absR >= rest : absR > rest || (absR == rest && q % 2 != 0);
    // The direction comes from num, since q may already be 0 and have lost the sign: -5 / 10 by
    // HalfUp is -1.
    if (away)
        q += num < 0 ? -1 : 1;
    return q;
}

// num x 10^shift / den, rounded to an integer by `rule`.
MoneyWide scaleRounded(MoneyWide num, int shift, MoneyWide den, Rounding rule)
{
    if (num == 0)
        return 0;
    // Callers that reach here with a positive shift have a divisor of 15 digits at most, so a
    // numerator past 128 bits means a quotient far past int64 too.
    for (; shift > 0; --shift)
        if (__builtin_mul_overflow(num, MoneyWide(10), &num))
            throwMoneyRange();
    for (; shift < 0; ++shift)
        if (__builtin_mul_overflow(den, MoneyWide(10), &den))
            return 0;  // the divisor is then past twice any numerator here
    return divideRounded(num, den, rule);
}

// A double as the user sees it: mantissa x 10^exponent, 15 digits at most.
struct MoneyFactor {
    MoneyWide mantissa = 0;
    int exponent = 0;
};

// 2.5 has the digits "25" and one place before the point, so it becomes 25 x 10^-1. The mantissa
// is zero just when the factor is, which dividedBy relies on.
MoneyFactor factorOf(double f)
{
    if (!std::isfinite(f))
        throw std::invalid_argument("Valor numérico inválido.");
    const Decimal d = Decimal::fromDouble(f);
    MoneyFactor out;
    for (char c : d.digits)
        out.mantissa = out.mantissa * 10 + (c - '0');
    if (d.negative)
        out.mantissa = -out.mantissa;
    out.exponent = d.exponent - int(d.digits.size());
    return out;
}

// A count of 10^-decimals as money.
Money fromUnitsAt(MoneyWide units, int decimals)
{
    std::int64_t p = 1;
    for (int i = decimals; i < Money::kDecimals; ++i)
        p *= 10;
    // Checked while still 128 bits wide and before multiplying, so neither the cast nor the
    // product below can overflow. For cents p is 100.
    if (units > kMaxRaw / p || units < -(kMaxRaw / p))
        throwMoneyRange();
    return Money::fromRaw(std::int64_t(units) * p);
}

// An exact decimal rounded half away from zero at money's fourth decimal.
std::optional<std::int64_t> rawOf(const Decimal& exact)
{
    // The largest amount has 15 integer digits, so a longer number is refused before any rounding.
    if (exact.exponent > 15)
        return std::nullopt;
    const Decimal r = exact.rounded(Money::kDecimals);
    if (r.isZero())
        return 0;
    // Rounding can carry into a sixteenth digit: 999999999999999,99999 becomes 10^15.
    if (r.exponent > 15)
        return std::nullopt;
    // Fifteen integer digits and four decimals make 19 at most, which an unsigned 64-bit integer
    // holds without wrapping, even when the value is past kMaxRaw.
    std::uint64_t u = 0;
    for (char c : r.integerDigits() + r.fractionDigits(Money::kDecimals))
        u = u * 10 + std::uint64_t(c - '0');
    if (u > std::uint64_t(kMaxRaw))
        return std::nullopt;
    return r.negative ? -std::int64_t(u) : std::int64_t(u);
}

}  // namespace

// Not constexpr, so a constant Money built from too many units fails to compile, while at run time
// it throws.
void Money::throwOutOfRange()
{
    throwMoneyRange();
}

Money Money::fromCents(std::int64_t cents)
{
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(cents, std::int64_t(100), &raw) || raw == std::numeric_limits<std::int64_t>::min())
        throwMoneyRange();
    return fromRaw(raw);
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("Valor numérico inválido.");
    const auto raw = rawOf(Decimal::fromDouble(value));
    if (!raw)
        throwMoneyRange();
    return fromRaw(*raw);
}

std::optional<Money> Money::parse(const QString& text)
{
    const auto d = detail::readDecimal(text, true);
    if (!d)
        return std::nullopt;
    const auto raw = rawOf(*d);
    if (!raw)
        return std::nullopt;
    return fromRaw(*raw);
}

std::optional<Money> Money::parseStrict(const QString& text)
{
    // The whole part: after the sign, up to the comma or the exponent.
    const QString t = text.trimmed();
    qsizetype i = (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) ? 1 : 0;
    const qsizetype start = i;
    while (i < t.size() && ((t[i] >= u'0' && t[i] <= u'9') || t[i] == u'.'))
        ++i;
    const QStringList groups = t.mid(start, i - start).split(u'.');
    // Without a dot there is a single group and its length is free. "1.600,75" gives "1" and "600"
    // and passes; "160.75" gives "160" and "75" and fails, as does an empty first group.
    for (qsizetype g = 0; groups.size() > 1 && g < groups.size(); ++g) {
        const qsizetype len = groups[g].size();
        if (g == 0 ? (len < 1 || len > 3) : len != 3)
            return std::nullopt;
    }
    return parse(t);
}

bool Money::isHeldBy(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<Money>();
}

Money Money::fromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Must come before the switch: a Money would otherwise fall to the default case and pass
    // through a double, which can lose its last digits.
    if (isHeldBy(value))
        return value.value<Money>();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return Money(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        // Compared while unsigned, because a value past the signed range would turn negative in
        // the cast below.
        if (u > qulonglong(kMaxUnits))
            throwMoneyRange();
        return Money(qlonglong(u));
    }
    case QMetaType::Bool: return value.toBool() ? Money(1) : Money();
    // Text out of range also reads 0 here, whereas a number out of range throws.
    case QMetaType::QString: return parse(value.toString()).value_or(Money());
    default: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        return ok ? fromDouble(d) : Money();
    }
    }
}

double Money::toDouble() const
{
    // Up to 2^53 the raw count is exact as a double, so the division is the one rounding. Beyond
    // that the conversion itself would round first, hence the way through Decimal.
    constexpr std::int64_t exactInDouble = std::int64_t(1) << 53;
    if (raw_ < exactInDouble && raw_ > -exactInDouble)
        return double(raw_) / double(kScale);
    return Decimal::fromScaled(raw_, kDecimals).toDouble();
}

QString Money::toString() const
{
    // An amount has 15 integer digits and four decimals at most, so plainText never turns to its E
    // notation.
    return detail::plainText(Decimal::fromScaled(raw_, kDecimals), u',');
}

Money::operator QVariant() const
{
    // Generic readers of a QVariant (toDouble, toString) understand it too.
    static const bool converters = [] {
        // Registered once, the first time this operator runs; the static's initializer is
        // thread-safe.
        QMetaType::registerConverter<Money, double>(&Money::toDouble);
        QMetaType::registerConverter<Money, QString>(&Money::toString);
        return true;
    }();
    (void)converters;
    return QVariant::fromValue(*this);
}

Money Money::rounded(RoundingPoint at) const
{
    checkRoundingPoint(at);
    // 1,2250 to the cent is 12250 with shift -2, so 12250 / 100: 123 cents by HalfUp, 122 by
    // HalfEven.
    return fromUnitsAt(scaleRounded(raw_, at.decimals - kDecimals, 1, at.rule), at.decimals);
}

Money Money::times(double factor, RoundingPoint at) const
{
    checkRoundingPoint(at);
    const MoneyFactor f = factorOf(factor);
    return fromUnitsAt(scaleRounded(MoneyWide(raw_) * f.mantissa, f.exponent + at.decimals - kDecimals, 1, at.rule),
                       at.decimals);
}

Money Money::percent(double rate, RoundingPoint at) const
{
    checkRoundingPoint(at);
    const MoneyFactor f = factorOf(rate);
    // The extra -2 is the division by 100. 7.5% of 100,00 to the cent: 1000000 x 75 with shift -5
    // gives 750 cents.
    return fromUnitsAt(scaleRounded(MoneyWide(raw_) * f.mantissa, f.exponent - 2 + at.decimals - kDecimals, 1, at.rule),
                       at.decimals);
}

Money Money::dividedBy(double divisor, RoundingPoint at) const
{
    checkRoundingPoint(at);
    const MoneyFactor f = factorOf(divisor);
    if (f.mantissa == 0)
        throwMoneyDivisionByZero();
    // The divisor's exponent is subtracted. 10,00 / 2.5 to the cent: shift -1 makes it 100000 /
    // 250, or 400 cents.
    return fromUnitsAt(scaleRounded(raw_, at.decimals - kDecimals - f.exponent, f.mantissa, at.rule), at.decimals);
}

Money Money::dividedByWhole(long long n, RoundingPoint at) const
{
    checkRoundingPoint(at);
    if (n == 0)
        throwMoneyDivisionByZero();
    // The whole divisor goes in with all its digits, where the double overload would keep 15.
    return fromUnitsAt(scaleRounded(raw_, at.decimals - kDecimals, n, at.rule), at.decimals);
}

Money Money::timesWhole(long long n) const
{
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(raw_, std::int64_t(n), &raw) || raw == std::numeric_limits<std::int64_t>::min())
        throwMoneyRange();
    return fromRaw(raw);
}

Money Money::operator-() const
{
    if (raw_ == std::numeric_limits<std::int64_t>::min())
        throwMoneyRange();
    return fromRaw(-raw_);
}

Money& Money::operator+=(Money other)
{
    std::int64_t raw = 0;
    // Worked out in a local first, so the amount is unchanged when this throws.
    if (__builtin_add_overflow(raw_, other.raw_, &raw) || raw == std::numeric_limits<std::int64_t>::min())
        throwMoneyRange();
    raw_ = raw;
    return *this;
}

Money& Money::operator-=(Money other)
{
    std::int64_t raw = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &raw) || raw == std::numeric_limits<std::int64_t>::min())
        throwMoneyRange();
    raw_ = raw;
    return *this;
}

double operator/(Money a, Money b)
{
    if (b.raw_ == 0)
        throwMoneyDivisionByZero();
    // Both counts have the same scale, which cancels out: 25,00 / 100,00 is 250000 / 1000000, or
    // 0.25.
    return double(a.raw_) / double(b.raw_);
}

std::ostream& operator<<(std::ostream& os, Money m)
{
    return os << m.toString().toStdString();
}

}  // namespace kit::text
