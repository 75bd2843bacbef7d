// The save of a budget and of an order: its refusals in order (nothing
// written by any of them), the family of derived budgets, the contract
// number, the stock, an alteration, the history, the folders, the
// majoration, and one transaction that a failure rolls back whole.
#include "SalesSaveFixture.h"

#include "sales/consult/ConsultActions.h"
#include "sales/consult/deletion/DocumentDeletion.h"
#include "sales/form/ShowConfig.h"
#include "sales/plan/PaymentPlan.h"
#include "sales/save/Majoration.h"
#include "sales/save/SaveChecks.h"
#include "sales/save/SavePrepared.h"
#include "sales/save/StockMovement.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QDir>
#include <QTemporaryDir>

using namespace sales;
using namespace sales::save;
using namespace salessavetest;

namespace {

class SalesSaveWriteTest : public SalesSaveTest {
protected:
    // The rows of the stored document tables, for "nothing written".
    QString footprint()
    {
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(count("MOVIMENTO"))
            .arg(count("MOVIMENTO1"))
            .arg(count("CONTASR"))
            .arg(count("COMISSOES"))
            .arg(scalar("select VENDAS from CODIFICADOR").toInt());
    }
};

TEST_F(SalesSaveWriteTest, RefusalsComeInOrderAndWriteNothing)
{
    switches({}, {8, 51});
    exec("update CLIENTES set CLI_CPF = '000.000.000-00' where CLI_NUMERO = 1");
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const QString before = footprint();

    // A document that fails every check; each step mends the one refused.
    SaveDocument d = budget();
    d.order = true;
    d.total = Money(900);
    d.profile.clear();
    d.deliveryTerm.clear();
    d.site.telefone.clear();
    // A discount waiting for its release password comes first, silent: the
    // form asks the password again.
    d.discountUnreleased = true;
    {
        SalesSave save(db(), session(), U_Vendas);
        EXPECT_EQ(save.run(d).refusal, Refusal::DiscountRelease);
        EXPECT_EQ(footprint(), before);
    }
    d.discountUnreleased = false;
    struct Step {
        QString message;
        std::function<void(SaveDocument&)> mend;
    } steps[] = {
        {kPerfilObrigatorio, [](SaveDocument& x) { x.profile = QStringLiteral("A"); }},
        {kPrazoObrigatorio, [](SaveDocument& x) { x.deliveryTerm = QStringLiteral("31/02/2027"); }},
        {sales::save::kDataInvalida, [](SaveDocument& x) { x.deliveryTerm = QStringLiteral("10/01/2027"); }},
        {kFormaPagamento, [](SaveDocument& x) { x.instalments = true; }},
        {kEnderecoObra, [](SaveDocument& x) { x.site.telefone = QStringLiteral("11"); }},
        {kCadastroCliente,
         [this](SaveDocument&) { exec("update CLIENTES set CLI_CPF = '529.982.247-25' where CLI_NUMERO = 1"); }},
    };
    for (Step& s : steps) {
        SCOPED_TRACE(s.message.toStdString());
        prompts->expectInformation(s.message);
        SalesSave save(db(), session(), U_Vendas);
        const SaveOutcome out = save.run(d);
        EXPECT_FALSE(out.saved);
        EXPECT_EQ(out.message, s.message);
        EXPECT_EQ(footprint(), before);
        s.mend(d);
    }
    // The job-site refusal says where to mend it.
    // The term not confirmed: nothing, no message.
    prompts->expectConfirm(d.deliveryTerm + kConfirmaPrazo, false);
    {
        SalesSave save(db(), session(), U_Vendas);
        EXPECT_EQ(save.run(d).refusal, Refusal::NotConfirmed);
    }
    // A client that is not there.
    d.client = 99;
    prompts->expectInformation(kClienteNaoLocalizado);
    {
        SalesSave save(db(), session(), U_Vendas);
        EXPECT_EQ(save.run(d).message, kClienteNaoLocalizado);
    }
    // No items.
    d.client = 1;
    exec("delete from X_MOVITEMP");
    prompts->expectConfirm(d.deliveryTerm + kConfirmaPrazo, true).expectInformation(kNadaGravar);
    {
        SalesSave save(db(), session(), U_Vendas);
        EXPECT_EQ(save.run(d).message, kNadaGravar);
    }
    EXPECT_EQ(footprint(), before);
}

TEST_F(SalesSaveWriteTest, AStoredOrderNotInEditIsNotWrittenAgain)
{
    // The order on screen, loaded and not altered: a "Gravar" reached without
    // an edit would write its header, items, stock and receivables again.
    exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = :p", {{"p", kGranito}});
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome order = budgetThenOrder(budget(), true);
    ASSERT_TRUE(order.saved);
    const QString before = footprint();
    const double stock = money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", kGranito}});
    for (const char* mode : {"", "0"}) {
        U_Vendas.VendaModo = QString::fromLatin1(mode);
        SalesSave save(db(), session(), U_Vendas);
        const SaveOutcome again = save.run(asOrder(budget(), order.code, true, order.grand));
        EXPECT_FALSE(again.saved) << "mode '" << mode << "'";
        EXPECT_EQ(footprint(), before);
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", kGranito}}), stock);
    }
}

TEST_F(SalesSaveWriteTest, NewAndDerivedBudgetsTakeTheirPlaceInTheFamily)
{
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome first = save(budget());
    ASSERT_TRUE(first.saved);
    const QVariantMap c{{"c", first.code}};
    EXPECT_EQ(scalar("select N_ORIGEM from MOVIMENTO where CODIGO = :c", c).toInt(), first.code);
    EXPECT_EQ(scalar("select S_ORIGEM from MOVIMENTO where CODIGO = :c", c).toInt(), 0);
    EXPECT_EQ(scalar("select ORC_ORIGEM from MOVIMENTO where CODIGO = :c", c).toString(),
              QStringLiteral("%1/0").arg(first.code));
    EXPECT_EQ(scalar("select CONTRATO from MOVIMENTO where CODIGO = :c", c), QVariant());
    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("1"));

