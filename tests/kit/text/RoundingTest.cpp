/*
 * Checks the rounding rules for plain doubles: halves away from zero, halves to the even
 * neighbour, and the cut toward zero. The first rule must judge the decimal a user sees rather
 * than the binary value beneath it, and roundTo and simpleRoundTo must agree with it on the same
 * table.
 */
#include "kit/text/Format.h"

#include <gtest/gtest.h>

using namespace kit::text;

namespace {

TEST(RoundHalfUp, RoundsTheValueAsTheUserSeesIt)
{
    // Negative places round left of the comma: 1235 at -1 gives 1240. 1.0049999999 must stay 1.0,
    // so the allowance for binary error may not lift a value truly below the half.
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},  // binary 2.67499999...
        {1.005, 2, 1.01},  // binary 1.00499999...
        {0.285, 2, 0.29},     {-2.675, 2, -2.68},     {36.663, 2, 36.66},     {73.326, 2, 73.33},
        {99.995, 2, 100.0},   {1.0049999999, 2, 1.0}, {123.4565, 3, 123.457}, {0.0004, 3, 0.0},
        {12.5, 0, 13.0},      {13.5, 0, 14.0},        {-12.5, 0, -13.0},      {1234567.125, 2, 1234567.13},
        {0.1 + 0.2, 2, 0.3},  {0.125, 2, 0.13},       {-0.125, 2, -0.13},     {1.115, 2, 1.12},
        {1234.5, -1, 1230.0}, {1235.0, -1, 1240.0},   {-1235.0, -2, -1200.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfUp(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
    EXPECT_DOUBLE_EQ(roundHalfUp(2.675), 2.68);  // two places by default
}

TEST(RoundTo, AreTheNumberBoxRuleWithTheOldDigitArgument)
{
    // The digit is a power of ten, its sign opposite to a count of places: -2 means cents, while 2
    // means hundreds and takes 1250 to 1300.
    const struct {
        double value;
        int digit;
        double expected;
    } cases[] = {
        {2.675, -2, 2.68}, {1.005, -2, 1.01}, {0.125, -2, 0.13}, {-1.235, -2, -1.24},
        {1234.5, 0, 1235}, {1234.5, 1, 1230}, {1250.0, 2, 1300}, {0.0005, -3, 0.001},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundTo(c.value, c.digit), c.expected) << c.value << " at " << c.digit;
        EXPECT_DOUBLE_EQ(simpleRoundTo(c.value, c.digit), c.expected) << c.value << " at " << c.digit;
    }
    EXPECT_DOUBLE_EQ(simpleRoundTo(2.675), 2.68);  // two places by default
}

TEST(RoundBankers, TiesGoToTheEvenNeighbour)
{
    // Only exact halves look at the neighbour: 2.5 gives 2, but 2.5001 gives 3.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {12.5, 12}, {13.5, 14}, {-12.5, -12}, {-13.5, -14}, {0.5, 0},    {1.5, 2},   {2.5, 2},
        {-0.5, 0},  {-1.5, -2}, {-2.5, -2},   {2.4999, 2},  {2.5001, 3}, {3.333, 3}, {-2.6, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundBankers(c.value), c.expected) << c.value;
}

TEST(TruncFrac, KeepTheSign)
{
    // Named in full because the math library has a trunc of its own.
    EXPECT_EQ(kit::text::trunc(2.99), 2);
    EXPECT_EQ(kit::text::trunc(-2.99), -2);
    EXPECT_DOUBLE_EQ(frac(2.75), 0.75);
    // What trunc leaves over: -2.75 less -2 is -0.75.
    EXPECT_DOUBLE_EQ(frac(-2.75), -0.75);
    EXPECT_DOUBLE_EQ(frac(3.0), 0.0);
}

}  // namespace
