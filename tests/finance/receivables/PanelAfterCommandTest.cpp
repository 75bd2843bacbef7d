#include "ReceivablesFixture.h"

#include "finance/receivables/U_Recebimento.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "ui_U_Recebimento.h"

#include <functional>

namespace financetest {

using namespace finance::receivables;

// After a command that leaves its instalment open the panel shows that
// instalment as stored, as a click on it does: what is left less the
// discount granted, the discount itself, the advance left, "Estorno"; and
// "&Baixar" as proposed then closes it with the discount kept.
class PanelAfterCommandTest : public ReceivablesTest {
protected:
    std::unique_ptr<TF_Recebimento> open()
    {
        auto f = std::make_unique<TF_Recebimento>(nullptr, ctx);
        f->FormShow();
        return f;
    }
    void advance(const char* amount)
    {
        insert("CONTASA", {{"CODIGO", 1},
                           {"C_CLIENTE", 1},
                           {"CLIENTE", "ANA"},
                           {"DTLAN", QDate(2026, 10, 1)},
                           {"VALOR_PA", Money::parse(amount).value()},
                           {"VALOR_PG", 0},
                           {"HIST_PGTO", "0"},
                           {"TIPO", "0"}});
    }
    struct Panel {
        Money vlBaixa, desconto, juros, utilizado;
        bool estorno = false;
        bool operator==(const Panel&) const = default;
    };
    static Panel panel(TF_Recebimento& f)
    {
        return {f.ui->RealEdit3->money(), f.ui->RealEdit7->money(), f.ui->RealEdit2->money(), f.ui->RealEdit11->money(),
                f.ui->BitBtn6->isEnabled()};
    }
    void click(TF_Recebimento& f) { Q_EMIT f.ui->EvDBGrid3D2->clicked(f.ui->EvDBGrid3D2->currentIndex()); }
    void chooseCx(TF_Recebimento& f)
    {
        f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findData("CX"));
    }
};

TEST_F(PanelAfterCommandTest, APartlyPaidInstalmentIsShownAsAClickShowsIt)
{
    struct Command {
        const char* name;
        bool orderTyped;
        std::function<void(TF_Recebimento&)> run;
    };
    const auto baixar = [this](TF_Recebimento& f) {
        f.ui->RealEdit3->setMoney(Money(500));
        f.ui->RealEdit7->setMoney(Money(100));
        chooseCx(f);
        prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
        f.ui->BitBtn2->click();
    };
    const auto useAdvance = [this](TF_Recebimento& f) {
        f.ui->RealEdit11->setMoney(Money(300));
        chooseCx(f);
        f.ui->BitBtn8->click();
    };
    const auto chequePanel = [this](TF_Recebimento& f) {
        f.ui->ComboBox1->setCurrentIndex(f.ui->ComboBox1->findText("CHEQUE PRE"));
        f.ComboBox1Click();
        f.ui->RealEdit18->setMoney(Money(300));
        f.SpeedButton13Click();
        chooseCx(f);
        prompts->expectConfirm(kConfirmaCheques, true);
        f.BitBtn12Click();
    };
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE PRE"}});
    ctx.companyCnpj = kFirmaPainelCheques;
    const Command commands[] = {
        {"Baixar with a discount, order typed", true, baixar},
        {"Baixar with a discount, list by name", false, baixar},
        {"advance used in part, list by name", false, useAdvance},
        {"cheque panel paying part, list by name", false, chequePanel},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        exec("delete from CONTASA");
        exec("delete from CONTASA1");
        order(12);
        const int k = instalment(12, 1, due1, "1000");
        advance("500");
        auto f = open();
        if (c.orderTyped) {
            f->ui->Edit2->setText("12");
            f->Edit2Exit();
        }
        click(*f);
        ASSERT_EQ(f->current()->codigo, k);
        c.run(*f);
        ASSERT_TRUE(f->current());
        ASSERT_EQ(f->current()->codigo, k);
        ASSERT_EQ(field(k, "HIST_PGTO"), "0");
        const Panel after = panel(*f);
        EXPECT_TRUE(after.estorno);
        click(*f);
        EXPECT_EQ(after, panel(*f)) << "Vl. Baixa " << qPrintable(after.vlBaixa.toString()) << " Desconto "
                                    << qPrintable(after.desconto.toString()) << " Valor Utilizado "
                                    << qPrintable(after.utilizado.toString());
    }
}

// A whole reversal leaves nothing to give back: "Estorno" goes off, as a
// click on the row shows it.
TEST_F(PanelAfterCommandTest, AWholeReversalTurnsEstornoOff)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000");
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    ASSERT_EQ(settle(entry(k, "500")), Outcome::Partial);
    auto f = open();
    click(*f);
    ASSERT_TRUE(f->ui->BitBtn6->isEnabled());
    f->ui->RealEdit3->setMoney(Money(500));
    chooseCx(*f);
    prompts->expectConfirm(kConfirmaEstorno, true);
    f->ui->BitBtn6->click();
    ASSERT_EQ(paid(k), Money(0));
    EXPECT_FALSE(f->ui->BitBtn6->isEnabled());
}