    // Budget 120 with two derived already (suffixes 1 and 2): the third.
    for (int s : {0, 1, 2})
        insert("MOVIMENTO", {{"CODIGO", 120 + s * 1000}, {"TIPO", "1"}, {"N_ORIGEM", 120}, {"S_ORIGEM", s}});
    U_Vendas.VendaModo = QStringLiteral("1");
    U_Vendas.NumeroOrigem = QStringLiteral("120");
    U_Vendas.OrcamentoDerivado = QStringLiteral("1");
    SaveDocument d = budget();
    d.document = 120;
    const SaveOutcome third = save(d);
    const QVariantMap t{{"c", third.code}};
    EXPECT_EQ(scalar("select N_ORIGEM from MOVIMENTO where CODIGO = :c", t).toInt(), 120);
    EXPECT_EQ(scalar("select S_ORIGEM from MOVIMENTO where CODIGO = :c", t).toInt(), 3);
    EXPECT_EQ(scalar("select ORC_ORIGEM from MOVIMENTO where CODIGO = :c", t).toString(), QStringLiteral("120/3"));
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO where HISTEXTO like '%a partir de outro número: 120%'").toString(),
              QStringLiteral("Criação do Orçamento número : %1 - a partir de outro número: 120 - Data: 01/12/2026 - "
                             "Cliente: 1 - ANA.")
                  .arg(third.code));
}

TEST_F(SalesSaveWriteTest, ContractNumberOnlyWhenABudgetFirstBecomesAnOrder)
{
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    // Altered and kept a budget: no number.
    U_Vendas.VendaModo = QStringLiteral("2");
    SaveDocument again = budget();
    again.document = b.code;
    save(again);
    EXPECT_EQ(scalar("select VENDAS from CODIFICADOR").toInt(), 0);
    EXPECT_EQ(count("HISTORICO", "where HISTEXTO starting with 'Alteração do Orçamento número'"), 1);
    // Turned into an order: the next number, with the history of it.
    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveOutcome o = save(asOrder(budget(), b.code, true, Money(900)));
    EXPECT_EQ(o.contract, 1);
    EXPECT_EQ(scalar("select CONTRATO from MOVIMENTO where CODIGO = :c", {{"c", b.code}}).toInt(), 1);
    EXPECT_EQ(scalar("select VENDAS from CODIFICADOR").toInt(), 1);
    EXPECT_EQ(count("HISTORICO", "where HISTEXTO starting with 'Transformação do Orçamento número'"), 1);
    // A document that has its contract keeps it: an order returned to
    // budget and made an order again.
    U_Vendas.VendaModo = QStringLiteral("2");
    exec("delete from CONTASR");
    exec("update MOVIMENTO set TIPO = '1', HIST_PGTO = '1' where CODIGO = :c", {{"c", b.code}});
    save(asOrder(budget(), b.code, true, Money(900)));
    EXPECT_EQ(scalar("select CONTRATO from MOVIMENTO where CODIGO = :c", {{"c", b.code}}).toInt(), 1);
    EXPECT_EQ(scalar("select VENDAS from CODIFICADOR").toInt(), 1);
}

TEST_F(SalesSaveWriteTest, OrderLowersStockWithTheLoss)
{
    switches({30, 49}, {61});
    exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10 where CODIGO = 10");
    exec("update PRODUTOS set SALDO_M2 = 20 where CODIGO = 20");
    item("COZINHA", kGranito, "1", 1, 3.5, 100, 350);
    item("COZINHA", kCuba, "2", 2, 0, 100, 200);
    item("COZINHA", kInstalar, "4", 1, 0, 80, 80);
    const SaveOutcome b = save(budget());
    // A budget never changes stock.
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 10.0);
    U_Vendas.VendaModo = QStringLiteral("2");
    save(asOrder(budget(), b.code, true, b.grand));
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 6.15);
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 20"), 18.0);
}

// A stone put out of use between its budget and the order ("Desativar"
// writes "5" over its kind) is lowered by the kind its item carries, the
// rule the cancel gives it back by, so the cancel gives back what the save
// took and no more. A stone picked while out of use keeps "5" on its item
// and moves stock as the stone it is.
TEST_F(SalesSaveWriteTest, AStoneOutOfUseAtTheOrderIsLoweredAsTheCancelGivesItBack)
{
    const struct {
        const char* itemKind;
        double afterOrder;
    } cases[] = {{"1", 6.5}, {"5", 6.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemKind);
        exec("delete from X_MOVITEMP");
        exec("update PRODUTOS set SALDO_M2 = 10, LINHA = '1' where CODIGO = 10");
        item("COZINHA", kGranito, c.itemKind, 1, 3.5, 100, 350);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome b = save(budget());
        exec("update PRODUTOS set LINHA = '5' where CODIGO = 10");
        U_Vendas.VendaModo = QStringLiteral("2");
        save(asOrder(budget(), b.code, true, b.grand));
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), c.afterOrder);
        sales::consult::ConsultActions(ctx).cancelOrder(b.code, false, true);
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 10.0);
    }
}

