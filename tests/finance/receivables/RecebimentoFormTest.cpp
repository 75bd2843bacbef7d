#include "ReceivablesFixture.h"

#include "finance/receivables/OpenRecebimento.h"
#include "finance/receivables/SettlementPanel.h"
#include "finance/receivables/U_Recebimento.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "ui_U_Recebimento.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>

namespace financetest {

using namespace finance::receivables;

class RecebimentoFormTest : public ReceivablesTest {
protected:
    std::unique_ptr<TF_Recebimento> open()
    {
        auto f = std::make_unique<TF_Recebimento>(nullptr, ctx);
        f->FormShow();
        return f;
    }
};

TEST_F(RecebimentoFormTest, OrderSearchAndFullSettlementFromTheScreen)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    instalment(12, 2, due1.addMonths(1), "1000", 1);
    auto f = open();
    EXPECT_EQ(f->Qy_Contasr().recordCount(), 2);  // every open instalment

    f->ui->Edit2->setText("12");
    f->Edit2Exit();
    ASSERT_TRUE(f->current());
    EXPECT_EQ(f->current()->codigo, k);
    EXPECT_EQ(f->ui->Label8->text(), "2.000,00");
    EXPECT_EQ(f->ui->Label24->text(), "2.000,00");
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(1000));

    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    f->ui->BitBtn2->click();
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(saldo().toDouble(), 1000.0);
    EXPECT_EQ(released(12, 1), 2);
    EXPECT_EQ(f->ui->Label24->text(), "1.000,00");  // reloaded from the database
    EXPECT_TRUE(f->ui->BitBtn9->isEnabled());
    if (qEnvironmentVariableIsSet("LEDGER_GRAB")) {
        f->resize(1000, 700);
        f->show();
        f->grab().save(qEnvironmentVariable("LEDGER_GRAB"));
    }
}

TEST_F(RecebimentoFormTest, NameFilterSaysWhenNothingMatches)
{
    order(12);
    instalment(12, 1, due1, "100");
    auto f = open();
    prompts->expectInformation("Nenhum registro encontrado!");
    f->ui->Edit1->setText("ZZZ");
    f->Edit1Change();
    EXPECT_EQ(f->Qy_Contasr().recordCount(), 0);
    f->ui->Edit1->setText("an");
    f->Edit1Change();
    EXPECT_EQ(f->Qy_Contasr().recordCount(), 1);
}

TEST_F(RecebimentoFormTest, InterestShownForALateInstalment)
{
    exec("update PARAM set C_JUROS = '1', JUROS = 0.1");
    order(12);
    instalment(12, 1, QDate::currentDate().addDays(-10), "1000");
    auto f = open();
    f->ui->Edit2->setText("12");
    f->Edit2Exit();
    // The search starts the panel from the open amount; the total adds the interest.
    EXPECT_EQ(f->ui->RealEdit2->text(), "10,00");
    EXPECT_EQ(f->ui->RealEdit3->text(), "1.000,00");
    EXPECT_EQ(f->ui->RealEdit8->text(), "1.010,00");
    // A click on the instalment puts the interest into the amount received.
    f->CarregaParcela();
    EXPECT_EQ(f->ui->RealEdit2->text(), "10,00");
    EXPECT_EQ(f->ui->RealEdit3->text(), "1.010,00");
}

TEST_F(RecebimentoFormTest, EnteringClienteDisablesTheActionsUntilAnInstalmentIsClicked)
{
    order(12);
    instalment(12, 1, due1, "100");
    auto f = open();
    const auto actions = [&] {
        return QList<bool>{f->ui->BitBtn4->isEnabled(), f->ui->BitBtn2->isEnabled(), f->ui->BitBtn10->isEnabled()};
    };
    const QList<bool> none{false, false, false};
    const QList<bool> all{true, true, true};
    EXPECT_EQ(actions(), none);  // disabled at open
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    EXPECT_EQ(actions(), all);

    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f->ui->Edit1, &in);
    EXPECT_EQ(actions(), none);
    // Typing and leaving the field load the first row but leave the actions off.
    f->ui->Edit1->setText("AN");
    f->Edit1Change();
    f->Edit1Exit();
    ASSERT_TRUE(f->current());
    EXPECT_EQ(actions(), none);
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    EXPECT_EQ(actions(), all);
}

// The panel, the "OK" buttons, "Estorno", the advances, "=RT=" and the
// comment come from an instalment the cashier picks, never from the first
// row of a list opened or read again.
TEST_F(RecebimentoFormTest, AListOpenedOrReadAgainLeavesThePanelAsItWas)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    exec("update CONTASR set VALOR_PG = 100, COMENTARIO = 'LIGAR' where CODIGO = :k", {{"k", k}});
    insert("CONTASA", {{"CODIGO", 1},
                       {"C_CLIENTE", 1},
                       {"CLIENTE", "ANA"},
                       {"DTLAN", QDate(2026, 10, 1)},
                       {"VALOR_PA", 500},
                       {"VALOR_PG", 0},
                       {"HIST_PGTO", "0"}});
    auto f = open();
    const auto rowShown = [&] {
        return QList<bool>{f->ui->SpeedButton6->isEnabled(), f->ui->SpeedButton7->isEnabled(),
                           f->ui->BitBtn6->isEnabled(), f->ui->SpeedButton11->isVisibleTo(f.get()),
                           !f->ui->Memo2->toPlainText().isEmpty()};
    };
    const QList<bool> none{false, false, false, false, false};
    EXPECT_EQ(rowShown(), none);
    EXPECT_FALSE(f->ui->Panel6->isVisibleTo(f.get()));
    f->ui->Edit1->setText("A");
    f->Edit1Change();  // the first row's client's advances, and nothing else
    EXPECT_EQ(rowShown(), none);
    EXPECT_TRUE(f->ui->Panel6->isVisibleTo(f.get()));

    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    EXPECT_EQ(rowShown(), (QList<bool>{true, true, true, true, true}));
    // "Estorno" empties "Data:", and the list read again leaves it so.
    f->ui->RealEdit3->setMoney(Money(50));
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    prompts->expectConfirm(kConfirmaEstorno, true);
    f->BitBtn6Click();
    EXPECT_EQ(paid(k), Money(50));
    EXPECT_TRUE(f->ui->MaskEdit1->isEmpty());
}

