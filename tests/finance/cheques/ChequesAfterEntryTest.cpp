/*
 * Drives the cheque transfer, write-off, consultation and own-cheque windows against a test
 * database, then checks both what the windows show and what reached the tables. Cheques received
 * live in CHEQUES and own cheques in PRED; moving or clearing them can add rows to CAIXA, the cash
 * book, and lines to ARQLOG or HISTORICO. The tests fill the widgets and call the handlers
 * themselves, so a search or a save happens at the handler call and not when a box is filled.
 * Answers to messages, questions and previews are queued before the click that raises them, and
 * that order has to be kept.
 */
#include "../PayablesFixture.h"

#include "finance/cheques/ChequeDestination.h"
#include "finance/cheques/ChequePicks.h"
#include "finance/cheques/ChequeSearch.h"
#include "finance/cheques/ChequeTransfer.h"
#include "finance/cheques/OwnCheques.h"
#include "finance/cheques/U_Chequepre.h"
#include "finance/cheques/U_Consch.h"
#include "finance/cheques/U_Destch.h"
#include "finance/cheques/U_Transch.h"
#include "kit/db/DataSet.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/text/Format.h"
#include "ui_U_Chequepre.h"
#include "ui_U_Consch.h"
#include "ui_U_Destch.h"
#include "ui_U_Transch.h"

namespace financetest::chequesafter {

// Names other finance tests of this batch may bring in too.
using namespace finance::cheques;

// Adds to the shared payables set-up a second account, so a transfer has somewhere to go, and a
// way to store own cheques. GoogleTest builds a new fixture object for each test, so the key
// counter starts at 1 again every time.
class ChequesAfterEntryTest : public PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        // The description matters as well as the key: a transfer to this account is stored on the
        // cheque as "Transferencia para conta = BB - BRADESCO", and the tests compare that text.
        insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BRADESCO"}});
    }
    // Stores an own cheque straight in PRED, without going through a window, and returns its
    // CODIGO. Both dates fall in March 2024, so the period 01/03 to 31/03 finds it whether issue
    // or due date is searched. The default BAIXA of '0' is a cheque not yet cleared, the same
    // value a reversal puts back.
    int ownCheque(const QString& documento, const QString& valor, const QString& baixa = "0")
    {
        // The key is taken before the counter moves, so the first cheque gets 1 and the second 2.
        // PRED rows added in a test by other means would have to keep clear of these numbers.
        const int key = nextPred++;
        insert("PRED", {{"CODIGO", key},
                        {"BANCO", "001"},
                        {"CONTA", "CX"},
                        {"EMITENTE", "ACME"},
                        {"DESTINO", "ACME"},
                        {"DATA", QDate(2024, 3, 1)},
                        {"DTVEN", QDate(2024, 3, 20)},
                        {"VALOR", Money::parse(valor).value()},
                        {"DOCUMENTO", documento},
                        {"BAIXA", baixa}});
        return key;
    }
    int nextPred = 1;
};

