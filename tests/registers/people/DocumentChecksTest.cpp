// The older registers' CPF/CNPJ checks beside the data module's: digits read
// at the mask's positions, repeated digits accepted, their own messages.
#include "registers/people/DocumentChecks.h"

#include "shell/routines/DocumentChecks.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

namespace {

using registers::DocCheck;

enum class Kind { Cpf, Cnpj };

struct DocCase {
    Kind kind;
    const char* box;
    DocCheck verdict;
    bool dataModule;      // shell::validaCPF / validaCNPJ on the same text
    const char* message;  // what the register shows, "" for nothing
};

const DocCase kCases[] = {
    {Kind::Cpf, "529.982.247-25", DocCheck::Valid, true, ""},
    // One repeated digit: consistent check digits, so the register takes it;
    // the data module refuses it.
    {Kind::Cpf, "111.111.111-11", DocCheck::Valid, false, ""},
    {Kind::Cpf, "529.982.247-24", DocCheck::Invalid, false, "CPF Inválido !"},
    {Kind::Cpf, "529.982.24 -  ", DocCheck::TooShort, false, "CPF Inválido !"},
    {Kind::Cpf, "   .   .   -  ", DocCheck::Empty, false, ""},
    {Kind::Cnpj, "11.222.333/0001-81", DocCheck::Valid, true, ""},
    {Kind::Cnpj, "00.000.000/0000-00", DocCheck::Valid, false, ""},
    {Kind::Cnpj, "11.222.333/0001-82", DocCheck::Invalid, false, "CGC Inválido !"},
    {Kind::Cnpj, "11.222.33 /    -  ", DocCheck::TooShort, false, "CNPJ Inválido !"},
    {Kind::Cnpj, "  .   .   /    -  ", DocCheck::Empty, false, ""},
};

class DocumentChecksTest : public ::testing::TestWithParam<DocCase> {};

TEST_P(DocumentChecksTest, RegisterCheckBesideTheDataModule)
{
    const DocCase& c = GetParam();
    const QString box = QString::fromUtf8(c.box);
    const bool cpf = c.kind == Kind::Cpf;
    EXPECT_EQ(cpf ? registers::checkMaskedCpf(box) : registers::checkMaskedCnpj(box), c.verdict);
    EXPECT_EQ(cpf ? shell::validaCPF(box) : shell::validaCNPJ(box), c.dataModule);

    testsupport::ScriptedPromptsGuard prompts;
    if (*c.message)
        prompts->expectError(QString::fromUtf8(c.message));
    const bool passed = cpf ? registers::registerCpfCheck(box) : registers::registerCnpjCheck(box);
    EXPECT_EQ(passed, c.verdict == DocCheck::Valid);
    if (*c.message) {
        ASSERT_FALSE(prompts->shown().isEmpty());
        EXPECT_EQ(prompts->shown().last().caption, QStringLiteral("Atenção!"));
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentChecksTest, ::testing::ValuesIn(kCases));

}  // namespace
