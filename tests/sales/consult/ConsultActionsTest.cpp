// The life-cycle commands on stored documents: each is one transaction with
// its audit line, so a failure anywhere changes nothing; the stock goes back
// (and the exchange moves it) as the order's save lowered it.
#include "ConsultFixture.h"

#include "sales/consult/AddressEdit.h"
#include "sales/consult/ConsultActions.h"
#include "sales/consult/deletion/DocumentDeletion.h"
#include "sales/form/ShowConfig.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <functional>

using namespace sales::consult;
using namespace salesconsulttest;

namespace {

class ConsultActionsTest : public ConsultTest {};

TEST_F(ConsultActionsTest, TheExchangeMovesStockByEachProductsKind)
{
    storeHeader(60, "2");
    storeOrderItem(60, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeOrderItem(60, 2, salesformtest::kCuba, 0, 3, "2");
    ConsultActions a(ctx);

    // Raw material out, resale product in: the stone gets its m² back, the
    // sink loses one unit.
    a.exchangeItem(60, {1, QString::number(salesformtest::kCuba), "CUBA INOX"});
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 99);
    EXPECT_EQ(scalar("select COD_PRODUTO from MOVIMENTO1 where I_VENDAS = 1").toString(), QStringLiteral("20"));
    EXPECT_EQ(scalar("select DESCRICAO from MOVIMENTO1 where I_VENDAS = 1").toString(), QStringLiteral("CUBA INOX"));

    // Resale out, raw material in (with the loss the save would count).
    switchOn(true, 49);
    exec("update PRODUTOS set PERDA = 10 where CODIGO = 10");
    exec("update MOVIMENTO1 set QTDE_M2 = 2 where I_VENDAS = 2");
    a = ConsultActions(ctx);
    a.exchangeItem(60, {2, QString::number(salesformtest::kGranito), "GRANITO PRETO"});
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 102);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5 - 2.2);

    // A failure changes nothing.
    failWritesTo(QStringLiteral("MOVIMENTO1"));
    EXPECT_THROW(a.exchangeItem(60, {2, QString::number(salesformtest::kCuba), "CUBA INOX"}), std::exception);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 102);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100.3);
}

TEST_F(ConsultActionsTest, CancelRefusedByAPaymentThenCancelledWithItsStockAndAudit)
{
    storeHeader(80, "2", {{"NOMCLI", "ANA"}});
    storeOrderItem(80, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeOrderItem(80, 2, salesformtest::kCuba, 0, 2, "2");
    storeReceivable(80, 1, 100, QDate(2026, 1, 5));
    exec("update CONTASR set VALOR_PG = 0.01 where C_VENDA = 80");
    ConsultActions a(ctx);

    EXPECT_EQ(a.cancelRefusal(80, true), kPossuiRecebimento);
    EXPECT_EQ(header(80, "TIPO"), QStringLiteral("2"));
    EXPECT_THROW(a.cancelOrder(80, true, true), std::exception);  // a payment taken meanwhile
    EXPECT_EQ(header(80, "TIPO"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);

    EXPECT_TRUE(a.cancelRefusal(80, false).isEmpty());
    a.cancelOrder(80, false, true);
    EXPECT_EQ(header(80, "TIPO"), QStringLiteral("3"));
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = 80 and TIPO = '3'"), 2);
    EXPECT_EQ(count("CONTASR", "where C_VENDA = 80"), 1);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 102);
    const QString log = scalar("select TEXTO from ARQLOG where CODUSU = 7").toString();
    const QStringList lines = log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("-VENDAS - PEDIDO"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("*MARIA - ")));
    EXPECT_EQ(lines[2], QStringLiteral(" - CANCELAMENTO DO PEDIDO N° = 80 - DATA = ") +
                            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                            QStringLiteral(" - CLIENTE = ANA."));
}