// Moves two of three cheques from CX to BB and follows the money: 100 and 250 go, while the third,
// of 75, is refused because its number is already in the chosen list. The refusal comes although
// its bank differs, so the number alone decides.
TEST_F(ChequesAfterEntryTest, TransferOfTwoChequesBetweenAccounts)
{
    const int a = cheque("000100", "100");
    const int b = cheque("000250", "250");
    const int c = cheque("000100", "75");  // the same number, another bank
    exec("update CHEQUES set BANCO = '001' where CODIGO = :c", {{"c", c}});
    TF_Transch f(nullptr, ctx);
    f.show();
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.MaskEdit2Exit();
    ASSERT_EQ(f.inHand().recordCount(), 3);
    // No accounts are chosen yet, so adding a cheque is refused and the chosen list stays empty;
    // the total of 350 further down would show a cheque that slipped in here.
    prompts->expectInformation(kContaDebitadaInvalida);
    f.Button1Click();
    f.chooseAccounts("CX", "BB");
    f.ui->Edit1->setText("DEPOSITO");
    f.ui->MaskEdit3->setDate(QDate(2024, 3, 12));
    for (int k : {a, b, c}) {
        // The add button takes the current row of the list in hand, so the cheque has to be
        // located before each click.
        ASSERT_TRUE(f.inHand().locate("CODIGO", k));
        if (k == c)
            prompts->expectInformation(kChequeJaLancado);
        f.Button1Click();
    }
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(350));
    prompts->expectInformation(kTransferenciaRealizada);
    f.BitBtn1Click();
    // Each cheque gives two cash rows, a debit in CX and a credit in BB, so two cheques make 4.
    // The balances follow from the same sums: 0 - 100 - 250 = -350 in CX and +350 in BB.
    EXPECT_EQ(count("CAIXA", "PLCON = '0000' and HIST = 'DEPOSITO' and DTLAN = '2024-03-12'"), 4);
    EXPECT_EQ(count("CAIXA", "CONTA = 'CX' and DEBIT in (100, 250)"), 2);
    EXPECT_EQ(count("CAIXA", "CONTA = 'BB' and CREDI in (100, 250)"), 2);
    EXPECT_EQ(count("LANCRE") + count("LANDEB"), 0);
    EXPECT_EQ(saldo("CX").toDouble(), -350);
    EXPECT_EQ(saldo("BB").toDouble(), 350);
    EXPECT_EQ(count("CHEQUES",
                    "BX = '1' and PRED = '1' and DTBX = '2024-03-12' and "
                    "DESTINO = 'Transferencia para conta = BB - BRADESCO'"),
              2);
    EXPECT_EQ(count("X_CHEQUES"), 0);
    EXPECT_EQ(f.ui->RealEdit1->money(), Money());
    // The list is read again: the moved cheques are no longer offered.
    EXPECT_EQ(f.inHand().recordCount(), 1);
    // The transfer emptied the chosen list, so a second click has nothing to move and is answered
    // with a message instead of writing the same rows again.
    prompts->expectInformation(kSemChequesTransferir);
    f.BitBtn1Click();
}

// Checks that a transfer looks at the stored cheque again when it is confirmed, and that one
// cheque found used stops the whole write: no cash row and no balance.
TEST_F(ChequesAfterEntryTest, ATransferOfAChequeUsedMeanwhileWritesNothing)
{
    const int a = cheque("000100", "100");
    TF_Transch f(nullptr, ctx);
    f.show();
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.MaskEdit2Exit();
    f.chooseAccounts("CX", "BB");
    f.ui->MaskEdit3->setDate(QDate(2024, 3, 12));
    f.Button1Click();
    // The mark is set behind the window's back, after the cheque was chosen. Set before the
    // search, it would not test the check made at the moment of the transfer.
    exec("update CHEQUES set BX = '1' where CODIGO = :c", {{"c", a}});
    prompts->expectInformation(chequeAlreadyUsed("000100"));
    f.BitBtn1Click();
    EXPECT_EQ(count("CAIXA"), 0);
    // Null, not zero: the account's balance was not touched at all.
    EXPECT_TRUE(saldo("CX").isNull());
    // "-" on the only row leaves the total at 0.
    f.Button2Click();
    EXPECT_EQ(f.ui->RealEdit1->money(), Money());
}