// The panel left as the command left it (no click): "&Baixar" as proposed
// closes the instalment and keeps the discount granted before.
TEST_F(PanelAfterCommandTest, BaixarAsProposedAfterAPartialReceiptWithDiscountKeepsTheDiscount)
{
    for (const bool orderTyped : {true, false}) {
        SCOPED_TRACE(orderTyped ? "order typed" : "list by name");
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        order(12);
        const int k = instalment(12, 1, due1, "1000");
        auto f = open();
        if (orderTyped) {
            f->ui->Edit2->setText("12");
            f->Edit2Exit();
        }
        click(*f);
        f->ui->RealEdit3->setMoney(Money(500));
        f->ui->RealEdit7->setMoney(Money(100));
        chooseCx(*f);
        prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
        f->ui->BitBtn2->click();
        ASSERT_EQ(paid(k), Money(500));
        EXPECT_EQ(f->ui->RealEdit7->money(), Money(100));
        // the date the cashier types proposes what is left less the discount
        f->ui->MaskEdit1->setDate(QDate::currentDate());
        f->MaskEdit1Exit();
        EXPECT_EQ(f->ui->RealEdit3->money(), Money(400));
        chooseCx(*f);
        f->ui->BitBtn2->click();
        EXPECT_EQ(paid(k), Money(900));
        EXPECT_EQ(money("select CARTORIO from CONTASR where CODIGO = :k", {{"k", k}}), Money(100));
        EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    }
}

// An advance pays what is left less the discount granted, and the discount
// stands: 1.000,00 received 900,00 with 100,00 off, 300,00 given back.
TEST_F(PanelAfterCommandTest, AfterAPartialReversalTheAdvancePaysWhatIsLeftLessTheDiscount)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000");
    ASSERT_EQ(settle(entry(k, "900", "100")), Outcome::Done);
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 14), Money(300), "CX"), Outcome::Done);
    advance("1000");
    auto f = open();
    click(*f);
    ASSERT_EQ(f->current()->codigo, k);
    EXPECT_EQ(f->ui->RealEdit11->money(), Money(300));
    chooseCx(*f);
    f->ui->BitBtn8->click();
    EXPECT_EQ(paid(k), Money(900));
    EXPECT_EQ(money("select CARTORIO from CONTASR where CODIGO = :k", {{"k", k}}), Money(100));
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 1"), Money(300));

    // more than that is refused, nothing written
    exec("update CONTASR set VALOR_PG = 600, HIST_PGTO = '0' where CODIGO = :k", {{"k", k}});
    AdvanceUse u;
    u.instalment = k;
    u.advance = 1;
    u.amount = Money(400);
    u.date = QDate(2026, 12, 14);
    u.conta = QStringLiteral("CX");
    prompts->expectInformation(kBaixaMaiorQueDevedor);
    EXPECT_EQ(Collection(ctx).settleFromAdvance(u), Outcome::Refused);
    EXPECT_EQ(paid(k), Money(600));
}

// "Alterar Dados" moving a late instalment's due date forward: the panel
// proposes the interest of the new date, and "&Baixar" stores that.
TEST_F(PanelAfterCommandTest, AfterTheDueDateIsMovedThePanelProposesTheInterestOfTheNewDate)
{
    exec("update PARAM set C_JUROS = '1', JUROS = 0.1");
    order(12);
    const int k = instalment(12, 1, QDate::currentDate().addDays(-10), "1000");
    auto f = open();
    click(*f);
    ASSERT_EQ(f->ui->RealEdit2->money(), Money(10));
    f->AlterarDadosClick();
    f->ui->MaskEdit3->setDate(QDate::currentDate().addDays(5));
    f->BitBtn5Click();
    f->ui->SpeedButton5->click();
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(0));
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(1000));
    chooseCx(*f);
    f->ui->BitBtn2->click();
    EXPECT_EQ(paid(k), Money(1000));
    EXPECT_EQ(money("select JUROS from CONTASR where CODIGO = :k", {{"k", k}}), Money(0));
}

// A comment typed and not kept stays in the box through "&Finalizar" and
// through a command that reads the order's list again.
TEST_F(PanelAfterCommandTest, ACommentTypedSurvivesFinalizarAndAnEstornoWithTheOrderTyped)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000");
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    ASSERT_EQ(settle(entry(k, "500")), Outcome::Partial);
    auto f = open();
    f->ui->Edit2->setText("12");
    f->Edit2Exit();
    click(*f);
    f->ui->BitBtn9->setEnabled(true);
    f->ui->Memo2->insertPlainText("LIGAR SEXTA");
    f->ui->BitBtn9->click();
    EXPECT_EQ(f->ui->Memo2->toPlainText(), "LIGAR SEXTA");

    f->ui->RealEdit3->setMoney(Money(100));
    chooseCx(*f);
    prompts->expectConfirm(kConfirmaEstorno, true);
    f->ui->BitBtn6->click();
    ASSERT_EQ(paid(k), Money(400));
    EXPECT_EQ(f->ui->Memo2->toPlainText(), "LIGAR SEXTA");
    f->BitBtn7Click();
    EXPECT_EQ(field(k, "COMENTARIO"), "LIGAR SEXTA");
}

