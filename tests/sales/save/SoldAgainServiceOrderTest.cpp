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
#include "operations/serviceorders/OsWorkflow.h"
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

    // O.S. 40 of order `order` carrying its 3,5 m² of stone, conferred.
    void serviceOrder(int order)
    {
        insert("MOVENTREGA", {{"CODIGO", 40}, {"TIPO", "1"}, {"N_VENDA", order}, {"SEQUENCIA", 1}, {"LIBERA", "1"}});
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
