// The account statement: running balance and totals, the figures split at
// the first day, the account lines with and without CONTROLE position 28,
// the grouped statement, the spreadsheet lines and the form's refusals.
#include "StatementFixture.h"

#include "reports/finance/statement/AccountStatement.h"
#include "reports/finance/statement/U_Extcon.h"
#include "reports/finance/statement/U_Extcon1.h"
#include "ui_U_Extcon.h"

#include "kit/export/Table.h"
#include "kit/report/PreviewDialog.h"

#include <QApplication>
#include <QKeyEvent>

using namespace reports::statement;
using kit::report::Document;

namespace statementtest {
namespace {

class StatementTest : public StatementDbTest {
protected:
    // Calls the statement without its form, for the fixture's March period. With caixaGeral the
    // account stays empty; a single-account run passes false and the account's code.
    StatementData run(bool caixaGeral, const QString& conta = {}, bool saldoNaData = false, bool semContabeis = false)
    {
        StatementOptions o;
        o.from = kFrom;
        o.to = kTo;
        o.caixaGeral = caixaGeral;
        o.conta = conta;
        o.saldoNaData = saldoNaData;
        o.semContabeis = semContabeis;
        return runStatement(db(), o);
    }
    // Fills what the form is opened with. Without situacao the button for the financial situation
    // is disabled, and saldoNaData is the switch that turns the account lines into balances at the
    // last day.
    ExtconContext context(bool situacao = true, bool saldoNaData = false)
    {
        ExtconContext c;
        c.report.db = &db();
        c.report.user = 7;
        c.report.companyName = QStringLiteral("MARMORARIA PEDRA BONITA");
        c.report.today = QDate(2026, 3, 15);
        c.situacao = situacao;
        c.saldoNaData = saldoNaData;
        return c;
    }
};

// One account over the period: 100,00 brought forward, + 50,00 = 150,00, - 30,00 = 120,00. The
// rows of CX and the one of 1 April must not change any of it, and the same figures are then
// checked on the printed page.
TEST_F(StatementTest, RunningBalanceTotalsHistoryAndLimit)
{
    account("BB", "120,00", {{"LIMITE", m("500,00")}});
    account("CX", "999,00");
    cash("BB", QDate(2026, 2, 10), "100,00", "0,00");
    cash("CX", QDate(2026, 2, 10), "700,00", "0,00");  // another account
    // Two different history texts are joined as "RECEBIMENTO - PEDIDO 12"; the next row has the
    // same text in both columns and shows it once.
    cash("BB", QDate(2026, 3, 2), "50,00", "0,00", {{"HIST", "RECEBIMENTO"}, {"HIST1", "PEDIDO 12"}});
    cash("BB", QDate(2026, 3, 3), "0,00", "30,00", {{"HIST", "LUZ"}, {"HIST1", "LUZ"}});
    cash("BB", QDate(2026, 3, 4), "0,00", "0,00");    // a zero line keeps the balance
    cash("BB", QDate(2026, 4, 1), "999,00", "0,00");  // after the period

    const StatementData d = run(false, "BB");
    // Comes from the cash-book rows before the first day, not from the account's stored SALDO,
    // which is 120,00 here.
    EXPECT_EQ(d.saldoAnterior, m("100,00"));
    ASSERT_EQ(d.movements.size(), 3);
    EXPECT_EQ(d.movements[0].saldo, m("150,00"));
    EXPECT_EQ(d.movements[0].historico, "RECEBIMENTO - PEDIDO 12");
    EXPECT_EQ(d.movements[1].saldo, m("120,00"));
    EXPECT_EQ(d.movements[1].historico, "LUZ");
    EXPECT_EQ(d.movements[2].saldo, m("120,00"));
    EXPECT_EQ(d.totalCredi, m("50,00"));
    EXPECT_EQ(d.totalDebit, m("30,00"));
    EXPECT_EQ(d.saldoFinal, m("120,00"));
    // The list of account lines belongs to the general run; a single account leaves it empty.
    EXPECT_TRUE(d.accounts.isEmpty());

    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& f) {
        const Document& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        // The account's code followed by its description, which the fixture sets to "CONTA BB".
        EXPECT_EQ(named(doc, "QRLabel2"),
                  "EXTRATO DA CONTA BB - CONTA BB  NO PERÍODO DE:   01/03/2026   ATÉ   "
                  "31/03/2026");
        EXPECT_EQ(named(doc, "QRSaldoAnterior"), "100,00");
        EXPECT_EQ(allNamed(doc, "SALDO"), QStringList({"150,00", "120,00", "120,00"}));
        // the zero line prints neither amount, each line only its own
        EXPECT_EQ(allNamed(doc, "CREDI"), QStringList({"50,00"}));
        EXPECT_EQ(allNamed(doc, "DEBIT"), QStringList({"30,00"}));
        EXPECT_EQ(named(doc, "QRTotalCredito"), "50,00");
        EXPECT_EQ(named(doc, "QRTotalDebito"), "30,00");
        EXPECT_EQ(named(doc, "QRSaldoFinal"), "120,00");
        EXPECT_EQ(named(doc, "QRLimite"), "500,00");
        // Final balance plus the account's limit: 120 + 500.
        EXPECT_EQ(named(doc, "QRSaldoLimite"), "620,00");
        EXPECT_EQ(named(doc, "QRResultado"), "<none>");  // the summary is for "Caixa Geral"
        f.accept();
    });
    TF_Extcon form(context());
    form.show();
    form.ui->MaskEdit1->setText("01/03/2026");
    form.ui->MaskEdit2->setText("31/03/2026");
    // Unticking the general run is what enables the account list, so it comes before the account
    // is chosen.
    form.ui->CheckBox1->setChecked(false);
    form.ui->DBLookupComboBox1->setCurrentIndex(form.ui->DBLookupComboBox1->findData("BB"));
    form.ui->cmdImprimir->click();
    // The button must be usable again once the preview has closed.
    EXPECT_TRUE(form.ui->cmdImprimir->isEnabled());
}

