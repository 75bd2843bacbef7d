#include "../FinanceFixture.h"

#include "finance/cheques/ChequeDestination.h"
#include "finance/cheques/ChequePicks.h"
#include "finance/cheques/ChequeRegister.h"
#include "finance/cheques/OrderCheques.h"
#include "finance/cheques/ScratchCheques.h"
#include "finance/cheques/U_Cadchec.h"
#include "finance/cheques/U_Cheques.h"
#include "finance/cheques/U_Lanchec.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Keys.h"
#include "ui_U_Cadchec.h"
#include "ui_U_Cheques.h"
#include "ui_U_Lanchec.h"

#include <QApplication>
#include <QFocusEvent>
#include <QThread>
#include <functional>
#include <thread>

namespace financetest {

using namespace finance::cheques;

class ChequeRegisterTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        insert("CLIENTES", {{"CLI_NUMERO", 1},
                            {"CLI_TIPO", 1},
                            {"CLI_NOME", "ANA"},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_CPF", "529.982.247-25"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
    }
    void type(TF_Cadcheq& f, const char* client, const char* number, int value)
    {
        f.ui->Edit1->setText(client);
        f.Edit1Exit();
        f.ui->Edit4->setText("341");
        f.ui->Edit2->setText("ITAU");
        f.ui->Edit7->setText(number);
        f.ui->RealEdit2->setMoney(Money(value));
        f.ui->DateTimePicker1->setDate(QDate(2027, 1, 10));
    }
    registers::Context ctx;
};

// The issuer is the client's name as long as the register keeps it, in the
// register and in a receipt's cheques alike.
TEST_F(ChequeRegisterTest, TheIssuerKeepsTheWholeClientName)
{
    const QString name = QStringLiteral("MARIA APARECIDA DOS SANTOS ALBUQUERQUE CAVALCANTI E MEDEIROS");
    ASSERT_EQ(name.size(), 60);
    insert("CLIENTES", {{"CLI_NUMERO", 2},
                        {"CLI_TIPO", 1},
                        {"CLI_NOME", name},
                        {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                        {"CLI_CPF", "111.444.777-35"}});
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    type(f, "2", "500", 300);
    EXPECT_EQ(f.ui->Edit3->text(), name);
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '500' and EMITENTE = :n", {{"n", name}}), 1);

    finance::cheques::ScratchCheque typed;
    typed.client = 2;
    typed.documento = QStringLiteral("501");
    typed.emitente = name;
    typed.valor = Money(10);
    typed.dtven = QDate(2027, 1, 10);
    addScratchCheque(db(), 7, typed);
    EXPECT_EQ(count("X_CHEQUES", "DOCUMENTO = '501' and EMITENTE = :n", {{"n", name}}), 1);
}

// An alteration keeps what a new cheque keeps: a cheque of a third party
// whose issuer has 51 characters, altered only in its due date.
TEST_F(ChequeRegisterTest, AnAlterationKeepsTheWholeIssuer)
{
    const QString issuer = QString(50, u'E') + u'#';
    insert("CHEQUES", {{"CODIGO", 101},
                       {"CLIENTE", 9999999},
                       {"EMITENTE", issuer},
                       {"BANCO", "341"},
                       {"DOCUMENTO", "5"},
                       {"VALOR", 100},
                       {"DTVEN", QDate(2027, 1, 10)}});
    TF_Cadcheq f(nullptr, ctx);
    ASSERT_EQ(f.Qy_Cheques().field("CODIGO").asInt(), 101);
    f.AlterarClick();
    f.ui->DateTimePicker1->setDate(QDate(2027, 2, 10));
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "CODIGO = 101 and EMITENTE = :n and DTVEN = '2027-02-10'", {{"n", issuer}}), 1);
}