// Follows one cheque through write-off, reversal, a new destination and the conference print. The
// same button does the first two, going by the state of the cheque: the first click writes BX and
// DTBX without asking, the second asks and sets both back to null.
TEST_F(ChequesAfterEntryTest, WriteOffAndItsReversal)
{
    const int a = cheque("000100", "100");
    TF_Destch f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.Query1().locate("CODIGO", a));
    f.ui->MaskEdit3->setDate(QDate(2024, 3, 9));
    f.BitBtn2Click();
    EXPECT_EQ(col("CHEQUES", "BX", a).toString(), "1");
    EXPECT_EQ(col("CHEQUES", "DTBX", a).toDate(), QDate(2024, 3, 9));
    prompts->expectConfirm(kConfirmaExtorno, true);
    f.BitBtn2Click();
    EXPECT_TRUE(col("CHEQUES", "BX", a).isNull());
    EXPECT_TRUE(col("CHEQUES", "DTBX", a).isNull());
    f.ui->Edit1->setText("DEPOSITO BB");
    // The destination is saved on leaving the box, not while typing, and that save leaves its own
    // line in ARQLOG beside the one of the reversal.
    f.Edit1Exit();
    EXPECT_EQ(col("CHEQUES", "DESTINO", a).toString(), "DEPOSITO BB");
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'EXTORNO DE BAIXA DO CHEQUE N° 000100'"), 1);
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'INFORMAR O DESTINO DO CHEQUE N° 000100'"), 1);

    // PRED of '1' puts this cheque of 100 on the cleared side of the print, while the one of 40
    // added next has no such mark. The totals are then 100 cleared, 40 to clear and 140 in all.
    exec("update CHEQUES set PRED = '1' where CODIGO = :c", {{"c", a}});
    cheque("000200", "40");
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_NE(doc.pages[0].findText("Relação de Cheques Para Conferência"), nullptr);
        EXPECT_NE(doc.pages.back().findText("140,00"), nullptr);  // TOTAL
        EXPECT_NE(doc.pages.back().findText("100,00"), nullptr);  // COMPENSADOS
        EXPECT_NE(doc.pages.back().findText("40,00"), nullptr);   // A COMPENSAR
        d.accept();
    });
    // The second cheque was stored after the window opened, so the period is searched again before
    // printing to bring it into the list.
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.MaskEdit2Exit();
    f.BitBtn3Click();
}

