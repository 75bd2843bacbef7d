// Two seats turn their budgets into orders at the same moment: each order
// gets its own contract number and every row of both is there.
#include "SalesSaveFixture.h"

#include "sales/consult/ConsultActions.h"
#include "sales/load/DocumentLoader.h"
#include "sales/save/StockMovement.h"

#include "operations/serviceorders/OsWorkflow.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"

#include <QThread>
#include <atomic>
#include <thread>

using namespace sales;
using namespace sales::save;
using namespace salessavetest;

namespace {

class SalesSaveTwoSeats : public SalesSaveTest {};

TEST_F(SalesSaveTwoSeats, OrdersSavedAtOnceGetDifferentContractNumbers)
{
    // Each seat its budget of the same stone.
    exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = :p", {{"p", kGranito}});
    const int users[2] = {7, 8};
    std::unique_ptr<kit::db::Database> seats[2] = {openAnother(), openAnother()};
    SaveDocument docs[2];
    for (int s = 0; s < 2; ++s) {
        item("COZINHA", kGranito, "1", 1, 1.8, 500, 900, 0, users[s], seats[s].get());
        SalesState state;
        state.VendaModo = QStringLiteral("1");
        SalesSave save(*seats[s], session(users[s]), state);
        save.confirmTerm = false;
        const SaveOutcome b = save.run(budget());
        ASSERT_TRUE(b.saved);
        docs[s] = asOrder(budget(), b.code, false, b.grand);
        // The plan, built once the budget is altered into an order.
        planRow(1, QDate(2027, 1, 10), 450, QStringLiteral("BOLETO"), users[s], seats[s].get());
        planRow(2, QDate(2027, 2, 10), 450, QStringLiteral("BOLETO"), users[s], seats[s].get());
    }

    SaveOutcome outs[2];
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int s = 0; s < 2; ++s)
        threads.emplace_back([&, s] {
            SalesState state;
            state.VendaModo = QStringLiteral("2");
            SalesSave save(*seats[s], session(users[s]), state);
            save.confirmTerm = false;
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            outs[s] = save.run(docs[s]);
        });
    for (auto& t : threads)
        t.join();

    ASSERT_TRUE(outs[0].saved);
    ASSERT_TRUE(outs[1].saved);
    EXPECT_NE(outs[0].contract, outs[1].contract);
    EXPECT_EQ(std::min(outs[0].contract, outs[1].contract), 1);
    EXPECT_EQ(std::max(outs[0].contract, outs[1].contract), 2);
    EXPECT_EQ(scalar("select VENDAS from CODIFICADOR").toInt(), 2);
    // Both sales came off the stock.
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", kGranito}}), 6.4);
    for (int s = 0; s < 2; ++s) {
        const QVariantMap c{{"c", outs[s].code}};
        EXPECT_EQ(scalar("select CONTRATO from MOVIMENTO where CODIGO = :c", c).toLongLong(), outs[s].contract);
        EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", c), 2);
        EXPECT_EQ(count("COMISSOES", "where C_VENDA = :c", c), 2);
        EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c and TIPO = '2'", c), 1);
    }
}

TEST_F(SalesSaveTwoSeats, BudgetsDerivedFromOneAtOnceNeverShareASuffix)
{
    insert("MOVIMENTO", {{"CODIGO", 120}, {"TIPO", "1"}, {"N_ORIGEM", 120}, {"S_ORIGEM", 0}});
    const int users[2] = {7, 8};
    std::unique_ptr<kit::db::Database> seats[2] = {openAnother(), openAnother()};
    for (int s = 0; s < 2; ++s)
        item("COZINHA", kGranito, "1", 1, 1.8, 500, 900, 0, users[s], seats[s].get());

    SaveOutcome outs[2];
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int s = 0; s < 2; ++s)
        threads.emplace_back([&, s] {
            SalesState state;
            state.VendaModo = QStringLiteral("1");
            state.NumeroOrigem = QStringLiteral("120");
            state.OrcamentoDerivado = QStringLiteral("1");
            SalesSave save(*seats[s], session(users[s]), state);
            save.confirmTerm = false;
            SaveDocument d = budget();
            d.document = 120;
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            try {
                outs[s] = save.run(d);
            } catch (const kit::db::DbError&) {
                // the later seat may be refused: it then wrote nothing
            }
        });
    for (auto& t : threads)
        t.join();

    const int saved = int(outs[0].saved) + int(outs[1].saved);
    ASSERT_GE(saved, 1);
    EXPECT_EQ(count("MOVIMENTO", "where N_ORIGEM = 120 and CODIGO <> 120"), saved);
    EXPECT_EQ(scalar("select count(distinct S_ORIGEM) from MOVIMENTO where N_ORIGEM = 120 and CODIGO <> 120").toInt(),
              saved);
}