TEST_F(ConsultActionsTest, ACancelThatFailsAtItsAuditLineChangesNothing)
{
    storeHeader(81, "2");
    storeOrderItem(81, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeReceivable(81, 1, 100, QDate(2026, 1, 5));
    failWritesTo(QStringLiteral("ARQLOG"));
    EXPECT_THROW(ConsultActions(ctx).cancelOrder(81, true, true), std::exception);
    EXPECT_EQ(header(81, "TIPO"), QStringLiteral("2"));
    EXPECT_EQ(count("CONTASR", "where C_VENDA = 81"), 1);
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = 81 and TIPO = '2'"), 1);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
}

TEST_F(ConsultActionsTest, TheCancelGivesBackNothingWhenTheOrderLoweredNothing)
{
    switchOn(false, 11);  // stock lowered at the O.S. authorisation
    storeHeader(82, "2");
    storeOrderItem(82, 1, salesformtest::kGranito, 2.5, 1, "1");
    ConsultActions(ctx).cancelOrder(82, false, true);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
    EXPECT_EQ(header(82, "TIPO"), QStringLiteral("3"));
}

// Where the stock goes at the O.S. authorisation, the cancel gives back what
// the order's authorised O.S.s took (an added item by its product, a
// delivery by what it delivered) and steps them back from authorised.
TEST_F(ConsultActionsTest, TheCancelGivesBackWhatTheAuthorisedServiceOrdersLowered)
{
    switchOn(false, 11);
    storeHeader(83, "2");
    storeOrderItem(83, 1, salesformtest::kGranito, 9, 9, "1");
    const auto os = [&](int codigo, const char* tipo, const QVariant& autoriza) {
        insert("MOVENTREGA", {{"CODIGO", codigo}, {"TIPO", tipo}, {"N_VENDA", 83}, {"AUTORIZA", autoriza}});
    };
    const auto osItem = [&](int key, int serviceOrder, const QString& product, double qty, double area) {
        insert("MOVENTREGA1", {{"I_VENDAS", key},
                               {"N_VENDAS", serviceOrder},
                               {"COD_PRODUTO", product},
                               {"QTDE", qty},
                               {"QTDE_M2", area},
                               {"QTDE_E", qty / 2},
                               {"QTDE_M2_E", area / 2}});
    };
    os(1, "1", "1");
    osItem(1, 1, QString::number(salesformtest::kGranito), 1, 2.5);
    osItem(2, 1, QStringLiteral("99999") + QString::number(salesformtest::kCuba), 3, 0);
    os(2, "2", "1");  // a delivery: its delivered half
    osItem(3, 2, QString::number(salesformtest::kGranito), 1, 2);
    os(3, "1", QVariant());  // not authorised: it took nothing
    osItem(4, 3, QString::number(salesformtest::kGranito), 1, 4);

    ConsultActions(ctx).cancelOrder(83, false, true);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100 + 2.5 + 1);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 103);
    EXPECT_EQ(count("MOVENTREGA", "where AUTORIZA is not null"), 0);
    EXPECT_EQ(header(83, "TIPO"), QStringLiteral("3"));
}

// A stone put out of use after the order was saved ("Desativar" writes
// LINHA "5" over its kind) still gets back what the save took from it, by
// the kind its item was sold as, whichever command gives the stock back.
enum class GiveBack { Cancel, Return, Delete, Exchange };

class StockOfAProductOutOfUse : public ConsultActionsTest, public ::testing::WithParamInterface<GiveBack> {};