TEST_F(ChequeRegisterTest, NewChequePostedIntoTheCashBookAndTheRunningTotal)
{
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    type(f, "1", "500", 300);
    EXPECT_EQ(f.ui->Edit3->text(), "ANA");
    f.ui->CheckBox2->setChecked(true);
    f.ui->ComboBox2->setCurrentText("CX");
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "CLIENTE = 1 and BANCO = '341' and DOCUMENTO = '500' and VALOR = 300 and BX is null"),
              1);
    EXPECT_EQ(count("CAIXA",
                    "CREDI = 300 and NUMD = '500' and HIST = 'Inclusão do Cheque n. 500 vcto = 10/01/2027' and "
                    "PLCON = '1010'"),
              1);
    EXPECT_EQ(count("LANCRE", "CREDI = 300 and NUMD = '500'"), 1);
    EXPECT_EQ(saldo().toDouble(), 300.0);
    EXPECT_EQ(f.ui->Label12->text(), "300,00");
    EXPECT_EQ(count("ARQLOG"), 1);

    // Altering posts nothing, rewrites DATA and passes its own number; the
    // cheque, posted, keeps the value its receipt was written with.
    f.AlterarClick();
    f.ui->RealEdit2->setMoney(Money(350));
    prompts->expectInformation(kChequeNaoAltera);
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "VALOR = 300"), 1);
    EXPECT_EQ(f.ui->Label12->text(), "300,00");
    f.ui->RealEdit2->setMoney(Money(300));
    f.ui->DateTimePicker1->setDate(QDate(2027, 1, 20));
    f.Edit7Exit();
    EXPECT_EQ(f.ui->Edit7->text(), "500");
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "VALOR = 300 and DTVEN = :v and DATA = :d",
                    {{"v", QDate(2027, 1, 20)}, {"d", QDate::currentDate()}}),
              1);
    EXPECT_EQ(count("CAIXA"), 1);
}

// A cheque handed over keeps the value and number its payment was written
// with; its other boxes may still be corrected.
TEST_F(ChequeRegisterTest, AChequeHandedOverKeepsItsValueAndNumber)
{
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    type(f, "1", "500", 300);
    f.ConfirmarClick();
    const int codigo = scalar("select CODIGO from CHEQUES").toInt();
    {
        kit::db::Transaction tr(db());
        useCheques(tr, {codigo}, {.destino = "ACME"});
        tr.commit();
    }
    f.AlterarClick();
    f.ui->Edit7->setText("501");
    prompts->expectInformation(kChequeNaoAltera);
    f.ConfirmarClick();
    f.ui->Edit7->setText("500");
    f.ui->RealEdit2->setMoney(Money(250));
    prompts->expectInformation(kChequeNaoAltera);
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '500' and VALOR = 300"), 1);
    f.ui->RealEdit2->setMoney(Money(300));
    f.ui->Edit2->setText("ITAU UNIBANCO");
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '500' and VALOR = 300 and N_BANCO = 'ITAU UNIBANCO'"), 1);
}

// A new cheque's client, once left, lists that client's cheques under the
// boxes being typed, on the last one; the new cheque's boxes are kept.
TEST_F(ChequeRegisterTest, TheNewChequesClientListsItsCheques)
{
    insert("CHEQUES", {{"CODIGO", 101}, {"CLIENTE", 1}, {"DOCUMENTO", "5"}});
    insert("CHEQUES", {{"CODIGO", 102}, {"CLIENTE", 2}, {"DOCUMENTO", "6"}});
    insert("CHEQUES", {{"CODIGO", 103}, {"CLIENTE", 1}, {"DOCUMENTO", "7"}});
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    f.ui->Edit7->setText("900");
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    ASSERT_EQ(f.Qy_Cheques().recordCount(), 2);
    EXPECT_EQ(f.Qy_Cheques().field("CODIGO").asInt(), 103);
    EXPECT_EQ(f.cadastroModo(), "1");
    EXPECT_EQ(f.ui->Edit7->text(), "900");
}

