/*
 * Checks the summary of payable and receivable titles, split into overdue and due today, with a
 * count and an open amount for each. The rows go straight into CONTASP and CONTASR; one test asks
 * the reader for the figures, the other reads them from the form's boxes.
 */
#include "finance/lists/ContasResumo.h"
#include "finance/lists/untContasResumo.h"

#include "ui_untContasResumo.h"

#include "support/DbFixture.h"

#include <QShowEvent>

using finance::lists::readContasResumo;

namespace {

// A fixed day handed to both the reader and the form, so the results do not hang on the clock.
const QDate kResumoToday(2024, 3, 15);

class ContasResumoTest : public testsupport::DbTest {
protected:
    void pagar(int codigo, double debit, double credi, const QDate& pred, const char* pc)
    {
        exec(QStringLiteral("insert into CONTASP (CODIGO, DEBIT, CREDI, PRED, PC) values (:c, :d, :p, :v, :pc)"),
             {{"c", codigo}, {"d", debit}, {"p", credi}, {"v", pred}, {"pc", QString::fromLatin1(pc)}});
    }
    // The state is a QVariant so that a test can also store null, which differs from the state
    // '0'.
    void receber(int codigo, double pa, double pg, const QDate& venc, const QVariant& hist)
    {
        exec(QStringLiteral("insert into CONTASR (CODIGO, VALOR_PA, VALOR_PG, DTVEN, HIST_PGTO) "
                            "values (:c, :pa, :pg, :v, :h)"),
             {{"c", codigo}, {"pa", pa}, {"pg", pg}, {"v", venc}, {"h", hist}});
    }
};

// Open means the amount less what was paid: the overdue receivables are 300 - 100 plus 200 - 0, so
// 400 over two titles.
TEST_F(ContasResumoTest, CountsWhatIsStillOpenOfOverdueAndTodaysTitles)
{
    pagar(1, 100, 40, kResumoToday.addDays(-1), "0");  // partly paid: 60 open
    pagar(2, 500, 0, kResumoToday.addDays(-3), "1");   // settled: out
    pagar(3, 80, 0, kResumoToday, "0");                // due today
    pagar(4, 70, 0, kResumoToday.addDays(1), "0");     // tomorrow: out
    receber(1, 300, 100, kResumoToday.addDays(-10), QStringLiteral("0"));
    receber(2, 200, 0, kResumoToday.addDays(-2), QStringLiteral("3"));  // protested: still open
    receber(3, 900, 0, kResumoToday.addDays(-2), QVariant());           // no state: not counted
    // State 1 stays out; counted, it would make three titles and R$ 450,00.
    receber(4, 50, 0, kResumoToday.addDays(-2), QStringLiteral("1"));
    receber(5, 45.5, 0, kResumoToday, QStringLiteral("0"));

    const auto r = readContasResumo(db(), kResumoToday);
    EXPECT_EQ(r.pagarVencidos.count, 1);
    EXPECT_EQ(finance::lists::resumoAmount(r.pagarVencidos.open), "R$ 60,00");
    EXPECT_EQ(r.pagarVencer.count, 1);
    EXPECT_EQ(finance::lists::resumoAmount(r.pagarVencer.open), "R$ 80,00");
    EXPECT_EQ(r.receberVencidos.count, 2);
    EXPECT_EQ(finance::lists::resumoAmount(r.receberVencidos.open), "R$ 400,00");
    EXPECT_EQ(r.receberVencer.count, 1);
    EXPECT_EQ(finance::lists::resumoAmount(r.receberVencer.open), "R$ 45,50");
}

// The one title falls due five days ahead, outside both groups. The boxes must then read 0 and R$
// 0,00 instead of staying blank.
TEST_F(ContasResumoTest, FormShowsZeroWhenNothingIsDue)
{
    pagar(1, 100, 0, kResumoToday.addDays(5), "0");
    finance::lists::TfrmContasResumo form(db(), kResumoToday);
    form.FormShow();
    EXPECT_EQ(form.ui->txtPagarVencidos->text(), "0");
    EXPECT_EQ(form.ui->txtValorPagarVencidos->text(), "R$ 0,00");
    EXPECT_EQ(form.ui->txtReceberVencer->text(), "0");
    EXPECT_EQ(form.ui->txtValorReceberVencer->text(), "R$ 0,00");
    EXPECT_EQ(form.objectName(), "frmContasResumo");
}

}  // namespace
