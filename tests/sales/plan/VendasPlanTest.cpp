// The payment plan where the seller meets it: "A Prazo", "Parcelas", the
// payment panel's boxes, "Gerar", "Confirmar", "Abortar" and the release of
// the instalment grid, with scripted messages and the user's scratch rows.
#include "sales/plan/PaymentPlan.h"
#include "sales/plan/PlanGrid.h"
#include "sales/plan/VendasPlan.h"
#include "sales/save/VendasSave.h"

#include "../form/SalesFormFixture.h"

#include "shell/Passwords.h"

using namespace sales;
using namespace salesformtest;
using kit::text::Money;

namespace {

// Drives the plan's handlers on a real sales form. The form's widgets hold what the seller typed,
// the handlers read them, and the results are checked in the widgets, in the shared U_Vendas and
// in X_PARCETEMP.
class VendasPlanTest : public SalesFormTest {
protected:
    // Two payment forms, of which just the first has PLCON set, so a test can tell the list of
    // cash forms from the full list. Of the two users, neither is a master and only the second
    // holds right 128.
    void SetUp() override
    {
        SalesFormTest::SetUp();
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}, {"PLCON", "X"}});
        insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "BOLETO"}});
        for (const auto& [code, master, right, password] :
             {std::tuple{"00010", "N", 0, "luis1"}, std::tuple{"00011", "N", 128, "caixa"}}) {
            QString libera(198, u'N');
            // Rights are numbered from 1 and the text is indexed from 0, so right 128 sits at
            // index 127. A right of 0 in the table above means none, and must not reach the index.
            if (right)
                libera[right - 1] = u'S';
            insert("USUARIOS", {{"CODIGO", code},
                                {"NOME", code},
                                {"MASTER", master},
                                {"LIBERA", libera},
                                {"SENHA_HASH", shell::hashPassword(shell::normalisePassword(password))}});
        }
    }

    // A document in edit worth `grand`, the payment panel open.
    VendasPlan& panelOpen(int grand)
    {
        // The totals are shown after the new document is started and before "Parcelas" is pressed,
        // so the panel opens on a document that already has its value. The reference returned is
        // to the plan of the open form and must not outlive it.
        TF_Vendas& f = open();
        startNew();
        DocumentTotals t;
        t.sales = grand;
        t.grand = grand;
        f.showTotals(t);
        VendasPlan& p = *planOf(f);
        p.Button1Click();
        return p;
    }

    // Setting the value from code does not move the focus, so the exit handler is called by hand.
    // It checks the limit of instalments and readies "Gerar", which is why the tests choose the
    // payment form after this call.
    void instalments(int n)
    {
        form->ui->RealEdit14->setValue(n);
        planOf(*form)->RealEdit14Exit();
    }

    // Reads the table rather than the grid, so a test sees what was really written for user 7.
    // PARCELA is zero-padded text, so sorting by it gives the order of the instalments.
    QList<QVariantList> rows()
    {
        QList<QVariantList> r;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select PARCELA, VENCIMENTO, VALOR, FPGTO from X_PARCETEMP "
                                            "where USUARIO = 7 order by PARCELA"));
        for (q.open(); !q.eof(); q.next())
            r.append({q.field(QStringLiteral("PARCELA")).asString(), q.field(QStringLiteral("VENCIMENTO")).asDate(),
                      q.field(QStringLiteral("VALOR")).asDouble(), q.field(QStringLiteral("FPGTO")).asString()});
        return r;
    }
};

// The whole way through: the save button stays off from the opening of the panel until the plan is
// confirmed, and each refused "Gerar" must leave the scratch table empty.
TEST_F(VendasPlanTest, GeneratedAndConfirmedThePlanLetsTheDocumentBeSaved)
{
    VendasPlan& p = panelOpen(1000);
    Ui::TF_Vendas& u = *form->ui;
    EXPECT_TRUE(u.Panel4->isVisible());
    EXPECT_EQ(u.Panel4->x(), 788);
    EXPECT_FALSE(u.BitBtn2->isEnabled());
    EXPECT_EQ(u.MaskEdit2->date(), QDate::currentDate());

    instalments(3);
    EXPECT_TRUE(u.BitBtn8->isEnabled());
    EXPECT_GE(u.ComboBox2->findText(QStringLiteral("BOLETO")), 0);
    EXPECT_GE(u.ComboBox2->findText(QStringLiteral("DINHEIRO")), 0);

    // Without a payment form, then due today, nothing is generated.
    u.ComboBox2->setCurrentIndex(-1);
    prompts->expectInformation(kSelecioneFormaPagamento);
    p.BitBtn8Click();
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    prompts->expectInformation(kVencimentoHoje);
    p.BitBtn8Click();
    EXPECT_TRUE(rows().isEmpty());

    // The 31st of next January is in the future on whatever day the test runs, and it also
    // exercises the short month. The 28 expected below holds in leap years too, since February is
    // cut at 28.
    const QDate first(QDate::currentDate().year() + 1, 1, 31);
    u.MaskEdit2->setDate(first);
    p.BitBtn8Click();
    const QList<QVariantList> plan = rows();
    ASSERT_EQ(plan.size(), 3);
    EXPECT_EQ(plan[0], (QVariantList{QStringLiteral("01"), first, 334.0, QStringLiteral("BOLETO")}));
    EXPECT_EQ(plan[1],
              (QVariantList{QStringLiteral("02"), QDate(first.year(), 2, 28), 333.0, QStringLiteral("BOLETO")}));
    EXPECT_EQ(plan[2],
              (QVariantList{QStringLiteral("03"), QDate(first.year(), 3, 31), 333.0, QStringLiteral("BOLETO")}));
    EXPECT_EQ(u.Label46->text(), QStringLiteral("1.000,00"));
    // The sum has to agree in three places: the label the seller sees, the shared total and the
    // rows behind the grid.
    EXPECT_EQ(U_Vendas.TotalParcelas, Money(1000));
    EXPECT_EQ(form->tMpgto.recordCount(), 3);

    p.BitBtn10Click();
    EXPECT_FALSE(u.Panel4->isVisible());
    EXPECT_TRUE(u.BitBtn2->isEnabled());
    EXPECT_FALSE(u.SpeedButton1->isEnabled());
    EXPECT_FALSE(u.Edit2->isEnabled());
}