// "&Alterar" on one cheque, then a click on another (or a search that lands
// on another): the boxes show that cheque and "&Gravar" writes it with what
// they show, never the first cheque's values over it.
TEST_F(ChequeRegisterTest, AChequeReachedWhileAlteringFillsTheBoxesAndIsTheOneWritten)
{
    for (auto [codigo, doc, valor] : {std::tuple{101, "5", 100}, {102, "6", 200}})
        insert("CHEQUES", {{"CODIGO", codigo},
                           {"CLIENTE", 1},
                           {"EMITENTE", "ANA"},
                           {"BANCO", "341"},
                           {"DOCUMENTO", doc},
                           {"VALOR", valor},
                           {"DTVEN", QDate(2027, 1, 10)}});
    const auto chequeIs = [&](int codigo, const char* doc, int valor) {
        return count("CHEQUES", "CODIGO = :c and DOCUMENTO = :d and VALOR = :v",
                     {{"c", codigo}, {"d", doc}, {"v", valor}}) == 1;
    };
    TF_Cadcheq f(nullptr, ctx);
    ASSERT_EQ(f.Qy_Cheques().field("CODIGO").asInt(), 101);
    f.AlterarClick();
    f.ui->Edit7->setText("55");
    f.ui->DBGrid1->setCurrentIndex(f.ui->DBGrid1->model()->index(1, 0));
    EXPECT_EQ(f.ui->Edit7->text(), "6");
    EXPECT_EQ(f.ui->RealEdit2->money(), Money(200));
    f.ui->RealEdit2->setMoney(Money(250));
    f.ConfirmarClick();
    EXPECT_TRUE(chequeIs(101, "5", 100));
    EXPECT_TRUE(chequeIs(102, "6", 250));

    // A search by value that lands on the other cheque.
    ASSERT_EQ(f.Qy_Cheques().field("CODIGO").asInt(), 102);
    f.AlterarClick();
    f.ui->Edit7->setText("66");
    f.ui->Edit11->setMoney(Money(90));
    f.ui->Edit12->setMoney(Money(110));
    f.Edit12Exit();
    EXPECT_EQ(f.ui->Edit7->text(), "5");
    f.ConfirmarClick();
    EXPECT_TRUE(chequeIs(101, "5", 100));
    EXPECT_TRUE(chequeIs(102, "6", 250));
}

// The order's cheques keep their boxes live while a cheque is only shown: a
// drawer, a branch or a bank given there is the cheque's once "&Alterar",
// "&Gravar" follow.
TEST_F(ChequeRegisterTest, WhatTheOrdersChequesAreGivenWhileBrowsingIsSavedByTheAlteration)
{
    for (auto [codigo, doc] : {std::pair{101, "5"}, {102, "6"}})
        insert("CHEQUES", {{"CODIGO", codigo},
                           {"CLIENTE", 1},
                           {"PEDIDO", 40},
                           {"EMITENTE", "ANA"},
                           {"BANCO", "341"},
                           {"N_BANCO", "ITAU"},
                           {"AGENCIA", "0001"},
                           {"DOCUMENTO", doc},
                           {"VALOR", 100},
                           {"DATA", QDate(2026, 11, 1)},
                           {"DTVEN", QDate(2026, 12, 1)}});
    OrderFacts order;
    order.order = 40;
    order.client = 1;
    TF_Lanchec f(order, nullptr, ctx);
    f.show();
    uitest::clickCell(f.ui->DBGrid1, f.ui->DBGrid1->model()->index(1, 0));
    ASSERT_EQ(f.ui->Edit7->text(), "6");
    f.ui->Edit3->setText("BRUNO");
    f.ui->Edit5->setText("0777");
    f.ui->ComboBox1->setCurrentIndex(f.ui->ComboBox1->findText("237 - Bradesco S.A."));
    f.AlterarClick();
    f.ConfirmarClick();
    EXPECT_EQ(scalar("select list(EMITENTE || ' ' || AGENCIA || ' ' || BANCO || ' ' || N_BANCO, '|') from "
                     "(select * from CHEQUES order by CODIGO)")
                  .toString(),
              "ANA 0001 341 ITAU|BRUNO 0777 237 Bradesco S.A.");
    f.close();
}

