#include "ReceivablesFixture.h"

#include "finance/receivables/OpenRecebimento.h"
#include "finance/receivables/SettlementPanel.h"
#include "finance/receivables/U_Recebimento.h"
#include "kit/db/DataSet.h"
#include "ui_U_Recebimento.h"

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
    EXPECT_EQ(f->ui->RealEdit2->text(), "10,00");
    EXPECT_EQ(f->ui->RealEdit3->text(), "1.010,00");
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
    f->Edit1Exit();  // "Saldo:" 600,00 is the limit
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

}  // namespace financetest
