/*
 * Runs the statement window: it fills the dates and the account list on first show, then turns the
 * typed period and the check boxes into one report. A print click goes through cmdImprimirClick,
 * which validates, and run, which chooses between the cash flow and the statement; statement
 * chooses again between grouped print, spreadsheet and plain print. Each path loads its data in
 * full before it builds a layout or table. The situation button opens a separate window for the
 * same period.
 */
#include "reports/finance/statement/U_Extcon.h"

#include "ui_U_Extcon.h"

#include "reports/common/RowsExport.h"
#include "reports/finance/cashflow/CashFlow.h"
#include "reports/finance/cashflow/U_Relfluxo.h"
#include "reports/finance/situation/U_Situacao.h"
#include "reports/finance/statement/AccountStatement.h"
#include "reports/finance/statement/U_Extcon1.h"
#include "reports/finance/statement/U_Extcon2.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/export/Export.h"
#include "kit/export/Table.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace reports::statement {

TF_Extcon::TF_Extcon(ExtconContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Extcon>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Enter and the arrows move between the controls
    kit::ui::installArrowNavigation(this);

    kit::ui::onClicked(ui->cmdImprimir, this, &TF_Extcon::cmdImprimirClick);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Extcon::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    // Index 0 is the blank entry added by FormShow, so ticking the box also empties chosenAccount.
    // Unticking it leaves the blank selected, and the user has to pick an account before printing.
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) {
        ui->DBLookupComboBox1->setEnabled(!on);
        if (on)
            ui->DBLookupComboBox1->setCurrentIndex(0);
    });
    // the cheques and the cash flow print apart from the grouped statement
    kit::ui::onToggled(ui->CheckBox2, this, [this](bool) { ui->CheckBox4->setChecked(false); });
    // Both handlers ignore the new state: ticking or unticking either box clears CheckBox4.
    kit::ui::onToggled(ui->CheckBox3, this, [this](bool) { ui->CheckBox4->setChecked(false); });
}

// Defined here because the header only forward-declares Ui::TF_Extcon, and unique_ptr needs the
// complete type to delete it.
TF_Extcon::~TF_Extcon() = default;

void TF_Extcon::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event comes again whenever the window is hidden and shown; without the flag the typed
    // dates and the chosen account would be reset.
    if (shown_)
        return;
    // Set before FormShow runs, so a failed fill is not repeated by a later show.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_Extcon::FormShow()
{
    ui->MaskEdit1->setDate(ctx_.report.today);
    ui->MaskEdit2->setDate(ctx_.report.today);
    ui->BitBtn1->setEnabled(ctx_.situacao);
    ui->DBLookupComboBox1->clear();
    // The blank first entry means no account chosen; the CheckBox1 handler relies on it being at
    // index 0.
    ui->DBLookupComboBox1->addItem(QString(), QString());
    kit::db::Transaction tr(ctx_.report.database());
    kit::db::Query q(tr, QStringLiteral("select CONTA, DESCRI from CONTAS order by CONTA"));
    // The entry displays code and description but carries the code alone as its data, which is
    // what chosenAccount returns.
    for (q.open(); !q.eof(); q.next())
        ui->DBLookupComboBox1->addItem(q.field(0).asString() + QStringLiteral(" - ") + q.field(1).asString(),
                                       q.field(0).asString());
}

QString TF_Extcon::chosenAccount() const
{
    return ui->DBLookupComboBox1->currentData().toString();
}

void TF_Extcon::cmdImprimirClick()
{
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    // a single account's statement needs its account (the grouped one and
    // the cash flow cover every account)
    const bool grouped = ui->CheckBox4->isChecked() && !ui->CheckBox6->isChecked();
    // The spreadsheet box overrides grouping. With CheckBox4 and CheckBox6 both ticked, grouped is
    // false, so an account is still required unless CheckBox1 or CheckBox3 is ticked.
    if (!ui->CheckBox1->isChecked() && !ui->CheckBox3->isChecked() && !grouped && chosenAccount().isEmpty()) {
        kit::ui::prompts().information(kInformeConta);
        ui->DBLookupComboBox1->setFocus();
        return;
    }
    // Disabled only after the checks above, so their early returns need no restoring.
    ui->cmdImprimir->setEnabled(false);
    ui->BitBtn1->setEnabled(false);
    // the buttons come back however the run ends
    struct ButtonsBack {
        TF_Extcon* f;
        ~ButtonsBack()
        {
            f->ui->cmdImprimir->setEnabled(true);
            // Goes back to what the user's right allows, not simply to enabled.
            f->ui->BitBtn1->setEnabled(f->ctx_.situacao);
        }
    } back{this};
    run(from, to);
}

