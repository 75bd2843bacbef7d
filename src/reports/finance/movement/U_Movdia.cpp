/*
 * Runs the dialog that computes the period's movement, stores it for the user and shows, prints or
 * exports it. Execution goes from the typed dates through movementLines and writeMovement to
 * showStored, which reads the rows back into lines_ and the grid model. Printing and export work
 * from lines_, not from the date fields, so they give the last rows read even after the dates have
 * been changed. Before the first execution lines_ is empty.
 */
#include "reports/finance/movement/U_Movdia.h"

#include "ui_U_Movdia.h"

#include "reports/common/RowsExport.h"
#include "reports/common/RowsModel.h"
#include "reports/finance/movement/PeriodMovement.h"
#include "reports/finance/movement/U_Movdia1.h"

#include "kit/db/Transaction.h"
#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/GridTitles.h"

#include <QHeaderView>

namespace reports::financial {

namespace {

// Used by both the grid and the export, so the two show the same fields in the same order. The
// final true marks a right-aligned column.
const QVector<RowsColumn> kColumns{{QStringLiteral("DATA"), QStringLiteral("DATA")},
                                   {QStringLiteral("PLCON"), QStringLiteral("PLCON")},
                                   {QStringLiteral("HISTORICO"), QStringLiteral("HISTORICO")},
                                   {QStringLiteral("CREDITO"), QStringLiteral("CREDITO"), kMovdiaAmount, true},
                                   {QStringLiteral("DEBITO"), QStringLiteral("DEBITO"), kMovdiaAmount, true},
                                   {QStringLiteral("SALDO"), QStringLiteral("SALDO"), kMovdiaAmount, true}};

}  // namespace

TF_Movdia::TF_Movdia(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Movdia>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    model_ = std::make_unique<RowsModel>(kColumns);
    ui->DBGrid1->setModel(model_.get());
    kit::ui::readableTitles(*ui->DBGrid1);
    ui->DBGrid1->setWordWrap(false);
    ui->DBGrid1->verticalHeader()->hide();
    // One width for each entry of kColumns, in its order; a new column needs a width and a higher
    // loop limit.
    const int widths[] = {80, 55, 510, 90, 90, 90};
    for (int c = 0; c < 6; ++c)
        ui->DBGrid1->setColumnWidth(c, widths[c]);
    ui->MaskEdit1->setDate(ctx_.today);
    ui->MaskEdit2->setDate(ctx_.today);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Movdia::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Movdia::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Movdia::~TF_Movdia() = default;

void TF_Movdia::showStored()
{
    kit::db::Transaction tr(ctx_.database());
    lines_ = storedMovement(tr, ctx_.user);
    model_->setRows(lines_);
}

bool TF_Movdia::BitBtn1Click()
{
    // A refused period returns before anything is computed, so the stored rows and the grid stay
    // as they were.
    MovementPeriod p;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, p.from, p.to))
        return false;
    p.listAccounts = !ui->CheckBox1->isChecked();
    QVector<QVariantMap> lines;
    {
        // The block ends the reading transaction before writeMovement starts its work on the
        // database.
        kit::db::Transaction tr(ctx_.database());
        lines = movementLines(tr, p);
    }
    const bool written = writeMovement(ctx_.database(), ctx_.user, lines) == ::finance::ledger::ActionEnd::Committed;
    // Runs after a failed write too, so the grid shows what the table really holds and not the
    // lines just computed.
    showStored();
    return written;
}

void TF_Movdia::BitBtn3Click()
{
    TF_Movdia1 layout(lines_, ctx_.companyName, ctx_.preprintedHeader);
    kit::report::preview(layout, this);
}

void TF_Movdia::BitBtn4Click()
{
    QVector<kit::xport::Column> columns;
    for (const RowsColumn& c : kColumns)
        columns << kit::xport::Column{c.title, c.field, 0, c.right ? Qt::AlignRight : Qt::AlignLeft, c.format};
    kit::xport::exportToView(rowsTable(columns, lines_), rowsExportOptions(windowTitle()), this);
}

}  // namespace reports::financial
