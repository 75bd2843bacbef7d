/*
 * Lets the user print the credits of a period by salesperson, for everyone or for the one selected
 * in the grid. The constructor loads the salespeople once and shows them; the print button then
 * reads the period, fetches the lines with sellerLines, stores them and previews the stored rows.
 * The grid and sellers_ must hold the same rows in the same order, because the selected row number
 * is used as an index into the list.
 */
#include "reports/finance/listings/U_Recfun.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Recfun.h"

#include "reports/common/RowsModel.h"
#include "reports/finance/listings/JournalListing.h"
#include "reports/finance/listings/U_Relan1.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Prompts.h"

#include <QHeaderView>

namespace reports::financial {

using kit::ui::prompts;

TF_Recfun::TF_Recfun(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Recfun>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    ui->MaskEdit1->setDate(ctx_.today);
    ui->MaskEdit2->setDate(ctx_.today);
    {
        // The block ends the read transaction as soon as the list is loaded.
        kit::db::Transaction tr(ctx_.database());
        sellers_ = kit::report::queryRows(
            tr, QStringLiteral("select CODIGO, NOME from FUNCIONARIOS where SETOR = '1' order by NOME"));
    }
    model_ = std::make_unique<RowsModel>(QVector<RowsColumn>{{QStringLiteral("NOME"), QStringLiteral("NOME")}});
    model_->setRows(sellers_);
    ui->DBGrid1->setModel(model_.get());
    kit::ui::readableTitles(*ui->DBGrid1);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Selecting the first row means that ticking the box already has a salesperson to work with.
    if (!sellers_.isEmpty())
        ui->DBGrid1->selectRow(0);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
TF_Recfun::~TF_Recfun() = default;

// Returns true only once the preview has been called; a refused period, a missing selection or
// rows that were not stored end it with false.
bool TF_Recfun::BitBtn1Click()
{
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return false;
    // Left empty when the box is not ticked, which makes sellerLines list the credits of all
    // salespeople.
    std::optional<int> seller;
    if (ui->CheckBox1->isChecked()) {
        const int row = ui->DBGrid1->currentIndex().isValid() ? ui->DBGrid1->currentIndex().row() : -1;
        if (row < 0 || row >= sellers_.size()) {
            prompts().information(QStringLiteral("Selecione o vendedor da relação."));
            return false;
        }
        seller = sellers_[row].value(QStringLiteral("CODIGO")).toInt();
    }
    QVector<QVariantMap> lines;
    {
        // This transaction ends with the block, before storedForPrint opens its own work on the
        // same database.
        kit::db::Transaction tr(ctx_.database());
        lines = sellerLines(tr, from, to, seller);
    }
    const auto stored = storedForPrint(ctx_.database(), ctx_.user, lines);
    if (!stored)
        return false;
    ListingSpec spec = recfun1Spec(*stored, ctx_.companyName, ui->MaskEdit1->text(), ui->MaskEdit2->text());
    // Must be set before the specification is moved into the layout.
    spec.preprintedHeader = ctx_.preprintedHeader;
    GroupedListing layout(std::move(spec));
    kit::report::preview(layout, this);
    return true;
}

}  // namespace reports::financial
