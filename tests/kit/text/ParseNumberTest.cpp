/*
 * Checks the reading of typed numbers into doubles and ints, and the zero-padding of written ones.
 * The two optional-returning float readers differ on dots: parseFloat drops them before the comma,
 * tryStrToFloat refuses them. Both run through expectReads, while strToFloat and strToInt are
 * checked for the exception that quotes the refused text.
 */
#include "QStringPrint.h"
#include "kit/text/Format.h"

#include <gtest/gtest.h>
#include <limits>

using namespace kit::text;

namespace {

// An empty expected value means the text must be refused.
struct FloatCase {
    const char* text;
    std::optional<double> expected;
};

// Takes the reader as a function pointer, so both float readers share the loop. A wrong refusal or
// acceptance ends the table, as ASSERT returns from this function; a wrong value is noted and the
// loop goes on.
void expectReads(std::optional<double> (*read)(const QString&), std::initializer_list<FloatCase> cases)
{
    for (const FloatCase& c : cases) {
        const auto got = read(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << '"' << c.text << '"';
        }
    }
}

constexpr std::nullopt_t no = std::nullopt;

TEST(ParseFloat, ReadsNumberBoxText)
{
    // Dots before the comma are dropped wherever they stand, so "12.5" reads as 125; after the
    // comma, as in "1,2.3", a dot is refused. "1e999" is well formed but beyond a double, and is
    // refused too.
    expectReads(parseFloat, {
                                {"1.234,56", 1234.56},
                                {"1234,56", 1234.56},
                                {"-3", -3.0},
                                {" 12,5 ", 12.5},
                                {"+7", 7.0},
                                {",5", 0.5},
                                {"5,", 5.0},
                                {"1.000.000", 1e6},
                                {"12.5", 125.0},
                                {"1,5E3", 1500.0},
                                {"-0,0", 0.0},
                                {"", no},
                                {"   ", no},
                                {"abc", no},
                                {"-", no},
                                {",", no},
                                {"1,2,3", no},
                                {"1 234", no},
                                {"12a", no},
                                {"1,2.3", no},
                                {"1E", no},
                                {"R$ 5", no},
                                {"1e999", no},
                            });
}

TEST(TryStrToFloat, RefusesThousandPoints)
{
    // "12.5" is no number here, where parseFloat makes it 125.
    expectReads(tryStrToFloat, {
                                   {"1000,00", 1000.0},
                                   {" -2,5 ", -2.5},
                                   {"1,5e-2", 0.015},
                                   {"0", 0.0},
                                   {"1.000,00", no},
                                   {"12.5", no},
                                   {"", no},
                                   {"abc", no},
                               });
}

TEST(StrToFloat, ThrowsThePortugueseMessage)
{
    EXPECT_DOUBLE_EQ(strToFloat("12,75"), 12.75);
    // Empty text throws as well, with nothing between the quotes of its message.
    for (const char* bad : {"abc", "1.000,00", ""}) {
        try {
            strToFloat(QString::fromUtf8(bad));
            ADD_FAILURE() << "no error for " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' não é um valor numérico válido");
        }
    }
}

TEST(ParseInt, WholeNumbersWithinInt)
{
    // The limits of int are accepted and one past the upper limit is refused, not wrapped. A
    // decimal part is refused even when it is zero, as in "4,0".
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"00001", 1},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", no},
        {"", no},
        {"-", no},
        {"4.2", no},
        {"4,0", no},
        {"12a", no},
        {"1 2", no},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInt(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(StrToInt, ThrowsThePortugueseMessage)
{
    EXPECT_EQ(strToInt(" 15"), 15);
    try {
        strToInt("x1");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "'x1' não é um valor inteiro válido");
    }
}

TEST(ZeroPad, PadsToWidthNeverCuts)
{
    // The width counts digits only: -9 at width 5 gets five digits and the sign on top, six
    // characters in all.
    EXPECT_EQ(zeroPad(9, 5), "00009");
    EXPECT_EQ(zeroPad(12345, 5), "12345");
    EXPECT_EQ(zeroPad(123456, 5), "123456");
    EXPECT_EQ(zeroPad(0, 3), "000");
    EXPECT_EQ(zeroPad(-9, 5), "-00009");
    // The magnitude of this value does not fit in 64 signed bits, so negating it before printing
    // would overflow.
    EXPECT_EQ(zeroPad(std::numeric_limits<std::int64_t>::min(), 1), "-9223372036854775808");
}

}  // namespace
