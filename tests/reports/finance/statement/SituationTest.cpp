// The financial situation: the interest of an overdue receivable, a
// receivable due today, the payables paid in the period by their payment
// date, the results and their colours, the print of the screen.
#include "StatementFixture.h"

#include "reports/finance/situation/FinancialSituation.h"
#include "reports/finance/situation/U_Situacao.h"
#include "reports/finance/statement/U_Extcon.h"
#include "ui_U_Extcon.h"
#include "ui_U_Situacao.h"

#include "kit/report/PreviewDialog.h"

using namespace reports::situation;
using kit::report::Document;

namespace statementtest {
namespace {

// Mid-March, so the tests can place due dates on either side of today and still stay inside the
// period 01/03 to 31/03.
const QDate kToday(2026, 3, 15);

// Starts its tests with one account at 100,00, which goes into the results as well: any expected
// result has to count it.
class SituationTest : public StatementDbTest {
protected:
    void SetUp() override
    {
        StatementDbTest::SetUp();
        // The direct call below is handed 0.1 itself, but the form gets no rate from the test and
        // must still show the same 6,00 of interest.
        exec("update PARAM set JUROS = 0.1");
        account("BB", "100,00");
    }
};

TEST_F(SituationTest, OverdueInterestDueTodayAndPaymentsByTheirDate)
{
    // Open amount 1.000,00 - 400,00 = 600,00, ten days overdue at 0.1 percent a day: 600 x 0.001 x
    // 10 = 6,00 of interest. Fee, tariff and fine have different values so that a mix-up between
    // them shows in the totals.
    receivable(kToday.addDays(-10), "1.000,00", "400,00",
               {{"CARTORIO", m("3,00")}, {"TARIFA", m("2,00")}, {"MULTA", m("9,00")}});
    receivable(kToday, "250,00");                                            // due today: a vencer, no interest
    // HIST_PGTO "1" moves the title to the received figures. Its due date is past too, yet
    // rTotalVencidas stays at 600,00.
    receivable(kToday.addDays(-1), "80,00", "80,00", {{"HIST_PGTO", "1"}});  // received
    // Part-paid and still open, so 300,00 - 100,00 = 200,00 counts as not yet due.
    payable(kToday.addDays(5), "300,00", "100,00");
    payable(kToday.addDays(-2), "50,00");
    // paid within the period but due long before: counts by its payment date
    payable(QDate(2025, 1, 10), "70,00", "70,00", {{"PC", "1"}, {"DTPAG", kToday.addDays(-3)}});
    // Due inside the period but paid after it: missing from pPagasPeriodo (70,00) and present in
    // pTotalPagas (70 + 40 = 110,00).
    payable(kToday, "40,00", "40,00", {{"PC", "1"}, {"DTPAG", QDate(2026, 4, 2)}});

    const SituationFigures s = computeSituation(db(), QDate(2026, 3, 1), QDate(2026, 3, 31), kToday, 0.1);
    EXPECT_EQ(s.rTotalVencidas, m("600,00"));
    EXPECT_EQ(s.rTotalJuros, m("6,00"));
    EXPECT_EQ(s.rTotalAVencer, m("250,00"));
    EXPECT_EQ(s.rAVencerPeriodo, m("250,00"));
    EXPECT_EQ(s.rVencidasPeriodo, m("600,00"));
    EXPECT_EQ(s.rJurosPeriodo, m("6,00"));
    EXPECT_EQ(s.rTotalMultas, m("9,00"));
    EXPECT_EQ(s.rTotalAReceber, m("861,00"));  // 850 + juros 6 + cartório 3 + tarifas 2; multas left out
    EXPECT_EQ(s.rRecebidasPeriodo, m("80,00"));
    EXPECT_EQ(s.pAVencerPeriodo, m("200,00"));
    EXPECT_EQ(s.pVencidasPeriodo, m("50,00"));
    EXPECT_EQ(s.pPagasPeriodo, m("70,00"));
    EXPECT_EQ(s.pTotalPagas, m("110,00"));
    // The open payables, 200 + 50; the two paid ones are not part of it.
    EXPECT_EQ(s.pTotalGeral, m("250,00"));
    EXPECT_EQ(s.saldoContas, m("100,00"));
    EXPECT_EQ(s.resultadoGeral(), m("700,00"));  // 250 + 600 - 200 - 50 + 100

    // "&Situação" opens it with the statement's period; "Processar", "Imprimir"
    reports::statement::ExtconContext c;
    c.report.db = &db();
    c.report.today = kToday;
    c.report.companyName = "MARMORARIA";
    c.situacao = true;
    testsupport::ScriptedModalsGuard forms;
    // Both handlers are registered before the click that starts the chain, because the dialogs run
    // inside it: the situation window opens from the statement form, and the preview opens from
    // within the situation window's own handler.
    forms->expect("TF_Situacao", [](QDialog& d) {
        auto& f = static_cast<TF_Situacao&>(d);
        EXPECT_EQ(f.windowTitle(), "Situação Financeira  de: 01/03/2026 Até 31/03/2026");
        // Before "Processar" the label still holds its starting text, written with a point;
        // computed figures use a comma.
        EXPECT_EQ(f.ui->LabelRTotalGeral->text(), "0.00");
        f.ui->BitBtn1->click();
        EXPECT_EQ(f.ui->LabelRTotalVencidas->text(), "600,00");
        EXPECT_EQ(f.ui->LabelRTotalJuros->text(), "6,00");
        EXPECT_EQ(f.ui->LabelPPagasPeriodo->text(), "70,00");
        EXPECT_EQ(f.ui->LabelResultadoGeral->text(), "700,00");
        EXPECT_EQ(f.ui->Gauge24->value(), 1000);
        f.ui->BitBtn2->click();
        // Ends the modal window, so that the click on the statement form can return.
        d.accept();
    });
    forms->expect("PreviewDialog", [](QDialog& f) {
        // The cast is unchecked and relies on the dialog name given to expect.
        const Document& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(named(doc, "QRCaption"), "Situação Financeira  de: 01/03/2026 Até 31/03/2026");
        EXPECT_EQ(named(doc, "LabelRTotalJuros"), "6,00");
        EXPECT_EQ(named(doc, "LabelResultadoGeral"), "700,00");
        f.accept();
    });
    reports::statement::TF_Extcon form(c);
    form.show();
    // The period has to be typed before the click, as the situation window's caption is built from
    // it.
    form.ui->MaskEdit1->setText("01/03/2026");
    form.ui->MaskEdit2->setText("31/03/2026");
    form.ui->BitBtn1->click();
}

// With no receivables the result is 100,00 in the account less the 500,00 payable, which gives
// -400,00.
TEST_F(SituationTest, ANegativeResultIsRed)
{
    payable(kToday.addDays(1), "500,00");
    // Built directly, without the statement form. The period is passed twice, as dates and as
    // texts, and the two must agree.
    TF_Situacao f({&db(), {}, kToday, QDate(2026, 3, 1), QDate(2026, 3, 31), "01/03/2026", "31/03/2026"});
    f.ui->BitBtn1->click();
    EXPECT_EQ(f.ui->LabelResultadoPeriodo->text(), "-400,00");
    EXPECT_TRUE(f.ui->LabelResultadoPeriodo->styleSheet().contains("red"));
    EXPECT_EQ(f.ui->LabelRTotalAVencer->text(), "0,00");  // an empty selection shows 0,00
}

}  // namespace
}  // namespace statementtest