void TF_Extcon::run(const QDate& from, const QDate& to)
{
    if (ui->CheckBox3->isChecked())
        cashFlow(from, to);
    else
        statement(from, to);
}

void TF_Extcon::statement(const QDate& from, const QDate& to)
{
    const QString fromText = ui->MaskEdit1->text();
    const QString toText = ui->MaskEdit2->text();
    // Must stay the same test as grouped in cmdImprimirClick; if the two differed, a
    // single-account run could start with no account.
    if (ui->CheckBox4->isChecked() && !ui->CheckBox6->isChecked()) {
        const QVector<AccountMovements> accounts = groupedStatement(ctx_.report.database(), from, to);
        TF_Extcon2 layout(accounts, ctx_.report.companyName, fromText, toText, ctx_.report.preprintedHeader);
        kit::report::preview(layout, this);
        return;
    }
    StatementOptions o;
    o.from = from;
    o.to = to;
    o.caixaGeral = ui->CheckBox1->isChecked();
    o.conta = chosenAccount();
    o.semContabeis = ui->CheckBox5->isChecked();
    o.saldoNaData = ctx_.saldoNaData;
    // The bar is shown only for every account with balances at the last day. runStatement is not
    // given the bar, so it goes from 0 to full in one step.
    ui->ProgressBar1->setVisible(o.caixaGeral && o.saldoNaData);
    ui->ProgressBar1->setValue(0);
    const StatementData rows = runStatement(ctx_.report.database(), o);
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());

    // This is the displayed text, code and description together, and is used for titles only; the
    // query gets the bare code in o.conta.
    const QString boxText = ui->DBLookupComboBox1->currentText();
    if (ui->CheckBox6->isChecked()) {
        const QString title =
            o.caixaGeral
                ? QString(QStringLiteral("Movimento do Caixa de:  ") + fromText + QStringLiteral("  Até  ") + toText)
                : QString(QStringLiteral("Mov. da Conta ") + boxText + QStringLiteral(" de: ") + fromText +
                          QStringLiteral(" Até ") + toText);
        // The spreadsheet is made from the same rows as the print, so both show the same running
        // balances.
        kit::xport::exportToView(statementTable(rows, title), exportOptions(windowTitle()), this);
        return;
    }
    ExtconPrint p;
    p.company = ctx_.report.companyName;
    p.fromText = fromText;
    p.toText = toText;
    p.contaText = boxText;
    p.caixaGeral = o.caixaGeral;
    p.chequesPre = ui->CheckBox2->isChecked();
    p.saldoNaData = o.saldoNaData;
    p.preprintedHeader = ctx_.report.preprintedHeader;
    TF_Extcon1 layout(rows, p);
    kit::report::preview(layout, this);
}

void TF_Extcon::cashFlow(const QDate& from, const QDate& to)
{
    ui->ProgressBar1->setVisible(true);
    ui->ProgressBar1->setValue(0);
    const cashflow::CashFlowData flow = cashflow::runCashFlow(ctx_.report.database(), from, to);
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    cashflow::TF_Relfluxo layout(flow, ctx_.report.companyName, ui->MaskEdit1->text(), ui->MaskEdit2->text(),
                                 ctx_.report.preprintedHeader);
    kit::report::preview(layout, this);
}

void TF_Extcon::BitBtn1Click()
{
    // The click handler is public, so the right is tested here as well as through the button's
    // enabled state.
    if (!ctx_.situacao)
        return;
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    situation::SituacaoContext c;
    // Only a pointer is passed: the database must stay open as long as the situation window uses
    // it.
    c.db = &ctx_.report.database();
    c.company = ctx_.report.companyName;
    c.today = ctx_.report.today;
    c.from = from;
    c.to = to;
    c.fromText = ui->MaskEdit1->text();
    c.toText = ui->MaskEdit2->text();
    c.preprintedHeader = ctx_.report.preprintedHeader;
    kit::ui::openModal<situation::TF_Situacao>(c, this);
}

kit::xport::Options TF_Extcon::exportOptions(const QString& title)
{
    // the settings of the finance windows that list rows
    return rowsExportOptions(title);
}

}  // namespace reports::statement