// "Baixa" gives back to hand only what this window wrote off (or a pick left
// behind): a cheque handed over in a payment or transferred is refused and
// keeps its marks, so it never stands in hand and with its payee at once.
TEST_F(ChequesAfterEntryTest, BaixaGivesBackOnlyItsOwnWriteOff)
{
    // One way a cheque may have left the hand, and whether "Baixa" may bring it back. The set-up
    // looks at use first, then at bx, and with neither set it writes the cheque off through
    // toggleWriteOff; pred is independent of these and is stored before them.
    struct Case {
        const char* name;
        std::optional<ChequeUse> use;  // how the cheque left; none: written off here
        const char* bx = nullptr;      // a mark as stored, when not from a use
        bool reversed;
        const char* pred = nullptr;  // PRED as stored before
    };
    const Case cases[] = {
        {"written off here", std::nullopt, nullptr, true},
        {"written off here, an older window's pick left on it", std::nullopt, nullptr, true, "X"},
        {"a pick left behind", std::nullopt, "X", true},
        {"a payable paid", ChequeUse{.destino = "ACME"}, nullptr, false},
        {"the older payables window", ChequeUse{.destino = "Pgto de ACME", .markPred = true}, nullptr, false},
        {"a transfer",
         ChequeUse{.destino = "Transferencia para conta = BB - BRADESCO", .markPred = true, .dtbx = QDate(2024, 3, 9)},
         nullptr, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case a cheque number of its own, from 701 on. The first case is
        // therefore 701, which the ARQLOG check after the loop relies on to find exactly one
        // reversal.
        const int a = cheque(QStringLiteral("%1").arg(700 + ++n), "100");
        if (c.pred)
            exec("update CHEQUES set PRED = :p where CODIGO = :c", {{"p", c.pred}, {"c", a}});
        if (c.use) {
            kit::db::Transaction tr(db());
            // The use is committed before the toggle, so that toggleWriteOff meets a cheque
            // already handed over and not a change still pending in another transaction.
            useCheques(tr, {a}, *c.use);
            tr.commit();
        } else if (c.bx) {
            exec("update CHEQUES set BX = :bx where CODIGO = :c", {{"bx", c.bx}, {"c", a}});
        } else {
            ASSERT_TRUE(toggleWriteOff(ctx, a, QDate(2024, 3, 9)));
        }
        // Read after the cheque has left and before the toggle, so the comparison below shows that
        // neither a reversal nor a refusal changes the destination.
        const QVariant destino = col("CHEQUES", "DESTINO", a);
        if (c.reversed)
            prompts->expectConfirm(kConfirmaExtorno, true);
        else
            prompts->expectInformation(kChequeUtilizado);
        // The result tells whether the reversal took place. For "a payable paid" it is false, BX
        // stays set and DESTINO is still ACME; for "a pick left behind" it is true and the 'X' in
        // BX is gone.
        EXPECT_EQ(toggleWriteOff(ctx, a, QDate(2024, 3, 10)), c.reversed);
        EXPECT_EQ(col("CHEQUES", "BX", a).isNull(), c.reversed);
        EXPECT_EQ(col("CHEQUES", "DESTINO", a), destino);
    }
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'EXTORNO DE BAIXA DO CHEQUE N° 701'"), 1);
}

// Checks the edges of each kind of search: both ends of a period count, an order number matches
// anywhere in its text, a value may be half typed, and a status narrows the list further.
TEST_F(ChequesAfterEntryTest, ConsultationPeriodsTextsAndValues)
{
    const int inMarch = cheque("000001", "10");
    const int lastDay = cheque("000002", "20");
    const int april = cheque("000003", "30");
    exec("update CHEQUES set DATA = '2024-03-31' where CODIGO = :c", {{"c", lastDay}});
    exec("update CHEQUES set DATA = '2024-04-01' where CODIGO = :c", {{"c", april}});
    // The orders 12, 112 and 120 all contain "12", at the start, at the end and as the whole,
    // while the 31 given to the fourth cheque does not.
    for (auto [key, order] : {std::pair{inMarch, 12}, {lastDay, 112}, {april, 120}})
        exec("update CHEQUES set PEDIDO = :p where CODIGO = :c", {{"p", order}, {"c", key}});
    const int other = cheque("000004", "1500");
    exec("update CHEQUES set PEDIDO = 31, BX = '1' where CODIGO = :c", {{"c", other}});

    TF_Consch f(nullptr, ctx);
    f.show();
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.MaskEdit2Exit();
    // The three are the cheque left on its March date, the one moved to 31/03 and the one of 1500;
    // the last day of the period is included.
    EXPECT_EQ(f.Query1().recordCount(), 3);  // 01/04 is left out
    EXPECT_FALSE(f.Query1().locate("CODIGO", april));

    f.ui->RadioButton10->setChecked(true);
    f.criterionClick();
    f.ui->Edit1->setText("12");
    f.Edit1Change();
    // Cheques 12, 112 and 120 are found, the last one dated 01/04. The period still standing in
    // the date boxes therefore does not limit a search by text.
    EXPECT_EQ(f.Query1().recordCount(), 3);
    f.ui->RadioButton6->setChecked(true);
    f.criterionClick();
    // An unfinished amount, as it stands while the user types, already finds the cheque of 1500.
    f.ui->Edit2->setText("1500,0");
    f.Edit2Change();
    ASSERT_EQ(f.Query1().recordCount(), 1);
    EXPECT_EQ(f.Query1().value("CODIGO").toInt(), other);
    // This status leaves out cheques with BX set, and the only one of 1500 has it, so value and
    // status together find nothing. The status click then lists by status alone, giving the three
    // unmarked cheques.
    f.ui->RadioButton8->setChecked(true);
    prompts->expectInformation("Nenhum registro encontrado!");
    f.Edit2Change();
    f.statusClick();
    EXPECT_EQ(f.Query1().recordCount(), 3);

    // A name with an apostrophe is only a value.
    exec("update CHEQUES set EMITENTE = 'D''AVILA' where CODIGO = :c", {{"c", inMarch}});
    // Looks at the SQL as built, without running it. If the typed text were part of the statement,
    // its apostrophe would end the string literal early and break the query.
    const ChequeQuery q = chequesByText(ChequeCriterion::Emitente, ChequeStatus::Todos, "D'AV");
    EXPECT_FALSE(q.sql.contains("D'AV"));
}

// Prints the same two cheques by period and by four text criteria, expecting another title each
// time but the same lines and total. The third cheque differs in every searched field, so a
// criterion that was ignored would bring in 999003 and raise the total from 30,50 to 74,50.
TEST_F(ChequesAfterEntryTest, TheConsultationPrintsItsListUnderTheTitleOfItsCriterion)
{
    const int a = cheque("000001", "10,50");
    cheque("000002", "20,00");
    // a cheque of another month, drawer, number, bank and destination: in no list
    const int april = cheque("999003", "44,00");
    // With no condition this reaches all three cheques, so it has to run before the next update,
    // which gives the April one a different destination.
    exec("update CHEQUES set DESTINO = 'ACME'");
    exec(
        "update CHEQUES set DATA = '2024-04-02', EMITENTE = 'MARIA', N_BANCO = 'BRADESCO', DESTINO = 'OUTRO' "
        "where CODIGO = :c",
        {{"c", april}});
    exec("update CHEQUES set PEDIDO = 12, AGENCIA = '0123', CONTA = '45678' where CODIGO = :c", {{"c", a}});
    TF_Consch f(nullptr, ctx);
    f.show();
    testsupport::ScriptedModalsGuard forms;
    // Queues the check of the preview and then clicks print. The inner function may hold the title
    // by reference because the preview is opened and checked before this call returns.
    const auto print = [&](const QString& title) {
        forms->expect("PreviewDialog", [&](QDialog& d) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            ASSERT_EQ(doc.pageCount(), 1);
            const kit::report::Page& page = doc.pages[0];
            ASSERT_EQ(page.itemsNamed("Titulo").size(), 1);
            EXPECT_EQ(page.itemsNamed("Titulo")[0]->text, title);
            for (const char* caption : {"Cliente/Emitente", "Banco", "Agência", "Conta", "Nº Cheque", "Data", "Vcto",
                                        "Valor", "Destino", "Pedido"})
                EXPECT_NE(page.findText(QString::fromUtf8(caption)), nullptr) << caption;
            // one line per cheque of the list
            for (const char* value : {"000001", "000002", "10,50", "20,00", "0123", "45678", "15/03/2024", "ACME"})
                EXPECT_NE(page.findText(value), nullptr) << value;
            EXPECT_EQ(page.findText("999003"), nullptr);
            EXPECT_NE(page.findText("Total:"), nullptr);
            ASSERT_EQ(page.itemsNamed("Total:").size(), 1);
            EXPECT_EQ(page.itemsNamed("Total:")[0]->text, "30,50");
            d.accept();
        });
        f.BitBtn1Click();
    };
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.MaskEdit2Exit();
    print(QString::fromUtf8("Relação de cheques correspondentes ao período de   01/03/2024  até  31/03/2024"));

    struct Case {
        QRadioButton* criterion;
        const char* typed;
        const char* title;
    };
    const Case cases[] = {
        {f.ui->RadioButton2, "JOSE", "Relação de cheques por cliente"},
        {f.ui->RadioButton3, "00000", "Relação de cheques por cheque"},
        {f.ui->RadioButton4, "ITAU", "Relação de cheques por banco"},
        {f.ui->RadioButton11, "ACM", "Relação de Cheques"},
    };
    // The criterion is chosen before the text is typed, since the change handler searches by the
    // button checked at that moment. "00000" fits 000001 and 000002 but not 999003.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.criterion->setChecked(true);
        f.criterionClick();
        f.ui->Edit1->setText(QString::fromLatin1(c.typed));
        f.Edit1Change();
        print(QString::fromUtf8(c.title));
    }
}

