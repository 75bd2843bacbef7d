/*
 * Turns the choices in the boxes into a FaturaRequest, runs it, and shows the result as three
 * totals and five charts. The rows of a run stay in chart and its range in run_; the print is
 * built from these two alone, so boxes changed after a run do not alter it. BitBtn1Click must
 * check the request first, because runFatura expects a valid period.
 */
#include "reports/finance/chart/U_Fatura.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Fatura.h"

#include "reports/common/ChartHost.h"
#include "reports/common/ReportContext.h"
#include "reports/finance/chart/U_Fatura1.h"

#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

namespace reports::chart {

TF_Fatura::TF_Fatura(kit::db::Database& db, int user, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Fatura>()), db_(db), user_(user)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // This replaces the whole set of flags, so the title bar gets no minimise or maximise button.
    // Qt hides a visible window when its flags change, hence the call before the dialog is shown.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // the lists hold one entry per month and per year however often the boxes are entered
    ui->ComboBox2->addItems(kMonthNames);
    ui->ComboBox3->addItems(kMonthNames);
    const QVariantMap param = readParam(db_);
    const int first = param.value(QStringLiteral("ANOI")).toInt();
    const int last = param.value(QStringLiteral("ANOF")).toInt();
    // A missing or zero ANOI reads as 0 and leaves both year lists empty, instead of counting up
    // from year 0; 2020 and 2023 give four entries.
    for (int y = first; y <= last && first > 0; ++y) {
        ui->ComboBox1->addItem(QString::number(y));
        ui->ComboBox4->addItem(QString::number(y));
    }
    // Qt selects the first item added to an empty box; -1 blanks the boxes again, so request()
    // fails until the user has chosen.
    for (QComboBox* c : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->ComboBox4})
        c->setCurrentIndex(-1);
    kit::ui::onExit(ui->ComboBox1, this, [this] { ComboBox1Exit(); });
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) { CheckBox1Click(on); });
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Fatura::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Fatura::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn4, this, [this] { close(); });
}

// Defined here because the unique_ptr needs the complete Ui::TF_Fatura to delete it, and the
// header only declares that class.
TF_Fatura::~TF_Fatura() = default;

void TF_Fatura::ComboBox1Exit()
{
    // Copying the index works only while both month boxes, and both year boxes, hold the same list
    // in the same order. Each exit from the first year's box overwrites an end already chosen.
    ui->ComboBox3->setCurrentIndex(ui->ComboBox2->currentIndex());
    ui->ComboBox4->setCurrentIndex(ui->ComboBox1->currentIndex());
}

void TF_Fatura::CheckBox1Click(bool on)
{
    if (on)
        ui->BitBtn1->setEnabled(true);
}

// Both years must be numbers even for the one-month chart; only the first month may then stay
// blank. On false, r may be partly filled.
bool TF_Fatura::request(FaturaRequest& r) const
{
    bool ok1 = false;
    bool ok2 = false;
    r.month1 = monthNumber(ui->ComboBox2->currentText());
    r.year1 = ui->ComboBox1->currentText().toInt(&ok1);
    r.month2 = monthNumber(ui->ComboBox3->currentText());
    r.year2 = ui->ComboBox4->currentText().toInt(&ok2);
    r.lastMonth = ui->CheckBox1->isChecked();
    return ok1 && ok2 && r.month2 > 0 && (r.lastMonth || r.month1 > 0);
}

void TF_Fatura::BitBtn1Click()
{
    FaturaRequest r;
    if (!request(r)) {
        kit::ui::prompts().information(kInformeMesAno);
        return;
    }
    if (periodInvalid(r)) {
        kit::ui::prompts().information(kPeriodoInvalido);
        return;
    }
    // Comes before the range is recorded, so if the run throws, chart and run_ both still describe
    // the previous one.
    chart = runFatura(db_, r, user_);
    // The range the charts hold: the chart of one month holds the "Até" month only.
    run_.start();
    const QString first = ui->ComboBox2->currentText() + QLatin1Char('/') + ui->ComboBox1->currentText();
    const QString last = ui->ComboBox3->currentText() + QLatin1Char('/') + ui->ComboBox4->currentText();
    run_.set(QStringLiteral("de"), r.lastMonth ? last : first);
    run_.set(QStringLiteral("ate"), last);
    ui->Edit1->setText(kit::text::formatFloat(QStringLiteral("###,###,##0.00"), chart.totalFatura));
    ui->Edit2->setText(kit::text::formatFloat(QStringLiteral("###,###,##0.00"), chart.totalRcto));
    ui->Edit3->setText(kit::text::formatFloat(QStringLiteral("###,###,##0.00"), chart.totalPgto));
    drawCharts();
    ui->BitBtn1->setEnabled(false);
}

// Reads the tick box as it stands now, which matches the run only because BitBtn1Click calls this
// straight after it.
void TF_Fatura::drawCharts()
{
    // the one-month chart has a point a day: no legend under the lines
    const bool legend = !ui->CheckBox1->isChecked();
    showChart(ui->DBChart1, faturaChart(chart));
    showChart(ui->DBChart2, recebimentoChart(chart, legend));
    showChart(ui->DBChart3, pagamentosChart(chart, legend));
    showChart(ui->DBChart4, receitaDespesaChart(chart, QStringLiteral("RECEITA/DESPESA")));
    showChart(ui->DBChart5, resultadoChart(chart));
}

void TF_Fatura::BitBtn3Click()
{
    // the range of the last run, whatever the boxes hold now; none before a run
    QString period = QStringLiteral("GRÁFICO REFERENTE AO PERÍODO DE: ");
    if (run_.isSet())
        period += run_.text(QStringLiteral("de")) + QStringLiteral("   ATÉ   ") + run_.text(QStringLiteral("ate"));
    TF_Fatura1 layout(period, chart);
    kit::report::preview(layout, this);
}

}  // namespace reports::chart