// A comment typed and not kept keeps the panel on its instalment through a
// command's re-list that would land on another one (the order's first open
// instalment), "&Finalizar" or a command with "Nº Pedido" typed: the box,
// the panel and the next command name one instalment, and what the box
// shows is what that command writes.
TEST_F(PanelAfterCommandTest, ACommentTypedKeepsThePanelOnItsInstalmentThroughARelist)
{
    struct Command {
        const char* name;
        // what the instalment received before the cashier comes
        const char* paidBefore;
        std::function<void(TF_Recebimento&)> run;
    };
    const Command commands[] = {
        {"Finalizar", "500", [](TF_Recebimento& f) { f.ui->BitBtn9->click(); }},
        {"Estorno", "500",
         [this](TF_Recebimento& f) {
             f.ui->RealEdit3->setMoney(Money(100));
             chooseCx(f);
             prompts->expectConfirm(kConfirmaEstorno, true);
             f.ui->BitBtn6->click();
         }},
        {"Protestado", "0",
         [this](TF_Recebimento& f) {
             prompts->expectConfirm(kConfirmaProtesto, true);
             f.ui->BitBtn10->click();
         }},
        {"Alterar Dados", "0",
         [](TF_Recebimento& f) {
             f.AlterarDadosClick();
             f.ui->MaskEdit3->setDate(QDate::currentDate().addDays(40));
             f.BitBtn5Click();
             f.ui->SpeedButton5->click();
         }},
    };
    ctx.master = true;
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        order(12);
        // the order's first instalment, nothing received: the re-list of the
        // order lands on it
        const int first = instalment(12, 1, due1, "1000");
        const int k = instalment(12, 2, due1.addMonths(1), "1000");
        if (QString(c.paidBefore) != "0") {
            prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
            ASSERT_EQ(settle(entry(k, c.paidBefore)), Outcome::Partial);
        }
        auto f = open();
        f->ui->Edit2->setText("12");
        f->Edit2Exit();
        ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", k));
        click(*f);
        f->ui->BitBtn9->setEnabled(true);
        f->ui->Memo2->insertPlainText("LIGAR SEXTA");
        c.run(*f);
        EXPECT_TRUE(prompts->pending().isEmpty());
        ASSERT_TRUE(f->current());
        EXPECT_EQ(f->current()->codigo, k);
        EXPECT_EQ(f->ui->Memo2->toPlainText(), "LIGAR SEXTA");
        // "&Baixar" of what the panel proposes on the instalment shown (a
        // protested one: "Gravar Comentário")
        const int shown = f->current()->codigo;
        const QString memo = f->ui->Memo2->toPlainText();
        if (field(shown, "HIST_PGTO") == "3") {
            f->ui->BitBtn7->click();
        } else {
            chooseCx(*f);
            f->ui->BitBtn2->click();
            EXPECT_EQ(field(shown, "HIST_PGTO"), "1");
        }
        EXPECT_EQ(field(shown, "COMENTARIO"), memo);
        EXPECT_EQ(field(first, "COMENTARIO"), "");
    }
}

// A comment typed and stored by "&Baixar" of the whole instalment, the list
// by name of the open ones: the instalment leaves the list and the comment
// is no longer held, so after "&Finalizar" the box shows the comment of the
// instalment the panel shows, and "Gravar Comentário" writes that one.
TEST_F(PanelAfterCommandTest, ACommentStoredWithItsInstalmentLeavesTheBoxToTheNextOne)
{
    order(12);
    const int a = instalment(12, 1, due1, "1000");
    const int b = instalment(12, 2, due1.addMonths(1), "1000");
    auto f = open();
    f->ui->RadioButton2->setChecked(true);
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", a));
    click(*f);
    f->ui->Memo2->insertPlainText("LIGAR SEXTA");
    chooseCx(*f);
    f->ui->BitBtn2->click();
    ASSERT_EQ(field(a, "HIST_PGTO"), "1");
    ASSERT_EQ(field(a, "COMENTARIO"), "LIGAR SEXTA");
    f->ui->BitBtn9->click();
    ASSERT_TRUE(f->current());
    ASSERT_EQ(f->current()->codigo, b);
    EXPECT_EQ(f->ui->Memo2->toPlainText(), "");
    f->ui->Memo2->insertPlainText("COBRAR");
    f->ui->BitBtn7->click();
    EXPECT_EQ(field(b, "COMENTARIO"), "COBRAR");
    EXPECT_EQ(field(a, "COMENTARIO"), "LIGAR SEXTA");
}