// What the order's save took from stock comes back whole at its undo
// ("Cancelamento" with the stock, "Retornar Pedido para Orçamento",
// "Excluir"), whatever the product register or the switches did in between:
// a stone picked while out of use put back in use (or the other way round),
// its loss changed, the loss switch (CONTROLE 49) or the switch that moves
// the stock at the O.S. authorisation (CONTROLE1 11) turned. An item stored
// before the save kept what it took is given back by the rule as it stands.
TEST_F(SalesSaveWriteTest, AnUndoGivesBackWhatTheOrderTookWhateverChangedSince)
{
    struct Case {
        const char* road;
        const char* itemKind;    // "5": picked with "Listar Produtos Inativos"
        const char* kindAtSave;  // the stone's LINHA at the order's save
        bool loss, atAuthorisation;
        std::function<void()> between;
        double afterOrder;
    };
    // Both where the save reads them and where the consultation does.
    auto switchesNow = [this](bool loss, bool atAuthorisation) {
        switches(loss ? std::initializer_list<int>{30, 49} : std::initializer_list<int>{30},
                 atAuthorisation ? std::initializer_list<int>{61, 11} : std::initializer_list<int>{61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    };
    auto kind = [this](const char* k) { exec("update PRODUTOS set LINHA = :k where CODIGO = 10", {{"k", k}}); };
    const Case cases[] = {
        {"escolhida inativa, reativada antes do cancelamento", "5", "5", false, false, [&] { kind("1"); }, 6.5},
        {"reativada antes do pedido, desativada de novo", "5", "1", false, false, [&] { kind("5"); }, 6.5},
        {"perda mudada", "1", "1", true, false, [this] { exec("update PRODUTOS set PERDA = 20 where CODIGO = 10"); },
         6.15},
        {"perda desligada", "1", "1", true, false, [&] { switchesNow(false, false); }, 6.15},
        {"baixa passada para a autorização", "1", "1", false, false, [&] { switchesNow(false, true); }, 6.5},
        {"baixa voltada para o pedido", "1", "1", false, true, [&] { switchesNow(false, false); }, 10},
        {"item gravado antes de guardar a baixa", "1", "1", false, false,
         [this] { exec("update MOVIMENTO1 set QTDE_BAIXA = null"); }, 6.5},
    };
    const char* const undos[] = {"Cancelamento", "Retornar para Orçamento", "Excluir"};
    for (const Case& c : cases)
        for (const char* undo : undos) {
            SCOPED_TRACE(std::string(c.road) + " / " + undo);
            exec("delete from X_MOVITEMP");
            exec("delete from CONTASR");
            exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10, LINHA = :k where CODIGO = 10", {{"k", c.kindAtSave}});
            switchesNow(c.loss, c.atAuthorisation);
            item("COZINHA", kGranito, c.itemKind, 1, 3.5, 100, 350);
            U_Vendas.VendaModo = QStringLiteral("1");
            const SaveOutcome o = budgetThenOrder(budget(), true);
            ASSERT_TRUE(o.saved);
            EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), c.afterOrder);
            c.between();
            if (undo == undos[0])
                sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
            else if (undo == undos[1])
                sales::consult::ConsultActions(ctx).returnToBudget(o.code);
            else
                EXPECT_EQ(sales::consult::DocumentDeletion(ctx).remove(o.code), QString());
            EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 10.0);
        }
}

// The item exchange of an order gives the old stone back what the save took
// from it (its loss changed since), and the new stone keeps what the
// exchange took, which the cancel gives back.
TEST_F(SalesSaveWriteTest, AnExchangedItemGivesBackWhatItTook)
{
    switches({30, 49}, {61});
    ctx.controle = scalar("select CONTROLE from PARAM").toString();
    product(11, "1", "GRANITO BRANCO", "M2", 400, 3, {{"SALDO_M2", 20}, {"PERDA", 20}});
    exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10 where CODIGO = 10");
    item("COZINHA", kGranito, "1", 1, 3.5, 100, 350);
    const SaveOutcome o = budgetThenOrder(budget(), true);
    ASSERT_TRUE(o.saved);
    ASSERT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 6.15);
    exec("update PRODUTOS set PERDA = 30 where CODIGO = 10");
    const int item = scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :c", {{"c", o.code}}).toInt();
    sales::consult::ConsultActions(ctx).exchangeItem(o.code, {item, QStringLiteral("11"), QStringLiteral("BRANCO")});
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 10.0);
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 11"), 15.8);
    exec("update PRODUTOS set PERDA = 0 where CODIGO = 11");
    sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 10.0);
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 11"), 20.0);
}

// The exchange moves the stock where the order's save moved it, with the
// switch that sends the stock to the O.S. authorisation (CONTROLE1 11)
// turned since: an order whose save took the stone keeps holding it on the
// new stone; one saved with the switch on took nothing (its O.S. holds it)
// and the new stone loses nothing. An item exchanged first for a product
// without stock (labour typed by mistake) kept nothing because that takes
// none: put back on a stone, the order whose save took still takes it.
TEST_F(SalesSaveWriteTest, AnExchangeKeepsTheStockWhereTheOrderHeldIt)
{
    struct Case {
        const char* road;
        bool atSave, atExchange;
        double oldAfterSave, newAfterExchange;
        int via;  // a product exchanged for first, 0 for none
    };
    const Case cases[] = {
        {"baixa no pedido, depois na autorização", false, true, 6.15, 15.8, 0},
        {"baixa na autorização, depois no pedido", true, false, 10, 20, 0},
        {"baixa no pedido", false, false, 6.15, 15.8, 0},
        {"baixa no pedido, trocado por mão de obra e depois pela pedra", false, false, 6.15, 15.8, kInstalar},
    };
    auto switchesNow = [this](bool atAuthorisation) {
        switches({30, 49}, atAuthorisation ? std::initializer_list<int>{61, 11} : std::initializer_list<int>{61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    };
    product(11, "1", "GRANITO BRANCO", "M2", 400, 3, {{"PERDA", 20}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10 where CODIGO = 10");
        exec("update PRODUTOS set SALDO_M2 = 20 where CODIGO = 11");
        switchesNow(c.atSave);
        item("COZINHA", kGranito, "1", 1, 3.5, 100, 350);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome o = budgetThenOrder(budget(), true);
        ASSERT_TRUE(o.saved);
        ASSERT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), c.oldAfterSave);
        switchesNow(c.atExchange);
        const int item = scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :c", {{"c", o.code}}).toInt();
        if (c.via != 0)
            sales::consult::ConsultActions(ctx).exchangeItem(
                o.code, {item, QString::number(c.via), QStringLiteral("INSTALACAO")});
        sales::consult::ConsultActions(ctx).exchangeItem(o.code,
                                                         {item, QStringLiteral("11"), QStringLiteral("BRANCO")});
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 10.0);
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 11"), c.newAfterExchange);
        sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 10.0);
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 11"), 20.0);
    }
}

