/*
 * Runs the dialog that prints the quantities sold per product and refreshes the group kept in the
 * sold items. For a print, control goes from SpeedButton5Click to printSpec, which reads the
 * period, group, kind and order from the controls, fetches the lines through productQuantities and
 * fills a ListingSpec for the preview. BitBtn1Click takes its own path through
 * updateSoldItemGroups and shares only the progress bar with the print.
 */
#include "reports/sales/U_Vendia.h"

#include "ui_U_Vendia.h"

#include "reports/sales/ProductSales.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/ProgressOn.h"
#include "kit/ui/Prompts.h"

#include <QKeyEvent>

namespace reports::sales {

TF_Vendia::TF_Vendia(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Vendia>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // The blank entry has to come first: Esc goes back to index 0, and its empty text is what
    // reaches the query as "no group".
    ui->DBLookupComboBox1->addItem(QString());
    kit::db::Transaction tr(ctx_.database());
    for (const QVariantMap& g :
         kit::report::queryRows(tr, QStringLiteral("select DESCRICAO from GRUPOS order by DESCRICAO")))
        ui->DBLookupComboBox1->addItem(g.value(QStringLiteral("DESCRICAO")).toString());
    kit::ui::onClicked(ui->SpeedButton5, this, &TF_Vendia::SpeedButton5Click);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Vendia::BitBtn1Click);
    kit::ui::onClicked(ui->SpeedButton4, this, [this] { close(); });
}

TF_Vendia::~TF_Vendia() = default;

// Esc in the group list removes the group filter.
void TF_Vendia::keyPressEvent(QKeyEvent* e)
{
    // The key stops here because QDialog would otherwise take Esc as a request to close the
    // window.
    if (e->key() == Qt::Key_Escape && ui->DBLookupComboBox1->hasFocus()) {
        ui->DBLookupComboBox1->setCurrentIndex(0);
        return;
    }
    QDialog::keyPressEvent(e);
}

// The four buttons are tested in turn and give "1" to "4"; with none of them checked the result is
// empty, which stands for all kinds. printSpec asks twice, for the query and for the title.
QString TF_Vendia::kind() const
{
    if (ui->RadioButton3->isChecked())
        return QStringLiteral("1");
    if (ui->RadioButton4->isChecked())
        return QStringLiteral("2");
    if (ui->RadioButton5->isChecked())
        return QStringLiteral("3");
    if (ui->RadioButton15->isChecked())
        return QStringLiteral("4");
    return {};
}

// The caller's `s` is replaced only once there are lines to print, so after a refused period or an
// empty result it still holds what it held before.
bool TF_Vendia::printSpec(ListingSpec& s)
{
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return false;
    const QString group = ui->DBLookupComboBox1->currentText();
    // Quantity is the fallback order, used when neither of the two tested buttons is checked.
    const ProductOrder order = ui->RadioButton18->isChecked()   ? ProductOrder::Descricao
                               : ui->RadioButton19->isChecked() ? ProductOrder::Codigo
                                                                : ProductOrder::Quantidade;
    kit::db::Transaction tr(ctx_.database());
    ui->ProgressBar1->setValue(0);
    const QVector<QVariantMap> lines =
        productQuantities(tr, from, to, group, kind(), order, kit::ui::progressOn(ui->ProgressBar1));
    if (lines.isEmpty()) {
        kit::ui::prompts().information(kSemDadosImpressao);
        return false;
    }
    // Rounding after each addition keeps binary residue out of the sum: 0.1 + 0.2 is brought back
    // to 0.3 before the next line is added.
    double total = 0;
    for (const QVariantMap& l : lines)
        total = kit::text::roundHalfUp(total + l.value(QStringLiteral("QTDE")).toDouble(), 3);
    s = ListingSpec{};
    s.windowTitle = QStringLiteral("Relatório de Venda de Produtos");
    s.company = ctx_.companyName;
    s.heading = productSalesTitle(group, kind(), ui->MaskEdit1->text(), ui->MaskEdit2->text());
    s.shading = kit::report::Shading{Qt::white, QColor(244, 244, 244)};
    s.columns = {{QStringLiteral("Código"), QStringLiteral("COD_PRODUTO"), 0, 18},
                 {QStringLiteral("Cód.Fab."), QStringLiteral("N_FABRICANTE"), 19, 28},
                 {QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"), 48, 110},
                 // the m² of stone carry three decimals: with two, the
                 // lines would not add up to "TOTAL:"
                 {QStringLiteral("Qtde"), QStringLiteral("QTDE"), 160, 30, QStringLiteral("###########,0.000")}};
    s.groups << ListingGroup{{}, {}, lines};
    s.summaryCaption = QStringLiteral("TOTAL:");
    s.summaryValue = kit::text::formatFloat(QStringLiteral("#########,0.000"), total);
    return true;
}

void TF_Vendia::SpeedButton5Click()
{
    ListingSpec spec;
    if (!printSpec(spec))
        return;
    GroupedListing layout(spec);
    kit::report::preview(layout, this);
}

void TF_Vendia::BitBtn1Click()
{
    ui->ProgressBar1->setValue(0);
    // the bar steps once per sold item; a failure says so, changes nothing
    // and leaves the bar empty
    if (!kit::ui::writeOrTell([&] { updateSoldItemGroups(ctx_.database(), kit::ui::progressOn(ui->ProgressBar1)); },
                              kErroGravacao))
        ui->ProgressBar1->setValue(0);
}

}  // namespace reports::sales
