// The released instalment grid where the seller meets it: a due date or a
// value typed in DBGrid10 is written to the user's X_PARCETEMP rows and the
// plan re-summed ("Manual" leaves the values as typed for "Confirmar" to
// weigh), "Travar Edição de Parcelas" locks it again; and the "OK" of the
// cash payment form.
#include "sales/plan/PaymentPlan.h"
#include "sales/plan/PlanEdit.h"
#include "sales/plan/PlanGrid.h"
#include "sales/plan/VendasPlan.h"

#include "../form/SalesFormFixture.h"

#include "kit/ui/DateEdit.h"
#include "kit/ui/RealEdit.h"
#include "shell/Passwords.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace sales;
using namespace salesformtest;
using kit::text::Money;

namespace {

class PlanGridEditTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}, {"PLCON", "X"}});
        insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "BOLETO"}});
        QString libera(198, u'N');
        libera[128 - 1] = u'S';
        insert("USUARIOS", {{"CODIGO", "00011"},
                            {"NOME", "CAIXA"},
                            {"MASTER", "N"},
                            {"LIBERA", libera},
                            {"SENHA_HASH", shell::hashPassword(shell::normalisePassword("caixa"))}});
    }

    // A document of 1000 in edit with its plan of three (334, 333, 333)
    // generated; the grid released when `release`.
    VendasPlan& planOfThree(bool release = true)
    {
        TF_Vendas& f = open();
        startNew();
        DocumentTotals t;
        t.sales = 1000;
        t.grand = 1000;
        f.showTotals(t);
        VendasPlan& p = *planOf(f);
        Ui::TF_Vendas& u = *f.ui;
        p.Button1Click();
        u.RealEdit14->setValue(3);
        p.RealEdit14Exit();
        u.ComboBox2->setCurrentText(QStringLiteral("BOLETO"));
        u.MaskEdit2->setDate(QDate::currentDate().addDays(20));
        p.BitBtn8Click();
        if (release)
            releaseGrid(p);
        return p;
    }

    // The manager's password opens the grid.
    void releaseGrid(VendasPlan& p)
    {
        p.BitBtn43Click();
        form->ui->Edit9->setText(QStringLiteral("caixa"));
        p.Edit9Exit();
    }

    QList<double> values()
    {
        QList<double> r;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select VALOR from X_PARCETEMP where USUARIO = 7 order by PARCELA"));
        for (q.open(); !q.eof(); q.next())
            r.append(q.field(QStringLiteral("VALOR")).asDouble());
        return r;
    }

    QModelIndex cell(int row, int column) const { return form->ui->DBGrid10->model()->index(row, column); }

    // Types `text` into a cell of the grid and presses Enter, as the seller does.
    void type(int row, int column, const QString& text)
    {
        kit::ui::DbGrid* g = form->ui->DBGrid10;
        g->setCurrentIndex(cell(row, column));
        g->edit(cell(row, column));
        QLineEdit* editor = g->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        // The view commits the editor queued, and the plan takes the value
        // queued after that.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(PlanGridEditTest, AnEditedValueIsWrittenAndTheNextInstalmentKeepsThePlan)
{
    VendasPlan& p = planOfThree();
    Ui::TF_Vendas& u = *form->ui;
    ASSERT_EQ(p.EdicaoParcelas, QStringLiteral("L"));
    QAbstractItemModel* m = u.DBGrid10->model();
    EXPECT_FALSE(m->flags(cell(0, kPlanColumnParcela)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(cell(0, kPlanColumnVencimento)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(cell(0, kPlanColumnValor)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(cell(0, 3)) & Qt::ItemIsEditable);

    type(0, kPlanColumnValor, QStringLiteral("400,00"));
    EXPECT_EQ(values(), (QList<double>{400, 267, 333}));
    EXPECT_EQ(u.Label46->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(u.RealEdit56->money(), Money(1000));
    // The cursor stands on the instalment that took the difference.
    EXPECT_EQ(form->tMpgto.recNo(), 1);
    EXPECT_EQ(u.DBGrid10->currentIndex().row(), 1);

    // The last one edited: the one before it takes the difference.
    type(2, kPlanColumnValor, QStringLiteral("300"));
    EXPECT_EQ(values(), (QList<double>{400, 300, 300}));

    // A due date is written as typed.
    const QDate due = QDate::currentDate().addDays(95);
    type(2, kPlanColumnVencimento, due.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(
        scalar(QStringLiteral("select VENCIMENTO from X_PARCETEMP where USUARIO = 7 and PARCELA = '03'")).toDate(),
        due);
    // Enter in a cell goes on down the column: the cursor stands on the
    // next instalment.
    type(0, kPlanColumnVencimento, due.addDays(-60).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(form->tMpgto.recNo(), 1);
    EXPECT_EQ(u.DBGrid10->currentIndex().row(), 1);

    // Nothing below zero, typed or carried: the rows stay as they were.
    prompts->expectError(kParcelaNegativa);
    EXPECT_FALSE(p.DBGrid10Edit(0, kPlanColumnValor, QVariant::fromValue(Money(-5))));
    prompts->expectError(kParcelaSeguinteNegativa);
    EXPECT_FALSE(p.DBGrid10Edit(0, kPlanColumnValor, QVariant::fromValue(Money(800))));
    EXPECT_EQ(values(), (QList<double>{400, 300, 300}));

    p.BitBtn10Click();
    EXPECT_FALSE(u.Panel4->isVisible());
    EXPECT_TRUE(u.BitBtn2->isEnabled());
}

TEST_F(PlanGridEditTest, TheGridIsReadOnlyUntilReleasedAndAgainOnceLocked)
{
    VendasPlan& p = planOfThree(false);
    Ui::TF_Vendas& u = *form->ui;
    QAbstractItemModel* m = u.DBGrid10->model();
    EXPECT_FALSE(m->flags(cell(0, kPlanColumnValor)) & Qt::ItemIsEditable);
    EXPECT_FALSE(p.DBGrid10Edit(0, kPlanColumnValor, QVariant::fromValue(Money(400))));

    p.BitBtn43Click();
    u.Edit9->setText(QStringLiteral("caixa"));
    p.Edit9Exit();
    EXPECT_TRUE(m->flags(cell(0, kPlanColumnValor)) & Qt::ItemIsEditable);

    // "Travar Edição de Parcelas": an editor open is dropped unwritten.
    u.DBGrid10->edit(cell(0, kPlanColumnValor));
    u.Sbt1->click();
    EXPECT_TRUE(p.EdicaoParcelas.isEmpty());
    EXPECT_FALSE(u.Sbt1->isEnabled());
    EXPECT_FALSE(m->flags(cell(0, kPlanColumnValor)) & Qt::ItemIsEditable);
    EXPECT_FALSE(p.DBGrid10Edit(0, kPlanColumnValor, QVariant::fromValue(Money(400))));
    QApplication::processEvents();
    EXPECT_EQ(values(), (QList<double>{334, 333, 333}));
}

TEST_F(PlanGridEditTest, ManualValuesAreWeighedAgainstTheValueSoldWhenConfirmed)
{
    // CONTROLE1 position 29: "Não autorizar soma das parc. > pedido".
    switches({}, {29});
    VendasPlan& p = planOfThree();
    Ui::TF_Vendas& u = *form->ui;
    u.CheckBox42->setChecked(true);
    p.CheckBox42Click();
    ASSERT_TRUE(u.CheckBox42->isChecked());

    // The values stand as typed.
    type(0, kPlanColumnValor, QStringLiteral("400"));
    EXPECT_EQ(values(), (QList<double>{400, 333, 333}));
    EXPECT_EQ(u.Label46->text(), QStringLiteral("1.066,00"));
    prompts->expectInformation(kParcelasMaior);
    p.BitBtn10Click();
    EXPECT_TRUE(u.Panel4->isVisible());
    EXPECT_FALSE(u.BitBtn2->isEnabled());

    // Within a cent either way the plan passes silently.
    struct Case {
        const char* first;
        QString refusal;
    };
    for (const Case& c :
         {Case{"334,02", kParcelasMaior}, Case{"334,01", {}}, Case{"333,99", {}}, Case{"333,98", kParcelasMenor}}) {
        SCOPED_TRACE(c.first);
        u.Panel4->show();
        // a plan confirmed locked the grid again
        if (p.EdicaoParcelas.isEmpty())
            releaseGrid(p);
        u.CheckBox42->setChecked(true);
        type(0, kPlanColumnValor, QString::fromLatin1(c.first));
        if (!c.refusal.isEmpty())
            prompts->expectInformation(c.refusal);
        p.BitBtn10Click();
        EXPECT_EQ(u.Panel4->isVisible(), !c.refusal.isEmpty());
        // "Confirmar" leaves "Manual" off and the grid read-only.
        EXPECT_EQ(u.CheckBox42->isChecked(), !c.refusal.isEmpty());
        EXPECT_EQ(p.EdicaoParcelas.isEmpty(), c.refusal.isEmpty());
    }
}

TEST_F(PlanGridEditTest, ManualIsOnlyForWhoMayChangeTheInstalments)
{
    ctx.libera = rightsWithout({128});
    VendasPlan& p = planOfThree(false);
    Ui::TF_Vendas& u = *form->ui;
    u.CheckBox42->setChecked(true);
    prompts->expectInformation(kModificacaoNaoAutorizada);
    p.CheckBox42Click();
    EXPECT_FALSE(u.CheckBox42->isChecked());
}

TEST_F(PlanGridEditTest, OkOfTheCashPaymentFormNeedsAForm)
{
    TF_Vendas& f = open();
    startNew();
    Ui::TF_Vendas& u = *f.ui;
    VendasPlan& p = *planOf(f);
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    u.RadioButton3->setEnabled(true);
    u.RadioButton3->setChecked(true);
    ASSERT_TRUE(u.Panel17->isVisible());
    ASSERT_NE(p.Button3, nullptr);
    EXPECT_EQ(p.Button3->text(), QStringLiteral("OK"));
    u.BitBtn2->setEnabled(false);

    u.ComboBox3->setCurrentIndex(0);  // the empty choice
    u.BitBtn2->setFocus();
    p.Button3->click();
    EXPECT_TRUE(u.Panel17->isVisible());
    EXPECT_FALSE(u.BitBtn2->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), u.ComboBox3);

    u.ComboBox3->setCurrentText(QStringLiteral("DINHEIRO"));
    p.Button3->click();
    EXPECT_FALSE(u.Panel17->isVisible());
    EXPECT_TRUE(u.BitBtn2->isEnabled());
}

}  // namespace