TEST_P(StockOfAProductOutOfUse, ComesBackAsTheSaveTookIt)
{
    storeHeader(95, "2");
    storeOrderItem(95, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeOrderItem(95, 2, salesformtest::kCuba, 0, 3, "2");
    exec("update PRODUTOS set LINHA = '5' where CODIGO in (10, 20)");

    switch (GetParam()) {
    case GiveBack::Cancel: ConsultActions(ctx).cancelOrder(95, false, true); break;
    case GiveBack::Return: ConsultActions(ctx).returnToBudget(95); break;
    case GiveBack::Delete: EXPECT_TRUE(DocumentDeletion(ctx).remove(95).isEmpty()); break;
    case GiveBack::Exchange:
        // The stone exchanged for a product in use: the stone gets its m²
        // back, the new one loses them by its own kind.
        ConsultActions(ctx).exchangeItem(95, {1, QString::number(salesformtest::kPiso), {}});
        break;
    }

    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    if (GetParam() != GiveBack::Exchange) {
        EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 103);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGiveBack, StockOfAProductOutOfUse,
                         ::testing::Values(GiveBack::Cancel, GiveBack::Return, GiveBack::Delete, GiveBack::Exchange));

// An item exchanged for a product out of use takes from it what the item
// was sold as, so that a later cancel gives back exactly that.
TEST_F(ConsultActionsTest, AnExchangeForAProductOutOfUseIsGivenBackAsItTook)
{
    storeHeader(96, "2");
    storeOrderItem(96, 1, salesformtest::kGranito, 2.5, 1, "1");
    exec("update PRODUTOS set LINHA = '5' where CODIGO = 30");
    const double before = saldo(salesformtest::kPiso);
    ConsultActions a(ctx);
    a.exchangeItem(96, {1, QString::number(salesformtest::kPiso), {}});
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kPiso), before - 2.5);
    a.cancelOrder(96, false, true);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kPiso), before);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
}

class ConsultActionsTwoSeats : public ConsultActionsTest {};

// Another seat steps an authorised O.S. of the order back, giving its stock
// back itself, while the cancel runs: the cancel gives back only what the
// O.S.s it steps back itself took, so that stock comes back once. The other
// seat acts, committed on its own, the moment the cancel first moves stock.
TEST_F(ConsultActionsTwoSeats, AServiceOrderSteppedBackMeanwhileGivesItsStockOnce)
{
    switchOn(false, 11);
    storeHeader(84, "2");
    storeOrderItem(84, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeOrderItem(84, 2, salesformtest::kCuba, 0, 3, "2");
    const auto os = [&](int codigo, int product, double qty, double area) {
        insert("MOVENTREGA", {{"CODIGO", codigo}, {"TIPO", "1"}, {"N_VENDA", 84}, {"AUTORIZA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", codigo},
                               {"N_VENDAS", codigo},
                               {"COD_PRODUTO", QString::number(product)},
                               {"QTDE", qty},
                               {"QTDE_M2", area}});
    };
    os(1, salesformtest::kGranito, 1, 2.5);
    os(2, salesformtest::kCuba, 3, 0);
    exec(
        QStringLiteral("create trigger T_OUTRO_TERMINAL for PRODUTOS before update as begin "
                       "  if (new.CODIGO = 10 and rdb$get_context('USER_TRANSACTION', 'OUTRO') is null) then begin "
                       "    rdb$set_context('USER_TRANSACTION', 'OUTRO', '1'); "
                       "    if (exists(select 1 from MOVENTREGA where CODIGO = 2 and AUTORIZA = '1')) then "
                       "      in autonomous transaction do begin "
                       "        update MOVENTREGA set AUTORIZA = null, DTAUTORIZA = null where CODIGO = 2; "
                       "        update PRODUTOS set SALDO_M2 = SALDO_M2 + 3 where CODIGO = 20; "
                       "      end "
                       "  end "
                       "end"));

    ConsultActions(ctx).cancelOrder(84, false, true);

    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 103);
    EXPECT_EQ(count("MOVENTREGA", "where AUTORIZA is not null"), 0);
    EXPECT_EQ(header(84, "TIPO"), QStringLiteral("3"));
}

// Another seat cancelled the order, or returned it to budget, after this
// seat's list was read: this seat's cancel or return is refused and the
// stock comes back once, the receivables as the other seat left them.
struct ClaimedElsewhere {
    const char* otherSeat;  // what the other seat stored
    bool cancelHere;        // this seat cancels (else returns to budget)
    const char* refusal;
};

class OrderClaimTwoSeats : public ConsultActionsTest, public ::testing::WithParamInterface<ClaimedElsewhere> {};

