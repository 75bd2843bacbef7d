/*
 * Asks for a period and previews the sales of that period grouped by client. The print button
 * calls printSpec, which checks the typed dates, reads the figures in one transaction and fills a
 * listing description; the handler then lays that out and shows it. A refused period stops the
 * path before the database is touched and leaves the button ready for another try.
 */
#include "reports/sales/U_Proven.h"

#include "ui_U_Proven.h"

#include "reports/sales/ItemSales.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"

namespace reports::sales {

TF_Proven::TF_Proven(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Proven>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Proven::BitBtn6Click);
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
}

// Defined here because the header only forward-declares Ui::TF_Proven, and unique_ptr needs the
// full type to delete it.
TF_Proven::~TF_Proven() = default;

bool TF_Proven::printSpec(ListingSpec& s)
{
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return false;
    kit::db::Transaction tr(ctx_.database());
    kit::text::Money total;
    const QString money = QStringLiteral("#########,0.00");
    // Whatever the caller had in `s` is dropped here, but only once the period is accepted; a
    // refusal leaves it untouched.
    s = ListingSpec{};
    s.windowTitle = QStringLiteral("Relatorio de Vendas por Clientes totalizado por Produtos");
    s.company = ctx_.companyName;
    s.heading = QStringLiteral("Relatório de Vendas por Cliente referente ao período de: ") + ui->MaskEdit1->text() +
                QStringLiteral("  Até  ") + ui->MaskEdit2->text();
    s.grouped = true;
    s.bareHeader = true;
    s.columns = {{QStringLiteral("Código"), QStringLiteral("COD_PRODUTO"), 0, 18},
                 {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 19, 85},
                 {QStringLiteral("Qtde"), QStringLiteral("QTDE_M2"), 105, 18, money},
                 {QStringLiteral("UN"), QStringLiteral("UM"), 125, 10},
                 {QStringLiteral("Valor"), QStringLiteral("VALOR"), 136, 26, money},
                 {QStringLiteral("Total:"), QStringLiteral("_RUN"), 163, 27, money}};
    // Each client's band carries the titles of its figures.
    s.groupTitles = {QStringLiteral("QTDE_M2"), QStringLiteral("UM"), QStringLiteral("VALOR"), QStringLiteral("_RUN")};
    // clientProducts also delivers the grand total through `total`, so this must run before the
    // summary value below is formatted, or the total would print as zero.
    s.groups = clientProducts(tr, from, to, total);
    s.summaryCaption = QStringLiteral("TOTAL:");
    s.summaryValue = kit::text::formatFloat(money, total);
    return true;
}

void TF_Proven::BitBtn6Click()
{
    ListingSpec spec;
    if (!printSpec(spec))
        return;
    // one report per opening of the form
    ui->BitBtn6->setEnabled(false);
    // The figures are already read by now and nothing reported progress on the way, so both bars
    // jump straight to full.
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    ui->ProgressBar2->setValue(ui->ProgressBar2->maximum());
    GroupedListing layout(spec);
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
