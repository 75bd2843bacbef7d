// Money: an exact decimal amount, for everything that is summed, compared or
// split (totals, discounts, instalments, payments, commissions, cash).
//
// An amount is an integer count of 1/10000 (four decimals, the old Currency,
// from -922.337.203.685.477,5807 to 922.337.203.685.477,5807). Sums,
// differences and comparisons are exact. A product or a quotient is worked
// out exactly and rounded once, at a rounding point the caller names: its
// decimals and its rule. Without one it rounds half away from zero at the
// fourth decimal.
//
//   Money price = field.money();                       // 1.234,56
//   Money item = price.times(area, kCents);            // price x m², to the cent
//   Money discount = total.percent(rate, kCents);      // total x rate / 100
//   Money perUnit = (total / 3).rounded(kCents);
//   auto plan = splitInstalments(total, 3);            // sums back to total
//
// Going beyond the range throws std::overflow_error; a double that is no
// number throws std::invalid_argument (both with a Portuguese message).
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

namespace kit::text {

enum class Rounding {
    HalfUp,    // halves away from zero (2,675 -> 2,68; -0,125 -> -0,13): number boxes, FormatFloat, RoundTo
    HalfEven,  // halves to the even neighbour (2,5 -> 2; 3,5 -> 4): the old Round
    Truncate,  // toward zero (2,679 -> 2,67; -2,679 -> -2,67): the old Trunc
};

// Where an amount is rounded: decimals kept (0 to 4) and the rule for the rest.
struct RoundingPoint {
    constexpr RoundingPoint(int d, Rounding r = Rounding::HalfUp) : decimals(d), rule(r) {}
    int decimals;
    Rounding rule;
};
// Money's own fourth decimal: the default of every product and quotient.
inline constexpr RoundingPoint kMoneyPlaces{4};
// To the cent, halves away from zero: what a two-decimal number box keeps.
inline constexpr RoundingPoint kCents{2};
// To whole reais, halves to the even neighbour: the old Round of an amount.
inline constexpr RoundingPoint kWholeHalfEven{0, Rounding::HalfEven};

class Money {
public:
    static constexpr int kDecimals = 4;
    static constexpr std::int64_t kScale = 10'000;

    constexpr Money() = default;
    // Whole reais: Money total = 0; Money fee = 50;
    template <std::integral I>
    requires(!std::same_as<I, bool>) constexpr Money(I units) : raw_(checkedUnits(static_cast<long long>(units))) {}

    // A count of 1/10000.
    static constexpr Money fromRaw(std::int64_t raw)
    {
        Money m;
        m.raw_ = raw;
        return m;
    }
    static Money fromCents(std::int64_t cents);
    // The double as the user sees it (its first 15 significant digits),
    // rounded half away from zero at the fourth decimal: 2.675 reads 2,675.
    static Money fromDouble(double value);
    // A text typed the Brazilian way ("1.234,56", "-3", "0,125"), every digit
    // read exactly, rounded half away from zero at the fourth decimal;
    // nullopt when it is no number or out of range.
    static std::optional<Money> parse(const QString& text);
    // As parse, for a text typed where nothing shows it back before it is
    // used: a dot counts only between groups of three digits before the
    // comma ("1.600,75", "2.000"); a text with any other dot ("160.75",
    // "1.60,75") is no amount, never a hundred times the one meant.
    static std::optional<Money> parseStrict(const QString& text);
    // What a column or a row value holds: a Money, a double (as fromDouble),
    // an integer, a text (as parse; not a number reads 0). Null reads 0.
    static Money fromVariant(const QVariant& value);
    // Whether a QVariant holds a Money.
    static bool isHeldBy(const QVariant& value);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;
    // Plain text with the decimals it needs and a decimal comma: "1234,5", "-0,0001", "12".
    QString toString() const;
    // As a QVariant (bind it, set it into a data set): it is bound to a
    // NUMERIC column exactly, never through a double.
    operator QVariant() const;

    constexpr bool isZero() const { return raw_ == 0; }
    constexpr int sign() const { return raw_ > 0 ? 1 : raw_ < 0 ? -1 : 0; }
    Money abs() const { return raw_ < 0 ? -*this : *this; }

    // To `at.decimals` places by `at.rule`: m.rounded(kCents), m.rounded(0),
    // m.rounded({2, Rounding::HalfEven}).
    Money rounded(RoundingPoint at) const;

    // this x factor, exact, then rounded at `at`. A double factor (area, quantity,
    // index) is taken as the user sees it, its first 15 significant digits.
    Money times(double factor, RoundingPoint at = kMoneyPlaces) const;
    // this / divisor, exact, then rounded at `at`; dividing by zero throws.
    Money dividedBy(double divisor, RoundingPoint at = kMoneyPlaces) const;
    template <std::integral I>
    Money dividedBy(I divisor, RoundingPoint at = kMoneyPlaces) const
    {
        return dividedByWhole(static_cast<long long>(divisor), at);
    }
    // this x rate / 100 (a discount, a commission), exact, then rounded at `at`.
    Money percent(double rate, RoundingPoint at = kMoneyPlaces) const;

    Money operator-() const;
    Money& operator+=(Money other);
    Money& operator-=(Money other);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    // By a whole number: exact.
    template <std::integral I>
    friend Money operator*(Money a, I n)
    {
        return a.timesWhole(static_cast<long long>(n));
    }
    template <std::integral I>
    friend Money operator*(I n, Money a)
    {
        return a.timesWhole(static_cast<long long>(n));
    }
    template <std::integral I>
    friend Money operator/(Money a, I n)
    {
        return a.dividedByWhole(static_cast<long long>(n), kMoneyPlaces);
    }
    // By a double: times/dividedBy at the fourth decimal.
    friend Money operator*(Money a, double f) { return a.times(f); }
    friend Money operator*(double f, Money a) { return a.times(f); }
    friend Money operator/(Money a, double d) { return a.dividedBy(d); }
    // The ratio of two amounts (a share, a percentage / 100); 0 over 0 is 0.
    friend double operator/(Money a, Money b);

    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr auto operator<=>(Money a, Money b) = default;

private:
    static constexpr std::int64_t checkedUnits(long long units)
    {
        if (units > kMaxUnits || units < -kMaxUnits)
            throwOutOfRange();
        return std::int64_t(units) * kScale;
    }
    [[noreturn]] static void throwOutOfRange();
    static constexpr long long kMaxUnits = 922'337'203'685'477LL;
    Money timesWhole(long long n) const;
    Money dividedByWhole(long long n, RoundingPoint at) const;

    std::int64_t raw_ = 0;
};

// For test failures and logs: "1234,5600".
std::ostream& operator<<(std::ostream& os, Money m);

// ---- Instalment plans -----------------------------------------------------

enum class Remainder { First, Last };
struct SplitRule {
    // Each instalment is the total / count, rounded here ...
    RoundingPoint each = {2, Rounding::Truncate};
    // ... and the difference to the total (added or taken) goes on this one.
    Remainder remainderOn = Remainder::First;
};
// Splits `total` into `count` instalments that sum back to it exactly. By
// default the instalments are cut to the cent and the cents left over go on
// the first: 1000 / 3 -> 333,34 + 333,33 + 333,33. For whole instalments
// rounded as the old Round, the difference on the first:
// splitInstalments(total, n, {.each = kWholeHalfEven}). A count below 1
// throws std::invalid_argument.
std::vector<Money> splitInstalments(Money total, int count, SplitRule rule = {});

}  // namespace kit::text

Q_DECLARE_METATYPE(kit::text::Money)
