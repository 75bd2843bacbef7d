/*
 * Checks Money, an amount held as a 64-bit count of ten-thousandths, from reading through
 * arithmetic to printing and splitting into instalments. Most cases start from text through
 * moneyOf, so the expected amounts never pass through a double. Rounding takes place at a named
 * point, a number of places plus a rule, and results that leave the 64-bit range must throw
 * instead of wrapping.
 */
#include "QStringPrint.h"
#include "kit/text/Format.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

using namespace kit::text;

namespace {

// Reads an amount written with a decimal comma. Unreadable text throws and ends the test with that
// text, so a typing slip in a case can't pass as an empty amount.
Money moneyOf(const char* text)
{
    const auto m = Money::parse(QString::fromUtf8(text));
    if (!m)
        throw std::invalid_argument(text);
    return *m;
}

TEST(Money, RoundsByTheNamedRule)
{
    // Results are compared as text, and toString drops trailing zeros: 99,995 at cents is expected
    // as "100", not "100,00".
    const struct {
        const char* value;
        RoundingPoint at;
        const char* expected;
    } cases[] = {
        // halves away from zero: the number boxes, FormatFloat, RoundTo
        {"2,675", kCents, "2,68"},
        {"1,005", kCents, "1,01"},
        {"0,125", kCents, "0,13"},
        {"-0,125", kCents, "-0,13"},
        {"2,665", kCents, "2,67"},
        {"99,995", kCents, "100"},
        {"0,5", 0, "1"},
        {"-0,5", 0, "-1"},
        // halves to the even neighbour: the old Round
        {"0,5", kWholeHalfEven, "0"},
        {"1,5", kWholeHalfEven, "2"},
        {"2,5", kWholeHalfEven, "2"},
        {"-2,5", kWholeHalfEven, "-2"},
        {"2,5001", kWholeHalfEven, "3"},
        {"2,665", {2, Rounding::HalfEven}, "2,66"},
        {"2,675", {2, Rounding::HalfEven}, "2,68"},
        {"-0,125", {2, Rounding::HalfEven}, "-0,12"},
        // toward zero: the old Trunc
        {"2,679", {2, Rounding::Truncate}, "2,67"},
        {"-2,679", {2, Rounding::Truncate}, "-2,67"},
        {"0,0099", {2, Rounding::Truncate}, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moneyOf(c.value).rounded(c.at).toString(), QString::fromUtf8(c.expected))
            << c.value << " at " << c.at.decimals;
    // Money holds four places, so asking for a fifth is refused.
    EXPECT_THROW(moneyOf("1").rounded(5), std::invalid_argument);
}

TEST(Money, RoundsAsTheDoubleRulesDo)
{
    // One rule for amounts and doubles: the same result on every value.
    for (int cents = -2000; cents <= 2000; ++cents) {
        // Steps of a thousandth, shifted by the remainder: 4 gives 0.0045, while 15 gives 0.015, a
        // tie at two places. The remainder takes the sign of cents, so negative values mirror the
        // positive ones.
        const double v = cents / 1000.0 + 0.0005 * (cents % 3);
        EXPECT_DOUBLE_EQ(Money::fromDouble(v).rounded(kCents).toDouble(), roundHalfUp(v, 2)) << v;
        // Each step lands halfway between two whole numbers, where only the half-even rule
        // decides.
        const double tie = cents + 0.5;
        EXPECT_EQ(Money::fromDouble(tie).rounded(kWholeHalfEven), Money(roundBankers(tie))) << tie;
    }
}

TEST(Money, ReadsDoublesAsSeenAndTextsExactly)
{
    // One raw unit is 0,0001, so 2.675 is 26750. The fifth place rounds away from zero: -1.23455
    // is -12345.5 units and becomes -12346.
    EXPECT_EQ(Money::fromDouble(2.675).raw(), 26750);  // binary 2.67499999...
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2), moneyOf("0,3"));
    EXPECT_EQ(Money::fromDouble(1.23456).raw(), 12346);
    EXPECT_EQ(Money::fromDouble(-1.23455).raw(), -12346);
    EXPECT_EQ(Money::fromDouble(-0.00004), Money());
    EXPECT_THROW(Money::fromDouble(std::nan("")), std::invalid_argument);
    // 1e15 would need 1e19 raw units, more than the 9.22e18 that 64 bits hold.
    EXPECT_THROW(Money::fromDouble(1e15), std::overflow_error);

