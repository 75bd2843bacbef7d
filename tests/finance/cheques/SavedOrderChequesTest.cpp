// The cheques offered right after an order is saved on the sales form: the
// window takes the order as stored (its down payment with the form it is
// paid by, its plan, its total with the IPI), not the payment boxes the save
// has already emptied. The sales form is shown by the fixture: its generated
// header first.
#include "ui_U_Lanchec.h"
#include "ui_U_Vendas.h"

#include "../../sales/save/SalesSaveFixture.h"

#include "finance/cheques/U_Lanchec.h"
#include "sales/consult/ConsultActions.h"
#include "sales/load/VendasLoad.h"
#include "sales/plan/VendasPlan.h"

#include "shell/FormRegistry.h"

namespace {

using namespace salessavetest;
using finance::cheques::TF_Lanchec;

const QString kInclusaoCheques = QStringLiteral("Deseja fazer inclusão de cheques recebidos?");

class SavedOrderChequesTest : public SalesSaveTest {
protected:
    void SetUp() override
    {
        SalesSaveTest::SetUp();
        insert("TABDESH", {{"CODIGO", 3}, {"DESCRI", "CHEQUE"}, {"PLCONC", "X"}});
        shell::registerModal<TF_Lanchec>(QStringLiteral("TF_Lanchec"));
    }
    void TearDown() override
    {
        shell::unregisterForm(QStringLiteral("TF_Lanchec"));
        SalesSaveTest::TearDown();
    }

    // A budget of one granite kitchen piece (900,00) saved, altered into an
    // order "A Prazo": "Entrada:" `down` paid by `downForm`, the rest in one
    // instalment by boleto; then "&Gravar", the cheques asked for and
    // generated from cheque 100 and kept. The order's code.
    int savedTermOrder(double down, const QString& downForm, double rest)
    {
        sales::TF_Vendas& f = open();
        startNew();
        include(kGranito);
        measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
        f.BitBtn13Click();
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        const int code = f.ui->Edit1->text().toInt();
        if (code <= 0)
            return 0;

        f.BitBtn4Click();
        f.ui->RadioButton2->click();
        sales::VendasPlan& plan = *sales::planOf(f);
        f.ui->RadioButton4->click();
        f.ui->RealEdit15->setValue(down);
        plan.RealEdit15Exit();
        sales::TF_Vendas::choose(f.ui->ComboBox1, downForm);
        plan.ComboBox1Exit();
        planRow(1, QDate::currentDate().addDays(30), rest);
        f.ui->BitBtn2->setEnabled(true);
        forms->expect("TF_Lanchec", [this](QDialog& d) {
            auto& w = static_cast<TF_Lanchec&>(d);
            w.ui->ComboBox1->setCurrentText(QStringLiteral("341 - Banco Itaú S.A."));
            w.ui->Edit5->setText(QStringLiteral("1234"));
            w.ui->Edit6->setText(QStringLiteral("55501"));
            w.ui->Edit7->setText(QStringLiteral("100"));
            w.ui->Incluir->click();  // "&Gerar Lançamentos"
            prompts->expectConfirm(finance::cheques::kConfirmaGerados, true);
            w.ui->Confirmar->click();  // "&Gravar"
            d.accept();
        });
        prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true)
            .expectConfirm(kInclusaoCheques, true);
        f.ui->BitBtn2->click();
        return code;
    }
};

// "Entrada:" 250,00 paid by a form that takes cheques: the cheque for it,
// due today, is generated from the stored order; the boleto instalment
// gets none.
TEST_F(SavedOrderChequesTest, TheDownPaymentsChequeIsTheStoredOrders)
{
    switches({30, 10}, {61, 49});
    const int code = savedTermOrder(250, QStringLiteral("CHEQUE"), 650);
    ASSERT_GT(code, 0);
    const QVariantMap c{{"c", code}};
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    ASSERT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU = 0", c), 1);
    EXPECT_EQ(count("CHEQUES", "where PEDIDO = :c", c), 1);
    EXPECT_DOUBLE_EQ(money("select VALOR from CHEQUES where PEDIDO = :c", c), 250.0);
    EXPECT_EQ(scalar("select DTVEN from CHEQUES where PEDIDO = :c", c).toDate(), QDate::currentDate());
    EXPECT_EQ(scalar("select DOCUMENTO from CHEQUES where PEDIDO = :c", c).toString().trimmed(), QStringLiteral("100"));
}

