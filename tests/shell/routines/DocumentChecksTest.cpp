// CPF and CNPJ check digits: only the digits count.
#include "shell/routines/DocumentChecks.h"

#include <gtest/gtest.h>

namespace {

struct Number {
    const char* text;
    bool valid;
};

class ValidaCPFTest : public ::testing::TestWithParam<Number> {};

TEST_P(ValidaCPFTest, ChecksTheDigits)
{
    EXPECT_EQ(shell::validaCPF(QString::fromLatin1(GetParam().text)), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cpf, ValidaCPFTest,
                         ::testing::Values(Number{"529.982.247-25", true}, Number{"52998224725", true},
                                           Number{" 529 982 247 25 ", true},
                                           Number{"012.345.678-90", true},   // a check digit of 0 from 11 - r = 10
                                           Number{"1234567890", false},      // the same with its leading zero dropped
                                           Number{"529.982.247-15", false},  // first check digit wrong
                                           Number{"529.982.247-24", false},  // second check digit wrong
                                           Number{"111.111.111-11", false},  // its check digits would match
                                           Number{"00000000000", false}, Number{"99999999999", false},
                                           Number{"5299822472", false}, Number{"529982247250", false},
                                           Number{"", false}, Number{"CPF", false}));

class ValidaCNPJTest : public ::testing::TestWithParam<Number> {};

TEST_P(ValidaCNPJTest, ChecksTheDigits)
{
    EXPECT_EQ(shell::validaCNPJ(QString::fromLatin1(GetParam().text)), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cnpj, ValidaCNPJTest,
                         ::testing::Values(Number{"11.222.333/0001-81", true}, Number{"11222333000181", true},
                                           Number{"04.252.011/0001-10",
                                                  true},  // a check digit of 0 from a remainder of 1 or 0
                                           Number{"04252011000110", true}, Number{"00.000.000/0001-91", true},
                                           Number{"11.222.333/0001-71", false},  // first check digit wrong
                                           Number{"11.222.333/0001-80", false},  // second check digit wrong
                                           Number{"11.111.111/1111-11", false}, Number{"00000000000000", false},
                                           Number{"1122233300018", false}, Number{"112223330001810", false},
                                           Number{"52998224725", false},  // a CPF is no CNPJ
                                           Number{"", false}));

TEST(SoNumeros, KeepsTheDigitsInOrder)
{
    EXPECT_EQ(shell::soNumeros(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_EQ(shell::soNumeros(QStringLiteral("CEP: 01001-000 ")), QStringLiteral("01001000"));
    EXPECT_EQ(shell::soNumeros(QStringLiteral("sem número")), QString());
}

}  // namespace