TEST_F(RecebimentoFormTest, EachTotallingStartsThePanelFromItsOwnFigures)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000");
    exec("update CONTASR set MULTA = 5, TARIFA = 3, CARTORIO = 10, JUROS = 7, COMENTARIO = 'LIGAR' where CODIGO = :k",
         {{"k", k}});
    auto f = open();
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();

    f->ui->RadioButton1->click();  // a status button: fine, fee and discount
    // what is left less the discount, the most "&Baixar" takes
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(990));
    EXPECT_EQ(f->ui->RealEdit5->money(), Money(5));
    EXPECT_EQ(f->ui->RealEdit6->money(), Money(3));
    EXPECT_EQ(f->ui->RealEdit7->money(), Money(10));
    EXPECT_EQ(f->ui->RealEdit8->money(), Money(998));  // 1000 + 5 + 3 - 10

    f->ui->RealEdit2->setMoney(Money());
    {
        // a box not showing the comment, nothing typed in it (an erasure
        // typed for the instalment would stay until kept)
        const QSignalBlocker quiet(f->ui->Memo2->document());
        f->ui->Memo2->clear();
        f->ui->Memo2->document()->setModified(false);
    }
    f->Edit1Exit();  // leaving "Cliente": the row's interest, fee and comment
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(7));
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(990));
    EXPECT_EQ(f->ui->RealEdit8->money(), Money(1000));
    EXPECT_EQ(f->ui->Memo2->toPlainText(), "LIGAR");
    EXPECT_TRUE(f->ui->MaskEdit1->isEmpty());

    f->ui->RealEdit2->setMoney(Money());
    f->ui->Edit2->setText("12");
    f->Edit2Exit();  // the order number: as leaving "Cliente"
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(7));
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(990));
    EXPECT_EQ(f->ui->RealEdit8->money(), Money(1000));
    EXPECT_EQ(f->ui->MaskEdit1->date(), QDate::currentDate());
}

// Whatever totalling lands on an instalment, every box "&Baixar" reads shows
// that instalment: a discount, fine or interest typed for the instalment
// before (or the discount of a reversed settlement) is not carried over and
// stored on it, and "Fpgto:" shows its payment form.
TEST_F(RecebimentoFormTest, EveryTotallingFillsThePanelFromTheRowItLandsOn)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "BOLETO"}});
    struct Case {
        const char* name;
        bool reversed;                              // A was settled and is reversed
        std::function<void(TF_Recebimento&)> land;  // lands on B (or on A reversed)
        bool baixar;                                // "&Baixar" is on afterwards
    };
    const auto typeStale = [](TF_Recebimento& f) {
        f.ui->RealEdit7->setMoney(Money(40));
        f.ui->RealEdit5->setMoney(Money(9));
        f.ui->RealEdit2->setMoney(Money(6));
        f.ui->ComboBox1->setCurrentIndex(f.ui->ComboBox1->findData("1"));
    };
    const Case cases[] = {
        {"order search", false,
         [](TF_Recebimento& f) {
             f.ui->Edit2->setText("13");
             f.Edit2Exit();
         },
         true},
        {"leaving Cliente", false,
         [](TF_Recebimento& f) {
             f.ui->Edit1->setText("BIA");
             f.Edit1Change();
             f.Edit1Exit();
         },
         false},
        {"status button", false,
         [](TF_Recebimento& f) {
             f.ui->Edit1->setText("BIA");
             f.Edit1Change();
             f.ui->RadioButton2->click();
         },
         false},
        {"Estorno", true,
         [this](TF_Recebimento& f) {
             f.ui->RealEdit3->setMoney(Money(990));
             f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findData("CX"));
             prompts->expectConfirm(kConfirmaEstorno, true);
             f.BitBtn6Click();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        order(12);
        order(13);
        const int a = instalment(12, 1, due1, "1000");
        exec("update CONTASR set MULTA = 5, TARIFA = 3, CARTORIO = 10, JUROS = 7, FPGTO = '1' where CODIGO = :k",
             {{"k", a}});
        const int b = instalment(13, 1, due1, "1000");
        exec(
            "update CONTASR set CLIENTE = 'BIA', MULTA = 2, TARIFA = 1, CARTORIO = 0, JUROS = 4, FPGTO = '2' "
            "where CODIGO = :k",
            {{"k", b}});
        if (c.reversed) {
            ASSERT_EQ(settle(entry(a, "990", "10")), Outcome::Done);
        }
        auto f = open();
        f->ui->Edit2->setText("12");
        f->Edit2Exit();
        ASSERT_TRUE(f->current());
        ASSERT_EQ(f->current()->codigo, a);
        Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->currentIndex());
        typeStale(*f);
        if (!c.reversed)
            f->ui->Edit2->clear();
        c.land(*f);
        const int landed = c.reversed ? a : b;
        ASSERT_TRUE(f->current());
        ASSERT_EQ(f->current()->codigo, landed);
        const auto stored = [&](const char* column) {
            return money(QStringLiteral("select %1 from CONTASR where CODIGO = :k").arg(QLatin1String(column)),
                         {{"k", landed}});
        };
        EXPECT_EQ(f->ui->RealEdit7->money(), stored("CARTORIO"));
        EXPECT_EQ(f->ui->RealEdit5->money(), stored("MULTA"));
        EXPECT_EQ(f->ui->RealEdit6->money(), stored("TARIFA"));
        EXPECT_EQ(f->ui->RealEdit2->money(), stored("JUROS"));
        EXPECT_EQ(f->ui->ComboBox1->currentData().toString(), field(landed, "FPGTO").trimmed());
        ASSERT_EQ(f->ui->BitBtn2->isEnabled(), c.baixar);
        if (c.baixar) {
            const Money cartorio = stored("CARTORIO"), multa = stored("MULTA"), juros = stored("JUROS");
            f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
            f->ui->BitBtn2->click();
            EXPECT_EQ(field(landed, "HIST_PGTO"), "1");
            EXPECT_EQ(stored("CARTORIO"), cartorio);
            EXPECT_EQ(stored("MULTA"), multa);
            EXPECT_EQ(stored("JUROS"), juros);
        }
    }
}