// Clears and reverses one own cheque under both settings of LANCCHEQUECAIXA. With ' ' the reversal
// credits the value to the cash book; with 'X' it does not, yet clearing still takes back a credit
// given earlier.
TEST_F(ChequesAfterEntryTest, OwnChequeClearedAndReversedWithOrWithoutTheCashBook)
{
    const int a = ownCheque("850001", "450");
    TF_Chequepre f(nullptr, ctx);
    f.show();
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.search(false);
    ASSERT_TRUE(f.ui->BitBtn1->isEnabled());
    f.ui->MaskEdit3->setDate(QDate(2024, 3, 21));
    prompts->expectConfirm(kConfirmaBaixaCheque, true);
    f.BitBtn1Click();
    EXPECT_EQ(col("PRED", "BAIXA", a).toString(), "1");
    EXPECT_EQ(col("PRED", "DTBAIXA", a).toDate(), QDate(2024, 3, 21));
    EXPECT_EQ(count("CAIXA"), 0);

    exec("update PARAM set LANCCHEQUECAIXA = ' '");
    // The cheque is now cleared, so the list is searched with another status before the cheque is
    // located for its reversal.
    f.ui->RadioButton3->setChecked(true);
    f.search(false);
    ASSERT_TRUE(f.Query1().locate("CODIGO", a));
    prompts->expectConfirm(kConfirmaEstornoBaixa, true);
    f.BitBtn1Click();
    EXPECT_EQ(col("PRED", "BAIXA", a).toString(), "0");
    EXPECT_TRUE(col("PRED", "DTBAIXA", a).isNull());
    EXPECT_EQ(count("CAIXA",
                    "CONTA = 'CX' and CREDI = 450 and HIST1 = 'Estorno de cheque - ACME' and "
                    "HIST = 'Cliente: ' and NUMD = '850001' and N_CHEQUE = '850001'"),
              1);
    EXPECT_TRUE(saldo("CX").isNull());  // the balance stays
    EXPECT_EQ(count("HISTORICO", "HISLOCAL = 'Financeiro - Estorno Baixa de cheque emitido'"), 1);

    // with "X" the reversal credits nothing; clearing again took the credit
    // the first reversal gave back
    exec("update PARAM set LANCCHEQUECAIXA = 'X'");
    prompts->expectConfirm(kConfirmaBaixaCheque, true);
    f.BitBtn1Click();
    prompts->expectConfirm(kConfirmaEstornoBaixa, true);
    f.BitBtn1Click();
    // The first reversal credited 450 and the second clearing debited 450. The last reversal,
    // under 'X', wrote nothing, so one credit remains and the book adds up to 0.
    EXPECT_EQ(count("CAIXA", "CREDI = 450"), 1);
    EXPECT_EQ(money("select sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)) from CAIXA"), Money());
    EXPECT_TRUE(saldo("CX").isNull());

    // Nº Doc. and the print.
    f.ui->Edit1->setText("999");
    prompts->expectInformation(kDocumentoNaoEncontrado);
    f.Edit1Exit();
    // The cheque is open again and does not belong to this status. The empty list turns the
    // clearing button off, and printing is answered with a message instead of a preview.
    f.ui->RadioButton2->setChecked(true);
    f.search(false);
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    prompts->expectInformation(kSemRegistrosImprimir);
    f.BitBtn6Click();
}