TEST_F(SalesSaveTwoSeats, ABudgetMadeAnOrderBySeatOneIsNotSavedOverBySeatTwo)
{
    // Both seats loaded budget B and altered it into an order; seat one
    // saved first. Seat two's "Gravar" would lower the stock and write the
    // receivables a second time.
    exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = :p", {{"p", kGranito}});
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    ASSERT_TRUE(b.saved);
    const int users[2] = {7, 8};
    for (int user : users) {
        if (user != 7)
            item("COZINHA", kGranito, "1", 1, 1.8, 500, 900, 0, user);
        planRow(1, QDate(2027, 1, 10), 450, QStringLiteral("BOLETO"), user);
        planRow(2, QDate(2027, 2, 10), 450, QStringLiteral("BOLETO"), user);
    }
    const SaveDocument order = asOrder(budget(), b.code, false, b.grand);
    std::unique_ptr<kit::db::Database> seatTwo = openAnother();

    SalesState one;
    one.VendaModo = QStringLiteral("2");
    SalesSave first(db(), session(7), one);
    first.confirmTerm = false;
    ASSERT_TRUE(first.run(order).saved);

    SalesState two;
    two.VendaModo = QStringLiteral("2");
    SalesSave second(*seatTwo, session(8), two);
    second.confirmTerm = false;
    prompts->expectInformation(kit::db::kRowChangedText);
    const SaveOutcome late = second.run(order);

    EXPECT_FALSE(late.saved);
    EXPECT_EQ(two.VendaModo, QStringLiteral("2"));
    const QVariantMap c{{"c", b.code}};
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", kGranito}}), 8.2);
    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", c), 2);
    EXPECT_EQ(count("COMISSOES", "where C_VENDA = :c", c), 2);
    EXPECT_EQ(scalar("select VENDAS from CODIFICADOR").toInt(), 1);
}

TEST_F(SalesSaveTwoSeats, ABudgetSavedAgainByAnotherSeatIsNotSavedOver)
{
    // Both seats loaded budget B and kept it a budget. Seat one added a sink
    // and saved; seat two, still showing B as it was loaded, raised the
    // stone's price and pressed "Gravar": saved, the sink would be gone.
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    ASSERT_TRUE(b.saved);
    std::unique_ptr<kit::db::Database> seatTwo = openAnother();
    const int users[2] = {7, 8};
    kit::db::Database* seats[2] = {&db(), seatTwo.get()};
    SalesState states[2];
    for (int s = 0; s < 2; ++s) {
        kit::db::Transaction tr(*seats[s]);
        DocumentLoader loader(tr, users[s]);
        ASSERT_TRUE(loader.load(b.code));
        states[s].VersaoCarregada = {b.code, loader.version()};
        states[s].VendaModo = QStringLiteral("2");
    }
    SaveDocument altered = budget();
    altered.document = b.code;

    item("COZINHA", kCuba, "2", 1, 0, 300, 300, 0, users[0]);
    SalesSave first(db(), session(users[0]), states[0]);
    first.confirmTerm = false;
    ASSERT_TRUE(first.run(altered).saved);
    // Its own saves follow one another without a refusal.
    states[0].VendaModo = QStringLiteral("2");
    ASSERT_TRUE(first.run(altered).saved);

    scratch(seatTwo.get(),
            QStringLiteral("update X_MOVITEMP set PRECO_UNIT = 550, TOTAL_VISTA = 990 where USUARIO = 8"), {});
    SalesSave second(*seatTwo, session(users[1]), states[1]);
    second.confirmTerm = false;
    prompts->expectInformation(kit::db::kRowChangedText);
    const SaveOutcome late = second.run(altered);

    EXPECT_FALSE(late.saved);
    EXPECT_EQ(states[1].VendaModo, QStringLiteral("2"));
    const QVariantMap c{{"c", b.code}};
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c", c), 2);
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c and PRECO_UNIT = 550", c), 0);
    // What seat two typed is still on its screen, for the user to take again.
    kit::db::Transaction onTwo(*seatTwo);
    EXPECT_EQ(
        kit::db::scalar(onTwo, QStringLiteral("select count(*) from X_MOVITEMP where USUARIO = 8 and PRECO_UNIT = 550"))
            .toInt(),
        1);
}

