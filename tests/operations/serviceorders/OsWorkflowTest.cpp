// Conference, authorisation with the stock it lowers, and the back-steps.
#include "OsFixture.h"

#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "sales/consult/ConsultActions.h"

#include <functional>
#include <optional>

using namespace operations::serviceorders;

namespace {

class OsWorkflowTest : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        storeOs(40, 1532, 1);
        product(10, "1", 100, 10);  // raw material, 10 % loss
        product(20, "2", 50, 0);    // resale
        product(30, "3", 0, 0);     // service
        product(40, "4", 0, 0);     // installation labour
    }
    void product(int code, const char* kind, double stock, double loss)
    {
        insert("PRODUTOS",
               {{"CODIGO", code}, {"LINHA", kind}, {"DESCRICAO", "P"}, {"SALDO_M2", stock}, {"PERDA", loss}});
    }
    double stock(int code)
    {
        return scalar("select SALDO_M2 from PRODUTOS where CODIGO = :c", {{"c", code}}).toDouble();
    }
    // "Autorizado" is offered on a conferred O.S.
    void conferred() { exec("update MOVENTREGA set LIBERA = '1' where CODIGO = 40"); }
    void authorise()
    {
        prompts->expectConfirm(kConfirmaAutorizacao, true);
        EXPECT_EQ(OsWorkflow(ctx).authorise(40, QDate(2025, 3, 10)), WorkflowOutcome::Done);
    }
};

struct StockCase {
    bool lowering;  // CONTROLE1 11
    bool loss;      // CONTROLE 49
    double raw, resale;
};

class OsAuthorisationStock : public OsWorkflowTest, public ::testing::WithParamInterface<StockCase> {};

