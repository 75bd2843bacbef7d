/*
 * Works out the sales of a period product by product, for one seller or all, shows the total and a
 * chart, and prints the detail. Processing fills detail_ and records its period and seller in
 * run_. The print takes its figures, period and seller from there and only the row order from the
 * form as it stands.
 */
#include "reports/sales/U_Relvenp.h"

#include "ui_U_Relvenp.h"

#include "reports/common/ChartHost.h"
#include "reports/sales/U_Relvenp1.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/ProgressOn.h"
#include "kit/ui/Prompts.h"

namespace reports::sales {

TF_Relvenp::TF_Relvenp(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relvenp>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    kit::ui::installArrowNavigation(this);
    // The empty first entry means no seller is preselected; BitBtn2Click refuses it while the
    // seller box is ticked.
    ui->ComboBox1->addItem(QString());
    {
        kit::db::Transaction tr(ctx_.database());
        for (const QVariantMap& s : kit::report::queryRows(
                 tr, QStringLiteral("select NOME from FUNCIONARIOS where SETOR = '1' order by NOME")))
            ui->ComboBox1->addItem(s.value(QStringLiteral("NOME")).toString());
    }
    kit::ui::onToggled(ui->CheckBox3, this, [this](bool on) { ui->ComboBox1->setVisible(on); });
    // A run disables BitBtn2, and leaving the second date enables it again.
    kit::ui::onExit(ui->MaskEdit2, this, [this] { ui->BitBtn2->setEnabled(true); });
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Relvenp::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Relvenp::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Relvenp::~TF_Relvenp() = default;

void TF_Relvenp::BitBtn2Click()
{
    SalesDetailRequest r;
    // With the box unticked r.seller stays empty, which stands for all sellers, even if the hidden
    // list still holds a name.
    if (ui->CheckBox3->isChecked()) {
        r.seller = ui->ComboBox1->currentText();
        if (r.seller.isEmpty()) {
            kit::ui::prompts().information(kSelecionarVendedor);
            return;
        }
    }
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, r.from, r.to))
        return;
    r.chartByM2 = ui->CheckBox2->isChecked();
    // Disabled only after both checks have passed, so refused input leaves the button usable for
    // another try.
    ui->BitBtn2->setEnabled(false);
    {
        kit::db::Transaction tr(ctx_.database());
        detail_ = salesDetail(tr, r, kit::ui::progressOn(ui->Gauge1));
    }
    run_.start();
    run_.setPeriod(r.from, r.to);
    run_.set(QStringLiteral("vendedor"), r.seller);
    // Progress may have left another range on the gauge; setting both range and value ends it
    // full, even for a period without rows.
    ui->Gauge1->setRange(0, 100);
    ui->Gauge1->setValue(100);
    ui->Label12->setText(kit::text::formatFloat(QStringLiteral("#############,0.00"), detail_.figures.sales));
    kit::report::ChartSpec chart;
    chart.legend = false;
    // Names and values are appended in the same pass, so the bar at index i belongs to the
    // category at index i.
    kit::report::ChartSeries bars;
    for (const QVariantMap& c : detail_.chart) {
        chart.categories << c.value(QStringLiteral("DESCRICAO")).toString();
        bars.values << kit::text::Money::fromVariant(c.value(QStringLiteral("TOTAL_VISTA"))).toDouble();
    }
    chart.series << bars;
    showChart(ui->DBChart1, chart);
}

void TF_Relvenp::BitBtn3Click()
{
    SalesDetailHeading h;
    h.company = ctx_.companyName;
    // the period and seller of the figures, whatever the boxes hold now
    h.fromTyped = run_.fromText();
    h.toTyped = run_.toText();
    h.seller = run_.text(QStringLiteral("vendedor"));
    h.salesTotal = ui->Label12->text();
    // Read at print time, unlike the period and seller, so the order can be changed between prints
    // without a new run.
    h.byTotal = ui->CheckBox1->isChecked();
    TF_Relvenp1 layout(detail_, h);
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
