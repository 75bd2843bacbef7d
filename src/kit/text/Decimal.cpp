#include "kit/text/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kit::text::detail {

namespace {
constexpr int kSignificantDigits = 15;

void normalise(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.exponent = 0;
        d.negative = false;
    }
}
}  // namespace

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
    std::string text(buf, res.ptr);  // "d.dddddddddddddde+XX"
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::atoi(text.c_str() + e + 1) + 1;
    normalise(d);
    return d;
}

Decimal Decimal::rounded(int decimals) const
{
    const int keep = exponent + decimals;
    if (keep >= int(digits.size()))
        return *this;
    Decimal r = *this;
    if (keep < 0) {
        r.digits.clear();
        normalise(r);
        return r;
    }
    const bool up = digits[keep] >= '5';
    r.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && r.digits[i] == '9')
            r.digits[i--] = '0';
        if (i < 0) {
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
        } else {
            ++r.digits[i];
        }
    }
    normalise(r);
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
        const int p = exponent + i;
        s += (p >= 0 && p < int(digits.size())) ? digits[p] : '0';
    }
    return s;
}

double Decimal::toDouble() const
{
    if (isZero())
        return 0.0;
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace kit::text::detail