    // Sixteen digits: beyond a double, kept by the text.
    EXPECT_EQ(moneyOf("123.456.789.012,3456").raw(), 1234567890123456);
    // The largest amount there is; 922.337.203.685.478 lies just above it and is refused in the
    // list below.
    EXPECT_EQ(moneyOf("922.337.203.685.477,5807").raw(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(moneyOf("0,00005").raw(), 1);
    EXPECT_EQ(moneyOf(" -3 ").raw(), -30000);
    EXPECT_EQ(moneyOf("1,5E3"), Money(1500));
    for (const char* bad : {"", "-", "abc", "1,2,3", "R$ 5", "922.337.203.685.478", "1E20"})
        EXPECT_FALSE(Money::parse(QString::fromUtf8(bad))) << bad;
}

// A dot is a thousands dot only between groups of three before the comma;
// any other dot makes the text no amount rather than a hundredfold one.
TEST(Money, StrictReadingTakesOnlyThousandsDots)
{
    const struct {
        const char* text;
        const char* expected;  // nothing: no amount
    } cases[] = {
        {"1.600,75", "1600,75"}, {"-1.600,75", "-1600,75"},
        {"1.600", "1600"},       {"12.345.678,9", "12345678,9"},
        {"160,75", "160,75"},    {" 42 ", "42"},
        {"1,5E3", "1500"},       {"160.75", nullptr},
        {"0.5", nullptr},        {"99.9", nullptr},
        {"1.60,75", nullptr},    {"1234.567", nullptr},
        {".500", nullptr},       {"1.000.00", nullptr},
        {"1..000", nullptr},     {"abc", nullptr},
    };
    // The expected side is written without dots, so a mistake in reading thousands can't cancel
    // itself out on both sides.
    for (const auto& c : cases) {
        const auto m = Money::parseStrict(QString::fromUtf8(c.text));
        if (c.expected) {
            ASSERT_TRUE(m) << c.text;
            EXPECT_EQ(*m, moneyOf(c.expected)) << c.text;
        } else {
            EXPECT_FALSE(m) << c.text;
        }
    }
}

TEST(Money, TravelsInAVariant)
{
    const Money m = moneyOf("1234,5");
    const QVariant v = m;
    // The variant holds the Money as its own type, yet still converts to a double and to text for
    // code that knows nothing of Money.
    EXPECT_TRUE(Money::isHeldBy(v));
    EXPECT_EQ(Money::fromVariant(v), m);
    EXPECT_DOUBLE_EQ(v.toDouble(), 1234.5);
    EXPECT_EQ(v.toString(), QStringLiteral("1234,5"));

    // A null variant and unreadable text both give zero, so a caller who must tell them from a
    // real zero has to look at the variant first.
    EXPECT_EQ(Money::fromVariant(QVariant()), Money());
    EXPECT_EQ(Money::fromVariant(QVariant(2.675)).raw(), 26750);
    EXPECT_EQ(Money::fromVariant(QVariant(7)), Money(7));
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("1.234,5"))), m);
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("x"))), Money());
}

TEST(Money, SumsAndProductsAreExactUntilTheirRoundingPoint)
{
    Money sum;
    double doubleSum = 0;
    for (int i = 0; i < 10; ++i) {
        sum += moneyOf("0,1");
        doubleSum += 0.1;
    }
    // Ten times 0,1 is exactly 1 in raw units, while the same sum in doubles misses 1.0 by a
    // binary remainder.
    EXPECT_EQ(sum, Money(1));
    EXPECT_NE(doubleSum, 1.0);

    // 89,90 x 2,345 is 210,8155 exactly; at cents it becomes 210,82 by the half rule and 210,81
    // when cut.
    const Money price = moneyOf("89,90");
    EXPECT_EQ(price.times(2.345), moneyOf("210,8155"));  // price x m²
    EXPECT_EQ(price.times(2.345, kCents), moneyOf("210,82"));
    EXPECT_EQ(price.times(2.345, {2, Rounding::Truncate}), moneyOf("210,81"));
    EXPECT_EQ(2.345 * price, price * 2.345);
    // Rounded once: 0,12449 kept at four places first would end at 0,13.
    EXPECT_EQ(Money(1).times(0.12449, kCents), moneyOf("0,12"));
    // Past 64 bits on the way, exact in the end.
    EXPECT_EQ(moneyOf("123.456.789,12").times(1234.56789), moneyOf("152.415.787.650,0534"));

    EXPECT_EQ(Money(1000).percent(7.5), Money(75));
    EXPECT_EQ(moneyOf("333,33").percent(10, kCents), moneyOf("33,33"));
    // A plain division keeps four places, so three such parts add up to 99,9999; splitInstalments
    // is the call that gives the rest back.
    EXPECT_EQ(Money(100) / 3, moneyOf("33,3333"));
    EXPECT_EQ(Money(100).dividedBy(3, kCents), moneyOf("33,33"));
    EXPECT_EQ(Money(200).dividedBy(3, kCents), moneyOf("66,67"));
    EXPECT_EQ(Money(100) / 0.8, Money(125));
    EXPECT_EQ(Money(7) * 3, Money(21));
    // An amount divided by an amount is a plain ratio, not a Money.
    EXPECT_DOUBLE_EQ(Money(25) / Money(100), 0.25);
    EXPECT_LT(Money(-1), moneyOf("0,0001"));

    // Dividing by zero throws, whether the divisor is a number or an amount; there is no infinite
    // Money to return.
    EXPECT_THROW(Money(1) / 0, std::domain_error);
    EXPECT_THROW(Money(1) / Money(), std::domain_error);
    // At the top of the range one more raw unit, a doubling and a product by 1.5 must each throw,
    // because signed overflow in C++ is undefined.
    const Money top = Money::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(top + Money::fromRaw(1), std::overflow_error);
    EXPECT_THROW(top * 2, std::overflow_error);
    EXPECT_THROW(top.times(1.5), std::overflow_error);
}