// "Bancos" stays live while a cheque is only shown: the bank chosen there is
// the cheque's once "Alterar", "Gravar" follow; a cheque clicked meanwhile
// shows its own bank again.
TEST_F(ChequeRegisterTest, ABankChosenWhileBrowsingIsSavedByTheNextAlteration)
{
    insert("BANCO", {{"BANCODIGO", "001"}, {"BANNOME", "BANCO DO BRASIL"}});
    for (auto [codigo, doc] : {std::pair{101, "5"}, {102, "6"}})
        insert("CHEQUES", {{"CODIGO", codigo},
                           {"CLIENTE", 1},
                           {"EMITENTE", "ANA"},
                           {"BANCO", "341"},
                           {"N_BANCO", "ITAU"},
                           {"DOCUMENTO", doc},
                           {"VALOR", 100},
                           {"DTVEN", QDate(2027, 1, 10)}});
    for (const bool otherClicked : {false, true}) {
        SCOPED_TRACE(otherClicked ? "another cheque clicked after the choice" : "the choice, then \"Alterar\"");
        exec(QStringLiteral("update CHEQUES set BANCO = '341', N_BANCO = 'ITAU'"));
        TF_Cadcheq f(nullptr, ctx);
        ASSERT_EQ(f.Qy_Cheques().field("CODIGO").asInt(), 101);
        f.ui->ComboBox1->setCurrentIndex(f.ui->ComboBox1->findText("001 - BANCO DO BRASIL"));
        QFocusEvent left(QEvent::FocusOut);
        QApplication::sendEvent(f.ui->ComboBox1, &left);
        ASSERT_EQ(f.ui->Edit4->text(), "001");
        if (otherClicked) {
            f.ui->DBGrid1->setCurrentIndex(f.ui->DBGrid1->model()->index(1, 0));
            f.ui->DBGrid1->setCurrentIndex(f.ui->DBGrid1->model()->index(0, 0));
            EXPECT_EQ(f.ui->Edit4->text(), "341");
        }
        f.AlterarClick();
        f.ConfirmarClick();
        EXPECT_EQ(scalar("select BANCO || ' ' || N_BANCO from CHEQUES where CODIGO = 101").toString(),
                  otherClicked ? "341 ITAU" : "001 BANCO DO BRASIL");
        EXPECT_EQ(scalar("select BANCO from CHEQUES where CODIGO = 102").toString(), "341");
    }
}

using ChequeRegisterTwoSeats = ChequeRegisterTest;

TEST_F(ChequeRegisterTwoSeats, AnAlterationOfAChequeAnotherSeatHoldsIsToldAndLeftAsItWas)
{
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    type(f, "1", "500", 300);
    f.ConfirmarClick();
    ASSERT_EQ(count("CHEQUES", "VALOR = 300"), 1);

    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update CHEQUES set EMITENTE = 'OUTRO TERMINAL'"));
    f.AlterarClick();
    f.ui->RealEdit2->setMoney(Money(350));
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
    f.ConfirmarClick();
    seat.rollback();
    EXPECT_EQ(count("CHEQUES", "VALOR = 300"), 1);
}

// A cheque deleted on another seat while it was altered here is told so:
// nothing is written, logged or counted, and the entry stays as typed.
TEST_F(ChequeRegisterTwoSeats, AnAlterationOfAChequeDeletedElsewhereIsToldNotSaved)
{
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    type(f, "1", "500", 300);
    f.ConfirmarClick();
    const QString total = f.ui->Label12->text();
    f.AlterarClick();
    f.ui->RealEdit2->setMoney(Money(350));
    auto other = openAnother();
    {
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from CHEQUES"));
        seat.commit();
    }
    prompts->expectInformation(kit::db::kRowDeletedText);
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES"), 0);
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'ALTERAÇÃO DE CHEQUES'"), 0);
    EXPECT_EQ(f.ui->Label12->text(), total);
    EXPECT_TRUE(f.ui->Confirmar->isEnabled());
}