// A comment typed and not kept whose instalment leaves the list by the
// cashier's own command ("Estorno" of a whole receipt, the list "Recebidas"):
// the text stays, held for its instalment, with the panel off; "Gravar
// Comentário" stores it on that instalment, never on another.
TEST_F(PanelAfterCommandTest, ACommentTypedStaysForItsInstalmentWhenItLeavesTheList)
{
    order(12);
    const int a = instalment(12, 1, due1, "1000");
    const int b = instalment(12, 2, due1.addMonths(1), "1000");
    ASSERT_EQ(settle(entry(a, "1000")), Outcome::Done);
    auto f = open();
    f->ui->RadioButton3->setChecked(true);
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", a));
    click(*f);
    f->ui->Memo2->insertPlainText("CHEQUE DEVOLVIDO");
    f->ui->RealEdit3->setMoney(Money(1000));
    chooseCx(*f);
    prompts->expectConfirm(kConfirmaEstorno, true);
    f->ui->BitBtn6->click();
    ASSERT_TRUE(prompts->pending().isEmpty());
    ASSERT_EQ(paid(a), Money(0));
    EXPECT_EQ(f->ui->Memo2->toPlainText(), "CHEQUE DEVOLVIDO");
    EXPECT_FALSE(f->ui->BitBtn2->isEnabled());
    f->ui->BitBtn7->click();
    EXPECT_EQ(field(a, "COMENTARIO"), "CHEQUE DEVOLVIDO");
    EXPECT_EQ(field(b, "COMENTARIO"), "");
}

// With a text held for an instalment the list no longer shows, a row picked
// asks before the text is dropped: Sim shows the row picked with its own
// comment; Não keeps the text, the panel off, and "Gravar Comentário" then
// stores it on its own instalment.
TEST_F(PanelAfterCommandTest, APickAsksBeforeDroppingACommentOfAnInstalmentNoLongerListed)
{
    for (const bool discard : {true, false}) {
        SCOPED_TRACE(discard ? "Sim" : "Não");
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        order(12);
        const int a = instalment(12, 1, due1, "1000");
        const int b = instalment(12, 2, due1.addMonths(1), "1000");
        exec(QStringLiteral("update CONTASR set COMENTARIO = 'BOLETO' where CODIGO = %1").arg(b));
        ASSERT_EQ(settle(entry(a, "1000")), Outcome::Done);
        ASSERT_EQ(settle(entry(b, "1000")), Outcome::Done);
        auto f = open();
        f->ui->RadioButton3->setChecked(true);
        f->ui->Edit1->setText("ANA");
        f->Edit1Change();
        ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", a));
        click(*f);
        f->ui->Memo2->insertPlainText("CHEQUE DEVOLVIDO");
        f->ui->RealEdit3->setMoney(Money(1000));
        chooseCx(*f);
        prompts->expectConfirm(kConfirmaEstorno, true);
        f->ui->BitBtn6->click();
        ASSERT_EQ(paid(a), Money(0));
        ASSERT_EQ(f->ui->Memo2->toPlainText(), "CHEQUE DEVOLVIDO");

        ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", b));
        prompts->expectConfirm(kComentarioNaoGravado.arg(a), discard);
        click(*f);
        ASSERT_TRUE(prompts->pending().isEmpty());
        if (discard) {
            EXPECT_EQ(f->ui->Memo2->toPlainText(), "BOLETO");
            EXPECT_EQ(f->current()->codigo, b);
            EXPECT_TRUE(f->ui->BitBtn6->isEnabled());
            // the next pick has nothing held to ask about
            click(*f);
            EXPECT_EQ(f->ui->Memo2->toPlainText(), "BOLETO");
        } else {
            EXPECT_EQ(f->ui->Memo2->toPlainText(), "CHEQUE DEVOLVIDO");
            EXPECT_FALSE(f->ui->BitBtn2->isEnabled());
            EXPECT_FALSE(f->ui->BitBtn6->isEnabled());
            f->ui->BitBtn7->click();
            EXPECT_EQ(field(a, "COMENTARIO"), "CHEQUE DEVOLVIDO");
        }
        EXPECT_TRUE(prompts->pending().isEmpty());
        EXPECT_EQ(field(b, "COMENTARIO"), "BOLETO");
        EXPECT_EQ(field(a, "COMENTARIO"), discard ? "" : "CHEQUE DEVOLVIDO");
    }
}