// The plan is weighed against the total standing in RealEdit11 when "Confirmar" is pressed, not
// the one it was generated from. The sum is judged before the missing rows, so with nothing
// generated the message is that the instalments fall short.
TEST_F(VendasPlanTest, ConfirmarChecksThePlanAgainstTheValueSold)
{
    VendasPlan& p = panelOpen(1000);
    Ui::TF_Vendas& u = *form->ui;
    // No plan yet: short of the whole value.
    prompts->expectInformation(kParcelasMenor);
    // No number of instalments has been entered yet, so the payment form is put into the list by
    // hand; without one the check could stop at the missing form instead of the sum.
    u.ComboBox2->addItem(QStringLiteral("BOLETO"));
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    p.BitBtn10Click();

    instalments(2);
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    u.MaskEdit2->setDate(QDate::currentDate().addDays(40));
    p.BitBtn8Click();
    // The total changed after the plan was made: two cents short.
    u.RealEdit11->setMoney(*Money::parse("1000,02"));
    prompts->expectInformation(kParcelasMenor);
    p.BitBtn10Click();
    // A refusal leaves the panel open and the two rows of 500 in place, so the next press weighs
    // the same plan against the new total.
    EXPECT_TRUE(u.Panel4->isVisible());
    // A cent short is accepted silently.
    u.RealEdit11->setMoney(*Money::parse("1000,01"));
    p.BitBtn10Click();
    EXPECT_FALSE(u.Panel4->isVisible());
}

// NPARC caps the instalments: three exceed the limit of two and the field goes back to zero, while
// two, the limit itself, are taken.
TEST_F(VendasPlanTest, TheLimitOfInstalmentsAndAPlanOfNothing)
{
    param(QStringLiteral("NPARC"), 2);
    VendasPlan& p = panelOpen(0);
    Ui::TF_Vendas& u = *form->ui;
    prompts->expectInformation(kParcelasExcedeu);
    instalments(3);
    EXPECT_EQ(u.RealEdit14->value(), 0);

    instalments(2);
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    u.MaskEdit2->setDate(QDate::currentDate().addDays(10));
    prompts->expectInformation(kNadaAParcelar);
    p.BitBtn8Click();
    EXPECT_TRUE(rows().isEmpty());

    // "Abortar" leaves no row behind.
    u.RealEdit11->setMoney(500);
    // The payment form and date chosen before the refusal still stand, so giving the document a
    // value is enough for two rows to be generated.
    p.BitBtn8Click();
    EXPECT_EQ(rows().size(), 2);
    p.BitBtn9Click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(u.Panel4->isVisible());
}

// Checking the radio buttons is enough here: their change signals do the work and no handler is
// called. "A Prazo" opens the way to the plan and holds back the save until there is one; the cash
// choice reverses both.
TEST_F(VendasPlanTest, APrazoOnAnOrderInEditOpensTheWayToThePlan)
{
    TF_Vendas& f = open();
    startNew();
    Ui::TF_Vendas& u = *f.ui;
    U_Vendas.VendaModo = QStringLiteral("2");
    u.RadioButton2->setEnabled(true);
    u.RadioButton2->setChecked(true);
    ASSERT_TRUE(u.RadioButton4->isEnabled());
    u.RadioButton4->setChecked(true);
    EXPECT_TRUE(u.Button1->isEnabled());
    EXPECT_FALSE(u.BitBtn2->isEnabled());

    u.RadioButton3->setChecked(true);
    EXPECT_TRUE(u.Panel17->isVisible());
    EXPECT_FALSE(u.Button1->isEnabled());
    EXPECT_TRUE(u.BitBtn2->isEnabled());
    EXPECT_GE(u.ComboBox3->findText(QStringLiteral("DINHEIRO")), 0);
    // BOLETO has no PLCON, so it is missing from the cash list although the plan's own list offers
    // it. findText gives -1 for a text not found.
    EXPECT_LT(u.ComboBox3->findText(QStringLiteral("BOLETO")), 0);
}

