// The decimal text of a double, as the user sees it, for rounding and display.
// Private to kit_text.
#pragma once

#include <string>

namespace kit::text::detail {

// A value kept as its first 15 significant decimal digits (the precision the
// shop's screens always showed), so binary noise does not reach the rounding:
// 2.675 is stored as 2.67499999... but reads, and rounds, as 2.675.
struct Decimal {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros; empty = 0
    int exponent = 0;    // value = 0.<digits> x 10^exponent

    static Decimal fromDouble(double v);  // v must be finite
    bool isZero() const { return digits.empty(); }
    // Half away from zero at `decimals` places after the point (decimals >= 0).
    Decimal rounded(int decimals) const;
    // The digits before the point, "" below 1.
    std::string integerDigits() const;
    // Exactly `count` digits after the point, zero-filled.
    std::string fractionDigits(int count) const;
    double toDouble() const;
};

}  // namespace kit::text::detail
