// "Exclusão de Orçamento/Pedidos": the refusals before anything changes, the
// deletion of the document's five tables with its stock and audit lines in
// one transaction, and the window that drives it.
#include "../ConsultFixture.h"

#include "ui_U_Excluped.h"

#include "sales/consult/deletion/DocumentDeletion.h"
#include "sales/consult/deletion/U_Excluped.h"

#include "shell/audit/AuditHeaders.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include <chrono>
#include <thread>

using namespace sales::consult;
using namespace salesconsulttest;

namespace {

class DocumentDeletionTest : public ConsultTest {
protected:
    const QDateTime when{QDate(2026, 3, 9), QTime(14, 5, 30)};

    // An order with one item of each product, an instalment, a commission
    // and an RT row.
    void storeOrder(int codigo, const char* tipo = "2")
    {
        storeHeader(codigo, tipo, {{"NOMCLI", "ANA"}});
        storeOrderItem(codigo, codigo * 10 + 1, salesformtest::kGranito, 2.5, 1, "1");
        storeOrderItem(codigo, codigo * 10 + 2, salesformtest::kCuba, 0, 3, "2");
        storeReceivable(codigo, 1, 100, QDate(2026, 4, 5));
        insert("COMISSOES", {{"CODIGO", codigo}, {"C_VENDA", codigo}, {"COMISSAO_ARQ", 5}});
        insert("COMIARQ", {{"CODIGO", codigo}, {"C_VENDA", codigo}, {"COMISSAO_ARQ", 3}});
    }
    // The rows of the document in the five tables.
    QList<int> rowsOf(int codigo)
    {
        const QString c = QString::number(codigo);
        return {count("MOVIMENTO", "where CODIGO = " + c), count("MOVIMENTO1", "where N_VENDAS = " + c),
                count("CONTASR", "where C_VENDA = " + c), count("COMISSOES", "where C_VENDA = " + c),
                count("COMIARQ", "where C_VENDA = " + c)};
    }
    QStringList auditLines()
    {
        return scalar("select TEXTO from ARQLOG where CODUSU = 7").toString().split(QStringLiteral("\r\n"));
    }
};

TEST_F(DocumentDeletionTest, TheThreeRefusalsComeInTheirOrderAndChangeNothing)
{
    storeOrder(70);
    insert("MOVENTREGA", {{"CODIGO", 1}, {"TIPO", "2"}, {"N_VENDA", 70}});  // a delivery order alone
    exec("update CONTASR set VALOR_PG = 0.01, IE_D = '1' where C_VENDA = 70");
    DocumentDeletion d(ctx);

    const QStringList refusals{kPossuiOrdemServico, kExistePagamento, kDocumentoCobranca};
    for (const QString& expected : refusals) {
        EXPECT_EQ(d.refusal(70), expected);
        EXPECT_EQ(d.remove(70, when), expected);  // asked again inside the deletion
        EXPECT_EQ(rowsOf(70), (QList<int>{1, 2, 1, 1, 1}));
        EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
        EXPECT_EQ(count("ARQLOG"), 0);
        // Out of the way for the next one.
        if (expected == kPossuiOrdemServico)
            exec("delete from MOVENTREGA");
        else
            exec("update CONTASR set VALOR_PG = 0 where C_VENDA = 70");
    }
}

TEST_F(DocumentDeletionTest, AnOrderGoesWithItsRowsItsStockAndThreeAuditLines)
{
    storeOrder(71);
    storeOrder(72, "1");
    DocumentDeletion d(ctx);
    EXPECT_TRUE(d.remove(71, when).isEmpty());
    EXPECT_EQ(rowsOf(71), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(rowsOf(72), (QList<int>{1, 2, 1, 1, 1}));  // another document untouched
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 103);

    // A budget never lowered the stock; the day's second deletion joins the
    // same audit row.
    EXPECT_TRUE(d.remove(72, when.addSecs(60)).isEmpty());
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 102.5);
    EXPECT_EQ(count("ARQLOG"), 1);
    EXPECT_EQ(auditLines(), (QStringList{shell::audit::kExclusaoOrcamentosPedidos, "*MARIA - 09/03/2026 hr: 14:05:30",
                                         " - EXCLUSÃO DEFINITIVA DO PEDIDO N ° 71-ANA   EM 09/03/2026", "",
                                         shell::audit::kExclusaoOrcamentosPedidos, "*MARIA - 09/03/2026 hr: 14:06:30",
                                         " - EXCLUSÃO DEFINITIVA DO ORÇAMENTO N ° 72-ANA   EM 09/03/2026", ""}));
}

