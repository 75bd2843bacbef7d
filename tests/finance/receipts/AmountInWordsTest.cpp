/*
 * Checks the Portuguese wording of money amounts, from cents to millions, through a table of
 * amounts in cents.
 */
#include "finance/receipts/AmountInWords.h"

#include <gtest/gtest.h>

namespace {

using finance::receipts::amountInWords;
using kit::text::Money;

TEST(AmountInWordsTest, ReadsAmountsAsTheShopWritesThem)
{
    struct Case {
        qint64 cents;
        const char* words;
    };
    // "E" comes before a last group that is below a hundred or a round hundred: 1.100 is "mil e
    // cem", but 1.250 is "mil duzentos e cinquenta". "De" appears only when nothing follows the
    // millions.
    const Case cases[] = {
        {300, "três reais"},
        {100000, "mil reais"},
        {150, "um real e cinquenta centavos"},
        {-1000, "menos dez reais"},
        {1, "um centavo"},
        {45, "quarenta e cinco centavos"},
        {10000, "cem reais"},
        {10100, "cento e um reais"},
        {110000, "mil e cem reais"},
        {125000, "mil duzentos e cinquenta reais"},
        {200500, "dois mil e cinco reais"},
        {1617, "dezesseis reais e dezessete centavos"},
        {100000000, "um milhão de reais"},
        {300000000, "três milhões de reais"},
        {120000000, "um milhão e duzentos mil reais"},
        {102500000, "um milhão e vinte e cinco mil reais"},
        {100000500, "um milhão e cinco reais"},
        {123456789,
         "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove "
         "centavos"},
        {0, "zero reais"},
    };
    // The amount in cents is added to a failure to show which row broke.
    for (const Case& c : cases)
        EXPECT_EQ(amountInWords(Money::fromCents(c.cents)), QString::fromUtf8(c.words)) << c.cents;
}

}  // namespace