// The panel asks for a password alone, and that password also identifies the user. A known user
// without right 128 and a password nobody has give different messages, and both leave the grid
// locked.
TEST_F(VendasPlanTest, TheInstalmentGridOpensForAUserHoldingRight128)
{
    VendasPlan& p = panelOpen(1000);
    Ui::TF_Vendas& u = *form->ui;
    p.BitBtn43Click();
    ASSERT_TRUE(u.Panel11->isVisible());
    u.Edit9->setText(QStringLiteral("luis1"));
    prompts->expectInformation(kModificacaoNaoAutorizada);
    p.Edit9Exit();
    EXPECT_TRUE(p.EdicaoParcelas.isEmpty());
    EXPECT_FALSE(u.Panel11->isVisible());

    p.BitBtn43Click();
    u.Edit9->setText(QStringLiteral("ninguem"));
    prompts->expectInformation(QStringLiteral("Usuario Não Localizado"));
    p.Edit9Exit();
    EXPECT_TRUE(p.EdicaoParcelas.isEmpty());

    p.BitBtn43Click();
    u.Edit9->setText(QStringLiteral("caixa"));
    p.Edit9Exit();
    EXPECT_EQ(p.EdicaoParcelas, QStringLiteral("L"));
    EXPECT_TRUE(u.Sbt1->isEnabled());
    // The password typed is cleared once it has been used.
    EXPECT_TRUE(u.Edit9->text().isEmpty());
    p.Sbt1Click();
    EXPECT_TRUE(p.EdicaoParcelas.isEmpty());
    EXPECT_FALSE(u.Sbt1->isEnabled());

    // A release lasts until its plan is confirmed: the grid is read-only
    // again, and the next plan asks for the password again.
    const auto release = [&] {
        p.BitBtn43Click();
        u.Edit9->setText(QStringLiteral("caixa"));
        p.Edit9Exit();
        ASSERT_EQ(p.EdicaoParcelas, QStringLiteral("L"));
    };
    release();
    instalments(2);
    u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
    u.MaskEdit2->setDate(QDate::currentDate().addDays(40));
    p.BitBtn8Click();
    p.BitBtn10Click();
    EXPECT_FALSE(u.Panel4->isVisible());
    EXPECT_TRUE(p.EdicaoParcelas.isEmpty());
    EXPECT_FALSE(u.Sbt1->isEnabled());
    // The row exists and the date is a valid one, so the refusal can only come from the lock.
    EXPECT_FALSE(p.DBGrid10Edit(0, kPlanColumnVencimento, QDate::currentDate().addDays(50)));

    // Nor does a release carry into the next document.
    p.Button1Click();
    release();
    startNew();
    EXPECT_TRUE(p.EdicaoParcelas.isEmpty());
}

// The form for the down payment is asked for only while there is a down payment: the box opens
// with both payment forms listed and none chosen, and leaving it empty brings the message.
TEST_F(VendasPlanTest, ADownPaymentAsksForItsPaymentForm)
{
    switches({}, {49});
    VendasPlan& p = panelOpen(1000);
    Ui::TF_Vendas& u = *form->ui;
    EXPECT_FALSE(u.ComboBox1->isEnabled());

    u.RealEdit15->setValue(200);
    p.RealEdit15Exit();
    ASSERT_TRUE(u.ComboBox1->isEnabled());
    EXPECT_GE(u.ComboBox1->findText(QStringLiteral("DINHEIRO")), 0);
    EXPECT_GE(u.ComboBox1->findText(QStringLiteral("BOLETO")), 0);
    EXPECT_TRUE(u.ComboBox1->currentText().isEmpty());

    prompts->expectInformation(kFormaPagamentoEntrada);
    p.ComboBox1Exit();
    TF_Vendas::choose(u.ComboBox1, QStringLiteral("BOLETO"));
    p.ComboBox1Exit();
    // Read from the document the save would take, which shows that the choice gets further than
    // the box on the screen.
    EXPECT_EQ(sales::save::documentOf(*form).cashForm, QStringLiteral("BOLETO"));

    // No down payment: no form, and nothing asked.
    u.RealEdit15->setValue(0);
    p.RealEdit15Exit();
    EXPECT_FALSE(u.ComboBox1->isEnabled());
    EXPECT_TRUE(u.ComboBox1->currentText().isEmpty());
    // No message is scripted for this exit, because with no down payment an empty box is accepted.
    p.ComboBox1Exit();
}

}  // namespace