// A command that wrote nothing because another seat held the instalment
// leaves the panel on that instalment as the cashier typed it: the retry
// writes what was typed, never the whole instalment the list would propose.
class PanelAfterCommandTwoSeats : public PanelAfterCommandTest {
protected:
    struct Typed {
        int codigo = 0;
        Money vlBaixa, desconto, juros, utilizado;
        QString data, conta;
        bool baixar = false;
        bool operator==(const Typed&) const = default;
    };
    static Typed typed(TF_Recebimento& f)
    {
        return {f.current() ? f.current()->codigo : 0,
                f.ui->RealEdit3->money(),
                f.ui->RealEdit7->money(),
                f.ui->RealEdit2->money(),
                f.ui->RealEdit11->money(),
                f.ui->MaskEdit1->text(),
                f.ui->DBLookupComboBox1->currentData().toString(),
                f.ui->BitBtn2->isEnabled()};
    }
};

TEST_F(PanelAfterCommandTwoSeats, ACommandAnotherSeatHoldsKeepsWhatWasTyped)
{
    struct Command {
        const char* name;
        bool orderTyped;
        // what was received before the cashier comes
        const char* paidBefore;
        std::function<void(TF_Recebimento&)> type;
        // presses the command, its questions answered; `held`: the other
        // seat holds the instalment
        std::function<void(TF_Recebimento&, bool held)> press;
        // after the retry, with the other seat gone
        const char* paidAfter;
        const char* stateAfter;
    };
    const auto typeReceipt = [this](TF_Recebimento& f) {
        f.ui->RealEdit3->setMoney(Money(500));
        f.ui->RealEdit7->setMoney(Money(20));
        chooseCx(f);
    };
    const auto typeReversal = [this](TF_Recebimento& f) {
        f.ui->RealEdit3->setMoney(Money(100));
        chooseCx(f);
    };
    const auto typeUse = [this](TF_Recebimento& f) {
        f.ui->RealEdit11->setMoney(Money(300));
        chooseCx(f);
    };
    const auto told = [this](bool held) {
        if (held)
            prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
    };
    const auto baixar = [this, told](TF_Recebimento& f, bool held) {
        prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
        told(held);
        f.ui->BitBtn2->click();
    };
    const auto estorno = [this, told](TF_Recebimento& f, bool held) {
        prompts->expectConfirm(kConfirmaEstorno, true);
        told(held);
        f.ui->BitBtn6->click();
    };
    const auto protest = [this, told](TF_Recebimento& f, bool held) {
        prompts->expectConfirm(kConfirmaProtesto, true);
        told(held);
        f.ui->BitBtn10->click();
    };
    const auto useAdvance = [told](TF_Recebimento& f, bool held) {
        told(held);
        f.ui->BitBtn8->click();
    };
    const auto typeRedate = [this, typeReceipt](TF_Recebimento& f) {
        typeReceipt(f);
        f.AlterarDadosClick();
        f.ui->MaskEdit3->setDate(due1.addMonths(2));
    };
    const auto redate = [told](TF_Recebimento& f, bool held) {
        told(held);
        f.BitBtn5Click();
    };
    // The cheques pay the listed open rows in their order: the order's first
    // instalment closed by its discount meanwhile, they go to the one acted on.
    const auto typeCheque = [this](TF_Recebimento& f) {
        exec("update CONTASR set CARTORIO = VALOR_PA, HIST_PGTO = '1' where SEQU = 1");
        f.ui->ComboBox1->setCurrentIndex(f.ui->ComboBox1->findText("CHEQUE PRE"));
        f.ComboBox1Click();
        f.ui->RealEdit18->setMoney(Money(300));
        f.SpeedButton13Click();
        chooseCx(f);
    };
    const auto saveCheques = [this, told](TF_Recebimento& f, bool held) {
        prompts->expectConfirm(kConfirmaCheques, true);
        told(held);
        f.BitBtn12Click();
    };
    const Command commands[] = {
        {"Baixar, list by name", false, "0", typeReceipt, baixar, "500", "0"},
        {"Baixar of the second instalment, order typed", true, "0", typeReceipt, baixar, "500", "0"},
        {"Estorno, order typed", true, "600", typeReversal, estorno, "500", "0"},
        {"Estorno, list by name", false, "600", typeReversal, estorno, "500", "0"},
        {"Protestado, list by name", false, "0", typeReceipt, protest, "0", "3"},
        {"advance used, order typed", true, "0", typeUse, useAdvance, "300", "0"},
        {"Alterar Dados, order typed", true, "0", typeRedate, redate, "0", "0"},
        {"cheque panel's Gravar, list by name", false, "0", typeCheque, saveCheques, "300", "0"},
    };
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE PRE"}});
    ctx.companyCnpj = kFirmaPainelCheques;
    ctx.master = true;
    db().setLockTimeout(1);
    auto other = openAnother();
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        exec("delete from CONTASA");
        exec("delete from CONTASA1");
        order(12);
        // the order's first instalment, open: a re-list of the order lands on it
        const int first = instalment(12, 1, due1, "1000");
        const int k = instalment(12, 2, due1.addMonths(1), "1000");
        if (QString(c.paidBefore) != "0") {
            prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
            ASSERT_EQ(settle(entry(k, c.paidBefore)), Outcome::Partial);
        }
        advance("1000");
        auto f = open();
        if (c.orderTyped) {
            f->ui->Edit2->setText("12");
            f->Edit2Exit();
        } else {
            f->ui->Edit1->setText("ANA");
            f->Edit1Change();
        }
        ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", k));
        click(*f);
        ASSERT_EQ(f->current()->codigo, k);
        c.type(*f);
        const Typed before = typed(*f);
        {
            kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
            kit::db::execute(seat, QStringLiteral("update CONTASR set CODIGO = CODIGO where CODIGO = :k"),
                             {{QStringLiteral("k"), k}});
            c.press(*f, true);
            EXPECT_TRUE(prompts->pending().isEmpty());
            seat.rollback();
        }
        ASSERT_EQ(paid(k), Money::parse(c.paidBefore).value());
        const Typed after = typed(*f);
        EXPECT_EQ(before, after) << "instalment " << after.codigo << ", Vl. Baixa "
                                 << qPrintable(after.vlBaixa.toString()) << ", Desconto "
                                 << qPrintable(after.desconto.toString()) << ", Valor Utilizado "
                                 << qPrintable(after.utilizado.toString()) << ", Data " << qPrintable(after.data)
                                 << ", Conta " << qPrintable(after.conta);
        if (before != after)
            continue;
        // the retry, the other seat gone: what was typed is written
        c.press(*f, false);
        EXPECT_TRUE(prompts->pending().isEmpty());
        EXPECT_EQ(paid(k), Money::parse(c.paidAfter).value());
        EXPECT_EQ(field(k, "HIST_PGTO"), c.stateAfter);
        EXPECT_EQ(paid(first), Money(0));
    }
}