TEST_P(OrderClaimTwoSeats, TheSecondSeatGivesNothingTwice)
{
    const ClaimedElsewhere& c = GetParam();
    storeHeader(86, "2");
    storeOrderItem(86, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeReceivable(86, 1, 100, QDate(2026, 1, 5));
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QString::fromUtf8(c.otherSeat));
        kit::db::execute(tr, QStringLiteral("update PRODUTOS set SALDO_M2 = SALDO_M2 + 2.5 where CODIGO = 10"));
        tr.commit();
    }
    const QString tipo = header(86, "TIPO");
    ConsultActions a(ctx);
    try {
        if (c.cancelHere)
            a.cancelOrder(86, true, true);
        else
            a.returnToBudget(86);
        ADD_FAILURE() << "not refused";
    } catch (const kit::db::DbError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
    }
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    EXPECT_EQ(header(86, "TIPO"), tipo);
    EXPECT_EQ(count("CONTASR", "where C_VENDA = 86"), 1);
    EXPECT_EQ(count("ARQLOG"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OrderClaimTwoSeats,
    ::testing::Values(ClaimedElsewhere{"update MOVIMENTO set TIPO = '3' where CODIGO = 86", true,
                                       "Não se trata de pedido, não pode ser cancelado"},
                      ClaimedElsewhere{"update MOVIMENTO set TIPO = '1', HIST_PGTO = '1' where CODIGO = 86", true,
                                       "Não se trata de pedido, não pode ser cancelado"},
                      ClaimedElsewhere{"update MOVIMENTO set TIPO = '3' where CODIGO = 86", false,
                                       "Não se trata de pedido"},
                      ClaimedElsewhere{"update MOVIMENTO set TIPO = '1', HIST_PGTO = '1' where CODIGO = 86", false,
                                       "Não se trata de pedido"}));

TEST_F(ConsultActionsTest, ReturnToBudgetSettlesWhatWasPaidAndGivesStockBackWithTheLoss)
{
    switchOn(true, 49);
    exec("update PRODUTOS set PERDA = 10 where CODIGO = 10");
    storeHeader(90, "2");
    storeOrderItem(90, 1, salesformtest::kGranito, 2, 1, "1");
    storeReceivable(90, 1, 100, QDate(2026, 1, 5));
    storeReceivable(90, 2, 100, QDate(2026, 2, 5));
    exec("update CONTASR set VALOR_PG = 50 where C_VENDA = 90 and SEQU = 1");
    exec("insert into COMISSOES (CODIGO, C_VENDA, COMISSAO_ARQ, HIST_PGTO) values (1, 90, 5, '0')");
    exec("insert into COMISSOES (CODIGO, C_VENDA, COMISSAO_ARQ, HIST_PGTO) values (2, 90, 5, '1')");
    exec("insert into COMIARQ (CODIGO, C_VENDA, COMISSAO_ARQ, HIST_PGTO) values (1, 90, 3, '0')");

    ConsultActions(ctx).returnToBudget(90);

    EXPECT_EQ(count("CONTASR", "where C_VENDA = 90"), 1);
    EXPECT_DOUBLE_EQ(scalar("select VALOR_PA from CONTASR where C_VENDA = 90").toDouble(), 50);
    EXPECT_EQ(scalar("select HIST_PGTO from CONTASR where C_VENDA = 90").toString(), QStringLiteral("1"));
    EXPECT_EQ(count("COMISSOES", "where C_VENDA = 90"), 1);
    EXPECT_EQ(count("COMIARQ", "where C_VENDA = 90"), 0);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.2);
    EXPECT_EQ(header(90, "TIPO"), QStringLiteral("1"));
    EXPECT_EQ(header(90, "HIST_PGTO"), QStringLiteral("1"));
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = 90 and TIPO = '1'"), 1);
    EXPECT_TRUE(scalar("select TEXTO from ARQLOG where CODUSU = 7")
                    .toString()
                    .contains(QStringLiteral(" - RETORNO DO PEDIDO PARA ORÇAMENTO N° = 90 - DATA = ")));
}

