// The shop's two roundings: the number boxes round halves away from zero on
// the value as displayed; the old Round() of the code rounds ties to even.
#include "kit/text/Decimal.h"
#include "kit/text/Format.h"

#include <cmath>

namespace kit::text {

using detail::Decimal;

double roundHalfUp(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return Decimal::fromDouble(value).rounded(decimals).toDouble();
}

std::int64_t roundBankers(double value)
{
    // The default floating-point mode rounds to nearest, ties to even, on the
    // binary value, exactly as the old Round did.
    return std::int64_t(std::nearbyint(value));
}

std::int64_t trunc(double value)
{
    return std::int64_t(std::trunc(value));
}

double frac(double value)
{
    return value - std::trunc(value);
}

}  // namespace kit::text