// Titles are split at the first day of the period, not at today's date, and the last day does not
// cap them. The settled titles of 999,00 would be easy to spot in any sum they slipped into.
TEST_F(StatementTest, FiguresSplitAtTheFirstDay)
{
    // Leaves 90,00 open; with the 40,00 due in 2027 that makes the 130,00 of receberAVencer.
    receivable(kFrom, "100,00", "10,00");                                        // due on F: a vencer
    // The notary fee separates two figures: receberVencidas keeps the full 200,00, while
    // receberAntes takes the fee off and gives 195,00.
    receivable(kFrom.addDays(-1), "200,00", "0,00", {{"CARTORIO", m("5,00")}});  // the day before: vencida
    receivable(QDate(2027, 1, 1), "40,00");                                      // far after L still counts
    receivable(kFrom, "999,00", "0,00", {{"HIST_PGTO", "1"}});                   // settled
    payable(kFrom, "80,00", "30,00");
    payable(kFrom.addDays(-1), "25,00");
    payable(kFrom, "999,00", "0,00", {{"PC", "1"}});
    // The time of day matters: a comparison with midnight of the last day would lose this order.
    insertRow("MOVIMENTO", {{"CODIGO", 1}, {"TIPO", "2"}, {"DATA", QDateTime(kTo, QTime(17, 45))}, {"VALOR", 300.0}});
    insertRow("MOVIMENTO", {{"CODIGO", 2}, {"TIPO", "1"}, {"DATA", QDateTime(kTo, {})}, {"VALOR", 999.0}});  // budget
    // An empty time on a valid date means midnight, so this is the first instant after the period.
    insertRow("MOVIMENTO", {{"CODIGO", 3}, {"TIPO", "2"}, {"DATA", QDateTime(kTo.addDays(1), {})}, {"VALOR", 999.0}});

    const StatementData d = run(true);
    EXPECT_EQ(d.figures.receberAVencer, m("130,00"));
    EXPECT_EQ(d.figures.receberVencidas, m("200,00"));
    EXPECT_EQ(d.figures.receberAntes, m("195,00"));
    EXPECT_EQ(d.figures.pagarAVencer, m("50,00"));
    EXPECT_EQ(d.figures.pagarVencidas, m("25,00"));
    EXPECT_EQ(d.figures.vendasPeriodo, m("300,00"));  // the last day counts whole
}

// The stored SALDO of each account differs on purpose from the sum of its cash-book rows, so the
// figure shows which source a run used. For BB the stored value is 1.000,00 and the rows up to
// 31/03 give 100 + 40 - 10 = 130,00.
TEST_F(StatementTest, AccountLinesFollowControle28)
{
    account("BB", "1.000,00");
    account("CX", "50,00", {{"CONTABIL", "X"}});
    account("OLD", "70,00", {{"ATIVA", "N"}});  // inactive
    cash("BB", QDate(2026, 2, 1), "100,00", "0,00");
    cash("BB", QDate(2026, 3, 5), "40,00", "10,00");
    cash("BB", QDate(2026, 4, 5), "500,00", "0,00");  // after L
    cash("OLD", QDate(2026, 3, 5), "70,00", "0,00");

    // off: the current SALDO of the active accounts, whatever the period
    StatementData off = run(true);
    // BB and CX; OLD is inactive and stays out, and the total is 1.000 + 50.
    ASSERT_EQ(off.accounts.size(), 2);
    EXPECT_EQ(off.accounts[0].conta, "BB");
    EXPECT_EQ(off.accounts[0].saldo, m("1.000,00"));
    EXPECT_EQ(off.saldoDasContas, m("1.050,00"));
    // With CX marked CONTABIL "X", leaving out such accounts keeps BB alone.
    EXPECT_EQ(run(true, {}, false, true).accounts.size(), 1);  // without the accounting accounts

    // on: the balance at L and the period's sums, every active account
    StatementData on = run(true, {}, true, true);
    ASSERT_EQ(on.accounts.size(), 2);
    EXPECT_EQ(on.accounts[0].saldo, m("130,00"));
    EXPECT_EQ(on.accounts[0].credi, m("40,00"));
    EXPECT_EQ(on.accounts[0].debit, m("10,00"));
    // CX has 50,00 stored but no cash-book row, so its balance at the last day is zero.
    EXPECT_EQ(on.accounts[1].saldo, m("0,00"));
    EXPECT_EQ(on.saldoDasContas, m("130,00"));

    // the grouped statement lists the inactive account too
    const QVector<AccountMovements> g = groupedStatement(db(), kFrom, kTo);
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0].saldoAnterior, m("100,00"));
    EXPECT_EQ(g[0].saldoAtual, m("130,00"));
    EXPECT_EQ(g[2].conta, "OLD");
    EXPECT_EQ(g[2].saldoAtual, m("70,00"));

    // the print shows the debits and credits only with the switch
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& f) {
        const Document& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(allNamed(doc, "QRContaHIST1"), QStringList({"BB", "CX"}));
        EXPECT_EQ(allNamed(doc, "QRContaVALOR_PA"), QStringList({"130,00", "0,00"}));
        EXPECT_EQ(allNamed(doc, "QRContaCREDI"), QStringList({"40,00", "0,00"}));
        EXPECT_EQ(named(doc, "QRSaldoContas"), "130,00");
        // Equals the accounts' total because the test has no receivables or payables to add or
        // take off.
        EXPECT_EQ(named(doc, "QRResultado"), "130,00");
        f.accept();
    });
    // The general run is the form's starting choice, so no box needs ticking here.
    TF_Extcon form(context(true, true));
    form.show();
    form.ui->MaskEdit1->setText("01/03/2026");
    form.ui->MaskEdit2->setText("31/03/2026");
    form.ui->cmdImprimir->click();
}

