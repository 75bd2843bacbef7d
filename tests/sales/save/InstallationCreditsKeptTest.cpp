// The save writes every item of an order again under a new key. An
// installation item an installer was credited for keeps what the entry
// wrote on it, and the credit names the item written in its place: it can
// still be reversed, and the item is not credited a second time. An
// alteration that leaves such an item out is refused until the credit is
// reversed.
#include "SalesSaveFixture.h"

#include "operations/installation/InstallationEntries.h"
#include "sales/tools/RoomCopy.h"

#include <QThread>
#include <thread>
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
        // The rows that name the item by key: a production order's item, an
        // O.S.'s item and a delivery order's item; and a credit of an O.S.
        // item that shares the number, which stays with its O.S.
        exec("delete from MOVIPRO1");
        exec("delete from MOVIPRO");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        insert("MOVIPRO", {{"CODIGO", 70}, {"N_VENDA", o.code}, {"SEQUENCIA", 1}});
        insert("MOVIPRO1", {{"CODIGO", 71}, {"N_VENDA", 70}, {"N_ITEM", first}});
        insert("MOVENTREGA", {{"CODIGO", 80}, {"N_VENDA", o.code}, {"SEQUENCIA", 1}, {"TIPO", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", first}, {"N_VENDAS", 80}, {"COD_ITEM", first}, {"COD_ENT", first}});
        insert("COMICOLO", {{"CODIGO", 900}, {"VENDA", 80}, {"I_VENDA", first}, {"NUMOS", "9/1"}, {"CODITEM", first}});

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
        EXPECT_EQ(scalar("select N_ITEM from MOVIPRO1 where CODIGO = 71").toInt(), again);
        EXPECT_EQ(scalar("select COD_ITEM from MOVENTREGA1 where N_VENDAS = 80").toInt(), again);
        EXPECT_EQ(scalar("select COD_ENT from MOVENTREGA1 where N_VENDAS = 80").toInt(), again);
        EXPECT_EQ(scalar("select I_VENDA from COMICOLO where CODIGO = 900").toInt(), first);
        exec("delete from COMICOLO where CODIGO = 900");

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

// A room copied while the order is a budget again is a new room: the credit,
// the production item and what the entries wrote stay with the room the
// installer worked in.
TEST_F(InstallationCreditsKeptTest, ARoomCopyIsANewRoomAndTheCreditStaysWithTheItemInstalled)
{
    exec("delete from X_MOVITEMP");
    item("SALA", kInstalar, "4", 1, 0, 500, 500);
    exec("update X_MOVITEMP set PR_CUSTO = 500 where LINHA = '4'");
    U_Vendas.VendaModo = QStringLiteral("1");
    const SaveOutcome o = budgetThenOrder(budget(), true);
    ASSERT_TRUE(o.saved);
    const int sala = installationItem(o.code);
    const int creditCode = credit(sala, 3, QStringLiteral("ANTONIO"));
    insert("MOVIPRO", {{"CODIGO", 70}, {"N_VENDA", o.code}, {"SEQUENCIA", 1}});
    insert("MOVIPRO1", {{"CODIGO", 71}, {"N_VENDA", 70}, {"N_ITEM", sala}});

    sales::consult::ConsultActions(ctx).returnToBudget(o.code);
    sales::RoomCopy(db(), 7).confirm(QStringLiteral("SALA"), QStringLiteral("COZINHA"), false, QString::number(o.code));
    ASSERT_TRUE(saveAgain(o.code, o.grand + Money(500)).saved);

    const int newSala =
        scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :o and AMBIENTE = 'SALA'", {{"o", o.code}}).toInt();
    const int cozinha =
        scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :o and AMBIENTE = 'COZINHA'", {{"o", o.code}}).toInt();
    EXPECT_EQ(scalar("select I_VENDA from COMICOLO where CODIGO = :c", {{"c", creditCode}}).toInt(), newSala);
    EXPECT_EQ(scalar("select N_ITEM from MOVIPRO1 where CODIGO = 71").toInt(), newSala);
    EXPECT_DOUBLE_EQ(money("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = :k", {{"k", newSala}}), 500.0);
    EXPECT_DOUBLE_EQ(money("select coalesce(MAODEOBRA, 0) from MOVIMENTO1 where I_VENDAS = :k", {{"k", cozinha}}), 0.0);
}

// An installation item made another product keeps credits no reversal lists
// (it lists installation items only): refused as its leaving out is.
TEST_F(InstallationCreditsKeptTest, ACreditedItemMadeAnotherProductIsRefused)
{
    const SaveOutcome o = orderWithInstallation();
    ASSERT_TRUE(o.saved);
    const int item = installationItem(o.code);
    credit(item, 3, QStringLiteral("ANTONIO"));

    sales::consult::ConsultActions(ctx).returnToBudget(o.code);
    exec("update X_MOVITEMP set LINHA = '1', COD_PRODUTO = '10' where LINHA = '4'");
    consulted(o.code);
    U_Vendas.VendaModo = QStringLiteral("2");
    prompts->expectConfirm(budget().deliveryTerm + kConfirmaPrazo, true);
    prompts->expectInformation(creditedItemLeftOutText(QStringLiteral("ITEM 40"), QStringLiteral("COZINHA")));
    SalesSave s(db(), session(), U_Vendas);
    EXPECT_FALSE(s.run(asOrder(budget(), o.code, true, Money(1000))).saved);
    EXPECT_EQ(scalar("select TIPO_ITEM from MOVIMENTO1 where I_VENDAS = :k", {{"k", item}}).toString(), "4");
}

// What the initial production model wrote on an item (what was picked and
// went out, its note, the further part picked) stays on it through a save,
// so a production item deleted afterwards gives back to the figures the
// item holds.
TEST_F(InstallationCreditsKeptTest, WhatProductionWroteOnAnItemStaysThroughASave)
{
    const SaveOutcome o = orderWithInstallation();
    ASSERT_TRUE(o.saved);
    const int granite =
        scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :o and TIPO_ITEM = '1'", {{"o", o.code}}).toInt();
    exec(
        "update MOVIMENTO1 set QTDE_PR = 1, QTDE_SAIDA = 1, M2_SAIDA = 1, M2_SALDO = 1, OBS = 'BORDA RETA', "
        "OS = 'X', QTDE_LAN = 1, COMP_LAN = 2, LARG_LAN = 1 where I_VENDAS = :k",
        {{"k", granite}});

    sales::consult::ConsultActions(ctx).returnToBudget(o.code);
    ASSERT_TRUE(saveAgain(o.code, o.grand).saved);

    const QVariantMap k{
        {"k", scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :o and TIPO_ITEM = '1'", {{"o", o.code}})}};
    EXPECT_DOUBLE_EQ(money("select QTDE_SAIDA from MOVIMENTO1 where I_VENDAS = :k", k), 1.0);
    EXPECT_DOUBLE_EQ(money("select M2_SALDO from MOVIMENTO1 where I_VENDAS = :k", k), 1.0);
    EXPECT_DOUBLE_EQ(money("select COMP_LAN from MOVIMENTO1 where I_VENDAS = :k", k), 2.0);
    EXPECT_EQ(scalar("select OBS from MOVIMENTO1 where I_VENDAS = :k", k).toString(), "BORDA RETA");
    EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = :k", k).toString(), "X");
}

class InstallationCreditsKeptTwoSeats : public InstallationCreditsKeptTest {};

// Seat one saves the order again, its installation item left out, while
// seat two credits that item: one waits for the other, and no credit is
// left naming an item the save deleted.
TEST_F(InstallationCreditsKeptTwoSeats, ACreditPostedWhileTheOrderIsSavedNamesAnItemThatIsThere)
{
    const SaveOutcome o = orderWithInstallation();
    ASSERT_TRUE(o.saved);
    const int item = installationItem(o.code);
    sales::consult::ConsultActions(ctx).returnToBudget(o.code);
    exec("delete from X_MOVITEMP where LINHA = '4'");
    consulted(o.code);

    std::unique_ptr<kit::db::Database> seatTwo = openAnother();
    registers::Context two = ctx;
    two.db = seatTwo.get();
    std::thread seat;
    QString failure;
    SalesState state = U_Vendas;
    state.VendaModo = QStringLiteral("2");
    SalesSave again(db(), session(), state);
    again.confirmTerm = false;
    again.stageHook = [&](kit::db::Transaction&, SaveStage st) {
        if (st != SaveStage::Prepared)
            return;
        seat = std::thread([&] {
            try {
                inst::Entry e;
                e.iVendas = item;
                e.date = QDate(2026, 12, 10);
                e.quantity = Money(1);
                e.installer = {3, QStringLiteral("ANTONIO")};
                inst::postEntry(*seatTwo, two, e);
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        });
        QThread::msleep(300);  // seat two waits for the item
    };
    const SaveOutcome saved = again.run(asOrder(budget(), o.code, true, Money(1000)));
    seat.join();
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(scalar("select count(*) from COMICOLO c where not exists (select 1 from MOVIMENTO1 m where "
                     "m.I_VENDAS = c.I_VENDA)")
                  .toInt(),
              0)
        << failure.toStdString();
}

}  // namespace