// The two "OK" buttons and "Gravar Comentário" write the instalment shown:
// when another seat deleted it meanwhile, that is told and nothing is
// written (the order keeps its payment form too).
TEST_F(RecebimentoFormTest, AnInstalmentDeletedMeanwhileIsToldByEachOfItsWrites)
{
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "BOLETO"}});
    struct Case {
        const char* name;
        std::function<void(TF_Recebimento&)> write;
    };
    const Case cases[] = {
        {"Fpgto OK",
         [](TF_Recebimento& f) {
             f.ui->ComboBox1->setCurrentIndex(f.ui->ComboBox1->findData("2"));
             f.SpeedButton6Click();
         }},
        {"Conta OK",
         [](TF_Recebimento& f) {
             f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findData("CX"));
             f.SpeedButton7Click();
         }},
        {"Gravar Comentário",
         [](TF_Recebimento& f) {
             f.ui->Memo2->setPlainText("LIGAR");
             f.BitBtn7Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        order(12);
        const int k = instalment(12, 1, due1, "1000");
        auto f = open();
        f->ui->Edit2->setText("12");
        f->Edit2Exit();
        Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->currentIndex());
        ASSERT_TRUE(f->current());
        exec("delete from CONTASR where CODIGO = :k", {{"k", k}});
        prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowDeletedText);
        c.write(*f);
        EXPECT_TRUE(scalar("select TIPO_PGTO from MOVIMENTO where CODIGO = 12").isNull());
        EXPECT_EQ(count("ARQLOG"), 0);
    }
}

TEST_F(RecebimentoFormTest, ARowReachedWithTheKeysStartsFromItsStoredInterest)
{
    order(12);
    instalment(12, 1, due1, "500");
    const int k = instalment(12, 2, due1.addMonths(1), "1000");
    exec("update CONTASR set MULTA = 5, TARIFA = 3, JUROS = 2 where CODIGO = :k", {{"k", k}});
    auto f = open();
    f->ui->EvDBGrid3D2->setCurrentIndex(f->ui->EvDBGrid3D2->model()->index(0, 0));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(f->ui->EvDBGrid3D2, &down);
    QCoreApplication::sendEvent(f->ui->EvDBGrid3D2, &up);
    ASSERT_TRUE(f->current());
    EXPECT_EQ(f->current()->codigo, k);
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(2));
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(1002));
    EXPECT_EQ(f->ui->RealEdit8->money(), Money(1008));  // 1000 + 5 + 3
    EXPECT_FALSE(f->ui->BitBtn2->isEnabled());          // the keys leave the actions as they are
    // A click on the same row shows it as usual.
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->currentIndex());
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(1000));
    EXPECT_EQ(f->ui->RealEdit8->money(), Money(1000));
    EXPECT_TRUE(f->ui->BitBtn2->isEnabled());
}

TEST_F(RecebimentoFormTest, DiscountAboveTheLimitIsRefused)
{
    controle1On({65});
    exec("update PARAM set LIMITE_C = 10");
    order(12, 900, 100);
    instalment(12, 1, due1, "500");
    auto f = open();
    f->ui->Edit2->setText("12");
    f->Edit2Exit();
    f->ui->RealEdit7->setMoney(Money::parse("4,50").value());
    f->RealEdit7Exit();
    EXPECT_EQ(f->ui->RealEdit3->money(), Money::parse("495,50").value());
    prompts->expectInformation(kDescontoUltrapassou);
    f->ui->RealEdit7->setMoney(Money(5));
    f->RealEdit7Exit();
    EXPECT_EQ(f->ui->RealEdit7->money(), Money(0));
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(500));

    // Partly received with 2,00 off: the refusal puts back the discount
    // granted and proposes what is left less it, which "&Baixar" takes.
    exec("update CONTASR set VALOR_PG = 100, CARTORIO = 2");
    f->CarregaParcela();
    prompts->expectInformation(kDescontoUltrapassou);
    f->ui->RealEdit7->setMoney(Money(5));
    f->RealEdit7Exit();
    EXPECT_EQ(f->ui->RealEdit7->money(), Money(2));
    EXPECT_EQ(f->ui->RealEdit3->money(), Money(398));
}

TEST_F(RecebimentoFormTest, OpensOnOneOrderFromAnotherScreen)
{
    order(12);
    order(13);
    instalment(12, 1, due1, "100");
    instalment(13, 1, due1, "300");
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Recebimento", [](QDialog& d) {
        auto& f = static_cast<TF_Recebimento&>(d);
        EXPECT_EQ(f.Qy_Contasr().recordCount(), 1);
        EXPECT_EQ(f.Qy_Contasr().field("C_VENDA").asInt(), 13);
        d.reject();
    });
    const auto previous = registers::setContextProvider([this] { return ctx; });
    openRecebimento(nullptr, 13);
    registers::setContextProvider(previous);
}

TEST_F(RecebimentoFormTest, ChequePanelOfTheOneFirm)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE PRE"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "Cheque"}});
    order(12);
    instalment(12, 1, due1, "200", 1);
    instalment(12, 2, due1.addMonths(1), "200", 1);
    instalment(12, 3, due1.addMonths(2), "200", 1);
    {
        auto other = open();  // another firm never sees it
        other->ui->ComboBox1->setCurrentIndex(other->ui->ComboBox1->findText("CHEQUE PRE"));
        other->ComboBox1Click();
        EXPECT_FALSE(other->ui->Panel8->isVisibleTo(other.get()));
    }
    ctx.companyCnpj = kFirmaPainelCheques;
    auto f = open();
    f->ui->ComboBox1->setCurrentIndex(f->ui->ComboBox1->findText("Cheque"));
    f->ComboBox1Click();
    EXPECT_FALSE(f->ui->Panel8->isVisibleTo(f.get()));  // the word in capitals only
    f->ui->ComboBox1->setCurrentIndex(f->ui->ComboBox1->findText("CHEQUE PRE"));
    f->ComboBox1Click();
    EXPECT_TRUE(f->ui->Panel8->isVisibleTo(f.get()));

    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    f->Edit1Exit();  // ANA's three rows owe 600,00: the limit
    f->ui->RealEdit18->setMoney(Money(300));
    f->SpeedButton13Click();
    f->ui->RealEdit18->setMoney(Money(301));
    prompts->expectInformation(kChequesUltrapassam);
    f->SpeedButton13Click();
    f->ui->RealEdit18->setMoney(Money(200));
    f->SpeedButton13Click();
    EXPECT_EQ(f->Qy_x_Cheque().recordCount(), 2);
    EXPECT_EQ(f->ui->RealEdit19->money(), Money(500));
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    prompts->expectConfirm(kConfirmaCheques, true);
    f->BitBtn12Click();
    EXPECT_EQ(count("CONTASR", "HIST_PGTO = '1'"), 2);
    EXPECT_EQ(money("select sum(VALOR_PG) from CONTASR"), Money(500));
    EXPECT_EQ(count("CHEQUES"), 2);
    EXPECT_EQ(saldo().toDouble(), 500.0);
    EXPECT_FALSE(f->ui->Panel8->isVisibleTo(f.get()));
}