TEST_P(OsAuthorisationStock, LowersEachKindOnce)
{
    const StockCase& c = GetParam();
    switches(c.loss ? std::initializer_list<int>{49} : std::initializer_list<int>{},
             c.lowering ? std::initializer_list<int>{11} : std::initializer_list<int>{});
    storeItem(1, 40, "1", 2, {{"QTDE_M2", 2.4}});
    storeItem(2, 40, "2", 3, {{"COD_PRODUTO", "9999920"}, {"QTDE_M2", 0}});
    storeItem(3, 40, "2", 1, {{"COD_PRODUTO", "20"}});
    storeItem(4, 40, "3", 5, {{"COD_PRODUTO", "30"}, {"QTDE_M2", 5}});
    storeItem(5, 40, "4", 5, {{"COD_PRODUTO", "40"}});
    storeItem(6, 40, "2", 5, {{"COD_PRODUTO", "777"}});
    // An alteration typed on the screen and not saved is no part of the
    // O.S. the stock is lowered for.
    scratch(1, {{"COD_PRODUTO", "10"}, {"QTDE", 9}, {"QTDE_M2", 9.9}, {"ITEM_IND", 1}});
    scratch(7, {{"COD_PRODUTO", "20"}, {"QTDE", 4}});
    conferred();
    authorise();
    EXPECT_EQ(scalar("select AUTORIZA from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("1"));
    // Authorised again from another seat's stale screen: no second lowering.
    prompts->expectConfirm(kConfirmaAutorizacao, true).expectInformation(kPedidoAutorizado);
    EXPECT_EQ(OsWorkflow(ctx).authorise(40, QDate(2025, 3, 10)), WorkflowOutcome::Refused);
    EXPECT_NEAR(stock(10), c.raw, 1e-9);
    EXPECT_NEAR(stock(20), c.resale, 1e-9);
    EXPECT_DOUBLE_EQ(stock(30), 0);
    EXPECT_DOUBLE_EQ(stock(40), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, OsAuthorisationStock,
                         ::testing::Values(StockCase{false, false, 100, 50}, StockCase{true, false, 97.6, 46},
                                           StockCase{true, true, 97.36, 46}));

// "Retornar O.S. Autorizada p/ Liberada" gives back what the authorisation
// took, whatever the product register or the switches did in between: the
// stone put out of use, its loss changed, the loss switch (CONTROLE 49) or
// the stock switch (CONTROLE1 11) turned. An O.S. authorised before each
// item kept what it took is given back by the rule as it stands.
TEST_F(OsWorkflowTest, TheStepBackGivesBackWhatTheAuthorisationTook)
{
    struct Case {
        const char* road;
        bool loss, atAuthorisation;
        std::function<void()> between;
        double rawAfter, resaleAfter;  // after the authorisation
    };
    const Case cases[] = {
        {"pedra desativada", false, true, [this] { exec("update PRODUTOS set LINHA = '5' where CODIGO = 10"); }, 97.6,
         47},
        {"perda mudada", true, true, [this] { exec("update PRODUTOS set PERDA = 50 where CODIGO = 10"); }, 97.36, 47},
        {"perda desligada", true, true, [this] { switches({}, {11}); }, 97.36, 47},
        {"perda ligada", false, true, [this] { switches({49}, {11}); }, 97.6, 47},
        {"baixa na autorização desligada", false, true, [this] { switches({}, {}); }, 97.6, 47},
        {"baixa na autorização ligada", false, false, [this] { switches({}, {11}); }, 100, 50},
        {"autorizada antes de guardar a baixa", false, true,
         [this] { exec("update MOVENTREGA1 set QTDE_BAIXA = null"); }, 97.6, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from MOVENTREGA1");
        exec("update MOVENTREGA set LIBERA = null, AUTORIZA = null where CODIGO = 40");
        exec("update PRODUTOS set SALDO_M2 = 100, PERDA = 10, LINHA = '1' where CODIGO = 10");
        exec("update PRODUTOS set SALDO_M2 = 50 where CODIGO = 20");
        switches(c.loss ? std::initializer_list<int>{49} : std::initializer_list<int>{},
                 c.atAuthorisation ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        storeItem(1, 40, "1", 2, {{"QTDE_M2", 2.4}});
        storeItem(2, 40, "2", 3, {{"COD_PRODUTO", "9999920"}});
        conferred();
        authorise();
        EXPECT_NEAR(stock(10), c.rawAfter, 1e-9);
        EXPECT_NEAR(stock(20), c.resaleAfter, 1e-9);
        c.between();
        prompts->expectConfirm(kConfirmaRetornoLiberado, true);
        EXPECT_EQ(OsWorkflow(ctx).backToConferred(40), WorkflowOutcome::Done);
        EXPECT_NEAR(stock(10), 100, 1e-9);
        EXPECT_NEAR(stock(20), 50, 1e-9);
    }
}

TEST_F(OsWorkflowTest, AStockFailureLeavesTheOrderUnauthorised)
{
    switches({}, {11});
    storeItem(1, 40, "1", 2, {{"QTDE_M2", 2.4}});
    exec("create exception E_OS_STOCK 'estoque'");
    exec("create trigger T_OS_STOCK for PRODUTOS before update as begin exception E_OS_STOCK; end");
    conferred();
    prompts->expectConfirm(kConfirmaAutorizacao, true);
    EXPECT_ANY_THROW(OsWorkflow(ctx).authorise(40, QDate(2025, 3, 10)));
    EXPECT_TRUE(scalar("select AUTORIZA from MOVENTREGA where CODIGO = 40").isNull());
}

TEST_F(OsWorkflowTest, ConferenceAndTheBackSteps)
{
    ctx.libera = QString(198, u'N');
    prompts->expectInformation(kUsuarioNaoAutorizado);
    EXPECT_EQ(OsWorkflow(ctx).confer(40, QDate(2025, 3, 9)), WorkflowOutcome::Refused);
    // Without right 167 the back-steps do nothing and say nothing.
    EXPECT_EQ(OsWorkflow(ctx).backToInitial(40), WorkflowOutcome::Refused);
    ctx.libera = ostest::osAllRights();

    prompts->expectConfirm(kConfirmaConferencia, true);
    EXPECT_EQ(OsWorkflow(ctx).confer(40, QDate(2025, 3, 9)), WorkflowOutcome::Done);
    EXPECT_EQ(scalar("select LIBERANTE from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("MARIA"));
    authorise();
    prompts->expectInformation(kPedidoAutorizado);
    EXPECT_EQ(OsWorkflow(ctx).backToInitial(40), WorkflowOutcome::Refused);
    prompts->expectConfirm(kConfirmaRetornoLiberado, true);
    EXPECT_EQ(OsWorkflow(ctx).backToConferred(40), WorkflowOutcome::Done);
    EXPECT_EQ(scalar("select LIBERA from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("1"));
    EXPECT_TRUE(scalar("select DTAUTORIZA from MOVENTREGA where CODIGO = 40").isNull());
    prompts->expectInformation(kPedidoNaoAutorizado);
    EXPECT_EQ(OsWorkflow(ctx).backToConferred(40), WorkflowOutcome::Refused);
    prompts->expectConfirm(kConfirmaRetornoInicial, true);
    EXPECT_EQ(OsWorkflow(ctx).backToInitial(40), WorkflowOutcome::Done);
    EXPECT_TRUE(scalar("select DTLIBERA from MOVENTREGA where CODIGO = 40").isNull());
    prompts->expectInformation(kPedidoNaoConferido);
    EXPECT_EQ(OsWorkflow(ctx).backToInitial(40), WorkflowOutcome::Refused);
}

// The order cancelled with its stock given back: the O.S. it was authorised
// through is stepped back too, so its own step back cannot give it twice;
// so also when the stock switch (CONTROLE1 11) was turned off since, the
// O.S. still holding what its authorisation took. An O.S. authorised with
// the switch off holds nothing and stays as it is.
TEST_F(OsWorkflowTest, AnOrderCancelledAfterTheAuthorisationGetsItsStockBackOnce)
{
    struct Case {
        const char* road;
        bool atAuthorisation, atCancel;
        double rawAfterAuthorisation;
        bool steppedBack;
    };
    const Case cases[] = {
        {"baixa na autorização", true, true, 97.6, true},
        {"baixa na autorização desligada depois", true, false, 97.6, true},
        {"autorizada com a baixa desligada", false, false, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from MOVIMENTO");
        exec("delete from MOVENTREGA1");
        exec("update MOVENTREGA set LIBERA = null, AUTORIZA = null where CODIGO = 40");
        exec("update PRODUTOS set SALDO_M2 = 100 where CODIGO = 10");
        exec("update PRODUTOS set SALDO_M2 = 50 where CODIGO = 20");
        switches({}, c.atAuthorisation ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "ANA"}});
        storeItem(1, 40, "1", 2, {{"QTDE_M2", 2.4}});
        storeItem(2, 40, "2", 3, {{"COD_PRODUTO", "9999920"}});
        conferred();
        authorise();
        ASSERT_NEAR(stock(10), c.rawAfterAuthorisation, 1e-9);

        switches({}, c.atCancel ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        sales::consult::ConsultActions(ctx).cancelOrder(1532, false, true);
        EXPECT_NEAR(stock(10), 100, 1e-9);
        EXPECT_DOUBLE_EQ(stock(20), 50);
        EXPECT_EQ(scalar("select AUTORIZA from MOVENTREGA where CODIGO = 40").isNull(), c.steppedBack);
        if (c.steppedBack) {
            prompts->expectInformation(kPedidoNaoAutorizado);
            EXPECT_EQ(OsWorkflow(ctx).backToConferred(40), WorkflowOutcome::Refused);
            EXPECT_NEAR(stock(10), 100, 1e-9);
        }
        // Left "Conferido", the O.S. of the cancelled order is not
        // authorised again: the stone it would take has no sale standing to
        // give it back.
        switches({}, {11});
        prompts->expectConfirm(kConfirmaAutorizacao, true);
        prompts->expectInformation(kPedidoCancelado);
        EXPECT_EQ(OsWorkflow(ctx).authorise(40, QDate(2025, 3, 11)), WorkflowOutcome::Refused);
        EXPECT_NEAR(stock(10), 100, 1e-9);
        EXPECT_DOUBLE_EQ(stock(20), 50);
        EXPECT_EQ(scalar("select AUTORIZA from MOVENTREGA where CODIGO = 40").isNull(), c.steppedBack);
    }
}

// A delivery order goes through the same "Autorizado" and step back as its
// O.S.; what it carries is the O.S.'s stone, whose stock the O.S.'s
// authorisation took (or the order's save, with CONTROLE1 11 off then): its
// own authorisation takes nothing, whichever way the switch stood at each
// step, and its step back gives nothing back.
TEST_F(OsWorkflowTest, ADeliveryOrderAuthorisedTakesNothingItsServiceOrderHolds)
{
    struct Case {
        const char* road;
        bool atOs, atDelivery, atStepBack;
        double rawHeld, resaleHeld;  // after the O.S.'s authorisation
    };
    const Case cases[] = {
        {"baixa na autorização", true, true, true, 97.6, 47},
        {"O.S. autorizada com a baixa desligada", false, true, true, 100, 50},
        {"baixa desligada na ordem de entrega", true, false, false, 97.6, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA where CODIGO <> 40");
        exec("update MOVENTREGA set LIBERA = null, AUTORIZA = null where CODIGO = 40");
        exec("update PRODUTOS set SALDO_M2 = 100 where CODIGO = 10");
        exec("update PRODUTOS set SALDO_M2 = 50 where CODIGO = 20");
        storeItem(1, 40, "1", 2, {{"QTDE_M2", 2.4}});
        storeItem(2, 40, "2", 3, {{"COD_PRODUTO", "9999920"}});
        switches({}, c.atOs ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        conferred();
        authorise();
        ASSERT_NEAR(stock(10), c.rawHeld, 1e-9);

        // Its delivery order: half the stone and all of the resale product.
        storeOs(41, 1532, 2, {{"TIPO", "2"}, {"LIBERA", "1"}});
        storeItem(11, 41, "1", 2, {{"TIPO", "2"}, {"QTDE_M2", 2.4}, {"QTDE_E", 1}, {"QTDE_M2_E", 1.2}, {"ITEM_OS", 1}});
        storeItem(12, 41, "2", 3, {{"TIPO", "2"}, {"COD_PRODUTO", "9999920"}, {"QTDE_E", 3}, {"ITEM_OS", 2}});
        switches({}, c.atDelivery ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        prompts->expectConfirm(kConfirmaAutorizacao, true);
        ASSERT_EQ(OsWorkflow(ctx).authorise(41, QDate(2025, 3, 12)), WorkflowOutcome::Done);
        EXPECT_NEAR(stock(10), c.rawHeld, 1e-9);
        EXPECT_NEAR(stock(20), c.resaleHeld, 1e-9);

        switches({}, c.atStepBack ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        prompts->expectConfirm(kConfirmaRetornoLiberado, true);
        ASSERT_EQ(OsWorkflow(ctx).backToConferred(41), WorkflowOutcome::Done);
        EXPECT_NEAR(stock(10), c.rawHeld, 1e-9);
        EXPECT_NEAR(stock(20), c.resaleHeld, 1e-9);
        prompts->expectConfirm(kConfirmaRetornoLiberado, true);
        ASSERT_EQ(OsWorkflow(ctx).backToConferred(40), WorkflowOutcome::Done);
        EXPECT_NEAR(stock(10), 100, 1e-9);
        EXPECT_NEAR(stock(20), 50, 1e-9);
    }
}

// A delivery order made from an O.S. not yet authorised (CONTROLE1 27 off)
// takes what it carries, no one holding it yet; the O.S.'s authorisation
// then takes the rest and holds the whole from there on, so the delivery
// order's step back gives nothing back and the O.S.'s gives back all.
TEST_F(OsWorkflowTest, ADeliveryOrderFromAnOsNotAuthorisedTakesWhatItCarries)
{
    switches({}, {11});
    storeItem(1, 40, "1", 2, {{"QTDE_M2", 2.4}});
    storeItem(2, 40, "2", 3, {{"COD_PRODUTO", "9999920"}});
    conferred();
    storeOs(41, 1532, 2, {{"TIPO", "2"}, {"LIBERA", "1"}});
    storeItem(11, 41, "1", 2, {{"TIPO", "2"}, {"QTDE_M2", 2.4}, {"QTDE_E", 1}, {"QTDE_M2_E", 1.2}, {"ITEM_OS", 1}});
    storeItem(12, 41, "2", 3, {{"TIPO", "2"}, {"COD_PRODUTO", "9999920"}, {"QTDE_E", 3}, {"ITEM_OS", 2}});
    prompts->expectConfirm(kConfirmaAutorizacao, true);
    ASSERT_EQ(OsWorkflow(ctx).authorise(41, QDate(2025, 3, 12)), WorkflowOutcome::Done);
    EXPECT_NEAR(stock(10), 98.8, 1e-9);
    EXPECT_NEAR(stock(20), 47, 1e-9);

    authorise();
    EXPECT_NEAR(stock(10), 97.6, 1e-9);
    EXPECT_NEAR(stock(20), 47, 1e-9);

    prompts->expectConfirm(kConfirmaRetornoLiberado, true);
    ASSERT_EQ(OsWorkflow(ctx).backToConferred(41), WorkflowOutcome::Done);
    EXPECT_NEAR(stock(10), 97.6, 1e-9);
    EXPECT_NEAR(stock(20), 47, 1e-9);
    prompts->expectConfirm(kConfirmaRetornoLiberado, true);
    ASSERT_EQ(OsWorkflow(ctx).backToConferred(40), WorkflowOutcome::Done);
    EXPECT_NEAR(stock(10), 100, 1e-9);
    EXPECT_NEAR(stock(20), 50, 1e-9);
}

// The stone of a sale is lowered once, by the order's save or by its O.S.'s
// authorisation, with CONTROLE1 11 turned between the two: the order's save
// took it (2,4 m² kept on its item) and the authorisation with the switch
// on takes nothing more; the save left it to the authorisation (0 kept) and
// the authorisation with the switch off takes it. The cancel gives it back
// once either way. An order stored before its items kept what they took
// is given back by what its O.S. keeps where the switch turned before the
// cancel: the O.S. holding nothing says the order's save took the stone,
// one holding it gives it back itself.
TEST_F(OsWorkflowTest, TheAuthorisationTakesTheStoneOnlyWhereTheOrderDidNot)
{
    struct Case {
        const char* road;
        bool atSave, atAuthorisation;
        double afterSave;
        bool unkept = false;                // the items stored before they kept what they took
        std::optional<bool> atCancel = {};  // the switch turned before the cancel
    };
    const Case cases[] = {
        {"baixa no pedido, ligada antes da autorização", false, true, 97.6},
        {"baixa na autorização, desligada antes dela", true, false, 100},
        {"baixa no pedido", false, false, 97.6},
        {"baixa na autorização", true, true, 100},
        {"itens sem baixa guardada; baixa no pedido, ligada ao cancelar", false, false, 97.6, true, true},
        {"itens sem baixa guardada; baixa na autorização, desligada ao cancelar", true, true, 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from MOVIMENTO1");
        exec("delete from MOVIMENTO");
        exec("delete from MOVENTREGA1");
        exec("update MOVENTREGA set LIBERA = null, AUTORIZA = null where CODIGO = 40");
        // The order as its save stored it, with the switch then.
        exec("update PRODUTOS set SALDO_M2 = :s where CODIGO = 10", {{"s", c.afterSave}});
        insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "ANA"}});
        insert("MOVIMENTO1", {{"I_VENDAS", 9001},
                              {"N_VENDAS", 1532},
                              {"TIPO", "2"},
                              {"TIPO_ITEM", "1"},
                              {"COD_PRODUTO", "10"},
                              {"QTDE", 2},
                              {"QTDE_M2", 2.4},
                              {"QTDE_BAIXA", c.unkept ? QVariant() : QVariant(c.atSave ? 0.0 : 2.4)}});
        storeItem(1, 40, "1", 2, {{"QTDE_M2", 2.4}});
        switches({}, c.atAuthorisation ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        conferred();
        authorise();
        EXPECT_NEAR(stock(10), 97.6, 1e-9);
        if (c.atCancel)
            switches({}, *c.atCancel ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        sales::consult::ConsultActions(ctx).cancelOrder(1532, false, true);
        EXPECT_NEAR(stock(10), 100, 1e-9);
    }
}

}  // namespace
