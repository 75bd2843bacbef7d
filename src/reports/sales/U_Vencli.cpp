/*
 * Ranks the clients of a typed period by what they bought, in a grid, a total and a bar chart. One
 * run reads the sold orders, condenses them into one row per client, writes those rows to the
 * database under the current user and commits before anything is shown. Grid, total and chart all
 * come from the same clients_.
 */
#include "reports/sales/U_Vencli.h"

#include "ui_U_Vencli.h"

#include "reports/common/ChartHost.h"
#include "reports/common/RowsModel.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/ProgressOn.h"

namespace reports::sales {

// Takes the first clients in the order given and doesn't sort, so the caller's list must already
// have the largest first. With 3 clients and a count of 10 it yields 3 series.
kit::report::ChartSpec topClientsChart(const QVector<ClientRow>& clients, int count)
{
    kit::report::ChartSpec spec;
    spec.kind = kit::report::ChartSpec::Kind::Bar;
    spec.legend = true;
    spec.legendAt = Qt::AlignBottom;
    spec.axisFormat = QStringLiteral("#,##0.####");
    spec.gradientBars = true;
    for (int i = 0; i < clients.size() && i < count; ++i) {
        // one series per client: each bar its own colour, named in the legend
        kit::report::ChartSeries s;
        s.name = clients[i].nome;
        s.values << clients[i].total.toDouble();
        spec.series << s;
    }
    // Each series has a single value, so one blank category serves them all; with no clients there
    // is none.
    if (!spec.series.isEmpty())
        spec.categories << QString();
    return spec;
}

TF_Vencli::TF_Vencli(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Vencli>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installArrowNavigation(this);
    model_ = std::make_unique<RowsModel>(QVector<RowsColumn>{
        {QStringLiteral("CODCLI"), QStringLiteral("CODCLI")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")},
        {QStringLiteral("TOTAL_VISTA"), QStringLiteral("VLR TOTAL"), QStringLiteral("###,###,##0.00"), true}});
    ui->DBGrid1->setModel(model_.get());
    kit::ui::readableTitles(*ui->DBGrid1);
    ui->DBGrid1->setColumnWidth(1, 230);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Vencli::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Vencli::~TF_Vencli() = default;

void TF_Vencli::BitBtn2Click()
{
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    kit::db::Transaction tr(ctx_.database());
    const QVector<QVariantMap> orders = soldOrders(tr, from, to, true);
    // The upper bound is at least 1 because Qt shows a range of 0 to 0 as a busy bar, which a
    // period without orders would otherwise give.
    ui->ProgressBar1->setRange(0, int(std::max<qsizetype>(orders.size(), 1)));
    ui->ProgressBar1->setValue(0);
    clients_ = clientRows(orders, kit::ui::progressOn(ui->ProgressBar1));
    writeClientRows(tr, ctx_.user, clients_);
    tr.commit();
    QVector<QVariantMap> rows;
    kit::text::Money total;
    // The total covers every client in the grid, while the chart may stop at its count.
    for (const ClientRow& c : clients_) {
        rows << QVariantMap{{QStringLiteral("CODCLI"), c.codcli},
                            {QStringLiteral("DESCRICAO"), c.nome},
                            {QStringLiteral("TOTAL_VISTA"), QVariant(c.total)}};
        total += c.total;
    }
    model_->setRows(rows);
    ui->Label12->setText(kit::text::formatFloat(QStringLiteral("#############,0.00"), total));
    showChart(ui->DBChart1, topClientsChart(clients_));
}

}  // namespace reports::sales