TEST_F(DocumentDeletionTest, ACancelledDocumentGetsTwoAuditLinesAndNoStock)
{
    storeOrder(73, "3");
    EXPECT_TRUE(DocumentDeletion(ctx).remove(73, when).isEmpty());
    EXPECT_EQ(rowsOf(73), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
    EXPECT_EQ(auditLines(),
              (QStringList{shell::audit::kExclusaoOrcamentosPedidos, "*MARIA - 09/03/2026 hr: 14:05:30", ""}));
}

// What an order gives back, by the switches of its save.
TEST_F(DocumentDeletionTest, TheStockComesBackAsTheSaveTookItOut)
{
    struct Case {
        bool withLoss, atServiceOrder;
        double granito, cuba;
    };
    const Case cases[] = {{true, false, 102.75, 103}, {false, false, 102.5, 103}, {true, true, 100, 100}};
    exec("update PRODUTOS set PERDA = 10 where CODIGO = 10");
    int codigo = 80;
    for (const Case& c : cases) {
        exec("update PRODUTOS set SALDO_M2 = 100");
        ctx.controle = QString(50, u'F');
        ctx.controle1 = QString(100, u'F');
        if (c.withLoss)
            switchOn(true, 49);
        if (c.atServiceOrder)
            switchOn(false, 11);
        storeOrder(++codigo);
        EXPECT_TRUE(DocumentDeletion(ctx).remove(codigo, when).isEmpty());
        EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), c.granito) << codigo;
        EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), c.cuba) << codigo;
    }
}

TEST_F(DocumentDeletionTest, AFailureAtTheStockChangesNothing)
{
    storeOrder(74);
    failWritesTo(QStringLiteral("PRODUTOS"));
    EXPECT_THROW(DocumentDeletion(ctx).remove(74, when), std::exception);
    EXPECT_EQ(rowsOf(74), (QList<int>{1, 2, 1, 1, 1}));
    EXPECT_EQ(count("ARQLOG"), 0);
}