// A cash order paid by cheque: its one cheque, due today, is the total
// stored, with the IPI the save added.
TEST_F(SavedOrderChequesTest, ACashOrdersChequeIsTheStoredTotalWithTheIpi)
{
    switches({30, 10}, {61, 49});
    param(QStringLiteral("IPI"), 10);
    // A cash form that takes cheques.
    insert("TABDESH", {{"CODIGO", 4}, {"DESCRI", "CHEQUE A VISTA"}, {"PLCON", "X"}, {"PLCONC", "X"}});
    sales::TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);

    f.BitBtn4Click();
    f.ui->RadioButton2->click();
    f.ui->RadioButton3->click();
    sales::TF_Vendas::choose(f.ui->ComboBox3, QStringLiteral("CHEQUE A VISTA"));
    ASSERT_EQ(f.ui->ComboBox3->currentText(), QStringLiteral("CHEQUE A VISTA"));
    sales::planOf(f)->Button3Click();
    f.ui->BitBtn2->setEnabled(true);
    forms->expect("TF_Lanchec", [this](QDialog& d) {
        auto& w = static_cast<TF_Lanchec&>(d);
        w.ui->ComboBox1->setCurrentText(QStringLiteral("341 - Banco Itaú S.A."));
        w.ui->Edit5->setText(QStringLiteral("1234"));
        w.ui->Edit6->setText(QStringLiteral("55501"));
        w.ui->Edit7->setText(QStringLiteral("100"));
        w.ui->Incluir->click();  // "&Gerar Lançamentos"
        prompts->expectConfirm(finance::cheques::kConfirmaGerados, true);
        w.ui->Confirmar->click();  // "&Gravar"
        d.accept();
    });
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true)
        .expectConfirm(kInclusaoCheques, true);
    f.ui->BitBtn2->click();

    const QVariantMap c{{"c", code}};
    ASSERT_EQ(scalar("select TIPO || TIPO_V from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("21"));
    EXPECT_DOUBLE_EQ(money("select VALOR from MOVIMENTO where CODIGO = :c", c), 990.0);
    ASSERT_EQ(count("CHEQUES", "where PEDIDO = :c", c), 1);
    EXPECT_DOUBLE_EQ(money("select VALOR from CHEQUES where PEDIDO = :c", c), 990.0);
    EXPECT_EQ(scalar("select DTVEN from CHEQUES where PEDIDO = :c", c).toDate(), QDate::currentDate());
}

// An order "A Prazo" whose down payment and first instalment were received
// at the cash desk, returned to budget and saved as an order again on a new
// plan: the cheques generated are the new plan's, none for what was received.
TEST_F(SavedOrderChequesTest, AnOrderSavedAgainGivesNoChequeForWhatWasReceived)
{
    switches({30, 10}, {61, 49, 14});  // 14: the returned budget shows what was received
    sales::TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    const QVariantMap c{{"c", code}};

    // "Entrada:" 250,00 and two instalments, all by cheque; no cheque typed.
    f.BitBtn4Click();
    f.ui->RadioButton2->click();
    sales::VendasPlan& plan = *sales::planOf(f);
    f.ui->RadioButton4->click();
    f.ui->RealEdit15->setValue(250);
    plan.RealEdit15Exit();
    sales::TF_Vendas::choose(f.ui->ComboBox1, QStringLiteral("CHEQUE"));
    plan.ComboBox1Exit();
    planRow(1, QDate::currentDate().addDays(30), 300, QStringLiteral("CHEQUE"));
    planRow(2, QDate::currentDate().addDays(60), 350, QStringLiteral("CHEQUE"));
    f.ui->BitBtn2->setEnabled(true);
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true)
        .expectConfirm(kInclusaoCheques, false);
    f.ui->BitBtn2->click();
    ASSERT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU <> 99", c), 3);

    // The down payment and the first instalment received at the cash desk.
    exec(
        QStringLiteral("update CONTASR set VALOR_PG = VALOR_PA, HIST_PGTO = '1' where C_VENDA = :c and SEQU in (0, 1)"),
        c);
    sales::consult::ConsultActions(ctx).returnToBudget(code);
    ASSERT_EQ(count("CONTASR", "where C_VENDA = :c and HIST_PGTO = '1'", c), 2);

    // Saved as an order again, the rest in one instalment by cheque.
    shell::unregisterForm(QStringLiteral("TF_Consped"));  // the number typed
    prompts->expectInput(sales::kConsultaNumero, QString::number(code));
    f.ui->BitBtn5->click();
    ASSERT_EQ(f.ui->Edit1->text().toInt(), code);
    f.BitBtn4Click();
    f.ui->RadioButton2->click();
    f.ui->RadioButton4->click();
    f.ui->RealEdit15->setValue(0);  // no new "Entrada:"
    plan.RealEdit15Exit();
    exec(QStringLiteral("delete from X_PARCETEMP where USUARIO = 7"));
    planRow(1, QDate::currentDate().addDays(30), 350, QStringLiteral("CHEQUE"));
    f.ui->BitBtn2->setEnabled(true);
    forms->expect("TF_Lanchec", [this](QDialog& d) {
        auto& w = static_cast<TF_Lanchec&>(d);
        w.ui->ComboBox1->setCurrentText(QStringLiteral("341 - Banco Itaú S.A."));
        w.ui->Edit5->setText(QStringLiteral("1234"));
        w.ui->Edit6->setText(QStringLiteral("55501"));
        w.ui->Edit7->setText(QStringLiteral("100"));
        w.ui->Incluir->click();  // "&Gerar Lançamentos"
        prompts->expectConfirm(finance::cheques::kConfirmaGerados, true);
        w.ui->Confirmar->click();  // "&Gravar"
        d.accept();
    });
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true)
        .expectConfirm(kInclusaoCheques, true);
    f.ui->BitBtn2->click();

    ASSERT_EQ(scalar("select TIPO || TIPO_V from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("22"));
    EXPECT_EQ(count("CHEQUES", "where PEDIDO = :c", c), 1);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR) from CHEQUES where PEDIDO = :c", c), 350.0);
}