// Another cashier received part of the instalment, with a discount, while
// the question was open: nothing is written, and the panel shows the
// instalment as stored now (what is left, the discount granted), so the
// cashier types the receipt again over it; what was typed before would have
// put back the discount as it stood and undone the other cashier's.
TEST_F(PanelAfterCommandTwoSeats, AnInstalmentChangedElsewhereMeanwhileIsShownAsStoredForTheRetry)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000");
    auto other = openAnother();
    auto f = open();
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    click(*f);
    ASSERT_EQ(f->current()->codigo, k);
    f->ui->RealEdit3->setMoney(Money(500));
    f->ui->RealEdit7->setMoney(Money(20));
    chooseCx(*f);
    prompts->expectConfirm(kConfirmaParcial, true)
        .meanwhile([&] {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("update CONTASR set VALOR_PG = 300, CARTORIO = 50 where CODIGO = :k"),
                             {{QStringLiteral("k"), k}});
            tr.commit();
        })
        .expectWarning(kSemQuitacao)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    f->ui->BitBtn2->click();
    ASSERT_TRUE(prompts->pending().isEmpty());
    ASSERT_EQ(paid(k), Money(300));
    const Typed after = typed(*f);
    EXPECT_EQ(after.codigo, k);
    EXPECT_EQ(after.vlBaixa, Money(650));
    EXPECT_EQ(after.desconto, Money(50));
    EXPECT_TRUE(after.baixar);
    // the cashier's part again, and 20,00 off on top of the 50,00 granted
    f->ui->RealEdit3->setMoney(Money(500));
    f->ui->RealEdit7->setMoney(Money(70));
    chooseCx(*f);
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    f->ui->BitBtn2->click();
    EXPECT_TRUE(prompts->pending().isEmpty());
    EXPECT_EQ(paid(k), Money(800));
    EXPECT_EQ(money("select CARTORIO from CONTASR where CODIGO = :k", {{"k", k}}), Money(70));
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
}

// With "Nº Pedido" typed, the instalment acted on was deleted by the seat
// that held it while the failure was on the screen: the re-list of the order
// lands on its first open instalment, and the panel offers nothing there;
// the typed "&Baixar" would have received that one whole, without a question.
TEST_F(PanelAfterCommandTwoSeats, AnInstalmentDeletedElsewhereLeavesNoInstalmentOnThePanel)
{
    order(12);
    const int first = instalment(12, 1, due1, "1000");
    const int k = instalment(12, 2, due1.addMonths(1), "1000");
    db().setLockTimeout(1);
    auto other = openAnother();
    auto f = open();
    f->ui->Edit2->setText("12");
    f->Edit2Exit();
    ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", k));
    click(*f);
    f->ui->RealEdit3->setMoney(Money(500));
    chooseCx(*f);
    kit::db::Transaction seat(*other);
    kit::db::execute(seat, QStringLiteral("delete from CONTASR where CODIGO = :k"), {{QStringLiteral("k"), k}});
    prompts->expectConfirm(kConfirmaParcial, true)
        .expectWarning(kSemQuitacao)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere)
        .meanwhile([&] { seat.commit(); });
    f->ui->BitBtn2->click();
    ASSERT_TRUE(prompts->pending().isEmpty());
    EXPECT_FALSE(f->ui->BitBtn2->isEnabled());
    f->ui->BitBtn2->click();
    EXPECT_TRUE(prompts->pending().isEmpty());
    EXPECT_EQ(paid(first), Money(0));
    EXPECT_EQ(field(first, "HIST_PGTO"), "0");
}

