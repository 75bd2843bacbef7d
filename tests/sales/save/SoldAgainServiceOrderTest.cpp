// An order returned to budget keeps its authorised service and delivery
// orders; made an order again, each m² of its stone is held by one row, the
// one the switch that sends the stock to the authorisation (CONTROLE1 11)
// names at that save: the order's items with it off, the authorised O.S.s
// (or the delivery order of an O.S. not yet authorised) with it on. So
// "Retornar O.S. Autorizada p/ Liberada", "Autorizado" again and the
// deletion of the O.S. move the stock as for any order saved with the
// switch as it stands, and the cancel gives everything back once.
#include "SalesSaveFixture.h"

#include "operations/production/WorkOrderDeletion.h"
#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsVersion.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/romaneio/RomaneioSearch.h"
#include "sales/consult/ConsultActions.h"

using namespace sales;
using namespace sales::save;
using namespace salessavetest;
namespace os = operations::serviceorders;

namespace {

class SoldAgainServiceOrderTest : public SalesSaveTest {
protected:
    void switchesNow(bool atAuthorisation)
    {
        switches({30}, atAuthorisation ? std::initializer_list<int>{61, 11} : std::initializer_list<int>{61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    }
    double stone() { return money("select SALDO_M2 from PRODUTOS where CODIGO = 10"); }

    // O.S. 40 of order `order` carrying its 3,5 m² of stone, conferred, as
    // the order's save makes it.
    void serviceOrder(int order)
    {
        insert("MOVENTREGA", {{"CODIGO", 40},
                              {"TIPO", "1"},
                              {"CT_ENTREGA", "0"},
                              {"N_VENDA", order},
                              {"SEQUENCIA", 1},
                              {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", 400},
                               {"N_VENDAS", 40},
                               {"TIPO", "1"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"QTDE", 2},
                               {"QTDE_M2", 3.5}});
    }
    // Delivery order 41 made from O.S. 40 (not authorised): one piece, half
    // the stone.
    void deliveryOrder(int order)
    {
        insert("MOVENTREGA", {{"CODIGO", 41}, {"TIPO", "2"}, {"N_VENDA", order}, {"SEQUENCIA", 2}, {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", 410},
                               {"N_VENDAS", 41},
                               {"TIPO", "2"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"QTDE", 2},
                               {"QTDE_M2", 3.5},
                               {"QTDE_E", 1},
                               {"QTDE_M2_E", 1.75},
                               {"ITEM_OS", 400}});
    }
    void authorise(int codigo)
    {
        prompts->expectConfirm(os::kConfirmaAutorizacao, true);
        ASSERT_EQ(os::OsWorkflow(ctx).authorise(codigo, QDate(2026, 12, 5)), os::WorkflowOutcome::Done);
    }
    void stepBack(int codigo)
    {
        prompts->expectConfirm(os::kConfirmaRetornoLiberado, true);
        ASSERT_EQ(os::OsWorkflow(ctx).backToConferred(codigo), os::WorkflowOutcome::Done);
    }
    // "Gravar" on an authorised O.S. in its editor, nothing changed.
    void saveInTheEditor(int codigo, bool atAuthorisation)
    {
        exec("delete from X_MOVITEMP");
        os::OsVersion kept;
        {
            kit::db::Transaction tr(db());
            const auto h = os::readOsHeader(tr, codigo);
            os::loadOsItems(tr, *h, 7);
            kept = os::keepOsVersion(tr, *h);
            tr.commit();
        }
        os::OsSaveInput in;
        in.codigo = codigo;
        in.mode = os::OsSaveMode::Alter;
        in.codcli = QStringLiteral("1");
        in.nomcli = QStringLiteral("ANA");
        in.vendedor = QStringLiteral("PEDRO");
        in.repCom = QStringLiteral("PEDRO");
        in.dateBox = QDate(2026, 12, 6);
        in.today = QDate(2026, 12, 6);
        in.when = QDateTime(QDate(2026, 12, 6), QTime(9, 0));
        in.user = 7;
        in.version = kept;
        in.stockAtAuthorisation = atAuthorisation;
        ASSERT_TRUE(os::OsSave(db()).save(in).saved);
    }
};

TEST_F(SoldAgainServiceOrderTest, TheStoneStaysWithOneHolderThroughTheServiceOrdersSteps)
{
    struct Case {
        const char* road;
        bool atFirst;   // CONTROLE1 11 at the first save and the authorisation
        bool atAgain;   // from the return to budget on
        bool delivery;  // the stone held by a delivery order of an O.S. not authorised
        bool deleted;   // stepped back and deleted instead of authorised again
        double afterAuthorisation, afterSaveAgain, afterStepBack, afterAuthorisedAgain;
        bool delivered = false;  // a romaneio given its delivery date once authorised
    };
    const Case cases[] = {
        {"O.S.: na autorização, depois no pedido", true, false, false, false, 6.5, 6.5, 6.5, 6.5},
        {"O.S.: na autorização, depois no pedido; excluída", true, false, false, true, 6.5, 6.5, 6.5, 6.5},
        {"O.S.: no pedido, depois na autorização", false, true, false, false, 6.5, 6.5, 10, 6.5},
        {"O.S.: no pedido, depois na autorização; excluída", false, true, false, true, 6.5, 6.5, 10, 10},
        {"O.S.: sempre na autorização", true, true, false, false, 6.5, 6.5, 10, 6.5},
        {"O.S.: sempre no pedido; excluída", false, false, false, true, 6.5, 6.5, 6.5, 6.5},
        {"entrega: na autorização, depois no pedido", true, false, true, false, 8.25, 6.5, 6.5, 6.5},
        {"entrega: na autorização, depois no pedido; excluída", true, false, true, true, 8.25, 6.5, 6.5, 6.5},
        {"entrega: no pedido, depois na autorização", false, true, true, false, 6.5, 8.25, 10, 8.25},
        {"entrega: no pedido, depois na autorização; excluída", false, true, true, true, 6.5, 8.25, 10, 10},
        {"romaneio entregue: na autorização, depois no pedido", true, false, false, false, 6.5, 6.5, 6.5, 6.5, true},
        {"romaneio entregue: no pedido, depois na autorização", false, true, false, false, 6.5, 6.5, 10, 6.5, true},
        {"romaneio entregue: sempre na autorização", true, true, false, false, 6.5, 6.5, 10, 6.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10 where CODIGO = 10");
        switchesNow(c.atFirst);
        item("COZINHA", kGranito, "1", 2, 3.5, 100, 350);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome o = budgetThenOrder(budget(), true);
        ASSERT_TRUE(o.saved);
        ASSERT_DOUBLE_EQ(stone(), c.atFirst ? 10 : 6.5);

        serviceOrder(o.code);
        if (c.delivery)
            deliveryOrder(o.code);
        const int held = c.delivery ? 41 : 40;
        authorise(held);
        ASSERT_DOUBLE_EQ(stone(), c.afterAuthorisation);
        if (c.delivered) {
            ASSERT_EQ(os::markRomaneioDelivery(db(), held, QDate(2026, 12, 5)), os::DeliveryOutcome::Delivered);
        }

        sales::consult::ConsultActions(ctx).returnToBudget(o.code);
        switchesNow(c.atAgain);
        U_Vendas.VendaModo = QStringLiteral("2");
        ASSERT_TRUE(save(asOrder(budget(), o.code, true, o.grand)).saved);
        EXPECT_DOUBLE_EQ(stone(), c.afterSaveAgain);

        stepBack(held);
        EXPECT_DOUBLE_EQ(stone(), c.afterStepBack);
        if (c.deleted) {
            prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true);
            ASSERT_EQ(operations::production::WorkOrderDeletion(ctx).remove(held),
                      operations::production::WorkOrderDeletionResult::Deleted);
        } else {
            authorise(held);
        }
        EXPECT_DOUBLE_EQ(stone(), c.afterAuthorisedAgain);

        sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
        EXPECT_DOUBLE_EQ(stone(), 10.0);
    }
}

}  // namespace

namespace {

// The O.S. authorised with the loss on took 3,85; the order made again with
// both switches off takes 3,5 by the rule. The items take over the whole of
// what the O.S. held and the 0,35 over it comes back: no part of the stone
// is left on the O.S. for a later step to read as its own.
TEST_F(SoldAgainServiceOrderTest, AnOrderMadeAgainTakesOverTheWholeOfWhatItsServiceOrdersHeld)
{
    enum class Then { SavedInTheEditor, SoldAgainAtTheAuthorisation };
    struct Case {
        const char* road;
        Then then;
        double afterThen;
    };
    const Case cases[] = {
        {"O.S. gravada no editor", Then::SavedInTheEditor, 6.5},
        {"retornado e vendido de novo com a baixa na autorização", Then::SoldAgainAtTheAuthorisation, 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10 where CODIGO = 10");
        switches({30, 49}, {61, 11});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
        item("COZINHA", kGranito, "1", 2, 3.5, 100, 350);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome o = budgetThenOrder(budget(), true);
        ASSERT_TRUE(o.saved);
        serviceOrder(o.code);
        authorise(40);
        ASSERT_NEAR(stone(), 6.15, 1e-9);

        sales::consult::ConsultActions(ctx).returnToBudget(o.code);
        switchesNow(false);
        U_Vendas.VendaModo = QStringLiteral("2");
        ASSERT_TRUE(save(asOrder(budget(), o.code, true, o.grand)).saved);
        EXPECT_NEAR(stone(), 6.5, 1e-9);
        EXPECT_NEAR(scalar("select QTDE_BAIXA from MOVENTREGA1 where I_VENDAS = 400").toDouble(), 0, 1e-9);

        if (c.then == Then::SavedInTheEditor) {
            saveInTheEditor(40, false);
        } else {
            sales::consult::ConsultActions(ctx).returnToBudget(o.code);
            switchesNow(true);
            U_Vendas.VendaModo = QStringLiteral("2");
            ASSERT_TRUE(save(asOrder(budget(), o.code, true, o.grand)).saved);
        }
        EXPECT_NEAR(stone(), c.afterThen, 1e-9);

        sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
        EXPECT_NEAR(stone(), 10.0, 1e-9);
    }
}

}  // namespace

namespace {

// An item stored before it kept what it took, exchanged ("Alterar Pedido")
// with the switch turned since the O.S.'s authorisation: it gives back, and
// its new product takes, only what the order's save held, as the O.S. tells
// by what it keeps; the cancel then gives each stone back once.
TEST_F(SoldAgainServiceOrderTest, AnItemStoredBeforeItKeptItsStoneIsExchangedByWhatItsServiceOrderKeeps)
{
    insert("PRODUTOS", {{"CODIGO", 11}, {"LINHA", "1"}, {"DESCRICAO", "GRANITO B"}, {"SALDO_M2", 10}, {"PERDA", 0}});
    const auto other = [this] { return money("select SALDO_M2 from PRODUTOS where CODIGO = 11"); };
    struct Case {
        const char* road;
        bool atSave;      // CONTROLE1 11 at the order's save and the O.S.'s authorisation
        bool atExchange;  // at the exchange and the cancel
        double stoneAfter, otherAfter;
    };
    const Case cases[] = {
        {"na autorização, trocado com a baixa no pedido", true, false, 6.5, 10},
        {"no pedido, trocado com a baixa na autorização", false, true, 10, 6.5},
        {"sempre na autorização", true, true, 6.5, 10},
        {"sempre no pedido", false, false, 10, 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO in (10, 11)");
        exec("update PRODUTOS set PERDA = 10 where CODIGO = 10");
        switchesNow(c.atSave);
        item("COZINHA", kGranito, "1", 2, 3.5, 100, 350);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome o = budgetThenOrder(budget(), true);
        ASSERT_TRUE(o.saved);
        exec("update MOVIMENTO1 set QTDE_BAIXA = null where N_VENDAS = :c", {{"c", o.code}});
        serviceOrder(o.code);
        authorise(40);
        ASSERT_NEAR(stone(), 6.5, 1e-9);

        switchesNow(c.atExchange);
        const int key = scalar("select first 1 I_VENDAS from MOVIMENTO1 where N_VENDAS = :c", {{"c", o.code}}).toInt();
        sales::consult::ConsultActions(ctx).exchangeItem(o.code,
                                                         {key, QStringLiteral("11"), QStringLiteral("GRANITO B")});
        EXPECT_NEAR(stone(), c.stoneAfter, 1e-9);
        EXPECT_NEAR(other(), c.otherAfter, 1e-9);

        sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
        EXPECT_NEAR(stone(), 10, 1e-9);
        EXPECT_NEAR(other(), 10, 1e-9);
    }
}

}  // namespace