TEST_F(RecebimentoFormTest, ATitleClickReordersTheListByThatColumnAndTotalsAsAStatusButton)
{
    order(12);
    const int a = instalment(12, 1, due1, "300");
    const int b = instalment(12, 2, due1.addMonths(1), "100");
    const int c = instalment(12, 3, due1.addMonths(2), "200");
    exec("update CONTASR set HIST_PGTO = '3' where CODIGO = :k", {{"k", c}});  // "Abertas": all but settled
    exec("update CONTASR set JUROS = 50 where CODIGO = :k", {{"k", a}});
    auto f = open();
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    f->EvDBGrid3D2TitleClick(99);  // not a column of the grid: nothing happens
    f->EvDBGrid3D2TitleClick(5);   // "VLR. PARC."
    ASSERT_EQ(f->Qy_Contasr().recordCount(), 3);
    EXPECT_EQ(f->Qy_Contasr().fieldAt(0, "CODIGO").asInt(), b);
    EXPECT_EQ(f->Qy_Contasr().fieldAt(1, "CODIGO").asInt(), c);
    EXPECT_EQ(f->Qy_Contasr().fieldAt(2, "CODIGO").asInt(), a);
    EXPECT_EQ(f->ui->Label8->text(), "600,00");
    EXPECT_EQ(f->ui->Label24->text(), "650,00");  // variant B: paid less the interest

    f->ui->RadioButton3->setChecked(true);  // "Recebidas": none
    prompts->expectInformation("Nenhum registro encontrado!");
    f->EvDBGrid3D2TitleClick(5);
    EXPECT_TRUE(f->Qy_Contasr().isEmpty());
}

// The cheque panel pays the current client's listed open rows, so it takes
// no more than they owe: not the whole list's "Saldo:" (another client,
// a protested row, interest stored on a row), and "Gravar" checks again.
// "+" takes no cheque of nothing or of a negative value.
TEST_F(RecebimentoFormTest, TheChequePanelTakesNoChequeNotAboveZero)
{
    ctx.companyCnpj = kFirmaPainelCheques;
    order(12);
    instalment(12, 1, due1, "200", 1);
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE PRE"}});
    auto f = open();
    f->ui->ComboBox1->setCurrentIndex(f->ui->ComboBox1->findText("CHEQUE PRE"));
    f->ComboBox1Click();
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    f->Edit1Exit();
    const QModelIndex first = f->ui->EvDBGrid3D2->model()->index(0, 0);
    f->ui->EvDBGrid3D2->setCurrentIndex(first);
    Q_EMIT f->ui->EvDBGrid3D2->clicked(first);
    for (const char* valor : {"0", "-50"}) {
        SCOPED_TRACE(valor);
        f->ui->RealEdit18->setMoney(Money::parse(valor).value());
        prompts->expectInformation(kChequeSemValor);
        f->SpeedButton13Click();
        EXPECT_EQ(f->Qy_x_Cheque().recordCount(), 0);
        EXPECT_EQ(f->ui->RealEdit19->money(), Money(0));
    }
}