TEST_F(SalesSaveTwoSeats, RemarksOrJobSiteChangedFromTheConsultationAreNotSavedOver)
{
    // Seat two altering budget B; meanwhile the consultation on seat one
    // changes B's remarks or its job site. Seat two's "Gravar" would write
    // back what it loaded.
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    ASSERT_TRUE(b.saved);
    const QVariantMap c{{"c", b.code}};
    std::unique_ptr<kit::db::Database> seatTwo = openAnother();
    const struct {
        const char* what;
        const char* sql;
        const char* column;
    } changes[] = {
        {"remarks", "update MOVIMENTO set OBS = 'ENTREGAR DE MANHA' where CODIGO = :c", "OBS"},
        {"job site", "update MOVIMENTO set ENDERECO = 'RUA NOVA, 9' where CODIGO = :c", "ENDERECO"},
        {"date", "update MOVIMENTO set DATA = dateadd(-3 day to DATA) where CODIGO = :c", "DATA"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        SalesState two;
        {
            kit::db::Transaction tr(*seatTwo);
            DocumentLoader loader(tr, 8);
            ASSERT_TRUE(loader.load(b.code));
            two.VersaoCarregada = {b.code, loader.version()};
        }
        two.VendaModo = QStringLiteral("2");
        exec(QString::fromLatin1(change.sql), c);
        const QString kept =
            scalar(QStringLiteral("select %1 from MOVIMENTO where CODIGO = :c").arg(QLatin1String(change.column)), c)
                .toString();
        SalesSave second(*seatTwo, session(8), two);
        second.confirmTerm = false;
        SaveDocument altered = budget();
        altered.document = b.code;
        prompts->expectInformation(kit::db::kRowChangedText);
        EXPECT_FALSE(second.run(altered).saved);
        EXPECT_EQ(
            scalar(QStringLiteral("select %1 from MOVIMENTO where CODIGO = :c").arg(QLatin1String(change.column)), c)
                .toString(),
            kept);
    }
}

TEST_F(SalesSaveTwoSeats, ABudgetDeletedByAnotherSeatIsNotWrittenAgain)
{
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    ASSERT_TRUE(b.saved);
    std::unique_ptr<kit::db::Database> seatTwo = openAnother();
    {
        kit::db::Transaction tr(*seatTwo);
        kit::db::execute(tr, QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = :c"), {{"c", b.code}});
        kit::db::execute(tr, QStringLiteral("delete from MOVIMENTO where CODIGO = :c"), {{"c", b.code}});
        tr.commit();
    }
    SalesState state;
    state.VendaModo = QStringLiteral("2");
    SalesSave again(db(), session(), state);
    again.confirmTerm = false;
    prompts->expectInformation(kit::db::kRowDeletedText);
    const SaveOutcome late = again.run(asOrder(budget(), b.code, true, b.grand));

    EXPECT_FALSE(late.saved);
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c", {{"c", b.code}}), 0);
    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", {{"c", b.code}}), 0);
}

TEST_F(SalesSaveTwoSeats, APlanRedoneAfterAnotherSeatTookAPaymentIsRefused)
{
    // "Refazer forma de pagamento" began with nothing received; meanwhile
    // the cash desk took the first instalment. The new plan still splits the
    // whole 900,00: saving it would ask the client for that 450,00 again.
    switches({30}, {61, 14});
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    planRow(1, QDate(2027, 1, 10), 450);
    planRow(2, QDate(2027, 2, 10), 450);
    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveOutcome o = save(asOrder(budget(), b.code, false, b.grand));
    ASSERT_TRUE(o.saved);
    const QVariantMap c{{"c", o.code}};
    std::unique_ptr<kit::db::Database> cashDesk = openAnother();
    {
        kit::db::Transaction tr(*cashDesk);
        kit::db::execute(tr,
                         QStringLiteral("update CONTASR set VALOR_PG = VALOR_PA, HIST_PGTO = '1' "
                                        "where C_VENDA = :c and SEQU = 1"),
                         c);
        tr.commit();
    }
    exec("delete from X_PARCETEMP");
    for (int i = 1; i <= 3; ++i)
        planRow(i, QDate(2027, 4 + i, 10), 300);
    SalesState state;
    state.VendaModo = QStringLiteral("3");
    SalesSave redoSave(db(), session(), state);
    redoSave.confirmTerm = false;
    prompts->expectInformation(kit::db::kRowChangedText);
    const SaveOutcome redo = redoSave.run(asOrder(budget(), o.code, false, o.grand));

    EXPECT_FALSE(redo.saved);
    EXPECT_EQ(state.VendaModo, QStringLiteral("3"));
    EXPECT_EQ(scalar("select list(SEQU || ':' || HIST_PGTO, ' ') from (select SEQU, HIST_PGTO from CONTASR "
                     "where C_VENDA = :c order by SEQU)",
                     c)
                  .toString(),
              QStringLiteral("1:1 2:0"));
}

// "Refazer forma de pagamento" of an order another seat deleted meanwhile:
// the new plan would be written as receivables of no order.
TEST_F(SalesSaveTwoSeats, APlanRedoneForAnOrderDeletedElsewhereIsRefused)
{
    switches({30}, {61, 14});
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    const SaveOutcome b = save(budget());
    planRow(1, QDate(2027, 1, 10), 900);
    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveOutcome o = save(asOrder(budget(), b.code, false, b.grand));
    ASSERT_TRUE(o.saved);
    const QVariantMap c{{"c", o.code}};
    std::unique_ptr<kit::db::Database> other = openAnother();
    {
        kit::db::Transaction tr(*other);
        for (const char* sql : {"delete from COMISSOES where C_VENDA = :c", "delete from COMIARQ where C_VENDA = :c",
                                "delete from CONTASR where C_VENDA = :c", "delete from MOVIMENTO1 where N_VENDAS = :c",
                                "delete from MOVIMENTO where CODIGO = :c"})
            kit::db::execute(tr, QString::fromLatin1(sql), c);
        tr.commit();
    }
    exec("delete from X_PARCETEMP");
    for (int i = 1; i <= 3; ++i)
        planRow(i, QDate(2027, 4 + i, 10), 300);
    SalesState state;
    state.VendaModo = QStringLiteral("3");
    SalesSave redoSave(db(), session(), state);
    redoSave.confirmTerm = false;
    prompts->expectInformation(kit::db::kRowDeletedText);
    EXPECT_FALSE(redoSave.run(asOrder(budget(), o.code, false, o.grand)).saved);
    EXPECT_EQ(state.VendaModo, QStringLiteral("3"));
    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", c), 0);
    EXPECT_EQ(count("COMISSOES", "where C_VENDA = :c", c), 0);
}

// "Refazer forma de pagamento" begun on an order that another seat then
// returned to budget, cancelled or gave another architect: the plan typed
// is for an order that no longer is what was loaded.
TEST_F(SalesSaveTwoSeats, APlanRedoneAfterTheOrderChangedElsewhereIsRefused)
{
    switches({30}, {61, 14});
    insert("ARQUITETO", {{"CODIGO", 5}, {"DESCRICAO", "CLARA"}});
    const struct {
        const char* what;
        const char* sql;
    } changes[] = {
        {"returned to budget", "update MOVIMENTO set TIPO = '1' where CODIGO = :c"},
        {"cancelled", "update MOVIMENTO set TIPO = '3' where CODIGO = :c"},
        {"another architect", "update MOVIMENTO set ARQUITETO = 'DANI' where CODIGO = :c"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        exec("delete from X_PARCETEMP");
        exec("delete from X_MOVITEMP");
        U_Vendas.VendaModo = QStringLiteral("1");
        item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
        SaveDocument doc = budget();
        doc.architect = QStringLiteral("CLARA");
        const SaveOutcome b = save(doc);
        planRow(1, QDate(2027, 1, 10), 900);
        U_Vendas.VendaModo = QStringLiteral("2");
        const SaveOutcome o = save(asOrder(doc, b.code, false, b.grand));
        ASSERT_TRUE(o.saved);
        const QVariantMap c{{"c", o.code}};
        std::unique_ptr<kit::db::Database> other = openAnother();
        {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QString::fromLatin1(change.sql), c);
            kit::db::execute(tr, QStringLiteral("delete from CONTASR where C_VENDA = :c and HIST_PGTO = '0'"), c);
            tr.commit();
        }
        exec("delete from X_PARCETEMP");
        for (int i = 1; i <= 3; ++i)
            planRow(i, QDate(2027, 4 + i, 10), 300);
        SalesState state;
        state.VendaModo = QStringLiteral("3");
        SalesSave redoSave(db(), session(), state);
        redoSave.confirmTerm = false;
        prompts->expectInformation(kit::db::kRowChangedText);
        EXPECT_FALSE(redoSave.run(asOrder(doc, o.code, false, o.grand)).saved);
        EXPECT_EQ(state.VendaModo, QStringLiteral("3"));
        EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", c), 0);
    }
}

// A register's delete under way on another seat, not yet committed, of the
// client or of a product of a first budget that nobody has sold yet: the
// save, which takes what its document names before naming it, waits for
// that delete and is refused, and nothing is left naming a row that is gone.
TEST_F(SalesSaveTwoSeats, TheFirstBudgetNamingARowBeingDeletedElsewhereIsRefused)
{
    const struct {
        const char* what;
        QString deletion;
    } cases[] = {
        {"client", QStringLiteral("delete from CLIENTES where CLI_NUMERO = 1")},
        {"product", QStringLiteral("delete from PRODUTOS where CODIGO = %1").arg(kGranito)},
    };
    item("COZINHA", kGranito, "1", 1, 1.8, 500, 900);
    db().setLockTimeout(0);
    for (const auto& c : cases) {
        std::unique_ptr<kit::db::Database> registerSeat = openAnother();
        kit::db::Transaction deleting(*registerSeat, kit::db::EndAction::Rollback);
        kit::db::execute(deleting, c.deletion);

        sales::U_Vendas.VendaModo = QStringLiteral("1");
        sales::save::SalesSave s(db(), session(), sales::U_Vendas);
        s.confirmTerm = false;
        bool heldElsewhere = false;
        try {
            s.run(budget());
        } catch (const kit::db::DbError& e) {
            heldElsewhere = e.isLockConflict();
        }
        EXPECT_TRUE(heldElsewhere) << c.what;
        EXPECT_EQ(count("MOVIMENTO"), 0) << c.what;
        EXPECT_EQ(count("MOVIMENTO1"), 0) << c.what;
        EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1) << c.what;
        deleting.rollback();
    }
}

// An order returned to budget while its O.S. stands authorised, made an
// order again on one seat while another steps the O.S. back ("Retornar
// O.S. Autorizada p/ Liberada"): the save takes the order's authorised
// O.S.s before it reads what they hold, so whichever seat comes second
// waits for the first and sees what it stored. The stone is then held once:
// by the order's items with the stock leaving at the order's save, by
// nobody with it leaving at the authorisation (the O.S. stepped back) until
// the O.S. is authorised again. A step back already under way when the save
// starts holds the save; a save under way holds the step back.
TEST_F(SalesSaveTwoSeats, AServiceOrderSteppedBackWhileItsOrderIsSoldAgainLeavesTheStoneTakenOnce)
{
    namespace os = operations::serviceorders;
    struct Case {
        const char* road;
        bool atFirst, atAgain;  // CONTROLE1 11 at the first save and authorisation, and from the return on
        bool saveFirst;         // the save under way when the step back comes, or the other way round
        double afterBoth;
    };
    const Case cases[] = {
        {"O.S. voltando durante a gravação; baixa no pedido", true, false, false, 6.5},
        {"O.S. voltando durante a gravação; baixa na autorização", false, true, false, 10},
        {"gravação durante a volta da O.S.; baixa no pedido", true, false, true, 6.5},
        {"gravação durante a volta da O.S.; baixa na autorização", false, true, true, 10},
    };
    auto switchesNow = [this](bool atAuthorisation) {
        switches({30}, atAuthorisation ? std::initializer_list<int>{61, 11} : std::initializer_list<int>{61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    };
    auto stone = [this] { return money("select SALDO_M2 from PRODUTOS where CODIGO = 10"); };
    std::unique_ptr<kit::db::Database> seatTwo = openAnother();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = 10");
        switchesNow(c.atFirst);
        item("COZINHA", kGranito, "1", 2, 3.5, 100, 350);
        U_Vendas = SalesState{};
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome b = save(budget());
        ASSERT_TRUE(b.saved);
        U_Vendas.VendaModo = QStringLiteral("2");
        const SaveOutcome o = save(asOrder(budget(), b.code, true, b.grand));
        ASSERT_TRUE(o.saved);
        insert("MOVENTREGA", {{"CODIGO", 40}, {"TIPO", "1"}, {"N_VENDA", o.code}, {"SEQUENCIA", 1}, {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", 400},
                               {"N_VENDAS", 40},
                               {"TIPO", "1"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"QTDE", 2},
                               {"QTDE_M2", 3.5}});
        prompts->expectConfirm(os::kConfirmaAutorizacao, true);
        ASSERT_EQ(os::OsWorkflow(ctx).authorise(40, QDate(2026, 12, 5)), os::WorkflowOutcome::Done);
        ASSERT_DOUBLE_EQ(stone(), 6.5);
        sales::consult::ConsultActions(ctx).returnToBudget(o.code);
        switchesNow(c.atAgain);

        SalesState state;
        state.VendaModo = QStringLiteral("2");
        SalesSave again(db(), session(), state);
        again.confirmTerm = false;
        const SaveDocument order = asOrder(budget(), o.code, true, o.grand);
        SaveOutcome saved;
        QString failure;
        if (c.saveFirst) {
            // Seat two presses "Retornar" while seat one's save is writing.
            registers::Context two = ctx;
            two.db = seatTwo.get();
            os::WorkflowOutcome stepped = os::WorkflowOutcome::Refused;
            std::thread seat;
            again.stageHook = [&](kit::db::Transaction&, SaveStage st) {
                if (st != SaveStage::Stock)
                    return;
                prompts->expectConfirm(os::kConfirmaRetornoLiberado, true);
                seat = std::thread([&] {
                    try {
                        stepped = os::OsWorkflow(two).backToConferred(40);
                    } catch (const std::exception& e) {
                        failure = QString::fromUtf8(e.what());
                    }
                });
                QThread::msleep(300);  // seat two waits for the O.S.
            };
            saved = again.run(order);
            seat.join();
            EXPECT_EQ(stepped, os::WorkflowOutcome::Done);
        } else {
            // Seat two has written the step back of the O.S. (its header and
            // what its items give back), not yet committed, when seat one
            // presses "Gravar": the save waits on the O.S. itself, as for
            // any seat writing an authorised O.S. without taking its order.
            kit::db::Transaction back(*seatTwo, kit::db::EndAction::Rollback);
            ASSERT_EQ(kit::db::execute(back, QStringLiteral("update MOVENTREGA set AUTORIZA = null, DTAUTORIZA = null "
                                                            "where CODIGO = 40 and AUTORIZA = '1'")),
                      1);
            sales::giveBackServiceOrderStock(back, 40, {false, c.atAgain});
            std::thread seat([&] {
                try {
                    saved = again.run(order);
                } catch (const std::exception& e) {
                    failure = QString::fromUtf8(e.what());
                }
            });
            QThread::msleep(300);  // seat one waits for the O.S.
            back.commit();
            seat.join();
        }
        EXPECT_EQ(failure, QString());
        EXPECT_TRUE(saved.saved);
        EXPECT_TRUE(scalar("select AUTORIZA from MOVENTREGA where CODIGO = 40").isNull());
        EXPECT_DOUBLE_EQ(stone(), c.afterBoth);

        // Authorised again and cancelled: taken once, given back once.
        prompts->expectConfirm(os::kConfirmaAutorizacao, true);
        ASSERT_EQ(os::OsWorkflow(ctx).authorise(40, QDate(2026, 12, 6)), os::WorkflowOutcome::Done);
        EXPECT_DOUBLE_EQ(stone(), 6.5);
        sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
        EXPECT_DOUBLE_EQ(stone(), 10.0);
    }
}

// "Cancelamento" or "Retornar Pedido para Orçamento" pressed on one seat
// while another is stepping one of the order's O.S.s back (which holds the
// order until it commits): the command waits for it and goes through, on
// the stock as the step back left it.
TEST_F(SalesSaveTwoSeats, ACancelOrReturnWaitsForAServiceOrderSteppingBackAndGoesThrough)
{
    namespace os = operations::serviceorders;
    struct Case {
        const char* command;
        bool cancel;
        const char* tipoAfter;
    };
    const Case cases[] = {{"Cancelamento", true, "3"}, {"Retornar Pedido para Orçamento", false, "1"}};
    auto stone = [this] { return money("select SALDO_M2 from PRODUTOS where CODIGO = 10"); };
    switches({30}, {61, 11});
    ctx.controle = scalar("select CONTROLE from PARAM").toString();
    ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    std::unique_ptr<kit::db::Database> seatTwo = openAnother();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = 10");
        item("COZINHA", kGranito, "1", 2, 3.5, 100, 350);
        U_Vendas = SalesState{};
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome b = save(budget());
        ASSERT_TRUE(b.saved);
        U_Vendas.VendaModo = QStringLiteral("2");
        const SaveOutcome o = save(asOrder(budget(), b.code, true, b.grand));
        ASSERT_TRUE(o.saved);
        insert("MOVENTREGA", {{"CODIGO", 40}, {"TIPO", "1"}, {"N_VENDA", o.code}, {"SEQUENCIA", 1}, {"LIBERA", "1"}});
        insert("MOVENTREGA1", {{"I_VENDAS", 400},
                               {"N_VENDAS", 40},
                               {"TIPO", "1"},
                               {"TIPO_ITEM", "1"},
                               {"COD_PRODUTO", "10"},
                               {"QTDE", 2},
                               {"QTDE_M2", 3.5}});
        prompts->expectConfirm(os::kConfirmaAutorizacao, true);
        ASSERT_EQ(os::OsWorkflow(ctx).authorise(40, QDate(2026, 12, 5)), os::WorkflowOutcome::Done);
        ASSERT_DOUBLE_EQ(stone(), 6.5);

        // Seat two's step back has taken the order and written the O.S.'s
        // step back, not yet committed.
        kit::db::Transaction back(*seatTwo, kit::db::EndAction::Rollback);
        kit::db::execute(back, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), o.code}});
        ASSERT_EQ(kit::db::execute(back, QStringLiteral("update MOVENTREGA set AUTORIZA = null, DTAUTORIZA = null "
                                                        "where CODIGO = 40 and AUTORIZA = '1'")),
                  1);
        sales::stepBackServiceOrderStock(back, 40, {false, true});
        QString failure;
        std::thread seat([&] {
            try {
                if (c.cancel)
                    sales::consult::ConsultActions(ctx).cancelOrder(o.code, false, true);
                else
                    sales::consult::ConsultActions(ctx).returnToBudget(o.code);
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        });
        QThread::msleep(300);  // seat one waits for the order
        back.commit();
        seat.join();
        EXPECT_EQ(failure, QString());
        EXPECT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", {{"c", o.code}}).toString(), c.tipoAfter);
        EXPECT_DOUBLE_EQ(stone(), 10.0);
    }
}

}  // namespace