// The order as stored, read by the window's own rule: the total stored
// (with the IPI the save added), the down payment's form by its name, the
// plan.
TEST_F(SavedOrderChequesTest, TheStoredOrderGivesTheWindowItsFacts)
{
    insert("MOVIMENTO", {{"CODIGO", 77},
                         {"TIPO", "2"},
                         {"TIPO_V", "2"},
                         {"DATA", QDate(2026, 12, 1)},
                         {"CODCLI", "1"},
                         {"NOMCLI", "ANA"},
                         {"VALOR", 1100}});
    insert("CONTASR", {{"CODIGO", 1},
                       {"C_VENDA", 77},
                       {"SEQU", 0},
                       {"VALOR_PA", 250},
                       {"FPGTO", "3"},
                       {"DTVEN", QDate(2026, 12, 1)}});
    insert(
        "CONTASR",
        {{"CODIGO", 2}, {"C_VENDA", 77}, {"SEQU", 1}, {"VALOR_PA", 850}, {"FPGTO", "2"}, {"DTVEN", QDate(2027, 1, 1)}});
    kit::db::Transaction tr(db());
    const finance::cheques::OrderFacts o = finance::cheques::storedOrderFacts(tr, 77);
    EXPECT_EQ(o.order, 77);
    EXPECT_EQ(o.client, 1);
    EXPECT_EQ(o.clientName, QStringLiteral("ANA"));
    EXPECT_TRUE(o.term);
    EXPECT_EQ(o.total, Money(1100));
    EXPECT_EQ(o.date, QDate(2026, 12, 1));
    EXPECT_EQ(o.downPayment, Money(250));
    EXPECT_EQ(o.downPaymentForm, QStringLiteral("CHEQUE"));
    ASSERT_EQ(o.plan.size(), 1);
    EXPECT_EQ(o.plan.front().form, QStringLiteral("BOLETO"));
    EXPECT_EQ(o.plan.front().due, QDate(2027, 1, 1));
    EXPECT_EQ(o.plan.front().value, Money(850));
}

// An order returned to budget keeps what was received on it: saved as an
// order again, only the receivables that save wrote (still open) give
// cheques, so nothing received is charged again and the new down payment is
// the one offered.
TEST_F(SavedOrderChequesTest, WhatWasReceivedGivesNoCheque)
{
    insert("MOVIMENTO", {{"CODIGO", 77},
                         {"TIPO", "2"},
                         {"TIPO_V", "2"},
                         {"DATA", QDate(2026, 12, 1)},
                         {"CODCLI", "1"},
                         {"NOMCLI", "ANA"},
                         {"VALOR", 1200}});
    const struct {
        int codigo, sequ;
        double value, received;
        const char* hist;
        QDate due;
    } rows[] = {{1, 0, 250, 250, "1", QDate(2026, 11, 1)},   // the earlier down payment, received
                {2, 0, 100, 0, "0", QDate(2026, 12, 1)},     // the new one
                {3, 1, 300, 300, "1", QDate(2026, 11, 30)},  // an instalment received
                {4, 2, 550, 0, "0", QDate(2027, 1, 1)}};
    for (const auto& r : rows)
        insert("CONTASR", {{"CODIGO", r.codigo},
                           {"C_VENDA", 77},
                           {"SEQU", r.sequ},
                           {"VALOR_PA", r.value},
                           {"VALOR_PG", r.received},
                           {"HIST_PGTO", r.hist},
                           {"FPGTO", "3"},
                           {"DTVEN", r.due}});
    kit::db::Transaction tr(db());
    const finance::cheques::OrderFacts o = finance::cheques::storedOrderFacts(tr, 77);
    EXPECT_EQ(o.downPayment, Money(100));
    ASSERT_EQ(o.plan.size(), 1);
    EXPECT_EQ(o.plan.front().value, Money(550));
    EXPECT_EQ(o.plan.front().due, QDate(2027, 1, 1));
}

}  // namespace