// An order returned to budget while its O.S. stands authorised: the O.S.
// keeps holding what its authorisation took, so the budget made an order
// again takes only what no O.S. of it holds, with the switch that sends the
// stock to the authorisation (CONTROLE1 11) turned either way in between;
// an O.S. authorised with the switch off took nothing, so the order made
// again with it on still takes the stone. The cancel with the stock then
// gives everything back once. An order stored before its items kept what
// they took is given back at the return by what its O.S. keeps, so the
// switch turned before the return neither takes the stone twice nor gives
// it back twice.
TEST_F(SalesSaveWriteTest, AnOrderReturnedToBudgetAndSoldAgainTakesTheStoneOnce)
{
    struct Case {
        const char* road;
        bool atSave, atAuthorisation, atSaveAgain, atCancel;
        bool authorisedAgain = false;  // the O.S. steps back and is authorised again after the new save
        // The order stored before its items kept what they took (null), the
        // switch turned as at the new save before the return.
        bool unkept = false;
    };
    const Case cases[] = {
        {"baixa na autorização, desligada ao gravar de novo", true, true, false, false},
        {"desligada ao gravar de novo, ligada ao cancelar", true, true, false, true},
        {"baixa na autorização sempre", true, true, true, true},
        {"baixa no pedido sempre", false, false, false, false},
        {"baixa no pedido, ligada ao gravar de novo", false, false, true, true},
        {"ligada ao gravar de novo, desligada ao cancelar", false, false, true, false},
        {"desligada ao gravar de novo; O.S. volta e é autorizada de novo", true, true, false, false, true},
        {"ligada ao gravar de novo; O.S. volta e é autorizada de novo", false, false, true, true, true},
        {"baixa na autorização sempre; O.S. volta e é autorizada de novo", true, true, true, true, true},
        {"baixa no pedido sempre; O.S. volta e é autorizada de novo", false, false, false, false, true},
        {"itens sem baixa guardada; ligada ao devolver", false, false, true, true, false, true},
        {"itens sem baixa guardada; ligada ao devolver; O.S. volta e é autorizada de novo", false, false, true, true,
         true, true},
        {"itens sem baixa guardada; desligada ao devolver", true, true, false, false, false, true},
    };
    auto switchesNow = [this](bool atAuthorisation) {
        switches({30}, atAuthorisation ? std::initializer_list<int>{61, 11} : std::initializer_list<int>{61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    };
    auto stone = [this] { return money("select SALDO_M2 from PRODUTOS where CODIGO = 10"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10 where CODIGO = 10");
        switchesNow(c.atSave);
        item("COZINHA", kGranito, "1", 1, 3.5, 100, 350);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome o = budgetThenOrder(budget(), true);
        ASSERT_TRUE(o.saved);

        // Its O.S., authorised as "Autorizado" writes it.
        insert("MOVENTREGA", {{"CODIGO", 40}, {"TIPO", "1"}, {"N_VENDA", o.code}, {"SEQUENCIA", 1}, {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", 400},
                               {"N_VENDAS", 40},
                               {"TIPO", "1"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"QTDE", 1},
                               {"QTDE_M2", 3.5}});
        switchesNow(c.atAuthorisation);
        {
            kit::db::Transaction tr(db());
            kit::db::execute(tr, QStringLiteral("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 40"));
            sales::lowerServiceOrderStock(tr, 40, {false, c.atAuthorisation});
            tr.commit();
        }
        ASSERT_DOUBLE_EQ(stone(), 6.5);

        if (c.unkept) {
            exec("update MOVIMENTO1 set QTDE_BAIXA = null where N_VENDAS = :c", {{"c", o.code}});
            switchesNow(c.atSaveAgain);
        }
        sales::consult::ConsultActions(ctx).returnToBudget(o.code);
        switchesNow(c.atSaveAgain);
        U_Vendas.VendaModo = QStringLiteral("2");
        ASSERT_TRUE(save(asOrder(budget(), o.code, true, o.grand)).saved);
        EXPECT_DOUBLE_EQ(stone(), 6.5);

        // "Retornar para Conferido" and "Autorizado" again, the switch as
        // at the new save: the stone stays taken once.
        if (c.authorisedAgain) {
            const sales::StockSwitches now{false, c.atSaveAgain};
            {
                kit::db::Transaction tr(db());
                kit::db::execute(tr, QStringLiteral("update MOVENTREGA set AUTORIZA = null where CODIGO = 40"));
                sales::giveBackServiceOrderStock(tr, 40, now);
                tr.commit();
            }
            {
                kit::db::Transaction tr(db());
                kit::db::execute(tr, QStringLiteral("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 40"));
                sales::StockSwitches at = now;
                at.atAuthorisation = sales::authorisationTakesStock(tr, 40, now);
                sales::lowerServiceOrderStock(tr, 40, at);
                tr.commit();
            }
            EXPECT_DOUBLE_EQ(stone(), 6.5);
        }

        switchesNow(c.atCancel);
        sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
        EXPECT_DOUBLE_EQ(stone(), 10.0);
    }
}

// Two O.S.s of one order, one authorised while the order's save held the
// stone (holding nothing), the other after the switch was turned on (holding
// its stone): the order returned to budget and made an order again with the
// switch on leaves the stone to the O.S.s, the first taking what it carries,
// so the standing order's stone is taken once and the cancel gives it back.
TEST_F(SalesSaveWriteTest, AnOrderSoldAgainLeavesTheStoneToEachOfItsServiceOrders)
{
    auto switchesNow = [this](bool atAuthorisation) {
        switches({30}, atAuthorisation ? std::initializer_list<int>{61, 11} : std::initializer_list<int>{61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    };
    auto stone = [this] { return money("select SALDO_M2 from PRODUTOS where CODIGO = 10"); };
    exec("update PRODUTOS set SALDO_M2 = 20, PERDA = 10 where CODIGO = 10");
    switchesNow(false);
    item("COZINHA", kGranito, "1", 1, 3.5, 100, 350);
    item("BANHEIRO", kGranito, "1", 1, 3.5, 100, 350);
    U_Vendas.VendaModo = QStringLiteral("1");
    const SaveOutcome o = budgetThenOrder(budget(), true);
    ASSERT_TRUE(o.saved);
    ASSERT_DOUBLE_EQ(stone(), 13.0);

    for (const int os : {40, 41}) {
        insert("MOVENTREGA",
               {{"CODIGO", os}, {"TIPO", "1"}, {"N_VENDA", o.code}, {"SEQUENCIA", os - 39}, {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", os * 10},
                               {"N_VENDAS", os},
                               {"TIPO", "1"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"QTDE", 1},
                               {"QTDE_M2", 3.5}});
        // The first authorised with the order's save holding its stone, the
        // second with the switch turned on since.
        kit::db::Transaction tr(db());
        kit::db::execute(tr, QStringLiteral("update MOVENTREGA set AUTORIZA = '1' where CODIGO = :c"),
                         {{QStringLiteral("c"), os}});
        sales::lowerServiceOrderStock(tr, os, {false, os == 41});
        tr.commit();
    }
    switchesNow(true);
    ASSERT_DOUBLE_EQ(stone(), 9.5);

    sales::consult::ConsultActions(ctx).returnToBudget(o.code);
    ASSERT_DOUBLE_EQ(stone(), 16.5);
    U_Vendas.VendaModo = QStringLiteral("2");
    ASSERT_TRUE(save(asOrder(budget(), o.code, true, o.grand)).saved);
    EXPECT_DOUBLE_EQ(stone(), 13.0);

    sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
    EXPECT_DOUBLE_EQ(stone(), 20.0);
}

TEST_F(SalesSaveWriteTest, AlterationReplacesItemsAndRoomTexts)
{
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    item("BANHEIRO", kCuba, "2", 1, 0, 100, 100);
    exec("insert into X_HIST_AMBIENTE (CODIGO, USUARIO, AMBIENTE, TEXTO) values (1, 7, 'COZINHA', 'BANCADA')");
    const SaveOutcome b = save(budget());
    const QVariantMap c{{"c", b.code}};
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c", c), 2);
    // Rooms in alphabetical order: BANHEIRO first.
    EXPECT_EQ(scalar("select COD2 from X_MOVITEMP where AMBIENTE = 'BANHEIRO'").toInt(), 1);
    EXPECT_EQ(count("HIST_AMBIENTE", "where PEDIDO = :c", c), 1);

    exec("delete from X_MOVITEMP where AMBIENTE = 'BANHEIRO'");
    exec("update X_HIST_AMBIENTE set TEXTO = 'ILHA'");
    U_Vendas.VendaModo = QStringLiteral("2");
    SaveDocument d = budget();
    d.document = b.code;
    save(d);
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c", c), 1);
    EXPECT_EQ(scalar("select DESCRICAO from MOVIMENTO1 where N_VENDAS = :c", c).toString(), QStringLiteral("ITEM 10"));
    EXPECT_EQ(count("HIST_AMBIENTE", "where PEDIDO = :c", c), 1);
    EXPECT_EQ(scalar("select TEXTO from HIST_AMBIENTE where PEDIDO = :c", c).toString(), QStringLiteral("ILHA"));
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 900.0);
}

// What the form lets be typed is stored whole: the item's note ("Hist.",
// 120 characters, as its box and work row take it) and the 330 characters
// of observations of the firm whose prints take them.
TEST_F(SalesSaveWriteTest, TheNoteAndTheObservationsAreStoredAsTyped)
{
    cnpj = firms::kFrete19;
    const QString note = QString(119, u'N') + u'#';
    const QString obs = QString(329, u'O') + u'#';
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    exec("update X_MOVITEMP set DESCRICAO1 = :n", {{"n", note}});
    SaveDocument d = budget();
    d.obs = obs;
    const SaveOutcome b = save(d);
    const QVariantMap c{{"c", b.code}};
    EXPECT_EQ(scalar("select DESCRICAO1 from MOVIMENTO1 where N_VENDAS = :c", c).toString(), note);
    EXPECT_EQ(scalar("select OBS from MOVIMENTO where CODIGO = :c", c).toString(), obs);
}

TEST_F(SalesSaveWriteTest, PricesOfEveryItemReachTheSavedTotals)
{
    // The unit price changed on the scratch row: the save prices from it,
    // with or without an RT.
    item("COZINHA", kGranito, "1", 1, 2, 450, 1000);
    item("COZINHA", kCuba, "2", 3, 0, 90, 300);
    const SaveOutcome b = save(budget());
    EXPECT_EQ(b.sales, Money(1170));
    const QVariantMap c{{"c", b.code}};
    EXPECT_DOUBLE_EQ(money("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c and TIPO_ITEM = '1'", c), 900.0);
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 1170.0);
}

TEST_F(SalesSaveWriteTest, AnAreaOfThreeDecimalsKeepsTheTotalTheLineShowed)
{
    // 1,500 x 0,550 = 0,825 m2 at 620,50: the line showed 511,91 and the
    // save keeps it (it priced 0,83 m2, 515,02, before).
    item("BANHO", kGranito, "1", 1, 0.825, 620.50, 511.91);
    exec("update X_MOVITEMP set COMPRIMENTO = 1.5, LARGURA = 0.55, PRECO_VISTA = 511.91 where USUARIO = 7");
    const SaveOutcome b = save(budget());
    EXPECT_EQ(b.sales, Money::fromDouble(511.91));
    const QVariantMap c{{"c", b.code}};
    EXPECT_DOUBLE_EQ(money("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", c), 511.91);
    EXPECT_DOUBLE_EQ(money("select PRECO_VISTA from MOVIMENTO1 where N_VENDAS = :c", c), 511.91);
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 511.91);
}

// With the area kept to two decimals (CONTROLE 9), a credit line ("Lançar
// com Valor Negativo" of 2 pieces of 1,00 x 0,60) keeps its negative area:
// the order sold nothing, asks the client nothing and gives the stock its
// 1,20 m2 back. (A tiny positive piece still counts 0,01 m2.)
TEST_F(SalesSaveWriteTest, ACreditLineKeepsItsNegativeAreaWithTwoDecimals)
{
    switches({9, 30}, {61, 15});
    exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = :p", {{"p", int(kGranito)}});
    item("COZINHA", kGranito, "1", 2, 1.2, 300, 360);
    item("COZINHA", kGranito, "1", -2, -1.2, 300, -360);
    item("COZINHA", kGranito, "1", 1, 0.004, 300, 3);
    exec("update X_MOVITEMP set COMPRIMENTO = 0.004 where USUARIO = 7 and QTDE_M2 = 0.004");
    const SaveOutcome o = budgetThenOrder(budget(), true);
    ASSERT_TRUE(o.saved);
    const QVariantMap c{{"c", o.code}};
    EXPECT_EQ(scalar("select list(QTDE_M2 || ':' || TOTAL_VISTA, ' ') from (select QTDE_M2, TOTAL_VISTA from "
                     "MOVIMENTO1 where N_VENDAS = :c order by QTDE_M2)",
                     c)
                  .toString(),
              QStringLiteral("-1.200:-360.00 0.010:3.00 1.200:360.00"));
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 3.0);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 3.0);
    EXPECT_NEAR(money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", int(kGranito)}}), 9.99, 0.00001);
}

TEST_F(SalesSaveWriteTest, BudgetWithUpdatedValuesIsPricedFromTheCatalogue)
{
    item("PIA", kGranito, "1", 1, 1.8, 400, 720);
    item("PIA", 99, "2", 1, 0, 70, 70);  // gone from the catalogue
    exec("update X_MOVITEMP set ITEM_SERV = 1, DESCRICAO = 'PIA,GRANITO ANTIGO' where COD_PRODUTO = '10'");
    exec("update PRODUTOS set CUSTO = 170 where CODIGO = 10");
    U_Vendas.ValoresAtualizados = QStringLiteral("1");
    const SaveOutcome b = save(budget());
    const QVariantMap c{{"c", b.code}};
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c and COD_PRODUTO = '10'", c), 500.0);
    EXPECT_DOUBLE_EQ(money("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c and COD_PRODUTO = '10'", c), 900.0);
    EXPECT_DOUBLE_EQ(money("select PR_CUSTO from MOVIMENTO1 where N_VENDAS = :c and COD_PRODUTO = '10'", c), 170.0);
    EXPECT_EQ(scalar("select DESCRICAO from MOVIMENTO1 where N_VENDAS = :c and COD_PRODUTO = '10'", c).toString(),
              QStringLiteral("PIA, GRANITO PRETO"));
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c and COD_PRODUTO = '99'", c), 70.0);
    EXPECT_EQ(b.sales, Money(970));
    EXPECT_TRUE(U_Vendas.ValoresAtualizados.isEmpty());
}

// A stone whose product was put out of use since ("5" in the catalogue) is
// repriced as the stone it was sold as: with the locality's freight.
TEST_F(SalesSaveWriteTest, AStoneOutOfUseIsRepricedWithTheLocality)
{
    switches({30}, {61, 21});
    insert("LOCALIDADE", {{"CODIGO", 1}, {"DESCRICAO", "CENTRO"}, {"INDICE", 20}});
    item("PIA", kGranito, "1", 1, 1.8, 400, 720);
    exec("update X_MOVITEMP set ITEM_SERV = 1");
    exec("update PRODUTOS set LINHA = '5' where CODIGO = 10");
    U_Vendas.ValoresAtualizados = QStringLiteral("1");
    SaveDocument d = budget();
    d.locality = QStringLiteral("CENTRO");
    const SaveOutcome b = save(d);
    EXPECT_EQ(scalar("select cast(PRECO_UNIT as numeric(15, 2)) || '/' || cast(ID_FRETE as numeric(15, 2)) from "
                     "MOVIMENTO1 where N_VENDAS = :c",
                     {{"c", b.code}})
                  .toString(),
              QStringLiteral("520.00/36.00"));
}

TEST_F(SalesSaveWriteTest, FailureAtTheReceivablesLeavesNothingAndTheCounterUnchanged)
{
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    const int items = count("MOVIMENTO1");
    const int history = count("HISTORICO");
    const QVariant cod2 = scalar("select COD2 from X_MOVITEMP");

    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveDocument order = asOrder(budget(), b.code, true, Money(900));
    prompts->expectConfirm(order.deliveryTerm + kConfirmaPrazo, true);
    SalesSave s(db(), session(), U_Vendas);
    s.stageHook = [](kit::db::Transaction& tr, SaveStage st) {
        if (st == SaveStage::Receivables)
            kit::db::execute(tr, QStringLiteral("insert into CONTASR (CODIGO) values (null)"));
    };
    EXPECT_THROW(s.run(order), kit::db::DbError);

    const QVariantMap c{{"c", b.code}};
    EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("1"));
    EXPECT_EQ(scalar("select CONTRATO from MOVIMENTO where CODIGO = :c", c), QVariant());
    EXPECT_EQ(scalar("select VENDAS from CODIFICADOR").toInt(), 0);
    EXPECT_EQ(count("MOVIMENTO1"), items);
    EXPECT_EQ(count("MOVIMENTO1", "where TIPO = '2'"), 0);
    EXPECT_EQ(count("CONTASR"), 0);
    EXPECT_EQ(count("COMISSOES"), 0);
    EXPECT_EQ(count("HISTORICO"), history);
    EXPECT_EQ(scalar("select COD2 from X_MOVITEMP"), cod2);
}

TEST_F(SalesSaveWriteTest, OrderFoldersUnderTheBaseAfterTheCommit)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    switches({30, 48}, {61});
    param(QStringLiteral("DOCIE"), base.path());
    exec("update CLIENTES set CLI_NOME = 'CLIENTE EXEMPLO DE OBRA LTDA'");
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    SaveDocument d = budget();
    d.clientName = QStringLiteral("CLIENTE EXEMPLO DE OBRA LTDA");
    const SaveOutcome b = save(d);
    // A budget has no folders.
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    U_Vendas.VendaModo = QStringLiteral("2");
    save(asOrder(d, b.code, true, Money(900)));
    const QDir folder(base.path() + QStringLiteral("/%1_CLIENTE EXEMPLO DE O").arg(b.code));
    ASSERT_TRUE(folder.exists());
    EXPECT_EQ(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"1-VENDAS", "2-FINANCEIRO", "3-MEDICAO E PROJETOS", "4-PRODUCAO", "5-LOGISTICA DE ENTREGA",
                           "6-COLOCACAO", "7-FISCALIZACAO"}));
    // Made again: nothing new, nothing lost.
    EXPECT_TRUE(SalesSave::makeOrderFolders(base.path(), b.code, d.clientName));
    // A name that tries to leave the base stays in it.
    EXPECT_TRUE(SalesSave::makeOrderFolders(base.path(), 9, QStringLiteral("../../fora")));
    EXPECT_TRUE(QDir(base.path() + QStringLiteral("/9_.fora/1-VENDAS")).exists());
    EXPECT_FALSE(SalesSave::makeOrderFolders(QString(), 9, QStringLiteral("X")));
}