// "Baixar" in "Em Aberto" leaves the cheque cleared where it stands: a
// second "Baixar" offers its reversal, never the clearing of the next cheque.
TEST_F(ChequesAfterEntryTest, ASecondBaixarActsOnTheSameOwnCheque)
{
    const int a = ownCheque("850001", "450");
    const int b = ownCheque("850002", "300");
    TF_Chequepre f(nullptr, ctx);
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.search(false);
    ASSERT_EQ(f.Query1().recordCount(), 2);
    ASSERT_EQ(f.Query1().value("CODIGO").toInt(), a);
    prompts->expectConfirm(kConfirmaBaixaCheque, true);
    f.BitBtn1Click();
    EXPECT_EQ(f.Query1().value("CODIGO").toInt(), a);
    EXPECT_EQ(f.Query1().value("BAIXA").toString(), "1");  // shown as cleared
    // The question expected is the one for a reversal, which proves the window is still on the
    // first cheque; had it moved on, it would ask to clear the second. Answering no leaves both
    // rows as they were.
    prompts->expectConfirm(kConfirmaEstornoBaixa, false);
    f.BitBtn1Click();
    EXPECT_EQ(col("PRED", "BAIXA", a).toString(), "1");
    EXPECT_EQ(col("PRED", "BAIXA", b).toString(), "0");
}

using ChequesAfterEntryTwoSeats = ChequesAfterEntryTest;

