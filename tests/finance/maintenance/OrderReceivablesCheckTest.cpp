/*
 * Tests a form that compares sold orders with their receivables and writes one memo line per
 * finding. The checkbox picks the question: ticked reports orders whose receivables exceed the
 * value by more than 10, unticked reports orders with no receivable. Tests insert orders and
 * receivables, press the button through run() and read the memo, which keeps the lines of earlier
 * runs. The progress bar shows how many orders were examined, reported or not.
 */
#include "../FinanceFixture.h"

#include "finance/FinanceForms.h"
#include "finance/maintenance/U_Relrec.h"
#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"
#include "ui_U_Relrec.h"

#include <QDateTime>

namespace financetest::orderscheck {

using namespace finance::maintenance;

class OrderReceivablesCheckTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx.db = &db();
    }
    // The default date has no time, which Qt turns into midnight.
    void order(int code, const char* tipo, const QString& valor,
               const QDateTime& data = QDateTime(QDate(2024, 3, 5), {}))
    {
        insert("MOVIMENTO", {{"CODIGO", code},
                             {"TIPO", tipo},
                             {"CODCLI", "0000012"},
                             {"NOMCLI", "JOAO"},
                             {"DATA", data},
                             {"VALOR", Money::parse(valor).value()}});
    }
    void receivable(int order, const QString& valor)
    {
        insert("CONTASR",
               {{"CODIGO", nextReceivable++}, {"C_VENDA", order}, {"VALOR_PA", Money::parse(valor).value()}});
    }
    // Returns the whole memo, so a second run on the same form also gives back the lines of the
    // first.
    static QStringList run(TF_Relrec& f, bool above)
    {
        f.ui->CheckBox1->setChecked(above);
        f.ui->Button1->click();
        const QString text = f.ui->Memo1->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split(u'\n');
    }
    registers::Context ctx;
    int nextReceivable = 1;
};

TEST_F(OrderReceivablesCheckTest, ReceivablesAboveTheValueByMoreThanTenAreListed)
{
    // Order 1 sums to 1.010,00, exactly 10 above its value, and is not reported; one cent more in
    // order 2 is.
    order(1, "2", "1.000,00");
    receivable(1, "600,00");
    receivable(1, "410,00");  // 1.010,00: within the tolerance
    order(2, "2", "1.000,00");
    receivable(2, "600,00");
    receivable(2, "410,01");  // 1.010,01
    order(3, "2", "1.000,00");
    receivable(3, "500,00");  // a lower sum is not reported
    order(4, "2", "500,00");  // no receivable
    TF_Relrec f(nullptr, ctx);
    EXPECT_EQ(run(f, true), QStringList{"*Pedido n. 2 - 0000012 - JOAO    Data:  05/03/2024    Valor:   1.000,00"
                                        " *** VLR. CONTAS A REC. =  1010,01"});
    // All four orders are examined although just one is listed.
    EXPECT_EQ(f.ui->ProgressBar1->maximum(), 4);
    EXPECT_EQ(f.ui->ProgressBar1->value(), 4);
    // Unticked: the order without receivables, after the lines of the first run.
    const QStringList both = run(f, false);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[1], "*Pedido n. 4 - 0000012 - JOAO    Data:  05/03/2024    Valor:   500,00");
}

TEST_F(OrderReceivablesCheckTest, OnlySoldOrdersWithAValueFrom2019AreExamined)
{
    order(1, "1", "100,00");                                                 // budget
    order(2, "3", "100,00");                                                 // cancelled
    order(3, "2", "0,00");                                                   // no value
    order(4, "2", "100,00", QDateTime(QDate(2018, 12, 31), QTime(15, 30)));  // the last day of 2018, any hour
    // The first instant accepted, against an order from the afternoon of the day before.
    order(5, "2", "100,00", QDateTime(QDate(2019, 1, 1), QTime(0, 0)));
    // 999,00 against 100,00 would be reported at once if any of these four were examined. Order 5
    // gets no receivable, so it appears in the unticked run.
    for (int code = 1; code <= 4; ++code)
        receivable(code, "999,00");
    TF_Relrec f(nullptr, ctx);
    EXPECT_TRUE(run(f, true).isEmpty());
    const QStringList lines = run(f, false);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("*Pedido n. 5 - ")) << lines[0].toStdString();
    EXPECT_EQ(f.ui->ProgressBar1->maximum(), 1);
}

TEST_F(OrderReceivablesCheckTest, OpensFromTheMenuByItsName)
{
    finance::registerUtilityForms();
    testsupport::ScriptedModalsGuard forms;
    // Closes the form as soon as it opens, so openForm returns and the opened names can be read.
    forms->expect("TF_Relrec", QDialog::Rejected);
    shell::openForm("TF_Relrec");
    EXPECT_EQ(forms->opened(), QStringList{"TF_Relrec"});
}

}  // namespace financetest::orderscheck