// The firm's second save raises the raw material inside its own
// transaction: failed, nothing is raised and the budget is not majorated;
// done, the items and the header say the same.
TEST_F(SalesSaveWriteTest, MajorationRaisesRawMaterialAndIsSavedAgain)
{
    insert("REAJUSTE", {{"CODIGO", 1}, {"NV1", 5000}, {"NV2", 20000}, {"INDICE", 10}});
    item("COZINHA", kGranito, "1", 1, 20, 500, 10000);
    item("COZINHA", kCuba, "2", 1, 0, 100, 100);
    const SaveOutcome b = save(budget());
    kit::db::Transaction tr(db());
    const double index = majorationIndex(tr, b.grand);
    EXPECT_DOUBLE_EQ(index, 10.0);
    EXPECT_DOUBLE_EQ(majorationIndex(tr, Money(30000)), 0.0);
    tr.commit();
    const QVariantMap c{{"c", b.code}};
    SaveDocument d = budget();
    d.document = b.code;
    d.majoration = index;
    const auto resave = [&](bool fail) {
        U_Vendas.VendaModo = QStringLiteral("2");
        SalesSave s(db(), session(), U_Vendas);
        s.confirmTerm = false;
        s.majorate = SalesSave::Raise{index, true};
        if (fail)
            s.stageHook = [](kit::db::Transaction& t, SaveStage st) {
                if (st == SaveStage::Items)
                    kit::db::execute(t, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS) values (null)"));
            };
        return s.run(d);
    };

    EXPECT_THROW(resave(true), kit::db::DbError);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from X_MOVITEMP where LINHA = '1'"), 500.0);
    EXPECT_EQ(scalar("select PRECO_UNIT_M from X_MOVITEMP where LINHA = '1'"), QVariant());
    EXPECT_DOUBLE_EQ(money("select coalesce(IND_MJ, 0) from MOVIMENTO where CODIGO = :c", c), 0.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c and TIPO_ITEM = '1'", c), 500.0);

    const SaveOutcome again = resave(false);
    ASSERT_TRUE(again.saved);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from X_MOVITEMP where LINHA = '1'"), 550.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT_M from X_MOVITEMP where LINHA = '1'"), 500.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from X_MOVITEMP where LINHA = '2'"), 100.0);
    EXPECT_DOUBLE_EQ(money("select IND_MJ from MOVIMENTO where CODIGO = :c", c), 10.0);
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c and TIPO_ITEM = '1'", c), 550.0);
    EXPECT_EQ(again.sales, Money(11100));
}

