// A product group renamed in its register: the products and the sold items
// that named it, archived ones too, take the new name in the same save, so the
// sales by group, the product sales and the listings by group still find them.
#include "../PatternFixture.h"

#include "registers/catalogue/U_Grupos.h"

namespace {

using namespace patterntest;

class GroupRenameTest : public PatternTest {
protected:
    void SetUp() override
    {
        PatternTest::SetUp();
        insert(QStringLiteral("GRUPOS"), {{"CODIGO", 1}, {"DESCRICAO", "PEDRAS"}});
        insert(QStringLiteral("GRUPOS"), {{"CODIGO", 2}, {"DESCRICAO", "PIAS"}});
        insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 1}, {"DESCRICAO", "GRANITO"}, {"GRUPO", "PEDRAS"}});
        insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 2}, {"DESCRICAO", "CUBA"}, {"GRUPO", "PIAS"}});
        insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 1}, {"N_VENDAS", 10}, {"TIPO", "2"}, {"GRUPO", "PEDRAS"}});
        insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 2}, {"N_VENDAS", 10}, {"TIPO", "2"}, {"GRUPO", "PIAS"}});
        insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 3}, {"N_VENDAS", 11}, {"TIPO", "1"}, {"GRUPO", "PEDRAS"}});
        // an order sent to the dead archive comes back as it was sent
        insert(QStringLiteral("MOVIMENTO1_M"),
               {{"CODG", 1}, {"I_VENDAS", 4}, {"N_VENDAS", 12}, {"TIPO", "2"}, {"GRUPO", "PEDRAS"}});
    }
    // Opens the register on group `key` and saves `name` through
    // "Alterar" and "Grava".
    void rename(int key, const QString& name)
    {
        registers::TF_Grupos f;
        f.show();
        forms->expect(QStringLiteral("TF_Pesqgru"), chooseAndClose(key));
        f.bt_pesquisaClick();
        ASSERT_TRUE(f.bt_alterarClick());
        f.query().setValue(QStringLiteral("DESCRICAO"), name);
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        ASSERT_TRUE(f.bt_gravaClick());
    }
    QString groups(const char* table, const char* key)
    {
        return scalar(QStringLiteral("select list(GRUPO, '|') from (select GRUPO from %1 order by %2)")
                          .arg(QLatin1String(table), QLatin1String(key)))
            .toString();
    }
};

TEST_F(GroupRenameTest, TheProductsAndSoldItemsOfTheGroupTakeItsNewName)
{
    rename(1, QStringLiteral("PEDRAS NATURAIS"));
    EXPECT_EQ(groups("PRODUTOS", "CODIGO"), QStringLiteral("PEDRAS NATURAIS|PIAS"));
    EXPECT_EQ(groups("MOVIMENTO1", "I_VENDAS"), QStringLiteral("PEDRAS NATURAIS|PIAS|PEDRAS NATURAIS"));
    EXPECT_EQ(groups("MOVIMENTO1_M", "I_VENDAS"), QStringLiteral("PEDRAS NATURAIS"));

    // a change that keeps the name (or another group's save) renames nothing
    rename(2, QStringLiteral("PIAS"));
    EXPECT_EQ(groups("PRODUTOS", "CODIGO"), QStringLiteral("PEDRAS NATURAIS|PIAS"));
    EXPECT_EQ(groups("MOVIMENTO1", "I_VENDAS"), QStringLiteral("PEDRAS NATURAIS|PIAS|PEDRAS NATURAIS"));
}

}  // namespace