// "&Alterar" on a cheque another seat changes meanwhile: "&Gravar" writes
// only the boxes changed here, over the cheque as read. Another seat's change
// to another column stays; one to the value changed here refuses the save,
// keeping that seat's value and the boxes as typed.
TEST_F(ChequeRegisterTwoSeats, AnAlterationKeepsWhatAnotherSeatChangedMeanwhile)
{
    struct Case {
        const char* name;
        const char* elsewhere;
        bool refused;
        const char* stored;  // VALOR/EMITENTE after "&Gravar"
    };
    const Case cases[] = {
        {"another column", "update CHEQUES set EMITENTE = 'OUTRO'", false, "350/OUTRO"},
        {"the same column", "update CHEQUES set VALOR = 320", true, "320/ANA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CHEQUES");
        TF_Cadcheq f(nullptr, ctx);
        f.IncluirClick();
        type(f, "1", "500", 300);
        f.ConfirmarClick();
        f.AlterarClick();
        f.ui->RealEdit2->setMoney(Money(350));
        {
            auto other = openAnother();
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QString::fromLatin1(c.elsewhere));
            seat.commit();
        }
        if (c.refused)
            prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
        f.ConfirmarClick();
        EXPECT_EQ(scalar("select cast(VALOR as integer) || '/' || EMITENTE from CHEQUES").toString(),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(f.ui->Confirmar->isEnabled(), c.refused);
        if (c.refused) {
            EXPECT_EQ(f.ui->RealEdit2->money(), Money(350));
        }
    }
}

// A client code nobody has is told on leaving the box and again at
// "&Gravar": no cheque is kept under it with the name shown before.
TEST_F(ChequeRegisterTest, AClientCodeNobodyHasKeepsNoCheque)
{
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    type(f, "1", "500", 300);
    f.ui->Edit1->setText("555");
    prompts->expectInformation("Cliente Não Encontrado");
    f.Edit1Exit();
    EXPECT_EQ(f.ui->Edit3->text(), "ANA");
    prompts->expectInformation("Cliente Não Encontrado");
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES"), 0);
    EXPECT_TRUE(f.ui->Confirmar->isEnabled());
    f.ui->Edit1->setText("1");
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "CLIENTE = 1 and DOCUMENTO = '500'"), 1);
}

TEST_F(ChequeRegisterTest, PedidoTakesALetterAsZeroAndUntickingThirdPartyLocksTheClientBoxes)
{
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    uitest::type(f.ui->Edit8, "1a2");
    EXPECT_EQ(f.ui->Edit8->text(), "102");

    f.ui->CheckBox1->setChecked(true);
    EXPECT_TRUE(f.ui->Edit1->isEnabled());
    EXPECT_TRUE(f.ui->Edit3->isEnabled());
    f.ui->CheckBox1->setChecked(false);
    EXPECT_FALSE(f.ui->Edit1->isEnabled());
    EXPECT_FALSE(f.ui->Edit3->isEnabled());

    f.CancelarClick();
    f.IncluirClick();  // a new cheque opens the client code again
    EXPECT_TRUE(f.ui->Edit1->isEnabled());
}

TEST_F(ChequeRegisterTest, DuplicatesThirdPartyChequesAndAccountRequired)
{
    TF_Cadcheq f(nullptr, ctx);
    f.IncluirClick();
    type(f, "1", "500", 100);
    f.ConfirmarClick();
    f.IncluirClick();
    f.ui->CheckBox1->setChecked(true);
    EXPECT_EQ(f.ui->Edit1->text(), kClienteTerceiro);
    f.ui->Edit3->setText("JOAO");
    f.ui->Edit4->setText("341");
    f.ui->Edit7->setText("500");
    prompts->expectInformation(kDocumentoIncluido);
    f.Edit7Exit();
    EXPECT_TRUE(f.ui->Edit7->text().isEmpty());
    f.ui->Edit7->setText("501");
    f.ui->RealEdit2->setMoney(Money(80));
    f.ui->DateTimePicker1->setDate(QDate(2027, 2, 1));
    f.ui->CheckBox2->setChecked(true);
    f.ui->ComboBox2->clear();
    prompts->expectInformation(kContaCaixa);
    f.ConfirmarClick();
    f.ui->CheckBox2->setChecked(false);
    f.ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "CLIENTE = 9999999 and EMITENTE = 'JOAO'"), 1);
    EXPECT_EQ(count("CAIXA"), 0);

    prompts->expectConfirm(kConfirmaExclusaoCheque, true);
    f.ExcluirClick();
    EXPECT_EQ(count("CHEQUES"), 1);
}

