/*
 * Charts the value sold per product group in a typed period and prints the items of the groups
 * with sale and cost. The constructor opens the group list once on the dialog's own transaction,
 * and that list feeds the grid, the group filter and the print. Processing keeps its totals and
 * marks run_ as set. Printing doesn't reuse those totals: it reads the period and filter from the
 * form again and asks run_ only whether a chart belongs above the rows.
 */
#include "reports/sales/U_Relvenda.h"

#include "ui_U_Relvenda.h"

#include "reports/common/ChartHost.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"

namespace reports::sales {

// The initialisers follow the declaration order in the header: tr_ comes first because
// Qy_Funcionario is built on it, and ctx_ takes the context by move only after ctx.database() has
// been read.
TF_Relvenda::TF_Relvenda(ReportContext ctx, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      Qy_Funcionario(tr_),
      ui(std::make_unique<Ui::TF_Relvenda>()),
      ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installArrowNavigation(this);
    Qy_Funcionario.setSql(QStringLiteral("select * from GRUPOS order by CODIGO"));
    Qy_Funcionario.open();
    model_ = std::make_unique<kit::db::DataSetModel>(&Qy_Funcionario);
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 200}});
    ui->DBGrid1->setDataSetModel(model_.get());
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Relvenda::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Relvenda::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Relvenda::~TF_Relvenda() = default;

// The filter is the DESCRICAO of the data set's current record, not its CODIGO. With the box
// unticked or the list empty the result is a null string, and the field isn't read.
QString TF_Relvenda::selectedGroup() const
{
    if (!ui->CheckBox1->isChecked() || Qy_Funcionario.isEmpty())
        return {};
    return Qy_Funcionario.field(QStringLiteral("DESCRICAO")).asString();
}

void TF_Relvenda::BitBtn2Click()
{
    QDate from;
    QDate to;
    // A refused period returns before anything is assigned, so the totals, run_ and the chart stay
    // those of the last run.
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    kit::db::Transaction tr(ctx_.database());
    totals_ = groupTotals(tr, from, to, selectedGroup());
    run_.start();
    run_.setPeriod(from, to);
    ui->Gauge1->setValue(ui->Gauge1->maximum());
    showChart(ui->DBChart1, groupChart(totals_));
}

bool TF_Relvenda::printSpec(ListingSpec& s)
{
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return false;
    QVector<QVariantMap> groups;
    // Same test as in selectedGroup(), so that the printed rows and the chart cover the same
    // group. Change both together.
    if (ui->CheckBox1->isChecked() && !Qy_Funcionario.isEmpty())
        groups << kit::report::rowOf(Qy_Funcionario, Qy_Funcionario.recNo());
    else
        groups = kit::report::rowsOf(Qy_Funcionario);
    kit::db::Transaction tr(ctx_.database());
    const QString money = QStringLiteral("##########,0.00");
    // Reset only once the period is accepted: on false the caller's spec is untouched.
    s = ListingSpec{};
    s.windowTitle = QStringLiteral("Relatório Analítico de Vendas");
    s.company = ctx_.companyName;
    s.heading = QStringLiteral("Vendas Por Grupo no Período de:  ") + ui->MaskEdit1->text() +
                QStringLiteral("    Até   ") + ui->MaskEdit2->text();
    // Letter paper, turned: 259 mm between the margins.
    s.paper = kit::report::PageSetup::letter();
    s.paper->paperMm.transpose();
    s.grouped = true;
    // The rows are read for the period and group chosen now, and so is the
    // chart above them, so that the page is one selection throughout; before
    // any "&Processar" the chart stays empty.
    s.chart = groupPrintChart(run_.isSet() ? groupTotals(tr, from, to, selectedGroup()) : QVector<GroupTotal>{});
    // The two numbers are left edge and width in mm, with 1 mm between columns: 0 + 18 leads to
    // 19, and the last ends at 231 + 28 = 259, the full width. Widening one column means moving
    // those to its right.
    s.columns = {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 18},
                 {QStringLiteral("Pedido"), QStringLiteral("N_VENDAS"), 19, 14},
                 {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 34, 62},
                 // the m² of stone with their three decimals: each cost line
                 // is this quantity times the unit cost beside it
                 {QStringLiteral("Qtde."), QStringLiteral("QTDE_R"), 97, 16, QStringLiteral("##########,0.000")},
                 {QStringLiteral("V.Un.Ven"), QStringLiteral("UN_VEN"), 114, 20, money},
                 {QStringLiteral("V.Tot.Ven"), QStringLiteral("TOTAL_VISTA"), 135, 22, money},
                 {QStringLiteral("Tot.Ger.Ven"), QStringLiteral("TOT_GER_VEN"), 158, 24, money},
                 {QStringLiteral("V.Un.Custo"), QStringLiteral("UN_CUS"), 183, 22, money},
                 {QStringLiteral("V.Tot.Cus"), QStringLiteral("TOT_CUS"), 206, 24, money},
                 {QStringLiteral("Tot.Ger.Cus"), QStringLiteral("TOT_GER_CUS"), 231, 28, money}};
    s.groups = groupItems(tr, from, to, groups);
    return true;
}

void TF_Relvenda::BitBtn3Click()
{
    ListingSpec spec;
    if (!printSpec(spec))
        return;
    GroupedListing layout(spec);
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
