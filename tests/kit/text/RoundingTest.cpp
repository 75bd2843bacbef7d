#include "kit/text/Format.h"

#include <gtest/gtest.h>

using namespace kit::text;

namespace {

TEST(RoundHalfUp, RoundsTheValueAsTheUserSeesIt)
{
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},  // binary 2.67499999...
        {1.005, 2, 1.01},  // binary 1.00499999...
        {0.285, 2, 0.29},    {-2.675, 2, -2.68},     {36.663, 2, 36.66},     {73.326, 2, 73.33},
        {99.995, 2, 100.0},  {1.0049999999, 2, 1.0}, {123.4565, 3, 123.457}, {0.0004, 3, 0.0},
        {12.5, 0, 13.0},     {13.5, 0, 14.0},        {-12.5, 0, -13.0},      {1234567.125, 2, 1234567.13},
        {0.1 + 0.2, 2, 0.3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfUp(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
    EXPECT_DOUBLE_EQ(roundHalfUp(2.675), 2.68);  // two places by default
}

TEST(RoundBankers, TiesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {12.5, 12}, {13.5, 14},  {-12.5, -12}, {-13.5, -14}, {0.5, 0},
        {1.5, 2},   {2.4999, 2}, {2.5001, 3},  {3.333, 3},   {-2.6, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundBankers(c.value), c.expected) << c.value;
}

TEST(TruncFrac, KeepTheSign)
{
    EXPECT_EQ(kit::text::trunc(2.99), 2);
    EXPECT_EQ(kit::text::trunc(-2.99), -2);
    EXPECT_DOUBLE_EQ(frac(2.75), 0.75);
    EXPECT_DOUBLE_EQ(frac(-2.75), -0.75);
    EXPECT_DOUBLE_EQ(frac(3.0), 0.0);
}

TEST(Currency, FourDecimalFixedPoint)
{
    EXPECT_EQ(Currency::fromDouble(1.23456).raw, 12346);
    EXPECT_EQ(Currency::fromDouble(-1.23455).raw, -12346);
    EXPECT_EQ(Currency::fromDouble(2.675).raw, 26750);
    EXPECT_EQ(Currency::fromDouble(-0.00004).raw, 0);
    EXPECT_EQ(Currency::fromDouble(1234567.8901).raw, 12345678901);
    // sums are exact, unlike doubles
    EXPECT_EQ(Currency::fromDouble(0.1) + Currency::fromDouble(0.2), Currency::fromDouble(0.3));
    EXPECT_EQ((Currency::fromDouble(10) - Currency::fromDouble(0.0001)).raw, 99999);
    EXPECT_LT(Currency::fromDouble(-1), Currency::fromDouble(0.0001));
    EXPECT_DOUBLE_EQ(Currency{12345}.toDouble(), 1.2345);
}

}  // namespace