// Without "Com Arredondamento" the save's majoration raises each unit price
// and surcharge to the cent, as the tool's two-decimal boxes do: 333,33
// raised 10 % is 366,66, and the item's total is its 20 m² at the unit price
// the paper prints (7.333,20, not 7.333,26 under a unit printed 366,66).
TEST_F(SalesSaveWriteTest, TheSavesMajorationRaisesPricesToTheCent)
{
    insert("REAJUSTE", {{"CODIGO", 1}, {"NV1", 5000}, {"NV2", 20000}, {"INDICE", 10}});
    item("COZINHA", kGranito, "1", 1, 20, 333.33, 6666.60, 3.33);
    const SaveOutcome b = save(budget());
    SaveDocument d = budget();
    d.document = b.code;
    d.majoration = 10;
    U_Vendas.VendaModo = QStringLiteral("2");
    SalesSave s(db(), session(), U_Vendas);
    s.confirmTerm = false;
    s.majorate = SalesSave::Raise{10, false};
    ASSERT_TRUE(s.run(d).saved);
    const QVariantMap c{{"c", b.code}};
    EXPECT_DOUBLE_EQ(money("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c", c), 366.66);
    EXPECT_DOUBLE_EQ(money("select TOTAL_PRAZO from MOVIMENTO1 where N_VENDAS = :c", c), 3.66);
    EXPECT_DOUBLE_EQ(money("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", c), 7333.2 + 3.66);
}

}  // namespace

