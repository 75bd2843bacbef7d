// The amount in words as the receipts print it, blanks included.
#include "shell/routines/AmountInWords.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

// Pins the exact text that valorExtenso and centenaExtenso return for Brazilian amounts. Each row
// of a value table goes through one parameterised test that compares whole strings, so a lost or
// doubled space fails. Separate tests cover the upper limit and the three-digit groups, whose
// spacing differs from that of the full amount.
struct Words {
    // Shown only when a row fails; nothing parses it, so it must be kept in step with amount by
    // hand.
    const char* figures;  // as a reader would write it
    double amount;
    const char* words;
};

class ValorExtensoTest : public ::testing::TestWithParam<Words> {};

TEST_P(ValorExtensoTest, WritesTheAmountAsTheReceiptsDo)
{
    const Words& c = GetParam();
    // The expected words hold accented letters such as Õ, so they are read as UTF-8.
    EXPECT_EQ(shell::valorExtenso(c.amount), QString::fromUtf8(c.words)) << c.figures;
}

// Without a hundreds word the text starts with a blank, and without cents it ends with one; zero
// and negative amounts give a single blank. 2.675 is stored as a double slightly below that value,
// so rounding its exact binary value would give 67 cents, not the 68 expected here.
INSTANTIATE_TEST_SUITE_P(
    Receipts, ValorExtensoTest,
    ::testing::Values(
        Words{"0,00", 0.0, " "}, Words{"0,01", 0.01, " UM CENTAVO"}, Words{"0,50", 0.50, " CINQUENTA CENTAVOS"},
        Words{"1,00", 1.00, " UM REAL "}, Words{"1,01", 1.01, " UM REAL E UM CENTAVO"},
        Words{"2,50", 2.50, " DOIS REAIS E CINQUENTA CENTAVOS"}, Words{"3,00", 3.00, " TREIS REAIS "},
        Words{"10,00", 10.00, " DEZ REAIS "}, Words{"15,00", 15.00, " QUINZE REAIS "},
        Words{"21,00", 21.00, " VINTE E UM REAIS "}, Words{"100,00", 100.00, "CEM REAIS "},
        Words{"110,00", 110.00, "CENTO E DEZ REAIS "}, Words{"1.000,00", 1000.00, " UM MIL, REAIS "},
        Words{"1.001,00", 1001.00, " UM MIL, UM REAIS "}, Words{"100.000,00", 100000.00, "CEM MIL, REAIS "},
        Words{"1.234,56", 1234.56, " UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        Words{"1.000.000,00", 1e6, " UM MILHAO, REAIS "}, Words{"2.000.000,00", 2e6, " DOIS MILHÕES, REAIS "},
        Words{"2.000.000.000,00", 2e9, " DOIS BILHÕES, REAIS "},
        Words{"1.500.000.000,00", 1.5e9, " UM BILHAO, QUINHENTOS MILHÕES, REAIS "},
        Words{"1.000.000.000.000,00", 1e12, " UM TRILHÃO, REAIS "},
        Words{"2.000.000.000.000,00", 2e12, " DOIS TRILHOES, REAIS "},
        Words{"999.999.999.999.999,00", 999999999999999.0,
              "NOVECENTOS E NOVENTA E NOVE TRILHOES, NOVECENTOS E NOVENTA E NOVE BILHÕES, "
              "NOVECENTOS E NOVENTA E NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, "
              "NOVECENTOS E NOVENTA E NOVE REAIS "},
        // Taken to the nearest cent first, and every word follows that value.
        Words{"0,996", 0.996, " UM REAL "}, Words{"1,999", 1.999, " DOIS REAIS "}, Words{"0,005", 0.005, " UM CENTAVO"},
        Words{"0,004", 0.004, " "}, Words{"2,675", 2.675, " DOIS REAIS E SESSENTA E OITO CENTAVOS"},
        Words{"-5,00", -5.0, " "}));

// 1e15 is the first whole amount past the table's largest, 999.999.999.999.999. 1e20 and infinity
// also exceed a 64-bit integer, so the limit has to be tested before any such conversion.
TEST(ValorExtenso, RefusesOneQuadrillionAndUp)
{
    EXPECT_THROW(shell::valorExtenso(1e15), std::out_of_range);
    EXPECT_THROW(shell::valorExtenso(1e20), std::out_of_range);
    EXPECT_THROW(shell::valorExtenso(std::numeric_limits<double>::infinity()), std::out_of_range);
}

// Round tens and hundreds keep three trailing blanks here, yet valorExtenso(10.00) has one between
// DEZ and REAIS. An exact hundred is CEM; 101 turns it into CENTO.
TEST(CentenaExtenso, WritesAGroupOfThreeDigits)
{
    const struct {
        const char* group;
        const char* words;
    } cases[] = {
        {"000", " "},
        {"001", " UM "},
        {"003", " TREIS "},
        {"010", " DEZ   "},
        {"013", " TREZE "},
        {"021", " VINTE E UM "},
        {"100", "CEM "},
        {"101", "CENTO E UM "},
        {"110", "CENTO E DEZ   "},
        {"200", "DUZENTOS   "},
        {"999", "NOVECENTOS E NOVENTA E NOVE "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::centenaExtenso(QString::fromLatin1(c.group)), QString::fromLatin1(c.words)) << c.group;
}

}  // namespace