// An own cheque another seat deleted while "Excluir registro?" waited here:
// told, never reported deleted.
TEST_F(ChequesAfterEntryTwoSeats, AnOwnChequeDeletedElsewhereWhileAskedIsTold)
{
    const int a = ownCheque("850001", "450");
    TF_Chequepre f(nullptr, ctx);
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.search(false);
    ASSERT_EQ(f.Query1().value("CODIGO").toInt(), a);
    auto other = openAnother();
    // The deletion runs on a second connection while the question is open, and is committed so
    // that this seat can meet it. The yes that follows then finds no row to delete, and the window
    // has to say so.
    prompts->expectConfirm(QStringLiteral("Excluir registro?"), true).meanwhile([&] {
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from PRED"));
        seat.commit();
    });
    prompts->expectInformation(QStringLiteral("Houve erro na exclusão!\n") + kit::db::kRowGoneText);
    f.deleteClick();
}

// An own cheque's value goes back to the cash book while its clearing stands
// undone: cleared again, on this seat or another, the credit is taken back,
// so the cash book is as one clearing leaves it, and the balance never moves.
// A cheque cleared again before clearings took the credit back (its day
// still kept) gets no second credit when its clearing is undone.
TEST_F(ChequesAfterEntryTwoSeats, AnOwnChequeClearedAgainTakesBackTheCreditItsReversalGave)
{
    exec("update PARAM set LANCCHEQUECAIXA = ' '");
    const int a = ownCheque("850001", "450");
    // Net amount in the cash book for this cheque. The outer coalesce is for the first clearing,
    // when there are no rows yet and the sum would be null instead of 0.
    const auto cash = [&] {
        return money(
            "select coalesce(sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)), 0) from CAIXA where "
            "N_CHEQUE = '850001' and CONTA = 'CX'");
    };
    auto other = openAnother();
    // A copy of the context that differs only in its connection. It holds a plain pointer, so the
    // second connection has to outlive it.
    registers::Context otherSeat = ctx;
    otherSeat.db = other.get();
    // Two rounds on this seat and one on the other, so the credit of round two is taken back by a
    // different connection. Each clearing brings the net to 0 and each reversal brings it to 450.
    for (const registers::Context* seat : {&ctx, &ctx, &otherSeat}) {
        prompts->expectConfirm(kConfirmaBaixaCheque, true);
        ASSERT_TRUE(toggleClearing(*seat, a, QDate(2024, 3, 21)));
        EXPECT_EQ(cash(), Money());
        prompts->expectConfirm(kConfirmaEstornoBaixa, true);
        ASSERT_TRUE(toggleClearing(*seat, a, QDate(2024, 3, 22)));
        EXPECT_EQ(col("PRED", "BAIXA", a).toString(), "0");
        EXPECT_EQ(cash(), Money(450));
        EXPECT_TRUE(saldo("CX").isNull());
    }
    // Three clearings but two debits, as the first had no credit to take back. With three credits
    // that is 1350 - 900 = 450, the net left after the last reversal.
    EXPECT_EQ(count("CAIXA", "DEBIT = 450 and HIST1 = 'Baixa de cheque - ACME' and DTLAN = '2024-03-21'"), 2);
    EXPECT_EQ(count("HISTORICO", "HISLOCAL = 'Financeiro - Estorno Baixa de cheque emitido'"), 3);

    // cleared again before a clearing took the credit back
    exec("update PRED set BAIXA = '1', DTBAIXA = '2024-03-23' where CODIGO = :c", {{"c", a}});
    // The credit of 22/03 still stands because this clearing was written straight into PRED
    // without a debit. The reversal goes through and names that day, but adds no credit, so the
    // net stays 450 and does not become 900.
    prompts->expectConfirm(kConfirmaEstornoBaixa, true);
    prompts->expectInformation(valueAlreadyGivenBack(QDate(2024, 3, 22)));
    ASSERT_TRUE(toggleClearing(ctx, a, QDate(2024, 3, 24)));
    EXPECT_EQ(cash(), Money(450));
}

// An empty "Data da Baixa" is told before "Confirma a Baixa?" is asked, and
// nothing changes.
TEST_F(ChequesAfterEntryTest, BaixarWithoutADateIsToldBeforeTheQuestion)
{
    const int a = ownCheque("850001", "450");
    TF_Chequepre f(nullptr, ctx);
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.search(false);
    f.ui->MaskEdit3->setText(QString());
    // No answer to the clearing question is queued, because the date is checked first and the
    // handler stops at the message.
    prompts->expectInformation(kit::text::notADate(QString()));
    f.BitBtn1Click();
    EXPECT_EQ(col("PRED", "BAIXA", a).toString(), "0");
}