namespace {

// An order on terms whose plan was made for another document: the save
// works the document out from the items it writes and refuses, writing
// nothing (the items' scratch rows as they were too).
TEST_F(SalesSaveWriteTest, APlanThatDisagreesWithTheDocumentIsRefused)
{
    const struct {
        const char* road;
        double itemTotal;  // the item's total as the grid shows it (the save prices it again)
        double price;      // its unit price (1,8 m²)
        std::optional<double> planBase;
        std::vector<double> plan;
        std::function<void(SaveDocument&)> change;
        QString message;
    } cases[] = {
        {"a line discount after the plan: items 900, plan of 1.000",
         900,
         500,
         1000,
         {500, 500},
         {},
         kValorMudouParcelas},
        {"an RT typed after the plan: items 1.000, plan of 900",
         900,
         500,
         900,
         {450, 450},
         [](SaveDocument& d) {
             d.architect = QStringLiteral("CLARA");
             d.rtPercent = 10;
         },
         kValorMudouParcelas},
        {"installation typed after the plan",
         900,
         500,
         900,
         {450, 450},
         [](SaveDocument& d) { d.installation = Money(100); },
         kValorMudouParcelas},
        {"a plan short of the document", 900, 500, 900, {400, 400}, {}, kParcelasMenor},
        {"a plan with the down payment short of what is open",
         900,
         500,
         900,
         {600},
         [](SaveDocument& d) {
             d.received = Money(100);
             d.downPayment = Money(100);
         },
         kParcelasMenor},
        {"no plan generated and rows short of the document", 900, 500, std::nullopt, {300}, {}, kParcelasMenor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from X_PARCETEMP");
        item("COZINHA", kGranito, "1", 1, 1.8, c.price, c.itemTotal);
        int n = 0;
        for (double v : c.plan) {
            ++n;
            planRow(n, QDate(2027, n, 10), v);
        }
        SaveDocument d = budget();
        d.order = d.instalments = true;
        d.total = Money::fromDouble(c.itemTotal);
        if (c.planBase)
            d.planBase = Money::fromDouble(*c.planBase);
        if (c.change)
            c.change(d);
        U_Vendas.VendaModo = QStringLiteral("1");
        const QString before = footprint();
        const QVariant scratchItems = scalar("select list(COD2 || ':' || TOTAL_VISTA) from X_MOVITEMP");
        prompts->expectConfirm(d.deliveryTerm + kConfirmaPrazo, true).expectInformation(c.message);
        SalesSave s(db(), session(), U_Vendas);
        const SaveOutcome out = s.run(d);
        EXPECT_FALSE(out.saved);
        EXPECT_EQ(out.refusal, Refusal::Plan);
        EXPECT_EQ(footprint(), before);
        EXPECT_EQ(scalar("select list(COD2 || ':' || TOTAL_VISTA) from X_MOVITEMP"), scratchItems);
        EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    }
}

// The ordinary orders pass: the plan made from "Total Geral:" as the form
// shows it, whatever the save adds afterwards (IPI, freight).
TEST_F(SalesSaveWriteTest, OrdinaryOrdersOnTermsPassThePlanCheck)
{
    const struct {
        const char* road;
        QString firm;
        std::function<void()> setUp;
        std::function<void(SaveDocument&)> change;
        double planBase;  // "Total Geral:" at "Gerar"
        std::vector<double> plan;
        double value;  // MOVIMENTO.VALOR stored
    } cases[] = {
        {"an architect's RT",
         {},
         {},
         [](SaveDocument& d) {
             d.architect = QStringLiteral("CLARA");
             d.rtPercent = 10;
         },
         1000,
         {500, 500},
         1000},
        {"a firm with IPI", {}, [this] { param("IPI", 10); }, {}, 900, {450, 450}, 990},
        {"the freight firm",
         savefirms::kFreight9,
         [this] { param("INDFRETE", 5); },
         [](SaveDocument& d) { d.installation = Money(50); },
         850,
         {425, 425},
         895},
        {"installation", {}, {}, [](SaveDocument& d) { d.installation = Money(100); }, 1000, {500, 500}, 1000},
        {"a down payment", {}, {}, [](SaveDocument& d) { d.downPayment = Money(200); }, 900, {350, 350}, 900},
        {"interest", {}, {}, {}, 900, {480, 480}, 900},
        {"something already received", {}, {}, [](SaveDocument& d) { d.received = Money(300); }, 900, {300, 300}, 900},
        {"a plan generated on a stored order showing its IPI",
         {},
         [this] { param("IPI", 10); },
         {},
         990,
         {495, 495},
         990},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        cnpj = c.firm;
        param("IPI", 0);
        param("INDFRETE", 0);
        if (c.setUp)
            c.setUp();
        exec("delete from X_MOVITEMP");
        exec("delete from X_PARCETEMP");
        item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
        int n = 0;
        double planned = 0;
        for (double v : c.plan) {
            ++n;
            planRow(n, QDate(2027, n, 10), v);
            planned += v;
        }
        SaveDocument d = budget();
        d.order = d.instalments = true;
        d.planBase = Money::fromDouble(c.planBase);
        d.total = Money::fromDouble(c.planBase);
        if (c.change)
            c.change(d);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome out = save(d);
        ASSERT_TRUE(out.saved) << out.message.toStdString();
        const QVariantMap code{{"c", out.code}};
        EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", code), c.value);
        EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", code),
                         planned + d.downPayment.toDouble());
    }
    // A budget on terms without a plan is a budget: nothing to check.
    cnpj.clear();
    param("IPI", 0);
    exec("delete from X_PARCETEMP");
    SaveDocument b = budget();
    b.instalments = true;
    b.total = Money(900);
    U_Vendas.VendaModo = QStringLiteral("1");
    EXPECT_TRUE(save(b).saved);
}

}  // namespace

