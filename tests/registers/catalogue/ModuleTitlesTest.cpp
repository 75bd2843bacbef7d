// The module-title register: a title sold by the linear metre needs an index
// above zero, a title needs a name, and the register's search puts the list
// on the title chosen.
#include "../PatternFixture.h"

#include "registers/catalogue/ServiceRules.h"
#include "registers/catalogue/U_Tmodulo.h"

namespace {

using namespace patterntest;

struct TitleCase {
    const char* name;
    const char* unit;
    QVariant index;  // null: empty
    bool accepted;
    QString refusal;
};

const TitleCase kTitleCases[] = {
    {"PIAS", "ML", QVariant(), false, registers::kIndiceML},
    {"PIAS", "ML", 0.0, false, registers::kIndiceML},
    {"PIAS", "ML", -1.0, false, registers::kIndiceML},
    {"PIAS", "ML", 0.5, true, {}},
    {"PIAS", "M2", QVariant(), true, {}},
    {"", "M2", QVariant(), false, registers::kTituloSemNome},
};

class ModuleTitleTest : public PatternTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ModuleTitleTest, SavingChecksTheNameAndTheIndexOfALinearUnit)
{
    const TitleCase& c = GetParam();
    registers::TF_Tmodulo f;
    f.show();
    ASSERT_TRUE(f.bt_incluiClick());
    f.query().setValue(QStringLiteral("DESCRICAO"), QLatin1String(c.name));
    f.query().setValue(QStringLiteral("UM"), QLatin1String(c.unit));
    f.query().setValue(QStringLiteral("INDICE"), c.index);
    if (c.accepted)
        prompts->expectConfirm(registers::kConfirmSave, true);
    else
        prompts->expectInformation(c.refusal);
    EXPECT_EQ(f.bt_gravaClick(), c.accepted);
    // A refused title stays in editing, its boxes open.
    EXPECT_EQ(f.query().isEditing(), !c.accepted);
    EXPECT_EQ(child<QWidget>(f, "bt_grava")->isEnabled(), !c.accepted);
    EXPECT_EQ(count(QStringLiteral("MODULO_TIT")), c.accepted ? 1 : 0);
    if (c.accepted) {
        EXPECT_GT(scalar(QStringLiteral("select CODIGO from MODULO_TIT")).toInt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, ModuleTitleTest, ::testing::ValuesIn(kTitleCases));

TEST_F(PatternTest, TheTitleSearchPutsTheRegisterOnTheChosenTitleAndTheUnusedColumnsStay)
{
    insert(QStringLiteral("MODULO_TIT"), {{"CODIGO", 1}, {"DESCRICAO", "BANCADAS"}, {"UM", "ML"}, {"INDICE", 12.5}});
    insert(QStringLiteral("MODULO_TIT"), {{"CODIGO", 2}, {"DESCRICAO", "PIAS"}, {"Q_MAX", 0.9}});
    registers::TF_Tmodulo f;
    f.show();
    forms->expect("TF_Pesqmod", chooseAndClose(1));
    EXPECT_TRUE(f.bt_pesquisaClick());
    EXPECT_EQ(f.query().field(QStringLiteral("CODIGO")).asInt(), 1);
    ASSERT_TRUE(child<QWidget>(f, "bt_alterar")->isEnabled());

    // A new name; the unit and the index the register never shows are kept.
    ASSERT_TRUE(f.bt_alterarClick());
    f.query().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("BANCADAS DE COZINHA"));
    prompts->expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || UM from MODULO_TIT where CODIGO = 1")).toString(),
              QStringLiteral("BANCADAS DE COZINHA|ML"));
    EXPECT_EQ(scalar(QStringLiteral("select INDICE from MODULO_TIT where CODIGO = 1")).toDouble(), 12.5);
    // Without right 15 Alterar is refused.
    ctx = context({15});
    registers::TF_Tmodulo g;
    g.show();
    prompts->expectInformation(registers::kRefusal);
    EXPECT_FALSE(g.bt_alterarClick());
}

}  // namespace
