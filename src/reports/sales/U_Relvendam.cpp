/*
 * Counts or sums the documents of a typed period by marketing modality, charts the result and
 * prints it. Processing stores the figures in stats_ and the choices behind them in run_. The
 * print is built from these two alone, so changing the form after a run alters neither its figures
 * nor its heading.
 */
#include "reports/sales/U_Relvendam.h"

#include "ui_U_Relvendam.h"

#include "reports/common/ChartHost.h"
#include "reports/sales/U_relvendam1.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/ProgressOn.h"

namespace reports::sales {

TF_Relvendam::TF_Relvendam(ReportContext ctx, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      Qy_Ambientes(tr_),
      ui(std::make_unique<Ui::TF_Relvendam>()),
      ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    kit::ui::installArrowNavigation(this);
    // The modalities, for reference.
    Qy_Ambientes.setSql(QStringLiteral("select CODIGO, DESCRICAO from AMBIENTES order by DESCRICAO"));
    Qy_Ambientes.open();
    // The grid is passed as the model's parent and so owns it; no member has to keep it.
    auto* model = new kit::db::DataSetModel(&Qy_Ambientes, ui->DBGrid1);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 200}});
    ui->DBGrid1->setDataSetModel(model);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Relvendam::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Relvendam::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Relvendam::~TF_Relvendam() = default;

// Orders are the fallback, so having no radio button checked counts as Pedido too.
MarketingKind TF_Relvendam::kind() const
{
    if (ui->RadioButton2->isChecked())
        return MarketingKind::Orcamento;
    if (ui->RadioButton3->isChecked())
        return MarketingKind::Todos;
    return MarketingKind::Pedido;
}

void TF_Relvendam::BitBtn2Click()
{
    QDate from, to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    {
        // The block keeps the transaction only as long as the figures are being read; the label
        // and chart are filled after it.
        kit::db::Transaction tr(ctx_.database());
        stats_ = marketingStats(tr, from, to, kind(), ui->CheckBox1->isChecked(), kit::ui::progressOn(ui->Gauge1));
    }
    run_.start();
    run_.setPeriod(from, to);
    // Stored as an int and cast back to MarketingKind in BitBtn3Click, which looks up the same
    // keys, "tipo" and "valor".
    run_.set(QStringLiteral("tipo"), int(kind()));
    run_.set(QStringLiteral("valor"), ui->CheckBox1->isChecked());
    ui->Label3->setText(kit::text::formatFloat(QStringLiteral("#######,0"), stats_.total));
    showChart(ui->DBChart1, marketingChart(stats_));
}

void TF_Relvendam::BitBtn3Click()
{
    MarketingHeading h;
    h.company = ctx_.companyName;
    // what the chart counted: its kind, period and whether values or documents
    h.period = run_.isSet() ? marketingHeading(MarketingKind(run_.value(QStringLiteral("tipo")).toInt()),
                                               run_.fromText(), run_.toText())
                            : marketingHeading();
    h.byValue = run_.value(QStringLiteral("valor")).toBool();
    TF_relvendam1 layout(stats_, h);
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