// A cheque that left the shop's hands, or whose receipt stands in the cash
// book, is never deleted: told before the question, nothing deleted or
// logged. One in hand, or whose cash-book row was taken out, goes.
TEST_F(ChequeRegisterTest, AChequeUsedOrPostedIsNeverDeleted)
{
    struct Case {
        const char* name;
        std::function<void(int codigo)> makeIt;
        bool deleted;
    };
    const Case cases[] = {
        {"in hand", [](int) {}, true},
        {"handed over in a payment",
         [&](int c) {
             kit::db::Transaction tr(db());
             useCheques(tr, {c}, {.destino = "ACME"});
             tr.commit();
         },
         false},
        {"written off", [&](int c) { ASSERT_TRUE(toggleWriteOff(ctx, c, QDate(2027, 1, 2))); }, false},
        {"posted on entry", [](int) {}, false},
        {"posted, its cash-book row taken out", [&](int) { exec("delete from CAIXA"); }, true},
        {"posted before the cheque kept its row",
         [&](int c) {
             exec("update CHEQUES set CODCAIXA = null where CODIGO = :c", {{"c", c}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool posted = QString::fromUtf8(c.name).startsWith("posted");
        TF_Cadcheq f(nullptr, ctx);
        f.IncluirClick();
        type(f, "1", "500", 300);
        f.ui->CheckBox2->setChecked(posted);
        if (posted)
            f.ui->ComboBox2->setCurrentText("CX");
        f.ConfirmarClick();
        const int codigo = scalar("select CODIGO from CHEQUES where DOCUMENTO = '500'").toInt();
        ASSERT_GT(codigo, 0);
        c.makeIt(codigo);
        ASSERT_TRUE(f.Qy_Cheques().locate("CODIGO", codigo));
        if (c.deleted)
            prompts->expectConfirm(kConfirmaExclusaoCheque, true);
        else
            prompts->expectInformation(kChequeNaoExclui);
        f.ExcluirClick();
        EXPECT_EQ(count("CHEQUES", "CODIGO = :c", {{"c", codigo}}), c.deleted ? 0 : 1);
        EXPECT_EQ(count("ARQLOG", "TEXTO containing 'EXCLUSÃO DE CHEQUES'"), c.deleted ? 1 : 0);
        exec("delete from CHEQUES");
        exec("delete from CAIXA");
        exec("delete from LANCRE");
        exec("delete from ARQLOG");
    }
}

// The client's cheque list and the order's cheques keep a used cheque too:
// it is not deleted, and its value and number are not altered (a transferred
// cheque of 1.000,00 stays 1.000,00 under its postings); the rest of it may
// still be corrected.
TEST_F(ChequeRegisterTest, TheOtherChequeWindowsKeepAUsedCheque)
{
    insert("CHEQUES", {{"CODIGO", 101},
                       {"CLIENTE", 1},
                       {"DOCUMENTO", "5"},
                       {"PEDIDO", 40},
                       {"VALOR", 1000},
                       {"DATA", QDate(2026, 11, 1)},
                       {"DTVEN", QDate(2026, 12, 1)}});
    {
        kit::db::Transaction tr(db());
        useCheques(tr, {101}, {.destino = "ACME"});
        tr.commit();
    }
    finance::receivables::Instalment inst;
    inst.cCliente = 1;
    OrderFacts order;
    order.order = 40;
    order.client = 1;
    {
        TF_Cheques f(inst, nullptr, ctx);
        f.show();
        prompts->expectInformation(kChequeNaoExclui);
        EXPECT_FALSE(f.bt_excluirClick());
    }
    {
        TF_Lanchec f(order, nullptr, ctx);
        prompts->expectInformation(kChequeNaoExclui);
        f.ExcluirClick();
        f.close();
    }
    EXPECT_EQ(count("CHEQUES", "CODIGO = 101"), 1);

    struct Change {
        const char* what;
        int valor;
        const char* numero;
        const char* agencia;
    };
    const Change refused[] = {{"the value", 1500, "5", ""}, {"the number", 1000, "6", ""}};
    for (const Change& c : refused) {
        SCOPED_TRACE(c.what);
        {
            TF_Cheques f(inst, nullptr, ctx);
            f.show();
            ASSERT_TRUE(f.bt_alterarClick());
            f.ui->DBEdit9->setMoney(Money(c.valor));
            f.ui->DBEdit7->setText(c.numero);
            prompts->expectInformation(kChequeNaoAltera);
            EXPECT_FALSE(f.bt_gravaClick());
        }
        {
            TF_Lanchec f(order, nullptr, ctx);
            f.AlterarClick();
            f.ui->RealEdit1->setMoney(Money(c.valor));
            f.ui->Edit7->setText(c.numero);
            prompts->expectInformation(kChequeNaoAltera);
            f.ConfirmarClick();
            EXPECT_TRUE(f.ui->Confirmar->isEnabled());  // still altering, as typed
            f.close();
        }
        EXPECT_EQ(count("CHEQUES", "CODIGO = 101 and VALOR = 1000 and DOCUMENTO = '5'"), 1);
    }
    {
        TF_Cheques f(inst, nullptr, ctx);
        f.show();
        ASSERT_TRUE(f.bt_alterarClick());
        f.ui->DBEdit3->setText("0123");
        prompts->expectConfirm("Confirma a gravação?", true);
        EXPECT_TRUE(f.bt_gravaClick());
    }
    {
        TF_Lanchec f(order, nullptr, ctx);
        f.AlterarClick();
        f.ui->Edit6->setText("99887");
        f.ConfirmarClick();
        f.close();
    }
    EXPECT_EQ(count("CHEQUES",
                    "CODIGO = 101 and VALOR = 1000 and DOCUMENTO = '5' and AGENCIA = '0123' and "
                    "CONTA = '99887'"),
              1);
}

// A cheque of zero or below is told in every window that types one, before
// anything is written: the register would post it as a receipt that takes
// money out of the account.
TEST_F(ChequeRegisterTest, AChequeOfNoValueIsToldInEveryWindow)
{
    for (const int value : {0, -50}) {
        SCOPED_TRACE(value);
        {
            TF_Cadcheq f(nullptr, ctx);
            f.IncluirClick();
            type(f, "1", "500", value);
            f.ui->CheckBox2->setChecked(true);
            f.ui->ComboBox2->setCurrentText("CX");
            prompts->expectInformation(kValorCheque);
            f.ConfirmarClick();
            EXPECT_TRUE(f.ui->Confirmar->isEnabled());
        }
        {
            finance::receivables::Instalment inst;
            inst.cCliente = 1;
            inst.dtlan = QDate(2026, 11, 1);
            inst.dtven = QDate(2026, 12, 1);
            inst.valorPa = Money(value);
            TF_Cheques f(inst, nullptr, ctx);
            f.show();
            ASSERT_TRUE(f.bt_incluiClick());
            prompts->expectInformation(kValorCheque);
            EXPECT_FALSE(f.bt_gravaClick());
        }
        {
            OrderFacts order;
            order.order = 40;
            order.client = 1;
            TF_Lanchec f(order, nullptr, ctx);
            f.bt_incluiClick();
            f.ui->RealEdit1->setMoney(Money(value));
            prompts->expectInformation(kValorCheque);
            f.ConfirmarClick();
        }
        EXPECT_EQ(count("CHEQUES"), 0);
        EXPECT_EQ(count("CAIXA"), 0);
    }
}

using ChequeRegisterTwoSeats = ChequeRegisterTest;

// An order's cheque altered here after another seat deleted it: told at
// "Confirmar", nothing is written and the boxes stay as typed.
TEST_F(ChequeRegisterTwoSeats, AnOrdersChequeDeletedElsewhereIsToldNotSaved)
{
    insert("CHEQUES", {{"CODIGO", 101},
                       {"CLIENTE", 1},
                       {"DOCUMENTO", "5"},
                       {"PEDIDO", 40},
                       {"VALOR", 1000},
                       {"DATA", QDate(2026, 11, 1)},
                       {"DTVEN", QDate(2026, 12, 1)}});
    OrderFacts order;
    order.order = 40;
    order.client = 1;
    TF_Lanchec f(order, nullptr, ctx);
    f.AlterarClick();
    f.ui->Edit6->setText("99887");
    {
        auto other = openAnother();
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from CHEQUES"));
        seat.commit();
    }
    prompts->expectError(kit::db::kRowDeletedText);
    f.ConfirmarClick();
    EXPECT_EQ(f.ui->Edit6->text(), "99887");
    EXPECT_TRUE(f.ui->Confirmar->isEnabled());  // still altering, as typed
    f.close();
}

// Used on another seat while "Tem certeza..." was open here: the delete
// reads the cheque again under its lock and keeps it.
TEST_F(ChequeRegisterTwoSeats, AChequeUsedElsewhereBeforeTheDeleteIsKept)
{
    insert("CHEQUES", {{"CODIGO", 101}, {"CLIENTE", 1}, {"DOCUMENTO", "5"}});
    {
        kit::db::Transaction look(db(), kit::db::EndAction::Rollback);
        ASSERT_FALSE(chequeKept(look, 101));  // what the question was asked on
    }
    auto other = openAnother();
    {
        kit::db::Transaction seat(*other);
        useCheques(seat, {101}, {.destino = "ACME"});
        seat.commit();
    }
    prompts->expectInformation(kChequeNaoExclui);
    EXPECT_FALSE(deleteCheque(ctx, 101));
    EXPECT_EQ(count("CHEQUES", "CODIGO = 101 and BX = '1'"), 1);
}

// Handed over on another seat while "Confirma a gravação?" was open here:
// the save reads the cheque again under its lock and keeps its value.
TEST_F(ChequeRegisterTwoSeats, AChequeUsedElsewhereDuringItsAlterationKeepsItsValue)
{
    insert("CHEQUES", {{"CODIGO", 101},
                       {"CLIENTE", 1},
                       {"DOCUMENTO", "5"},
                       {"VALOR", 1000},
                       {"DATA", QDate(2026, 11, 1)},
                       {"DTVEN", QDate(2026, 12, 1)}});
    finance::receivables::Instalment inst;
    inst.cCliente = 1;
    TF_Cheques f(inst, nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.bt_alterarClick());
    f.ui->DBEdit9->setMoney(Money(1500));
    auto other = openAnother();
    prompts->expectConfirm("Confirma a gravação?", true)
        .meanwhile([&] {
            kit::db::Transaction seat(*other);
            useCheques(seat, {101}, {.destino = "ACME"});
            seat.commit();
        })
        .expectInformation(QStringLiteral("Houve erro na gravação!\n") + kChequeNaoAltera);
    EXPECT_FALSE(f.bt_gravaClick());
    EXPECT_EQ(count("CHEQUES", "CODIGO = 101 and VALOR = 1000 and BX = '1'"), 1);
}

// Two seats typing the same cheque: the second waits for the first's save,
// then finds the number taken and keeps nothing.
TEST_F(ChequeRegisterTwoSeats, TheSameChequeSavedOnTwoSeatsIsKeptOnce)
{
    ReceivedCheque c;
    c.client = 1;
    c.banco = "341";
    c.documento = "500";
    c.valor = Money(300);
    c.dtven = QDate(2027, 1, 10);
    auto other = openAnother();
    kit::db::Transaction first(*other, kit::db::EndAction::Rollback);
    guardChequeNumbers(first);
    kit::db::execute(first, QStringLiteral("insert into CHEQUES (CODIGO, CLIENTE, BANCO, DOCUMENTO, VALOR) "
                                           "values (900, 1, '341', '500', 300)"));
    std::thread seat([&] {
        QThread::msleep(300);  // this seat's save waits meanwhile
        first.commit();
    });
    prompts->expectInformation(kDocumentoIncluido);
    const bool saved = saveCheque(ctx, nullptr, c, std::nullopt);
    seat.join();
    EXPECT_FALSE(saved);
    EXPECT_EQ(count("CHEQUES", "BANCO = '341' and DOCUMENTO = '500'"), 1);
}

}  // namespace financetest