// "Fpgto:" shows the form of the instalment the panel is back on, after a
// failure and after "&Finalizar" with a comment held, with "Nº Pedido" typed:
// its "OK" would otherwise write the order's first instalment's form on it.
TEST_F(PanelAfterCommandTwoSeats, ThePaymentFormFollowsTheInstalmentThePanelReturnsTo)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "PIX"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "BOLETO"}});
    order(12);
    const int first = instalment(12, 1, due1, "1000");
    const int k = instalment(12, 2, due1.addMonths(1), "1000");
    exec(QStringLiteral("update CONTASR set FPGTO = '2' where CODIGO = %1").arg(first));
    exec(QStringLiteral("update CONTASR set FPGTO = '1' where CODIGO = %1").arg(k));
    db().setLockTimeout(1);
    auto other = openAnother();
    auto f = open();
    f->ui->Edit2->setText("12");
    f->Edit2Exit();
    ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", k));
    click(*f);
    ASSERT_EQ(f->ui->ComboBox1->currentData().toString(), "1");
    f->ui->RealEdit3->setMoney(Money(500));
    chooseCx(*f);
    {
        kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
        kit::db::execute(seat, QStringLiteral("update CONTASR set CODIGO = CODIGO where CODIGO = :k"),
                         {{QStringLiteral("k"), k}});
        prompts->expectConfirm(kConfirmaParcial, true)
            .expectWarning(kSemQuitacao)
            .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
        f->ui->BitBtn2->click();
        ASSERT_TRUE(prompts->pending().isEmpty());
        seat.rollback();
    }
    ASSERT_EQ(f->current()->codigo, k);
    EXPECT_EQ(f->ui->ComboBox1->currentData().toString(), "1");

    f->ui->Memo2->insertPlainText("LIGAR SEXTA");
    f->ui->BitBtn9->setEnabled(true);
    f->ui->BitBtn9->click();
    ASSERT_EQ(f->current()->codigo, k);
    EXPECT_EQ(f->ui->ComboBox1->currentData().toString(), "1");
}

// Another seat received in full, or deleted, the instalment whose comment
// the cashier typed and has not kept, the list of the open ones: after
// "&Finalizar" the text stays, held for that instalment, with the panel off
// and no other instalment loaded; "Gravar Comentário" stores it on the
// instalment received, and over the one deleted tells and keeps the text.
TEST_F(PanelAfterCommandTwoSeats, ACommentTypedStaysWhenAnotherSeatTakesItsInstalmentFromTheList)
{
    struct Road {
        const char* name;
        bool deleted;
        // "Nº Pedido" typed: the re-list lands on the order's first instalment
        bool orderTyped;
    };
    const Road roads[] = {
        {"received, list by name", false, false},
        {"deleted, list by name", true, false},
        {"deleted, order typed", true, true},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        order(12);
        const int first = instalment(12, 1, due1, "1000");
        const int a = instalment(12, 2, due1.addMonths(1), "1000");
        auto f = open();
        if (r.orderTyped) {
            f->ui->Edit2->setText("12");
            f->Edit2Exit();
        } else {
            f->ui->RadioButton2->setChecked(true);
            f->ui->Edit1->setText("ANA");
            f->Edit1Change();
        }
        ASSERT_TRUE(f->Qy_Contasr().locate("CODIGO", a));
        click(*f);
        f->ui->Memo2->insertPlainText("LIGAR SEXTA");
        if (r.deleted)
            exec(QStringLiteral("delete from CONTASR where CODIGO = %1").arg(a));
        else
            ASSERT_EQ(settle(entry(a, "1000")), Outcome::Done);
        f->ui->BitBtn9->setEnabled(true);
        f->ui->BitBtn9->click();
        ASSERT_TRUE(prompts->pending().isEmpty());
        EXPECT_EQ(f->ui->Memo2->toPlainText(), "LIGAR SEXTA");
        EXPECT_FALSE(f->ui->BitBtn2->isEnabled());
        chooseCx(*f);
        f->ui->BitBtn2->click();
        EXPECT_EQ(paid(first), Money(0));
        if (r.deleted)
            prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowDeletedText);
        f->ui->BitBtn7->click();
        EXPECT_TRUE(prompts->pending().isEmpty());
        if (r.deleted)
            EXPECT_EQ(f->ui->Memo2->toPlainText(), "LIGAR SEXTA");
        else
            EXPECT_EQ(field(a, "COMENTARIO"), "LIGAR SEXTA");
        EXPECT_EQ(field(first, "COMENTARIO"), "");
    }
}

