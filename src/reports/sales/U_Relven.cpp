/*
 * Runs the sales of a typed period and shows them as a grid, a total and a line chart.
 * BitBtn2Click reads the orders, derives the day rows, writes these under the user's name and then
 * keeps both with their period; BitBtn3Click prints from what was kept, without reading the orders
 * again.
 */
#include "reports/sales/U_Relven.h"

#include "ui_U_Relven.h"

#include "reports/common/ChartHost.h"
#include "reports/common/RowsModel.h"
#include "reports/sales/U_Relven1.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/ProgressOn.h"

namespace reports::sales {

TF_Relven::TF_Relven(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relven>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installArrowNavigation(this);
    model_ = std::make_unique<RowsModel>(QVector<RowsColumn>{
        {QStringLiteral("DATA"), QStringLiteral("DATA")},
        {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE")},
        {QStringLiteral("VALOR"), QStringLiteral("VALOR"), QStringLiteral("###,###,##0.00"), true}});
    ui->DBGrid1->setModel(model_.get());
    kit::ui::readableTitles(*ui->DBGrid1);
    ui->DBGrid1->setColumnWidth(1, 230);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Relven::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Relven::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Relven::~TF_Relven() = default;

void TF_Relven::BitBtn2Click()
{
    QDate from;
    QDate to;
    // On false nothing has been touched, so the earlier run stays on the screen.
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    kit::db::Transaction tr(ctx_.database());
    QVector<QVariantMap> orders = soldOrders(tr, from, to, false);
    // At least 1, because a QProgressBar with the range 0 to 0 shows a busy indicator instead of
    // progress.
    ui->ProgressBar1->setRange(0, int(std::max<qsizetype>(orders.size(), 1)));
    ui->ProgressBar1->setValue(0);
    QVector<DayRow> days = dayRows(orders, kit::ui::progressOn(ui->ProgressBar1));
    writeDayRows(tr, ctx_.user, days);
    tr.commit();
    // The members change after the commit, so a run that throws earlier leaves the previous
    // orders, days and period together. The orders are moved from here on; use orders_.
    orders_ = std::move(orders);
    days_ = std::move(days);
    run_.start();
    run_.setPeriod(from, to);
    model_->setRows(orders_);
    kit::text::Money total;
    for (const DayRow& d : days_)
        total += d.total;
    ui->Label12->setText(kit::text::formatFloat(QStringLiteral("#############,0.00"), total));
    showChart(ui->DBChart1, dailyChart(days_));
}

void TF_Relven::BitBtn3Click()
{
    // The limit is read at each print; the layout uses it to choose the rows shown in red.
    const double limit = readParam(ctx_.database()).value(QStringLiteral("LIMITE_C5")).toDouble();
    // the period of the orders shown, whatever the boxes hold now
    TF_Relven1 layout(ctx_.companyName, run_.fromText(), run_.toText(), orders_, days_, limit);
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