TEST_F(ConsultActionsTest, DateMarksAndSmallCommandsWriteTheirColumnsOnly)
{
    storeHeader(70, "1", {{"OBS", "ANTES"}, {"OBRA", "CASA"}});
    storeItem(70, 1, "SALA", "PECA", 10);
    ConsultActions a(ctx);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(a.changeDate(70, today.addDays(1), today), kDataFutura);
    EXPECT_TRUE(a.changeDate(70, today.addDays(-3), today).isEmpty());
    EXPECT_TRUE(a.changeDate(70, today, today).isEmpty());
    EXPECT_EQ(scalar("select cast(DATA as date) from MOVIMENTO1 where N_VENDAS = 70").toDate(), today);

    EXPECT_TRUE(a.toggleMark(70, u'X').isEmpty());
    EXPECT_EQ(header(70, "OP"), QStringLiteral("X"));
    a.toggleMark(70, u'D');
    EXPECT_EQ(header(70, "OP"), QStringLiteral("D"));
    a.toggleMark(70, u'D');
    EXPECT_TRUE(header(70, "OP").isEmpty());
    storeHeader(71, "2");
    EXPECT_EQ(a.toggleMark(71, u'X'), kNaoOrcamento);

    a.saveRemarks(70, QString(300, u'A'));
    EXPECT_EQ(header(70, "OBS").size(), 250);
    AddressEdit address(db());
    ASSERT_TRUE(address.open(70));
    EXPECT_EQ(address.read().obra, QStringLiteral("CASA"));
    address.save({"RUA D'ÁGUA", "SANTOS", "CENTRO", "SP", "1", "OBRA NOVA", "JOAO", "A@B"});
    EXPECT_EQ(header(70, "ENDERECO"), QStringLiteral("RUA D'ÁGUA"));
    EXPECT_EQ(header(70, "OBRA"), QStringLiteral("OBRA NOVA"));
    a.conclude(71, today);
    EXPECT_FALSE(header(71, "CONCLUSAO").isEmpty());
}

// "Alterar Obs/Forma de Pagamento" edits the observations where the sales
// form keeps them, as long as its box takes them: 250 characters, 330 for
// the firm whose prints take them, and with print model 7 the memo OBS1,
// whole, where the document's text lives.
TEST_F(ConsultActionsTest, TheObservationsAreEditedWhereTheDocumentKeepsThem)
{
    storeHeader(70, "1", {{"OBS", "ANTES"}, {"OBS1", "MEMO"}});
    ConsultActions a(ctx);
    EXPECT_EQ(a.remarksLimit(), 250);
    EXPECT_EQ(a.remarks(70), QStringLiteral("ANTES"));

    ctx.companyCnpj = firms::kFrete19;
    ConsultActions firm(ctx);
    EXPECT_EQ(firm.remarksLimit(), 330);
    const QString obs = QString(329, u'O') + u'#';
    firm.saveRemarks(70, obs);
    EXPECT_EQ(header(70, "OBS"), obs);

    exec("update PARAM set N_DIAS_LIM = 7");
    EXPECT_EQ(firm.remarksLimit(), 0);
    EXPECT_EQ(firm.remarks(70), QStringLiteral("MEMO"));
    const QString memo = QString(700, u'M') + u'#';
    firm.saveRemarks(70, memo);
    EXPECT_EQ(scalar("select OBS1 from MOVIMENTO where CODIGO = 70").toString(), memo);
    EXPECT_EQ(header(70, "OBS"), obs);
}