TEST(Money, FormatsExactly)
{
    EXPECT_EQ(money(moneyOf("1234567,895")), QStringLiteral("1.234.567,90"));
    EXPECT_EQ(money(moneyOf("-0,004")), QStringLiteral("0,00"));  // a negative shown as zero loses its sign
    // Seventeen digits, more than a double can carry, so the text has to come from the raw count.
    EXPECT_EQ(money(Money::fromRaw(std::numeric_limits<std::int64_t>::max())),
              QStringLiteral("922.337.203.685.477,58"));
    // The section after the semicolon serves negative amounts and brings its own parentheses, so
    // no minus sign is printed.
    EXPECT_EQ(formatFloat(QStringLiteral("#,##0.00;(#,##0.00)"), moneyOf("-12,5")), QStringLiteral("(12,50)"));
    EXPECT_EQ(formatFloat(QString(), moneyOf("1234,50")), QStringLiteral("1234,5"));
    EXPECT_EQ(moneyOf("-0,0001").toString(), QStringLiteral("-0,0001"));
}

TEST(Instalments, SumBackToTheTotal)
{
    // Joins the plan into one text, which checks the number of instalments and their order along
    // with the amounts.
    auto texts = [](const std::vector<Money>& plan) {
        QStringList out;
        for (Money m : plan)
            out << m.toString();
        return out.join(u' ');
    };
    // Three times 333,33 is 999,99; the missing 0,01 goes to the first instalment unless the
    // options say otherwise.
    EXPECT_EQ(texts(splitInstalments(Money(1000), 3)), QStringLiteral("333,34 333,33 333,33"));
    EXPECT_EQ(texts(splitInstalments(Money(1000), 3, {.remainderOn = Remainder::Last})),
              QStringLiteral("333,33 333,33 333,34"));
    // Whole instalments as the old Round gives them; the first takes the difference.
    EXPECT_EQ(texts(splitInstalments(Money(1000), 3, {.each = kWholeHalfEven})), QStringLiteral("334 333 333"));
    // 1000 / 6 rounds to 167, and five of those make 835, so the first is 165: the difference may
    // also lower an instalment.
    EXPECT_EQ(texts(splitInstalments(Money(1000), 6, {.each = kWholeHalfEven})),
              QStringLiteral("165 167 167 167 167 167"));
    EXPECT_EQ(texts(splitInstalments(Money(1000), 3, {.each = kMoneyPlaces, .remainderOn = Remainder::Last})),
              QStringLiteral("333,3333 333,3333 333,3334"));
    EXPECT_EQ(texts(splitInstalments(Money(-1000), 3)), QStringLiteral("-333,34 -333,33 -333,33"));
    EXPECT_EQ(texts(splitInstalments(Money(5), 1)), QStringLiteral("5"));
    // A plan needs at least one instalment.
    EXPECT_THROW(splitInstalments(Money(5), 0), std::invalid_argument);

    // Whatever the rounding, the parts must add up to the total. With 0,01 in 24 parts, each share
    // rounds to zero and one instalment carries the whole cent.
    for (const char* total : {"1000", "0,01", "999,99", "1234567,89", "-10"})
        for (int n : {1, 2, 3, 7, 12, 24}) {
            const auto plan = splitInstalments(moneyOf(total), n);
            EXPECT_EQ(std::accumulate(plan.begin(), plan.end(), Money()), moneyOf(total)) << total << " / " << n;
        }
}

}  // namespace
