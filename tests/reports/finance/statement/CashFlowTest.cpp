// The cash flow: titles summed per day and kind from the accounts' balance,
// the forms left out of it, the period's bounds, the final balance, and the
// sales form's scratch items of the same user left alone.
#include "StatementFixture.h"

#include "reports/finance/cashflow/CashFlow.h"
#include "reports/finance/statement/U_Extcon.h"
#include "ui_U_Extcon.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"

using namespace reports::cashflow;
using kit::report::Document;

namespace statementtest {
namespace {

class CashFlowTest : public StatementDbTest {
protected:
    void SetUp() override
    {
        StatementDbTest::SetUp();
        account("BB", "700,00");
        account("OLD", "300,00", {{"ATIVA", "N"}});  // counts too
        insertRow("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}});
        insertRow("TABDESH", {{"CODIGO", 2}, {"DESCRI", "CARTAO"}, {"PLCONH", "X"}});
    }
    void runThroughTheForm(const std::function<void(const Document&)>& check)
    {
        reports::statement::ExtconContext c;
        c.report.db = &db();
        c.report.user = 7;
        c.report.today = QDate(2026, 3, 15);
        testsupport::ScriptedModalsGuard forms;
        forms->expect("PreviewDialog", [&](QDialog& f) {
            check(static_cast<kit::report::PreviewDialog&>(f).document());
            f.accept();
        });
        reports::statement::TF_Extcon form(c);
        form.show();
        form.ui->MaskEdit1->setText("01/03/2026");
        form.ui->MaskEdit2->setText("31/03/2026");
        form.ui->CheckBox3->setChecked(true);
        form.ui->cmdImprimir->click();
    }
};

TEST_F(CashFlowTest, TitlesSummedPerDayFromTheAccountsBalance)
{
    const QDate day(2026, 3, 10);
    receivable(day, "60,00", "0,00", {{"FPGTO", "1"}});
    receivable(day, "50,00", "10,00", {{"FPGTO", "99"}});                // a form that does not exist counts
    receivable(day, "500,00", "0,00", {{"FPGTO", "2"}});                 // a form left out of the cash flow
    receivable(QDate(2026, 3, 12), "500,00", "0,00", {{"FPGTO", "2"}});  // alone: no day at all
    payable(day, "80,00");
    payable(kTo, "20,00");                                                      // the last day is in
    payable(kTo.addDays(1), "999,00");                                          // the day after is not
    receivable(kFrom.addDays(-3), "70,00", "0,00", {{"CARTORIO", m("5,00")}});  // before the period
    payable(kFrom.addDays(-3), "15,00");

    const CashFlowData d = runCashFlow(db(), kFrom, kTo);
    EXPECT_EQ(d.saldoContas, m("1.000,00"));
    ASSERT_EQ(d.days.size(), 2);
    EXPECT_EQ(d.days[0].data, day);
    ASSERT_EQ(d.days[0].lines.size(), 2);
    EXPECT_EQ(d.days[0].lines[0].descricao, "Contas a Receber");
    EXPECT_EQ(d.days[0].lines[0].valor, m("100,00"));
    EXPECT_EQ(d.days[0].lines[1].descricao, "Contas a Pagar");
    EXPECT_EQ(d.days[0].lines[1].valor, m("80,00"));
    EXPECT_EQ(d.days[0].lines[1].saldo, m("20,00"));
    EXPECT_EQ(d.days[0].saldoDoDia, m("1.020,00"));
    EXPECT_EQ(d.days[1].saldoDoDia, m("1.000,00"));
    EXPECT_EQ(d.totalReceber, m("100,00"));
    EXPECT_EQ(d.totalPagar, m("100,00"));
    EXPECT_EQ(d.receberAntes, m("65,00"));
    EXPECT_EQ(d.pagarVencidas, m("15,00"));
    EXPECT_EQ(d.saldoFinal(), m("1.050,00"));

    runThroughTheForm([](const Document& doc) {
        EXPECT_EQ(named(doc, "QRLabel2"), "FLUXO DE CAIXA DO PERIODO:   01/03/2026   ATÉ   31/03/2026");
        EXPECT_EQ(named(doc, "QRSaldoContas"), "1.000,00");
        EXPECT_EQ(allNamed(doc, "RECEBER"), QStringList({"100,00", "0,00", "0,00"}));
        EXPECT_EQ(allNamed(doc, "PAGAR"), QStringList({"0,00", "80,00", "20,00"}));
        EXPECT_EQ(allNamed(doc, "SALDO_DIA"), QStringList({"1.020,00", "1.000,00"}));
        EXPECT_EQ(named(doc, "QRSaldoFinal"), "1.050,00");
    });
}

TEST_F(CashFlowTest, AnEmptyPeriodPrintsTheSummary)
{
    receivable(kFrom.addDays(-1), "40,00");
    runThroughTheForm([](const Document& doc) {
        EXPECT_TRUE(allNamed(doc, "SALDO_DIA").isEmpty());
        EXPECT_EQ(named(doc, "QRTotalReceber"), "0,00");
        EXPECT_EQ(named(doc, "QRSaldoFinal"), "1.040,00");
    });
}

// A seller keeps a document open in the sales form on another seat while the
// same user runs the cash flow: the document's scratch items stay.
class CashFlowTwoSeats : public CashFlowTest {};

TEST_F(CashFlowTwoSeats, TheSalesFormsItemsStay)
{
    receivable(QDate(2026, 3, 10), "60,00");
    auto seat = openAnother();
    {
        kit::db::Transaction tr(*seat);
        kit::db::execute(tr, QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, DESCRICAO) values (1, 7, 'PIA')"));
        tr.commit();
    }
    runThroughTheForm([](const Document& doc) { EXPECT_EQ(allNamed(doc, "RECEBER"), QStringList({"60,00"})); });
    kit::db::Transaction tr(*seat);
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select DESCRICAO from X_MOVITEMP where USUARIO = 7")).toString(),
              "PIA");
}

}  // namespace
}  // namespace statementtest