// Another seat's "Alterar Dados" held the instalment, then stored a new due
// date and payment form, while the failure was on the screen: the panel
// shows the instalment as stored, its "Fpgto:" the new form, so its "OK"
// never writes the old one back over the other cashier's change.
TEST_F(PanelAfterCommandTwoSeats, AnInstalmentRedatedElsewhereMeanwhileShowsItsNewForm)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "PIX"}});
    order(12);
    const int k = instalment(12, 1, due1, "1000");
    exec(QStringLiteral("update CONTASR set FPGTO = '1' where CODIGO = %1").arg(k));
    ctx.master = true;
    db().setLockTimeout(1);
    auto other = openAnother();
    auto f = open();
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    click(*f);
    ASSERT_EQ(f->current()->codigo, k);
    ASSERT_EQ(f->ui->ComboBox1->currentData().toString(), "1");
    f->ui->RealEdit3->setMoney(Money(500));
    chooseCx(*f);
    kit::db::Transaction seat(*other);
    kit::db::execute(seat, QStringLiteral("update CONTASR set DTVEN = :d, FPGTO = '2' where CODIGO = :k"),
                     {{QStringLiteral("d"), due1.addMonths(2)}, {QStringLiteral("k"), k}});
    prompts->expectConfirm(kConfirmaParcial, true)
        .expectWarning(kSemQuitacao)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere)
        .meanwhile([&] { seat.commit(); });
    f->ui->BitBtn2->click();
    ASSERT_TRUE(prompts->pending().isEmpty());
    ASSERT_EQ(f->current()->codigo, k);
    EXPECT_EQ(f->ui->ComboBox1->currentData().toString(), "2");
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(1000));
    f->SpeedButton6Click();
    EXPECT_EQ(field(k, "FPGTO"), "2");
}

// Another cashier stored a comment on the instalment after it was clicked
// here, and nothing was typed in "Comentário": the receipt leaves the stored
// comment as it is, never the one the box showed over it, whether the other
// seat held the row through a first try or committed before the command. A
// comment typed is the cashier's own and is stored.
TEST_F(PanelAfterCommandTwoSeats, AReceiptWithNoCommentTypedKeepsTheCommentStoredElsewhere)
{
    struct Road {
        const char* name;
        bool heldThroughAFailure;
        bool advance;
        const char* typed;  // nullptr: nothing typed in "Comentário"
    };
    const Road roads[] = {
        {"Baixar, held through a failure, then the retry", true, false, nullptr},
        {"Baixar after the other seat committed", false, false, nullptr},
        {"Baixar com Adiantamento after the other seat committed", false, true, nullptr},
        {"Baixar with a comment typed", false, false, "LIGAR SEXTA"},
        {"Baixar com Adiantamento with a comment typed", false, true, "LIGAR SEXTA"},
    };
    db().setLockTimeout(1);
    auto other = openAnother();
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        exec("delete from CONTASA");
        exec("delete from CONTASA1");
        order(12);
        const int k = instalment(12, 1, due1, "1000");
        exec(QStringLiteral("update CONTASR set COMENTARIO = 'VELHO' where CODIGO = %1").arg(k));
        advance("500");
        auto f = open();
        f->ui->Edit1->setText("ANA");
        f->Edit1Change();
        click(*f);
        ASSERT_EQ(f->current()->codigo, k);
        ASSERT_EQ(f->ui->Memo2->toPlainText(), "VELHO");
        if (r.typed) {
            f->ui->Memo2->selectAll();
            f->ui->Memo2->insertPlainText(r.typed);
        }
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("update CONTASR set COMENTARIO = 'NOVO' where CODIGO = :k"),
                         {{QStringLiteral("k"), k}});
        if (r.heldThroughAFailure) {
            f->ui->RealEdit3->setMoney(Money(500));
            chooseCx(*f);
            prompts->expectConfirm(kConfirmaParcial, true)
                .expectWarning(kSemQuitacao)
                .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere)
                .meanwhile([&] { seat.commit(); });
            f->ui->BitBtn2->click();
            ASSERT_TRUE(prompts->pending().isEmpty());
            ASSERT_EQ(paid(k), Money(0));
        } else {
            seat.commit();
        }
        if (r.advance) {
            f->ui->RealEdit11->setMoney(Money(300));
            chooseCx(*f);
            f->ui->BitBtn8->click();
            ASSERT_EQ(paid(k), Money(300));
        } else {
            f->ui->RealEdit3->setMoney(Money(500));
            chooseCx(*f);
            prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
            f->ui->BitBtn2->click();
            ASSERT_EQ(paid(k), Money(500));
        }
        EXPECT_TRUE(prompts->pending().isEmpty());
        EXPECT_EQ(field(k, "COMENTARIO"), r.typed ? r.typed : "NOVO");
    }
}

}  // namespace financetest