TEST_F(RecebimentoFormTest, TheChequesPayOnlyWhatTheCurrentClientsListedRowsOwe)
{
    ctx.companyCnpj = kFirmaPainelCheques;
    order(12);
    const int a = instalment(12, 1, due1, "200", 1);
    const int b = instalment(12, 2, due1.addMonths(1), "200", 1);
    const int protested = instalment(12, 3, due1.addMonths(2), "200", 1);
    exec("update CONTASR set JUROS = 100 where CODIGO = :k", {{"k", a}});
    exec("update CONTASR set HIST_PGTO = '3' where CODIGO = :k", {{"k", protested}});
    insert("CONTASR", {{"CODIGO", 90},
                       {"C_VENDA", 77},
                       {"C_CLIENTE", 2},
                       {"CLIENTE", "MARIANA"},
                       {"DTVEN", due1},
                       {"VALOR_PA", 300},
                       {"VALOR_PG", 0},
                       {"HIST_PGTO", "0"},
                       {"SEQU", 1},
                       {"TIPO", "0"}});
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE PRE"}});
    auto f = open();
    f->ui->ComboBox1->setCurrentIndex(f->ui->ComboBox1->findText("CHEQUE PRE"));
    f->ComboBox1Click();
    f->ui->RadioButton1->setChecked(true);  // "Todas": the protested row too
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    f->Edit1Exit();
    EXPECT_EQ(f->ui->Label24->text(), "900,00");  // the whole list: both clients
    const auto rowOf = [&](int key) {
        for (int r = 0; f->Qy_Contasr().hasRow(r); ++r)
            if (f->Qy_Contasr().fieldAt(r, "CODIGO").asInt() == key)
                return r;
        return -1;
    };
    const auto click = [&](int key) {
        const QModelIndex i = f->ui->EvDBGrid3D2->model()->index(rowOf(key), 0);
        f->ui->EvDBGrid3D2->setCurrentIndex(i);
        Q_EMIT f->ui->EvDBGrid3D2->clicked(i);
        ASSERT_EQ(f->current()->codigo, key);
    };
    const auto plus = [&](const char* valor) {
        f->ui->RealEdit18->setMoney(Money::parse(valor).value());
        f->SpeedButton13Click();
    };
    click(a);
    prompts->expectInformation(kChequesUltrapassam);
    plus("400,01");  // ANA owes 200 + 200: not her protested row, not the stored interest
    EXPECT_EQ(f->Qy_x_Cheque().recordCount(), 0);
    plus("250");
    plus("150");
    EXPECT_EQ(f->Qy_x_Cheque().recordCount(), 2);
    const auto gravar = [&] {
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
        f->BitBtn12Click();
    };

    const auto nothingWritten = [&] {
        EXPECT_EQ(count("CHEQUES"), 0);
        EXPECT_EQ(count("CAIXA") + count("LANCRE"), 0);
        EXPECT_EQ(money("select sum(VALOR_PG) from CONTASR"), Money(0));
        EXPECT_TRUE(f->ui->Panel8->isVisibleTo(f.get()));
    };
    // A click on another client's row before "Gravar": her rows would take
    // cheques typed for ANA.
    click(90);
    prompts->expectConfirm(kConfirmaCheques, true).expectInformation(kChequesOutroCliente);
    gravar();
    nothingWritten();
    // Another seat took part of what ANA owed meanwhile: 100,00 would be left
    // on no instalment.
    click(b);
    exec("update CONTASR set VALOR_PG = 100 where CODIGO = :k", {{"k", b}});
    prompts->expectConfirm(kConfirmaCheques, true).expectInformation(kChequesUltrapassam);
    gravar();
    EXPECT_EQ(count("CHEQUES"), 0);
    EXPECT_EQ(count("CAIXA"), 0);
    EXPECT_EQ(paid(a), Money(0));
    exec("update CONTASR set VALOR_PG = 0 where CODIGO = :k", {{"k", b}});

    prompts->expectConfirm(kConfirmaCheques, true);
    gravar();
    EXPECT_EQ(field(a, "HIST_PGTO"), "1");
    EXPECT_EQ(field(b, "HIST_PGTO"), "1");
    EXPECT_EQ(paid(protested), Money(0));
    EXPECT_EQ(paid(90), Money(0));
    EXPECT_EQ(count("CHEQUES", "CLIENTE = 1"), 2);
    EXPECT_EQ(saldo().toDouble(), 400.0);
    EXPECT_FALSE(f->ui->Panel8->isVisibleTo(f.get()));
}

// "Gravar" with no cheque writes nothing and closes the panel.
TEST_F(RecebimentoFormTest, TheChequePanelWithNoChequeWritesNothingAndCloses)
{
    ctx.companyCnpj = kFirmaPainelCheques;
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE PRE"}});
    order(12);
    instalment(12, 1, due1, "200", 1);
    auto f = open();
    f->ui->ComboBox1->setCurrentIndex(f->ui->ComboBox1->findText("CHEQUE PRE"));
    f->ComboBox1Click();
    ASSERT_TRUE(f->ui->Panel8->isVisibleTo(f.get()));
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    prompts->expectConfirm(kConfirmaCheques, true);
    f->BitBtn12Click();
    EXPECT_FALSE(f->ui->Panel8->isVisibleTo(f.get()));
    EXPECT_EQ(count("CAIXA") + count("LANCRE") + count("CHEQUES"), 0);
    EXPECT_EQ(money("select sum(VALOR_PG) from CONTASR"), Money(0));
}

TEST_F(RecebimentoFormTest, EstornoPutsTheCashierBackOnVlBaixaOnlyForAWrongAmount)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    ASSERT_EQ(settle(entry(k, "1000")), Outcome::Done);
    auto f = open();
    f->ui->Edit2->setText("12");
    f->Edit2Exit();
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));  // "Estorno" comes on
    ASSERT_TRUE(f->current());
    struct Case {
        const char* amount;
        const char* conta;
        std::function<void()> answers;
        bool backOnVlBaixa;
    };
    const QList<Case> cases{
        {"1000,01", "CX", [&] { prompts->expectWarning(kEstornoMaior); }, true},
        {"100", "", [&] { prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoSemConta); }, false},
        {"0", "CX", [&] { prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoZero); }, true},
        {"100", "CX", [&] { prompts->expectConfirm(kConfirmaEstorno, false); }, false},
    };
    for (const Case& c : cases) {
        f->ui->RealEdit3->setMoney(Money::parse(c.amount).value());
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData(QString(c.conta)));
        f->ui->BitBtn6->setFocus();
        c.answers();
        f->BitBtn6Click();
        EXPECT_EQ(f->focusWidget() == f->ui->RealEdit3, c.backOnVlBaixa) << c.amount << " " << c.conta;
    }
    EXPECT_EQ(paid(k), Money(1000));
}