TEST_F(DocumentDeletionTest, TheWindowAsksFirstAndNoWritesNothing)
{
    storeOrder(75);
    storeOrder(76);
    TF_Excluped w(nullptr, ctx);
    w.ui->RadioButton5->setChecked(true);  // "Pedido": stands on the last
    ASSERT_EQ(w.browser().current(QStringLiteral("CODIGO")).toInt(), 76);
    EXPECT_EQ(w.browser().items().recordCount(), 2);

    prompts->expectConfirm(kConfirmaExclusaoDocumento, false);
    w.ui->BitBtn2->click();
    EXPECT_EQ(rowsOf(76), (QList<int>{1, 2, 1, 1, 1}));
    EXPECT_EQ(count("ARQLOG"), 0);

    prompts->expectConfirm(kConfirmaExclusaoDocumento, true);
    w.ui->BitBtn2->click();
    EXPECT_EQ(rowsOf(76), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(w.browser().current(QStringLiteral("CODIGO")).toInt(), 75);

    // A refusal is told and asks nothing.
    exec("update CONTASR set IE_B = '1' where C_VENDA = 75");
    prompts->expectInformation(kDocumentoCobranca);
    w.ui->BitBtn2->click();
    EXPECT_EQ(rowsOf(75), (QList<int>{1, 2, 1, 1, 1}));
}

class DocumentDeletionTwoSeats : public DocumentDeletionTest {};

// The question is answered while another seat settles an instalment: the
// deletion sees the payment and leaves everything.
TEST_F(DocumentDeletionTwoSeats, APaymentTakenAfterTheQuestionRefuses)
{
    storeOrder(77);
    DocumentDeletion d(ctx);
    ASSERT_TRUE(d.refusal(77).isEmpty());
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("update CONTASR set VALOR_PG = 50 where C_VENDA = 77"));
        tr.commit();
    }
    EXPECT_EQ(d.remove(77, when), kExistePagamento);
    EXPECT_EQ(rowsOf(77), (QList<int>{1, 2, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
}

// Another seat holds the order: "Excluir" tells the window's text and then
// why, and the order stays whole.
TEST_F(DocumentDeletionTwoSeats, AHeldOrderIsToldWithTheWindowsTextAndStaysWhole)
{
    storeOrder(78);
    db().setLockTimeout(1);
    TF_Excluped w(nullptr, ctx);
    w.ui->RadioButton5->setChecked(true);
    ASSERT_EQ(w.browser().current(QStringLiteral("CODIGO")).toInt(), 78);
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO set NOMCLI = 'OUTRO TERMINAL' where CODIGO = 78"));
    prompts->expectConfirm(kConfirmaExclusaoDocumento, true)
        .expectInformation(kErroExclusao + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    w.ui->BitBtn2->click();
    seat.rollback();
    EXPECT_EQ(rowsOf(78), (QList<int>{1, 2, 1, 1, 1}));
    EXPECT_EQ(count("ARQLOG"), 0);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
}

// A service order made by another seat while the deletion is under way
// (after its checks, while it waits for a product another seat holds): the
// deletion has taken the header first, so the service order, which takes the
// header too, is the one refused, and no service order is left naming a
// deleted order.
TEST_F(DocumentDeletionTwoSeats, AServiceOrderMadeDuringTheDeletionNeverNamesADeletedOrder)
{
    storeOrder(79);
    auto holder = openAnother();
    auto maker = openAnother();
    maker->setLockTimeout(0);
    kit::db::Transaction holding(*holder, kit::db::EndAction::Rollback);
    kit::db::execute(holding, QStringLiteral("update PRODUTOS set SALDO_M2 = SALDO_M2 where CODIGO = :p"),
                     {{"p", salesformtest::kGranito}});
    bool serviceOrderRefused = false;
    std::thread meanwhile([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        try {
            kit::db::Transaction tr(*maker, kit::db::EndAction::Rollback);
            tr.start();
            kit::db::Query header(tr, QStringLiteral("select CODIGO from MOVIMENTO where CODIGO = 79 with lock"));
            header.open();
            header.close();
            kit::db::execute(tr, QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA) values (1, '1', 79)"));
            tr.commit();
        } catch (const kit::db::DbError&) {
            serviceOrderRefused = true;
        }
        holding.rollback();
    });
    db().setLockTimeout(5);
    const QString refusal = DocumentDeletion(ctx).remove(79, when);
    meanwhile.join();

    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_TRUE(serviceOrderRefused);
    EXPECT_EQ(rowsOf(79), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(count("MOVENTREGA", "where N_VENDA = 79"), 0);
}

// The document asked about is deleted by another seat while "Confirma a
// exclusão" waits: told gone, whether the list still shows it or was read
// again under the question (standing then on the next one, which stays).
TEST_F(DocumentDeletionTwoSeats, ADocumentGoneDuringTheQuestionIsToldAndNoNeighbourGoes)
{
    auto other = openAnother();
    for (const bool listReadAgain : {false, true}) {
        SCOPED_TRACE(listReadAgain);
        storeOrder(75);
        storeOrder(76);
        TF_Excluped w(nullptr, ctx);
        w.ui->RadioButton5->setChecked(true);
        w.browser().headers().first();
        ASSERT_EQ(w.browser().current(QStringLiteral("CODIGO")).toInt(), 75);
        prompts->expectConfirm(kConfirmaExclusaoDocumento, true)
            .meanwhile([&] {
                kit::db::Transaction seat(*other);
                for (const char* sql :
                     {"delete from CONTASR where C_VENDA = 75", "delete from COMISSOES where C_VENDA = 75",
                      "delete from COMIARQ where C_VENDA = 75", "delete from MOVIMENTO1 where N_VENDAS = 75",
                      "delete from MOVIMENTO where CODIGO = 75"})
                    kit::db::execute(seat, QString::fromLatin1(sql));
                seat.commit();
                if (listReadAgain)
                    w.browser().headers().refresh();
            })
            .expectInformation(kit::db::kRowGoneText);
        w.ui->BitBtn2->click();
        EXPECT_EQ(rowsOf(76), (QList<int>{1, 2, 1, 1, 1}));
        EXPECT_EQ(count("ARQLOG"), 0);
        EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
        for (const char* t : {"CONTASR", "COMISSOES", "COMIARQ", "MOVIMENTO1", "MOVIMENTO"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
}

}  // namespace
