/*
 * Searches the slabs of one batch sold in a period, shows them in a grid and prints them.
 * btnPesquisarClick checks the input and then fills `rows_`, `run_` and the grid's model together;
 * btnRelatorioClick prints from `rows_` and `run_`, not from the boxes, so the report matches the
 * list on screen even if the boxes were edited since. A search therefore has to come before a
 * print.
 */
#include "reports/sales/untRelChapasVendidas.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_untRelChapasVendidas.h"

#include "reports/common/RowsModel.h"
#include "reports/sales/SalesUtilities.h"

#include "access/CompanyRecord.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Prompts.h"

namespace reports::sales {

using kit::text::Money;

namespace {
// Two decimals with thousands separators; the grid and the print use it for the measures as well
// as for the money columns.
const QString kChapaMoney = QStringLiteral("###,###,##0.00");
}

TfrmRelChapasVendidas::TfrmRelChapasVendidas(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmRelChapasVendidas>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(QStringLiteral("frmRelChapasVendidas"));
    ui->edtDataIni->setDate(ctx_.today);
    ui->edtDataFim->setDate(ctx_.today);
    ui->edtNumeroLote->clear();
    ui->edtDataIni->setFocus();
    // The columns are built in three runs to keep their order on screen; only the middle run takes
    // the number format.
    QVector<RowsColumn> cols;
    for (const char* f : {"CODIGO", "NUMERO", "DESCRICAO"})
        cols << RowsColumn{QLatin1String(f), QLatin1String(f)};
    for (const char* f : {"COMP", "ALTURA", "QTDE_M2", "VL_CUSTO", "VL_IMPOSTOS", "VL_VENDA"})
        cols << RowsColumn{QLatin1String(f), QLatin1String(f), kChapaMoney, true};
    for (const char* f : {"NLOTE", "DATA", "STATUS"})
        cols << RowsColumn{QLatin1String(f), QLatin1String(f)};
    // The view does not take ownership of the model set on it, so the dialog keeps it in `model_`.
    model_ = std::make_unique<RowsModel>(cols);
    ui->gridDados->setModel(model_.get());
    kit::ui::readableTitles(*ui->gridDados);
    kit::ui::onClicked(ui->btnPesquisar, this, &TfrmRelChapasVendidas::btnPesquisarClick);
    kit::ui::onClicked(ui->btnRelatorio, this, &TfrmRelChapasVendidas::btnRelatorioClick);
    kit::ui::onClicked(ui->btnFechar, this, [this] { close(); });
}

TfrmRelChapasVendidas::~TfrmRelChapasVendidas() = default;

// Each refusal returns before anything is stored, so the previous list, its period and the grid
// stay as they were.
void TfrmRelChapasVendidas::btnPesquisarClick()
{
    if (ui->edtNumeroLote->text().trimmed().isEmpty()) {
        kit::ui::prompts().warning(kLoteObrigatorio);
        return;
    }
    // The batch is a number: other text finds nothing, and says so.
    bool number = false;
    // Only the success flag matters here; the converted value is dropped. A number too large for
    // an int is refused too.
    ui->edtNumeroLote->text().trimmed().toInt(&number);
    if (!number) {
        kit::ui::prompts().warning(kLoteInvalido);
        ui->edtNumeroLote->setFocus();
        return;
    }
    QDate from;
    QDate to;
    if (!typedPeriod(ui->edtDataIni, ui->edtDataFim, from, to))
        return;
    kit::db::Transaction tr(ctx_.database());
    // The query runs before `run_` is touched: if it throws, the old rows keep their old period.
    rows_ = slabsSold(tr, from, to, ui->edtNumeroLote->text());
    run_.start();
    run_.setPeriod(from, to);
    model_->setRows(rows_);
}

ListingSpec TfrmRelChapasVendidas::printSpec() const
{
    ListingSpec s;
    s.windowTitle = QStringLiteral("Relação de Chapas/Ret Vendidas");
    s.company = ctx_.companyName;
    s.heading = QStringLiteral("Relação de Chapas/Ret Vendidas");
    // the period searched; a refused search keeps the list and its period
    s.period = QStringLiteral("Período: ") + run_.periodText(QStringLiteral("%1 até %2"));
    s.pageCaption = QStringLiteral("Página: ");
    admin::LogoRecord logo(ctx_.database(), QStringLiteral("LOGO"));
    logo.open();
    s.logo = logo.bytes();
    s.landscape = true;
    s.shading = kit::report::Shading{Qt::white, QColor(0xC0, 0xC0, 0xC0)};
    // Each column starts one unit after the previous one ends (0 + 20, then 21; 21 + 30, then 52),
    // so widening one means shifting all those after it.
    s.columns = {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 20},
                 {QStringLiteral("Número"), QStringLiteral("NUMERO"), 21, 30},
                 {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 52, 80},
                 {QStringLiteral("Comprimento"), QStringLiteral("COMP"), 133, 22, kChapaMoney},
                 {QStringLiteral("Altura"), QStringLiteral("ALTURA"), 156, 20, kChapaMoney},
                 {QStringLiteral("Qtde. M2"), QStringLiteral("QTDE_M2"), 177, 20, kChapaMoney},
                 {QStringLiteral("Número Lote"), QStringLiteral("NLOTE"), 198, 22},
                 {QStringLiteral("Valor Custo"), QStringLiteral("VL_CUSTO"), 221, 27, kChapaMoney},
                 {QStringLiteral("Valor Venda"), QStringLiteral("VL_VENDA"), 249, 28, kChapaMoney}};
    // Each slab's values to the cent, as they print: the footer sums them.
    Money cost;
    Money sale;
    // A copy, so that rounding for the print leaves the rows behind the grid as they were read.
    QVector<QVariantMap> lines = rows_;
    for (QVariantMap& r : lines)
        for (const QString& column : {QStringLiteral("VL_CUSTO"), QStringLiteral("VL_VENDA")}) {
            // An empty value stays empty and adds nothing, instead of being turned into 0.00.
            if (r.value(column).isNull())
                continue;
            // Two slabs at 10.004 print as 10.00 each and add up to 20.00; summed unrounded they
            // would give 20.008 and print as 20.01.
            const Money v = Money::fromVariant(r.value(column)).rounded(kit::text::kCents);
            r.insert(column, QVariant::fromValue(v));
            (column == QLatin1String("VL_CUSTO") ? cost : sale) += v;
        }
    s.groups << ListingGroup{{}, {}, lines};
    s.summaryCaption = QStringLiteral(" ");
    // Each total is tied to its column by the field name, so renaming a field above means renaming
    // it here too.
    s.summaryUnder = {{QStringLiteral("VL_CUSTO"), kit::text::formatFloat(kChapaMoney, cost)},
                      {QStringLiteral("VL_VENDA"), kit::text::formatFloat(kChapaMoney, sale)}};
    return s;
}

void TfrmRelChapasVendidas::btnRelatorioClick()
{
    // No search yet and a search without results get the same warning; past this point printSpec
    // has a period to print.
    if (!run_.isSet() || rows_.isEmpty()) {
        kit::ui::prompts().warning(kRelatorioSemDados);
        return;
    }
    // the preview's PDF names this program as its creator
    GroupedListing layout(printSpec());
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
