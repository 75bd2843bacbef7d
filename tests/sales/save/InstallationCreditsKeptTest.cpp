// The save writes every item of an order again under a new key. An
// installation item an installer was credited for keeps what the entry
// wrote on it, and the credit names the item written in its place: it can
// still be reversed, and the item is not credited a second time. An
// alteration that leaves such an item out is refused until the credit is
// reversed.
#include "SalesSaveFixture.h"

#include "operations/installation/InstallationEntries.h"
#include "sales/consult/ConsultActions.h"
#include "sales/load/DocumentLoader.h"
#include "sales/save/StoredItemLinks.h"

using namespace sales;
using namespace sales::save;
using namespace salessavetest;
namespace inst = operations::installation;

namespace {

class InstallationCreditsKeptTest : public SalesSaveTest {
protected:
    SaveOutcome orderWithInstallation()
    {
        exec("delete from X_MOVITEMP");
        item("COZINHA", kGranito, "1", 1, 2, 500, 1000);
        item("COZINHA", kInstalar, "4", 1, 0, 500, 500);
        exec("update X_MOVITEMP set PR_CUSTO = 500 where LINHA = '4'");
        U_Vendas.VendaModo = QStringLiteral("1");
        return budgetThenOrder(budget(), true);
    }
    int installationItem(int order)
    {
        return scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :o and TIPO_ITEM = '4'", {{"o", order}})
            .toInt();
    }
    int credit(int item, int installer, const QString& name)
    {
        inst::Entry e;
        e.iVendas = item;
        e.date = QDate(2026, 12, 10);
        e.quantity = Money(1);
        e.installer = {installer, name};
        return inst::postEntry(db(), ctx, e);
    }
    // The order consulted again ("C&onsultar") and saved.
    void consulted(int code)
    {
        kit::db::Transaction tr(db());
        U_Vendas.VersaoCarregada = {code, sales::storedDocumentVersion(tr, code)};
    }
    SaveOutcome saveAgain(int code, Money total)
    {
        consulted(code);
        U_Vendas.VendaModo = QStringLiteral("2");
        return save(asOrder(budget(), code, true, total));
    }
};

TEST_F(InstallationCreditsKeptTest, ACreditedItemKeepsItsCreditThroughTheOrdersSaves)
{
    struct Case {
        const char* road;
        bool savedAsBudget;
    };
    const Case cases[] = {
        {"retornado para orçamento e feito pedido de novo", false},
        {"retornado, alterado e gravado como orçamento, depois feito pedido", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from COMICOLO");
        exec("delete from ESTCOLO");
        const SaveOutcome o = orderWithInstallation();
        ASSERT_TRUE(o.saved);
        const int first = installationItem(o.code);
        const int creditCode = credit(first, 3, QStringLiteral("ANTONIO"));

        sales::consult::ConsultActions(ctx).returnToBudget(o.code);
        if (c.savedAsBudget) {
            consulted(o.code);
            U_Vendas.VendaModo = QStringLiteral("2");
            SaveDocument d = budget();
            d.document = o.code;
            ASSERT_TRUE(save(d).saved);
        }
        ASSERT_TRUE(saveAgain(o.code, o.grand).saved);

        const int again = installationItem(o.code);
        const QVariantMap k{{"k", again}};
        EXPECT_DOUBLE_EQ(money("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = :k", k), 500.0);
        EXPECT_DOUBLE_EQ(money("select METRAGEM from MOVIMENTO1 where I_VENDAS = :k", k), 1.0);
        EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = :k", k).toString(), "ANTONIO");
        EXPECT_EQ(scalar("select DTCOL from MOVIMENTO1 where I_VENDAS = :k", k).toDate(), QDate(2026, 12, 10));
        EXPECT_EQ(scalar("select I_VENDA from COMICOLO where CODIGO = :c", {{"c", creditCode}}).toInt(), again);

        // The whole contract is credited: a second installer gets nothing.
        try {
            credit(again, 4, QStringLiteral("BENEDITO"));
            ADD_FAILURE() << "credited twice";
        } catch (const inst::EntryRefused& e) {
            EXPECT_EQ(e.text(), inst::kNoBalance);
        }
        EXPECT_EQ(scalar("select count(*) from COMICOLO").toInt(), 1);

        // The credit is reversed from the item as it stands now.
        inst::reverseCredit(db(), ctx, creditCode, inst::ItemSource::Order, again);
        EXPECT_DOUBLE_EQ(money("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = :k", k), 0.0);
        EXPECT_EQ(scalar("select count(*) from COMICOLO").toInt(), 0);
    }
}

TEST_F(InstallationCreditsKeptTest, AnAlterationMayNotLeaveOutACreditedItem)
{
    const SaveOutcome o = orderWithInstallation();
    ASSERT_TRUE(o.saved);
    const int item = installationItem(o.code);
    credit(item, 3, QStringLiteral("ANTONIO"));

    // Returned to budget, the item taken off the list ("Excluir" on its
    // row) and the order saved.
    sales::consult::ConsultActions(ctx).returnToBudget(o.code);
    exec("delete from X_MOVITEMP where LINHA = '4'");
    consulted(o.code);
    U_Vendas.VendaModo = QStringLiteral("2");
    prompts->expectConfirm(budget().deliveryTerm + kConfirmaPrazo, true);
    prompts->expectInformation(creditedItemLeftOutText(QStringLiteral("ITEM 40"), QStringLiteral("COZINHA")));
    SalesSave s(db(), session(), U_Vendas);
    const SaveOutcome refused = s.run(asOrder(budget(), o.code, true, Money(1000)));
    EXPECT_FALSE(refused.saved);

    EXPECT_EQ(installationItem(o.code), item);
    EXPECT_DOUBLE_EQ(money("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = :k", {{"k", item}}), 500.0);
    EXPECT_EQ(scalar("select I_VENDA from COMICOLO").toInt(), item);
}

}  // namespace