// The list was read before another seat moved the document on: the date of
// a budget that became an order, and the conclusion of an order concluded,
// returned or cancelled since, are refused and nothing is written.
TEST_F(ConsultActionsTest, DateAndConclusionWriteOnlyADocumentStillAsListed)
{
    const QDate today = QDate::currentDate();
    ConsultActions a(ctx);
    const auto refusedWith = [](const std::function<void()>& act) -> QString {
        try {
            act();
        } catch (const kit::db::RowChangedError& e) {
            return e.message();
        }
        return {};
    };
    storeHeader(72, "2", {{"DATA", today.addDays(-1)}});
    storeItem(72, 1, "SALA", "PECA", 10);
    exec("update MOVIMENTO1 set DATA = dateadd(-1 day to current_date) where N_VENDAS = 72");
    EXPECT_EQ(refusedWith([&] { a.changeDate(72, today.addDays(-5), today); }), kNaoOrcamentoData);
    EXPECT_EQ(scalar("select cast(DATA as date) from MOVIMENTO where CODIGO = 72").toDate(), today.addDays(-1));
    EXPECT_EQ(scalar("select cast(DATA as date) from MOVIMENTO1 where N_VENDAS = 72").toDate(), today.addDays(-1));

    EXPECT_TRUE(refusedWith([&] { a.conclude(72, today.addDays(-2)); }).isEmpty());
    EXPECT_EQ(refusedWith([&] { a.conclude(72, today); }), kPedidoNaoAberto);
    EXPECT_EQ(scalar("select cast(CONCLUSAO as date) from MOVIMENTO where CODIGO = 72").toDate(), today.addDays(-2));
    for (const char* tipo : {"1", "3"}) {
        SCOPED_TRACE(tipo);
        storeHeader(73, tipo);
        EXPECT_EQ(refusedWith([&] { a.conclude(73, today); }), kPedidoNaoAberto);
        EXPECT_TRUE(header(73, "CONCLUSAO").isEmpty());
        exec("delete from MOVIMENTO where CODIGO = 73");
    }
}

TEST_F(ConsultActionsTest, TheArchitectChangeRewritesPaidAndUnpaidRt)
{
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNO"}});
    storeHeader(95, "2", {{"ARQUITETO", "CLARA"}});
    exec(
        "insert into COMIARQ (CODIGO, C_VENDA, COMISSAO_ARQ, HIST_PGTO, CODVEN, ARQUITETO) "
        "values (1, 95, 3, '0', '1', 'CLARA')");
    exec(
        "insert into COMIARQ (CODIGO, C_VENDA, COMISSAO_ARQ, HIST_PGTO, CODVEN, ARQUITETO) "
        "values (2, 95, 3, '1', '1', 'CLARA')");
    EXPECT_EQ(ConsultActions(ctx).architectRefusal(true), kUsuarioNaoAutorizado);
    ctx.master = true;
    ConsultActions(ctx).changeArchitect(95, 2);
    // The document's architect too, as the save writes it.
    EXPECT_EQ(count("COMIARQ", "where C_VENDA = 95 and CODVEN = '2' and VENDEDOR = 'BRUNO' and ARQUITETO = 'BRUNO'"),
              2);
    EXPECT_EQ(header(95, "ARQUITETO"), QStringLiteral("BRUNO"));
}

// The architect's name takes 40 characters, an RT row's professional 30: the
// rows take the name as far as their column holds it, the order takes it whole.
TEST_F(ConsultActionsTest, TheArchitectChangeTakesTheLongestNameTheRegisterHolds)
{
    const QString name = QStringLiteral("ESCRITORIO DE ARQUITETURA MARIA DA SILVA");
    ASSERT_EQ(name.size(), 40);
    insert("ARQUITETO", {{"CODIGO", 3}, {"DESCRICAO", name}});
    storeHeader(96, "2", {{"ARQUITETO", "CLARA"}});
    exec(
        "insert into COMIARQ (CODIGO, C_VENDA, COMISSAO_ARQ, HIST_PGTO, CODVEN, VENDEDOR) "
        "values (1, 96, 3, '0', '1', 'CLARA')");
    ctx.master = true;
    EXPECT_EQ(ConsultActions(ctx).changeArchitect(96, 3), name);
    EXPECT_EQ(count("COMIARQ", "where C_VENDA = 96 and CODVEN = '3' and VENDEDOR = '" + name.left(30) +
                                   "' and ARQUITETO = '" + name + "'"),
              1);
    EXPECT_EQ(header(96, "ARQUITETO"), name);
}

}  // namespace
