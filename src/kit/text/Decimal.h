// The decimal text of a number, as the user sees it, for rounding, display
// and exact money. Private to kit_text.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace kit::text::detail {

// A value kept as decimal digits. A double is read as its first 15
// significant digits (the precision the shop's screens always showed), so
// binary noise does not reach the rounding: 2.675 is stored as 2.67499999...
// but reads, and rounds, as 2.675. Typed texts and money keep every digit.
struct Decimal {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros; empty = 0
    int exponent = 0;    // value = 0.<digits> x 10^exponent

    static Decimal fromDouble(double v);  // v must be finite
    // raw x 10^-scale, exactly (money: scale 4).
    static Decimal fromScaled(std::int64_t raw, int scale);
    bool isZero() const { return digits.empty(); }
    // Half away from zero at `decimals` places after the point; a negative
    // count rounds to tens, hundreds ...
    Decimal rounded(int decimals) const;
    // The digits before the point, "" below 1.
    std::string integerDigits() const;
    // Exactly `count` digits after the point, zero-filled.
    std::string fractionDigits(int count) const;
    // The nearest double; nullopt when out of the double's range.
    std::optional<double> toDoubleChecked() const;
    double toDouble() const { return toDoubleChecked().value_or(0.0); }
    // Drops trailing zeros; zero has no sign.
    void normalise();
};

// Reads a number typed the Brazilian way: blanks around, a sign, digits, a
// decimal comma and an exponent ("1.234,56", "-3", "1,5E3"). Points among the
// integer digits are skipped when `thousandDots` is set. Every digit is kept.
std::optional<Decimal> readDecimal(const QString& text, bool thousandDots);

// FloatToStr's text of a decimal: "1234,5", "0,0001", "1E20".
QString plainText(const Decimal& d, QChar decimalSeparator);

}  // namespace kit::text::detail