// Cheques chosen for a transfer hold the period: leaving "Até" would drop
// them without a word, so the period is off until they are transferred or
// taken out.
TEST_F(ChequesAfterEntryTest, ChosenChequesHoldThePeriod)
{
    cheque("000100", "100");
    TF_Transch f(nullptr, ctx);
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    f.MaskEdit2Exit();
    f.chooseAccounts("CX", "BB");
    f.Button1Click();
    ASSERT_EQ(f.chosen().recordCount(), 1);
    EXPECT_FALSE(f.ui->MaskEdit1->isEnabled());
    EXPECT_FALSE(f.ui->MaskEdit2->isEnabled());
    // Taking out the last chosen cheque releases the period at once. The cheque is then added
    // again to show that a finished transfer releases it too.
    f.Button2Click();  // "-" on the only one
    EXPECT_TRUE(f.ui->MaskEdit2->isEnabled());
    f.Button1Click();
    f.ui->MaskEdit3->setDate(QDate(2024, 3, 12));
    prompts->expectInformation(kTransferenciaRealizada);
    f.BitBtn1Click();
    EXPECT_TRUE(f.ui->MaskEdit1->isEnabled());
    EXPECT_TRUE(f.ui->MaskEdit2->isEnabled());
}

// The prints name what their list was searched by, not the boxes as they
// stand at "&Imprimir": the list shown at opening and a status button alone
// carry no period.
TEST_F(ChequesAfterEntryTest, TheChequePrintsAreTitledByTheirLastSearch)
{
    cheque("000001", "10");
    ownCheque("850001", "450");
    testsupport::ScriptedModalsGuard forms;
    // Unlike the print helper of the earlier test, this returns before the print is clicked, so
    // the title is captured by value; a reference would be left dangling. 01/04/2024 is the date
    // put in the boxes after the search, and it must not reach the page.
    const auto titled = [&](const QString& title) {
        forms->expect("PreviewDialog", [title](QDialog& d) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            EXPECT_NE(doc.pages[0].findText(title), nullptr) << qPrintable(title);
            EXPECT_EQ(doc.pages[0].findText("01/04/2024"), nullptr);
            d.accept();
        });
    };
    // Changes the boxes without calling the handler that searches, so what they show and what the
    // list was searched by are no longer the same.
    const auto april = [](kit::ui::DateEdit* from, kit::ui::DateEdit* to) {
        from->setDate(QDate(2024, 4, 1));
        to->setDate(QDate(2024, 4, 30));
    };
    {
        TF_Consch f(nullptr, ctx);
        titled(QString::fromUtf8("Relação de Cheques"));
        f.BitBtn1Click();  // the list shown at opening
        f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
        f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
        f.MaskEdit2Exit();
        f.ui->RadioButton5->setChecked(true);
        f.criterionClick();  // "Vencimento": the dates start again, nothing is searched
        april(f.ui->MaskEdit1, f.ui->MaskEdit2);
        titled(QString::fromUtf8("Relação de cheques correspondentes ao período de   01/03/2024  até  31/03/2024"));
        f.BitBtn1Click();
        // A status click is a new search with no period, so the title loses its dates although the
        // April ones are still in the boxes.
        f.ui->RadioButton7->setChecked(true);
        f.statusClick();
        titled(QString::fromUtf8("Relação de Cheques"));
        f.BitBtn1Click();
    }
    TF_Chequepre f(nullptr, ctx);
    titled(QString::fromUtf8("Relação de Cheques"));
    f.BitBtn6Click();  // every cheque, as at opening
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    // From here the list has a period, and the title must keep March although the boxes are moved
    // to April before printing.
    f.search(false);
    april(f.ui->MaskEdit1, f.ui->MaskEdit2);
    titled(QString::fromUtf8("Relação de Cheques Pré no Vencimento de 01/03/2024 Até 31/03/2024"));
    f.BitBtn6Click();
}

}  // namespace financetest::chequesafter