// 1.000,00 received 900,00 with 100,00 off, then 300,00 given back: the
// discount stands, so every road to the instalment proposes the 300,00 left
// less the discount in "Vl. Baixa:", as a click on it does, and "&Baixar"
// with the proposal settles it.
TEST_F(RecebimentoFormTest, AfterAPartialReversalEveryRoadProposesWhatIsLeftLessTheDiscount)
{
    struct Road {
        const char* name;
        std::function<void(TF_Recebimento&)> land;
    };
    const Road roads[] = {
        {"order search",
         [](TF_Recebimento& f) {
             f.ui->Edit2->setText("12");
             f.Edit2Exit();
         }},
        {"leaving Cliente",
         [](TF_Recebimento& f) {
             f.ui->Edit1->setText("ANA");
             f.Edit1Change();
             f.Edit1Exit();
         }},
        {"status button",
         [](TF_Recebimento& f) {
             f.ui->Edit1->setText("ANA");
             f.Edit1Change();
             f.ui->RadioButton1->click();
         }},
        {"a click", [](TF_Recebimento& f) { f.CarregaParcela(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        order(12);
        const int k = instalment(12, 1, due1, "1000");
        ASSERT_EQ(settle(entry(k, "900", "100")), Outcome::Done);
        prompts->expectConfirm(kConfirmaEstorno, true);
        ASSERT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 14), Money(300), "CX"), Outcome::Done);
        ASSERT_EQ(paid(k), Money(600));
        ASSERT_EQ(money("select CARTORIO from CONTASR where CODIGO = :k", {{"k", k}}), Money(100));

        auto f = open();
        road.land(*f);
        ASSERT_TRUE(f->current());
        ASSERT_EQ(f->current()->codigo, k);
        EXPECT_EQ(f->ui->RealEdit3->money(), Money(300));
        EXPECT_EQ(f->ui->RealEdit7->money(), Money(100));
        // Enter through "Juros" and "Desconto" as proposed takes the discount off once
        f->RealEdit2Exit();
        EXPECT_EQ(f->ui->RealEdit3->money(), Money(300));
        f->RealEdit7Exit();
        EXPECT_EQ(f->ui->RealEdit3->money(), Money(300));
        // another receipt date
        f->ui->MaskEdit1->setDate(QDate::currentDate().addDays(-1));
        f->MaskEdit1Exit();
        EXPECT_EQ(f->ui->RealEdit3->money(), Money(300));

        // "&Baixar" waits for a click where "Cliente" was typed
        if (!f->ui->BitBtn2->isEnabled())
            Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->currentIndex());
        ASSERT_TRUE(f->ui->BitBtn2->isEnabled());
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
        f->ui->BitBtn2->click();
        EXPECT_EQ(paid(k), Money(900));
        EXPECT_EQ(money("select CARTORIO from CONTASR where CODIGO = :k", {{"k", k}}), Money(100));
        EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    }
}

// "Alterar Dados" holds its instalment: the list and its searches are off
// while the panel is open, and "&Confirma" changes the instalment the panel
// was opened for, whatever row the list stands on by then.
TEST_F(RecebimentoFormTest, AlterarDadosChangesTheInstalmentItWasOpenedFor)
{
    order(12);
    const int a = instalment(12, 1, due1, "300");
    const int b = instalment(12, 2, due1.addMonths(1), "300");
    auto f = open();
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    ASSERT_EQ(f->current()->codigo, a);
    f->AlterarDadosClick();
    ASSERT_TRUE(f->ui->Panel5->isVisibleTo(f.get()));
    for (QWidget* mover : std::initializer_list<QWidget*>{f->ui->EvDBGrid3D2, f->ui->Edit1, f->ui->Edit2,
                                                          f->ui->RadioButton1, f->ui->BitBtn9})
        EXPECT_FALSE(mover->isEnabled()) << qPrintable(mover->objectName());
    f->ui->MaskEdit3->setDate(QDate(2027, 3, 10));
    f->Qy_Contasr().moveTo(1);  // the list moved all the same (an action read it again)
    ASSERT_EQ(f->current()->codigo, b);
    f->BitBtn5Click();
    EXPECT_EQ(scalar("select DTVEN from CONTASR where CODIGO = :k", {{"k", a}}).toDate(), QDate(2027, 3, 10));
    EXPECT_EQ(scalar("select DTVEN from CONTASR where CODIGO = :k", {{"k", b}}).toDate(), due1.addMonths(1));
    EXPECT_TRUE(f->ui->Panel5->isVisibleTo(f.get()));  // open for another change
    f->ui->SpeedButton5->click();                      // its "X" gives the list back
    EXPECT_TRUE(f->ui->EvDBGrid3D2->isEnabled());
    EXPECT_TRUE(f->ui->Edit1->isEnabled());
}

// "Gravar Comentário" writes the instalment whose comment the box shows, not
// whichever row a status button left the list on.
TEST_F(RecebimentoFormTest, TheCommentIsWrittenOnTheInstalmentItWasTypedFor)
{
    order(12);
    const int a = instalment(12, 1, due1, "300");
    const int b = instalment(12, 2, due1.addMonths(1), "300");
    exec("update CONTASR set VALOR_PG = 100, COMENTARIO = 'LIGAR' where CODIGO = :k", {{"k", a}});
    auto f = open();
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    ASSERT_EQ(f->ui->Memo2->toPlainText(), "LIGAR");
    f->ui->Memo2->selectAll();
    f->ui->Memo2->insertPlainText("PAGA DIA 5");
    f->ui->RadioButton2->click();  // the list on the first unpaid row, the box as typed
    ASSERT_EQ(f->current()->codigo, b);
    f->BitBtn7Click();
    EXPECT_EQ(field(a, "COMENTARIO"), "PAGA DIA 5");
    EXPECT_EQ(field(b, "COMENTARIO"), "");

    // A click on another instalment shows its own comment, and that one is
    // the instalment written.
    f->ui->Memo2->selectAll();
    f->ui->Memo2->insertPlainText("NAO LIGAR");
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(1, 0));
    EXPECT_EQ(f->ui->Memo2->toPlainText(), "");
    f->ui->Memo2->insertPlainText("BOLETO");
    f->BitBtn7Click();
    EXPECT_EQ(field(a, "COMENTARIO"), "PAGA DIA 5");
    EXPECT_EQ(field(b, "COMENTARIO"), "BOLETO");
}

