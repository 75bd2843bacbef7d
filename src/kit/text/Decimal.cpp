/*
 * Converts doubles, scaled integers and typed text to decimal digits with an exponent, and does
 * the rounding and digit extraction on those digits. The functions that build or change a value
 * end in normalise(), and the others rely on its form: no outer zeros, and an empty, unsigned
 * zero. Text for display is taken by integerDigits() and fractionDigits(), normally after
 * rounded(), since neither rounds.
 */
#include "kit/text/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kit::text::detail {

namespace {
constexpr int kSignificantDigits = 15;
}  // namespace

// Leading zeros move the exponent and trailing ones do not: "0012" with exponent 4 becomes "12"
// with exponent 2, still 12.
void Decimal::normalise()
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    if (lead > 0) {
        digits.erase(0, lead);
        exponent -= int(lead);
    }
    if (digits.empty()) {
        exponent = 0;
        negative = false;
    }
}

Decimal Decimal::fromDouble(double v)
{
    Decimal d;
    if (v == 0.0 || !std::isfinite(v))
        return d;
    d.negative = v < 0;
    // to_chars ignores the process locale (Qt sets it from the environment).
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, kSignificantDigits - 1);
    *res.ptr = '\0';  // "d.dddddddddddddde+XX", read in place: reports convert every value they print
    const char* e = std::find(buf, res.ptr, 'e');
    d.digits.assign(1, buf[0]);
    if (e - buf > 2)
        d.digits.append(buf + 2, size_t(e - buf - 2));
    // The text has one digit before its point and this form has none, hence the 1 added: 1234.5
    // prints with e+03 and is kept as 0.12345 x 10^4.
    d.exponent = std::atoi(e + 1) + 1;
    d.normalise();
    return d;
}

Decimal Decimal::fromScaled(std::int64_t raw, int scale)
{
    Decimal d;
    d.negative = raw < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    d.digits = std::to_string(magnitude);
    d.exponent = int(d.digits.size()) - scale;
    d.normalise();
    return d;
}

Decimal Decimal::rounded(int decimals) const
{
    // The count of digits that stay. For 2.675 at 2 places it is 1 + 2 = 3, the next digit is '5',
    // and 267 becomes 268.
    const int keep = exponent + decimals;
    if (keep >= int(digits.size()))
        return *this;
    Decimal r = *this;
    // The first digit lies beyond the rounding position, so the value is under half a unit: 0.004
    // at one place gives 0.
    if (keep < 0) {
        r.digits.clear();
        r.normalise();
        return r;
    }
    const bool up = digits[keep] >= '5';
    r.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && r.digits[i] == '9')
            r.digits[i--] = '0';
        // The carry ran through every kept digit: 9.99 at one place turns 99 into 100 and the
        // exponent from 1 to 2, giving 10. With no digit kept, 0.5 at 0 places becomes 1 the same
        // way.
        if (i < 0) {
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
        } else {
            ++r.digits[i];
        }
    }
    r.normalise();
    return r;
}

std::string Decimal::integerDigits() const
{
    if (exponent <= 0)
        return {};
    std::string s = digits.substr(0, exponent);
    s.append(exponent - s.size(), '0');
    return s;
}

std::string Decimal::fractionDigits(int count) const
{
    std::string s;
    for (int i = 0; i < count; ++i) {
        // Negative for the zeros between the point and the first digit: 0.05 has exponent -1, so
        // three places read "050".
        const int p = exponent + i;
        s += (p >= 0 && p < int(digits.size())) ? digits[p] : '0';
    }
    return s;
}

std::optional<double> Decimal::toDoubleChecked() const
{
    if (isZero())
        return 0.0;
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

namespace {

bool isTypedDigit(QChar c)
{
    // ASCII digits only, which keeps the casts to char in readDecimal() lossless.
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<Decimal> readDecimal(const QString& text, bool thousandDots)
{
    const QString t = text.trimmed();
    Decimal d;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        d.negative = t[i++] == u'-';
    int intDigits = 0;
    for (; i < n && (isTypedDigit(t[i]) || (thousandDots && t[i] == u'.')); ++i)
        if (t[i] != u'.') {
            d.digits += char(t[i].unicode());
            ++intDigits;
        }
    int fracDigits = 0;
    if (i < n && t[i] == u',')
        for (++i; i < n && isTypedDigit(t[i]); ++i, ++fracDigits)
            d.digits += char(t[i].unicode());
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    long long exp = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (t[i] == u'-' || t[i] == u'+'))
            negExp = t[i++] == u'-';
        const qsizetype start = i;
        // The cap keeps a long exponent from overflowing, also in the later conversion to int.
        for (; i < n && isTypedDigit(t[i]); ++i)
            exp = std::min<long long>(exp * 10 + (t[i].unicode() - '0'), 1'000'000);
        if (i == start)
            return std::nullopt;
        if (negExp)
            exp = -exp;
    }
    // Whatever is left over refuses the text: a second comma, a letter, or a point when
    // thousandDots is off.
    if (i != n)
        return std::nullopt;
    // "1,5E3" has digits "15", one of them before the comma, so the exponent is 1 + 3 = 4 and the
    // value 1500.
    d.exponent = intDigits + int(exp);
    d.normalise();
    return d;
}

}  // namespace kit::text::detail
