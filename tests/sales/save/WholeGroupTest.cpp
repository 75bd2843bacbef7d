// The product group travels whole: a group of 37 characters (the register
// keeps 40) reaches the item line, the stored order and the item loaded back,
// so the sales-by-group reports, which filter by the group as registered,
// find the order.
#include "SalesSaveFixture.h"

#include "sales/load/StoredItems.h"

#include "kit/db/Transaction.h"

using namespace sales;
using namespace salessavetest;

namespace {

using WholeGroupTest = SalesSaveTest;

TEST_F(WholeGroupTest, ALongGroupIsStoredAndLoadedWhole)
{
    const QString group = QStringLiteral("GRANITOS NACIONAIS POLIDOS EXPORTACAO");
    ASSERT_EQ(group.size(), 37);
    insert("GRUPOS", {{"CODIGO", 7}, {"DESCRICAO", group}});
    product(11, "1", "GRANITO BRANCO", "M2", 400, 3, {{"GRUPO", group}});
    TF_Vendas& f = open();
    startNew();
    include(11);
    measure(QStringLiteral("COZINHA"), 1, 2, 0.6);
    f.BitBtn13Click();
    EXPECT_EQ(scalar("select GRUPO from X_MOVITEMP where USUARIO = 7").toString(), group);
    form.reset();
    U_Vendas.VendaModo = QStringLiteral("1");

    const SaveOutcome o = save(budget());
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(scalar("select GRUPO from MOVIMENTO1 where N_VENDAS = :c", {{"c", o.code}}).toString(), group);
    EXPECT_EQ(count("MOVIMENTO1", "where GRUPO = (select DESCRICAO from GRUPOS where CODIGO = 7)"), 1);

    exec("delete from X_MOVITEMP");
    {
        kit::db::Transaction tr(db());
        copyStoredItems(tr, 7, o.code, 1, StoredItemsCopy::Load);
        tr.commit();
    }
    EXPECT_EQ(scalar("select GRUPO from X_MOVITEMP where USUARIO = 7").toString(), group);
}

// A group renamed in its register while a document is open in the sales
// form: the register carried the new name into the products and stored
// items, and the document saved now stores its item under the new name too,
// not the one its work table kept from the entry.
TEST_F(WholeGroupTest, AGroupRenamedWhileTheDocumentIsOpenIsSavedUnderItsNewName)
{
    insert("GRUPOS", {{"CODIGO", 7}, {"DESCRICAO", "PEDRAS"}});
    product(11, "1", "GRANITO BRANCO", "M2", 400, 3, {{"GRUPO", "PEDRAS"}});
    TF_Vendas& f = open();
    startNew();
    include(11);
    measure(QStringLiteral("COZINHA"), 1, 2, 0.6);
    f.BitBtn13Click();
    ASSERT_EQ(scalar("select GRUPO from X_MOVITEMP where USUARIO = 7").toString(), QStringLiteral("PEDRAS"));
    form.reset();
    U_Vendas.VendaModo = QStringLiteral("1");
    // the register's save, at another seat
    exec("update GRUPOS set DESCRICAO = 'PEDRAS NATURAIS' where CODIGO = 7");
    exec("update PRODUTOS set GRUPO = 'PEDRAS NATURAIS' where GRUPO = 'PEDRAS'");

    const SaveOutcome o = save(budget());
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(scalar("select GRUPO from MOVIMENTO1 where N_VENDAS = :c", {{"c", o.code}}).toString(),
              QStringLiteral("PEDRAS NATURAIS"));
    // the form after the save shows the item as a load would
    EXPECT_EQ(scalar("select GRUPO from X_MOVITEMP where USUARIO = 7").toString(), QStringLiteral("PEDRAS NATURAIS"));
}

// Every item of one document, each a case of the rule: the group stored, and
// the scratch row holding the same after the save.
TEST_F(WholeGroupTest, EachItemIsStoredUnderTheGroupTheRuleGivesAndItsRowShowsIt)
{
    insert("GRUPOS", {{"CODIGO", 7}, {"DESCRICAO", "PEDRAS"}});
    insert("GRUPOS", {{"CODIGO", 8}, {"DESCRICAO", "ROCHAS"}});
    product(11, "2", "PIA", "UN", 100, 3, {{"GRUPO", "ROCHAS"}});
    product(12, "2", "CUBA", "UN", 100, 3, {{"GRUPO", "SUMIDO"}});
    product(13, "2", "RALO", "UN", 100, 3, {{"GRUPO", QVariant()}});
    struct Case {
        const char* room;
        QString code;
        QVariant group;
        QVariant stored;
    };
    const QVariant none;
    const std::vector<Case> cases = {
        {"A SEM GRUPO", "11", none, none},
        {"B GRUPO EM BRANCO", "11", "   ", "   "},
        {"C GRUPO DE PE", "11", "PEDRAS", "PEDRAS"},
        {"D ESPACOS NO FIM", "11", "PEDRAS  ", "PEDRAS  "},
        {"E RENOMEADO", "11", "ANTIGO", "ROCHAS"},
        {"F PRODUTO SEM GRUPO", "13", "ANTIGO", "ANTIGO"},
        {"G GRUPO DO PRODUTO FORA DO CADASTRO", "12", "ANTIGO", "ANTIGO"},
        {"H PRODUTO FORA DO CATALOGO", "99", "ANTIGO", "ANTIGO"},
        {"I CODIGO COM ZERO", "011", "ANTIGO", "ANTIGO"},
        {"J MINUSCULAS", "11", "pedras", "ROCHAS"},
    };
    for (const Case& c : cases) {
        item(QString::fromLatin1(c.room), 11, "2", 1, 0, 100, 100);
        exec("update X_MOVITEMP set COD_PRODUTO = :p, GRUPO = :g where AMBIENTE = :a",
             {{"p", c.code}, {"g", c.group}, {"a", QString::fromLatin1(c.room)}});
    }

    const SaveOutcome o = save(budget());
    ASSERT_TRUE(o.saved) << o.message.toStdString();
    const auto shown = [](const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const QVariantMap at{{"c", o.code}, {"a", QString::fromLatin1(c.room)}};
        EXPECT_EQ(shown(scalar("select GRUPO from MOVIMENTO1 where N_VENDAS = :c and AMBIENTE = :a", at)),
                  shown(c.stored));
        EXPECT_EQ(shown(scalar("select GRUPO from X_MOVITEMP where USUARIO = 7 and AMBIENTE = :a", at)),
                  shown(c.stored));
    }
}

// An item whose group is still a group keeps it, even when its product was
// moved to another group since it was entered.
TEST_F(WholeGroupTest, AnItemKeepsTheGroupItWasEnteredWithWhileThatGroupStands)
{
    insert("GRUPOS", {{"CODIGO", 7}, {"DESCRICAO", "PEDRAS"}});
    insert("GRUPOS", {{"CODIGO", 8}, {"DESCRICAO", "ROCHAS"}});
    product(11, "1", "GRANITO BRANCO", "M2", 400, 3, {{"GRUPO", "PEDRAS"}});
    TF_Vendas& f = open();
    startNew();
    include(11);
    measure(QStringLiteral("COZINHA"), 1, 2, 0.6);
    f.BitBtn13Click();
    form.reset();
    U_Vendas.VendaModo = QStringLiteral("1");
    exec("update PRODUTOS set GRUPO = 'ROCHAS' where CODIGO = 11");

    const SaveOutcome o = save(budget());
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(scalar("select GRUPO from MOVIMENTO1 where N_VENDAS = :c", {{"c", o.code}}).toString(),
              QStringLiteral("PEDRAS"));
}

}  // namespace