// Two movements give seven rows: title at 0, opening balance at 2, the movements at 3 and 4,
// closing balance at 6. The balance column runs 100, 150, 120.
TEST_F(StatementTest, SpreadsheetLines)
{
    account("BB", "0,00");
    cash("BB", QDate(2026, 2, 1), "100,00", "0,00");
    cash("BB", QDate(2026, 3, 2), "50,00", "0,00", {{"HIST", "A"}, {"HIST1", "B"}, {"NUMD", "77"}});
    cash("BB", QDate(2026, 3, 3), "0,00", "30,00", {{"HIST", "C"}, {"HIST1", "C"}});
    const kit::xport::Table t = statementTable(run(false, "BB"), "Mov. da Conta BB de: 01/03/2026 Até 31/03/2026");
    ASSERT_EQ(t.rows.size(), 7);
    EXPECT_EQ(t.columns[7].title, "SALDO");
    EXPECT_EQ(t.rows[0][1], "Mov. da Conta BB de: 01/03/2026 Até 31/03/2026");
    EXPECT_EQ(t.rows[2][1], "             Saldo Anterior");
    EXPECT_EQ(Money::fromVariant(t.rows[2][7]), m("100,00"));
    EXPECT_EQ(t.rows[3][0].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(t.rows[3][1], "A - B");
    EXPECT_EQ(t.rows[3][4], "77");
    // An amount that does not apply is a null cell, not a zero.
    EXPECT_TRUE(t.rows[3][5].isNull());  // no debit
    EXPECT_EQ(Money::fromVariant(t.rows[3][6]), m("50,00"));
    EXPECT_EQ(Money::fromVariant(t.rows[3][7]), m("150,00"));
    EXPECT_EQ(Money::fromVariant(t.rows[4][7]), m("120,00"));
    EXPECT_EQ(t.rows[6][1], "             Saldo Atual");
    EXPECT_EQ(Money::fromVariant(t.rows[6][7]), m("120,00"));
}

// Walks one form through its refusals in turn, so the state left by one step is the start of the
// next.
TEST_F(StatementTest, TheFormRefusesWhatItCannotRun)
{
    account("BB", "0,00");
    TF_Extcon form(context(false));
    form.show();
    EXPECT_FALSE(form.ui->BitBtn1->isEnabled());  // right 87
    EXPECT_FALSE(form.ui->DBLookupComboBox1->isEnabled());
    // The grouped print is ticked first; the later tick of the cheques is what has to clear it.
    form.ui->CheckBox4->setChecked(true);
    form.ui->CheckBox2->setChecked(true);  // the cheques untick the grouped print
    EXPECT_FALSE(form.ui->CheckBox4->isChecked());

    // a single account without an account
    form.ui->CheckBox1->setChecked(false);
    EXPECT_TRUE(form.ui->DBLookupComboBox1->isEnabled());
    // The prompt opens inside the click, so the expected text has to be registered beforehand.
    prompts->expectInformation("É necessario informar a conta...");
    form.ui->cmdImprimir->click();

    // a day that does not exist, the run asked from the keyboard
    form.ui->MaskEdit1->setText("31/02/2026");
    prompts->expectWarning("'31/02/2026' não é uma data válida");
    form.ui->cmdImprimir->setFocus();
    // Sent straight to the button, so that the run starts from its key handling and not from a
    // mouse click.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form.ui->cmdImprimir, &enter);
    EXPECT_TRUE(form.ui->cmdImprimir->isEnabled());
}

}  // namespace
}  // namespace statementtest