// The panel holds the figures of the instalment picked; a list read again
// that stands on another row leaves the actions off until one is picked, so
// no figure typed for one instalment is written on another.
TEST_F(RecebimentoFormTest, AListReadAgainOnAnotherRowActsOnNothingUntilOneIsPicked)
{
    order(12);
    order(13);
    const int first = instalment(12, 1, due1, "1000");
    const int picked = instalment(13, 1, due1.addMonths(1), "300");
    exec("update CONTASR set VALOR_PG = 50 where CODIGO = :k", {{"k", picked}});
    auto f = open();
    const auto pick = [&](int key) {
        ASSERT_TRUE(f->Qy_Contasr().locate(QStringLiteral("CODIGO"), key));
        f->ui->EvDBGrid3D2->setCurrentIndex(f->ui->EvDBGrid3D2->model()->index(f->Qy_Contasr().recNo(), 0));
        Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->currentIndex());
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    };
    const auto actions = [&] {
        return QList<bool>{f->ui->BitBtn2->isEnabled(),      f->ui->BitBtn4->isEnabled(),
                           f->ui->BitBtn10->isEnabled(),     f->ui->BitBtn6->isEnabled(),
                           f->ui->SpeedButton6->isEnabled(), f->ui->SpeedButton7->isEnabled()};
    };
    const QList<bool> none(6, false);

    struct Relist {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Relist> relists{
        {"status button", [&] { f->ui->RadioButton1->click(); }},
        {"column title", [&] { f->EvDBGrid3D2TitleClick(4); }},
        {"value range",
         [&] {
             f->ui->Edit4->setMoney(Money(0));
             f->ui->Edit5->setMoney(Money(5000));
             f->Edit5Exit();
         }},
    };
    for (const Relist& r : relists) {
        SCOPED_TRACE(r.name);
        pick(picked);
        ASSERT_EQ(f->ui->RealEdit3->money(), Money(250));
        ASSERT_TRUE(f->ui->BitBtn2->isEnabled());
        r.run();
        ASSERT_TRUE(f->current());
        ASSERT_EQ(f->current()->codigo, first);  // the list stands on its first row
        EXPECT_EQ(actions(), none);
        f->BitBtn2Click();  // 250,00 typed for order 13 never reaches order 12
        f->BitBtn6Click();
        EXPECT_EQ(paid(first), Money(0));
        EXPECT_EQ(paid(picked), Money(50));
        EXPECT_EQ(count("CAIXA"), 0);
    }
    // Picked again, the instalment takes its own figures.
    pick(picked);
    f->BitBtn2Click();
    EXPECT_EQ(field(picked, "HIST_PGTO"), "1");
    EXPECT_EQ(paid(picked), Money(300));
    EXPECT_EQ(paid(first), Money(0));
}

// The panel keeps the instalment the cashier picked; while the list stands
// on another instalment, reached by a right-button press (the pop-up menu's
// road) or moved there, the buttons that act on the panel's instalment are
// off, and they come back when the list stands on it again.
TEST_F(RecebimentoFormTest, TheRowsButtonsAreOffWhileThePanelBelongsToAnotherRow)
{
    order(12);
    order(13);
    const int picked = instalment(12, 1, due1, "1000");
    const int other = instalment(13, 1, due1.addMonths(1), "300");
    exec("update CONTASR set VALOR_PG = 50 where CODIGO = :k", {{"k", picked}});
    auto f = open();
    f->show();
    kit::ui::DbGrid* grid = f->ui->EvDBGrid3D2;
    const auto rowOf = [&](int key) {
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            if (f->Qy_Contasr().fieldAt(grid->dataSetModel()->dataRow(i), QStringLiteral("CODIGO")).asInt() == key)
                return i;
        return -1;
    };
    const auto press = [&](int key, Qt::MouseButton button) {
        const QPointF at = grid->visualRect(grid->model()->index(rowOf(key), 0)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), button, button,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &up);
    };
    const auto actions = [&] {
        return QList<bool>{f->ui->BitBtn2->isEnabled(),      f->ui->BitBtn4->isEnabled(),
                           f->ui->BitBtn10->isEnabled(),     f->ui->BitBtn6->isEnabled(),
                           f->ui->SpeedButton6->isEnabled(), f->ui->SpeedButton7->isEnabled()};
    };
    press(picked, Qt::LeftButton);
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    const QList<bool> on = actions();
    ASSERT_TRUE(on.at(0));
    ASSERT_TRUE(on.at(3)) << "\"Estorno\" on for an instalment with a payment";

    press(other, Qt::RightButton);
    EXPECT_EQ(actions(), QList<bool>(6, false));
    f->BitBtn2Click();
    EXPECT_EQ(paid(other), Money(0));
    EXPECT_EQ(paid(picked), Money(50));

    press(picked, Qt::RightButton);
    EXPECT_EQ(actions(), on);
    ASSERT_TRUE(f->Qy_Contasr().locate(QStringLiteral("CODIGO"), other));
    EXPECT_EQ(actions(), QList<bool>(6, false));
}

// "Baixar com Adiantamento" pays the instalment the panel was loaded for,
// with the amount worked out for it: a list read again that stands on
// another row leaves the button off, and a totalling that moves the panel
// works the amount out again for the row it lands on.
TEST_F(RecebimentoFormTest, TheAdvanceButtonPaysOnlyTheInstalmentPicked)
{
    order(12);
    order(13);
    const int first = instalment(12, 1, due1, "400");
    const int picked = instalment(13, 1, due1.addMonths(2), "250");
    auto f = open();
    const auto pick = [&] {
        f->ui->Edit1->setText("AN");
        f->Edit1Change();
        ASSERT_TRUE(f->Qy_Contasr().locate(QStringLiteral("CODIGO"), picked));
        f->ui->EvDBGrid3D2->setCurrentIndex(f->ui->EvDBGrid3D2->model()->index(f->Qy_Contasr().recNo(), 0));
        Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->currentIndex());
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    };
    struct Relist {
        const char* name;
        std::function<void()> run;
        int paysOn;  // 0: nothing
        Money amount;
    };
    const std::vector<Relist> relists{
        {"name typed again", [&] { f->Edit1Change(); }, 0, Money()},
        {"name typed and left",
         [&] {
             QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
             QCoreApplication::sendEvent(f->ui->Edit1, &in);
             f->Edit1Change();
             f->Edit1Exit();
         },
         0, Money()},
        {"value range",
         [&] {
             f->ui->Edit4->setMoney(Money(0));
             f->ui->Edit5->setMoney(Money(5000));
             f->Edit5Exit();
         },
         0, Money()},
        {"status button with a name typed", [&] { f->ui->RadioButton2->click(); }, first, Money(400)},
    };
    for (const Relist& r : relists) {
        SCOPED_TRACE(r.name);
        exec("delete from CONTASA");
        exec("delete from CONTASA1");
        exec("update CONTASR set VALOR_PG = 0, HIST_PGTO = '0'");
        insert("CONTASA", {{"CODIGO", 1},
                           {"C_CLIENTE", 1},
                           {"CLIENTE", "ANA"},
                           {"DTLAN", QDate(2026, 10, 1)},
                           {"VALOR_PA", 1000},
                           {"VALOR_PG", 0},
                           {"HIST_PGTO", "0"},
                           {"TIPO", "0"}});
        pick();
        ASSERT_EQ(f->ui->RealEdit11->money(), Money(250));
        ASSERT_TRUE(f->ui->BitBtn8->isEnabled());
        r.run();
        ASSERT_TRUE(f->current());
        ASSERT_EQ(f->current()->codigo, first);
        EXPECT_EQ(f->ui->BitBtn8->isEnabled(), r.paysOn != 0);
        f->ui->BitBtn8->click();
        EXPECT_EQ(paid(first), r.paysOn == first ? r.amount : Money(0));
        EXPECT_EQ(paid(picked), Money(0));
        EXPECT_EQ(count("CONTASA1"), r.paysOn ? 1 : 0);
    }
}

