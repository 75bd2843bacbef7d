// Leaving the CPF/CNPJ box of the older client and supplier registers: raw
// digits rewritten in the mask, then the registers' own check digits and
// messages — which differ from the data module's checks.
#include "registers/clients/TaxNumberBox.h"

#include "shell/routines/DocumentChecks.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

using namespace registers;

namespace {

// One row of the table. The message decides two more things in the test: whether an error is
// scripted, and whether the exit must report ok.
struct BoxCase {
    TaxKind kind;
    QString typed;
    QString after;    // what the box holds afterwards
    QString message;  // the error shown, empty when none
};

class LeavingTheBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LeavingTheBox, RewritesChecksAndTells)
{
    const BoxCase& c = GetParam();
    testsupport::ScriptedPromptsGuard prompts;
    // With no message nothing is scripted, so such a row stands for a box that is left in silence.
    if (!c.message.isEmpty())
        prompts->expectError(c.message);
    const registers::TaxBoxExit exit = leaveTaxBox(c.kind, c.typed);
    EXPECT_EQ(exit.text, c.after);
    EXPECT_EQ(exit.ok, c.message.isEmpty());
    if (!c.message.isEmpty()) {
        // The caption is looked at only when an error was due, because back() needs at least one
        // prompt shown.
        EXPECT_EQ(prompts->shown().back().caption, QStringLiteral("Atenção!"));
    }
}

// Digits are dealt into the mask from the left and missing ones leave the punctuation: "1234"
// becomes "123.4.-" and "1122233" becomes "11.222.33/-". The nine digits 529982247 call for 25, so
// 24 is refused, yet the text is still rewritten. For a CNPJ the wording tells the reasons apart:
// "CGC" for wrong check digits, "CNPJ" for a number too short. An empty box or a bare mask stays
// as it was.
INSTANTIATE_TEST_SUITE_P(
    OlderRegisters, LeavingTheBox,
    ::testing::Values(BoxCase{TaxKind::Cpf, "52998224725", "529.982.247-25", ""},
                      BoxCase{TaxKind::Cpf, "529982247-25", "529.982.247-25", ""},
                      BoxCase{TaxKind::Cpf, "52998224724", "529.982.247-24", "CPF Inválido !"},
                      BoxCase{TaxKind::Cpf, "529.982.247-24", "529.982.247-24", "CPF Inválido !"},
                      BoxCase{TaxKind::Cpf, "1234", "123.4.-", "CPF Inválido !"},
                      BoxCase{TaxKind::Cpf, "111.111.111-11", "111.111.111-11", ""}, BoxCase{TaxKind::Cpf, "", "", ""},
                      BoxCase{TaxKind::Cpf, "   .   .   -  ", "   .   .   -  ", ""},
                      BoxCase{TaxKind::Cnpj, "11222333000181", "11.222.333/0001-81", ""},
                      BoxCase{TaxKind::Cnpj, "11222333/0001-81", "11.222.333/0001-81", ""},
                      BoxCase{TaxKind::Cnpj, "11.222.333/0001-82", "11.222.333/0001-82", "CGC Inválido !"},
                      BoxCase{TaxKind::Cnpj, "1122233", "11.222.33/-", "CNPJ Inválido !"},
                      BoxCase{TaxKind::Cnpj, "  .   .   /    -  ", "  .   .   /    -  ", ""}));

// Nine ones satisfy the arithmetic: the weights 10 to 2 add up to 54, and 540 modulo 11 is 1, the
// digit there. The data module refuses the number all the same, and the last check shows that it
// does accept an ordinary valid one.
TEST(TaxBoxChecks, TheRepeatedDigitsPassTheRegisterButNotTheDataModule)
{
    testsupport::ScriptedPromptsGuard prompts;
    EXPECT_TRUE(leaveTaxBox(TaxKind::Cpf, QStringLiteral("111.111.111-11")).ok);
    EXPECT_FALSE(shell::validaCPF(QStringLiteral("111.111.111-11")));
    EXPECT_TRUE(shell::validaCPF(QStringLiteral("529.982.247-25")));
}

TEST(TaxBoxChecks, NothingTypedMeansEmptyOrABlankFirst)
{
    EXPECT_TRUE(taxBoxEmpty(QString()));
    EXPECT_TRUE(taxBoxEmpty(QStringLiteral("   .   .   -  ")));
    // Zeros are digits typed, not an empty box, even though they are no real number.
    EXPECT_FALSE(taxBoxEmpty(QStringLiteral("000.000.000-00")));
}

}  // namespace