namespace {

// An RT index above the shop's limit is stored only once a master released
// it (or as the stored document already had it); otherwise the save refuses
// silently, the release panel asks again, and nothing is written.
TEST_F(SalesSaveWriteTest, AnRtAboveTheLimitIsStoredOnlyReleased)
{
    param("LIMIRT", 10);
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const struct {
        const char* road;
        double rt;
        std::optional<double> released;
        bool saved;
    } cases[] = {
        {"above the limit, no password", 15, std::nullopt, false},
        {"above the limit, another index released", 15, 12, false},
        {"above the limit, released", 15, 15, true},
        {"at the limit", 10, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        SaveDocument d = budget();
        d.architect = QStringLiteral("CLARA");
        d.rtPercent = c.rt;
        d.rtReleased = c.released;
        U_Vendas.VendaModo = QStringLiteral("1");
        const QString before = footprint();
        if (c.saved)
            prompts->expectConfirm(d.deliveryTerm + kConfirmaPrazo, true);
        SalesSave s(db(), session(), U_Vendas);
        const SaveOutcome out = s.run(d);
        EXPECT_EQ(out.saved, c.saved);
        if (c.saved) {
            EXPECT_DOUBLE_EQ(money("select IND_COMARQ from MOVIMENTO where CODIGO = :c", {{"c", out.code}}), c.rt);
        } else {
            EXPECT_EQ(out.refusal, Refusal::RtRelease);
            EXPECT_EQ(footprint(), before);
        }
    }
}

}  // namespace