// A status button moves the panel to the client's first open instalment and
// leaves the comment box as it was: the settlement of that instalment keeps
// its own comment, and a comment typed for another one still goes there.
TEST_F(RecebimentoFormTest, ASettlementNeverWritesTheCommentOfAnotherInstalment)
{
    order(12);
    const int first = instalment(12, 1, due1, "100");
    const int second = instalment(12, 2, due1.addMonths(1), "100");
    const int third = instalment(12, 3, due1.addMonths(2), "100");
    exec("update CONTASR set COMENTARIO = 'LIGAR', VALOR_PG = 10 where CODIGO = :k", {{"k", second}});
    auto f = open();
    f->ui->Edit1->setText("ANA");
    f->Edit1Change();
    const auto settleAfterStatusClick = [&](int shown, int expected) {
        f->ui->RadioButton2->click();
        ASSERT_EQ(f->current()->codigo, expected);
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
        f->BitBtn2Click();
        EXPECT_EQ(field(expected, "HIST_PGTO"), "1");
        EXPECT_EQ(field(expected, "COMENTARIO"), "");
        EXPECT_EQ(field(shown, "HIST_PGTO"), "0");
    };
    const auto pick = [&](int key) {
        ASSERT_TRUE(f->Qy_Contasr().locate(QStringLiteral("CODIGO"), key));
        f->ui->EvDBGrid3D2->setCurrentIndex(f->ui->EvDBGrid3D2->model()->index(f->Qy_Contasr().recNo(), 0));
        Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->currentIndex());
    };
    pick(second);
    ASSERT_EQ(f->ui->Memo2->toPlainText(), "LIGAR");
    settleAfterStatusClick(second, first);

    // A comment being typed for the second stays for it.
    pick(second);
    f->ui->Memo2->selectAll();
    f->ui->Memo2->insertPlainText("NOVO");
    settleAfterStatusClick(second, third);
    f->BitBtn7Click();
    EXPECT_EQ(field(second, "COMENTARIO"), "NOVO");
}

// The two "OK" buttons with nothing chosen beside them are told so: the
// instalment and its order keep their payment form and account.
TEST_F(RecebimentoFormTest, AnOkWithNothingChosenKeepsThePaymentFormAndAccount)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    order(12);
    const int k = instalment(12, 1, due1, "300");
    exec("update CONTASR set FPGTO = '1', CONTA = 'CX' where CODIGO = :k", {{"k", k}});
    exec("update MOVIMENTO set TIPO_PGTO = '1' where CODIGO = 12");
    ctx.master = true;
    auto f = open();
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    f->ui->ComboBox1->setCurrentIndex(0);
    f->ui->DBLookupComboBox1->setCurrentIndex(0);
    prompts->expectInformation(kInformarFormaPgto).expectInformation(kInformarConta);
    f->SpeedButton6Click();
    f->SpeedButton7Click();
    EXPECT_EQ(field(k, "FPGTO"), "1");
    EXPECT_EQ(field(k, "CONTA"), "CX");
    EXPECT_EQ(scalar("select TIPO_PGTO from MOVIMENTO where CODIGO = 12").toString(), "1");
}

// "Cheques" of the one firm: the list opened again starts from nothing, and
// a save that fails keeps the cheques typed for another "Gravar".
TEST_F(RecebimentoFormTest, TheChequeListStartsFromNothingAndOutlivesAFailedSave)
{
    ctx.companyCnpj = kFirmaPainelCheques;
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE PRE"}});
    order(12);
    instalment(12, 1, due1, "600");
    auto f = open();
    const auto openPanel = [&] {
        f->ui->ComboBox1->setCurrentIndex(f->ui->ComboBox1->findText("CHEQUE PRE"));
        f->ComboBox1Click();
    };
    openPanel();
    Q_EMIT f->ui->EvDBGrid3D2->clicked(f->ui->EvDBGrid3D2->model()->index(0, 0));
    f->ui->RealEdit18->setMoney(Money(300));
    f->SpeedButton13Click();
    openPanel();
    EXPECT_EQ(f->Qy_x_Cheque().recordCount(), 0);
    EXPECT_EQ(f->ui->RealEdit19->money(), Money(0));
    EXPECT_EQ(f->ui->RealEdit20->value(), 0);
    f->ui->RealEdit18->setMoney(Money(600));  // the whole 600,00 owed fits again
    f->SpeedButton13Click();
    EXPECT_EQ(f->Qy_x_Cheque().recordCount(), 1);
    EXPECT_EQ(f->ui->RealEdit19->money(), Money(600));

    exec("create exception E_TESTE 'falha'");
    exec("create trigger TG_TESTE for CONTAS before update as begin exception E_TESTE; end");
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    prompts->expectConfirm(kConfirmaCheques, true)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    f->BitBtn12Click();
    EXPECT_EQ(count("CHEQUES") + count("CAIXA"), 0);
    EXPECT_TRUE(f->ui->Panel8->isVisibleTo(f.get()));
    EXPECT_EQ(f->Qy_x_Cheque().recordCount(), 1);
    EXPECT_EQ(f->ui->RealEdit19->money(), Money(600));

    exec("drop trigger TG_TESTE");
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    prompts->expectConfirm(kConfirmaCheques, true);
    f->BitBtn12Click();
    EXPECT_EQ(count("CHEQUES"), 1);
    EXPECT_EQ(saldo().toDouble(), 600.0);
    EXPECT_FALSE(f->ui->Panel8->isVisibleTo(f.get()));
}

}  // namespace financetest
