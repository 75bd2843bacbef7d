/*
 * Runs the dialog that lists credits, debits or both for a period, optionally narrowed to one
 * client, supplier or account. Printing goes through filter(), journalLines and storedForPrint to
 * a preview, and then reveals the export button. The export works from the user's stored rows and
 * not from the fields on screen, so it depends on an earlier print. The chosen journal decides
 * which search group is usable, and chosenLine_ carries the client or supplier text from filter()
 * to printSpec().
 */
#include "reports/finance/listings/U_Relan.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Relan.h"

#include "reports/common/RowsExport.h"
#include "reports/common/RowsModel.h"
#include "reports/finance/listings/U_Relan1.h"

#include <QHeaderView>

#include "kit/db/Transaction.h"
#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Prompts.h"

namespace reports::financial {

using kit::ui::prompts;

namespace {

const QString kClientsSql = QStringLiteral(
    "select CLI_NUMERO as CODIGO, CLI_NOME as NOME from CLIENTES where upper(CLI_NOME) like :N "
    "order by CLI_NOME");
const QString kSuppliersSql =
    QStringLiteral("select CODIGO, RAZAO as NOME from FORNECEDORES where upper(RAZAO) like :N order by RAZAO");

}  // namespace

// The order matters: the models must exist before the grids take them, and the lists are filled
// before the signals are connected. The closing call to journalsChosen sets the starting state,
// since the handlers react only to changes.
TF_Relan::TF_Relan(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relan>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // Stays hidden until a print has stored rows to export.
    ui->BitBtn1->hide();
    ui->MaskEdit1->setDate(ctx_.today);
    ui->MaskEdit2->setDate(ctx_.today);
    for (Picker* p : {&clients_, &suppliers_})
        p->model = std::make_unique<RowsModel>(QVector<RowsColumn>{{QStringLiteral("NOME"), QStringLiteral("NOME")}});
    for (QTableView* g : {ui->EvDBGrid3D1, ui->EvDBGrid3D2}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    ui->EvDBGrid3D1->setModel(clients_.model.get());
    kit::ui::readableTitles(*ui->EvDBGrid3D1);
    ui->EvDBGrid3D2->setModel(suppliers_.model.get());
    kit::ui::readableTitles(*ui->EvDBGrid3D2);
    {
        kit::db::Transaction tr(ctx_.database());
        // The entry shows account and description, but its data is the bare CONTA, which is what
        // filter() needs for the query.
        for (const QVariantMap& a :
             kit::report::queryRows(tr, QStringLiteral("select CONTA, DESCRI from CONTAS order by CONTA")))
            ui->DBLookupComboBox1->addItem(a.value(QStringLiteral("CONTA")).toString() + QStringLiteral("; ") +
                                               a.value(QStringLiteral("DESCRI")).toString(),
                                           a.value(QStringLiteral("CONTA")));
    }
    // An empty search text becomes "%%", which matches every name that is not null. Calling search
    // directly avoids the message searchClients shows when nothing is found.
    search(clients_, ui->EvDBGrid3D1, kClientsSql, {});
    search(suppliers_, ui->EvDBGrid3D2, kSuppliersSql, {});

    for (QRadioButton* r : {ui->RadioButton4, ui->RadioButton5, ui->RadioButton6})
        kit::ui::onToggled(r, this, [this](bool on) {
            // Changing the choice toggles two buttons, one off and one on; reacting only to the
            // one switched on runs the update once.
            if (on)
                journalsChosen();
        });
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) { ui->Edit1->setEnabled(on); });
    kit::ui::onToggled(ui->CheckBox2, this, [this](bool on) { ui->Edit2->setEnabled(on); });
    // textEdited comes only from the user's typing, not from text set by the program, and each
    // edit runs a new query.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { searchClients(); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { searchSuppliers(); });
    kit::ui::onClicked(ui->cmdImprimir, this, [this] { cmdImprimirClick(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    journalsChosen();
}

TF_Relan::~TF_Relan() = default;

// The client group goes with "Crédito", the supplier group with "Débito".
void TF_Relan::journalsChosen()
{
    const bool credits = ui->RadioButton4->isChecked();
    const bool debits = ui->RadioButton5->isChecked();
    // With both journals chosen neither button is checked, so both boxes are cleared and both
    // groups disabled.
    if (!credits)
        ui->CheckBox1->setChecked(false);
    if (!debits)
        ui->CheckBox2->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(ui->CheckBox1), static_cast<QWidget*>(ui->EvDBGrid3D1)})
        w->setEnabled(credits);
    for (QWidget* w : {static_cast<QWidget*>(ui->CheckBox2), static_cast<QWidget*>(ui->EvDBGrid3D2)})
        w->setEnabled(debits);
    // Has to follow the clearing above, because the search boxes take their state from the check
    // boxes.
    ui->Edit1->setEnabled(ui->CheckBox1->isChecked());
    ui->Edit2->setEnabled(ui->CheckBox2->isChecked());
}

// Reloads one picker and its grid. The text is put in upper case to match upper() in the SQL and
// is enclosed in percent signs, so "ana" becomes "%ANA%" and finds the name anywhere. A percent
// sign typed by the user acts as a wildcard too.
void TF_Relan::search(Picker& p, QTableView* grid, const QString& sql, const QString& text)
{
    {
        kit::db::Transaction tr(ctx_.database());
        p.rows = kit::report::queryRows(
            tr, sql, {{QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%'))}});
    }
    // The model and p.rows must be replaced together, since current() uses the grid's row number
    // as an index into p.rows.
    p.model->setRows(p.rows);
    // A search therefore moves the selection to the first match; without matches there is no row
    // to choose.
    if (!p.rows.isEmpty())
        grid->selectRow(0);
}

void TF_Relan::searchClients()
{
    search(clients_, ui->EvDBGrid3D1, kClientsSql, ui->Edit1->text());
    if (clients_.rows.isEmpty())
        prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void TF_Relan::searchSuppliers()
{
    search(suppliers_, ui->EvDBGrid3D2, kSuppliersSql, ui->Edit2->text());
    if (suppliers_.rows.isEmpty())
        prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

// Returns null when no row is current or the number lies outside the list. The pointer leads into
// p.rows, so it must not be kept past the next search, which replaces them.
const QVariantMap* TF_Relan::current(const Picker& p, QTableView* grid)
{
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
    return row >= 0 && row < p.rows.size() ? &p.rows[row] : nullptr;
}

// Builds the query conditions from the fields, and returns nothing when the period is refused or a
// ticked condition has no selection. It also sets chosenLine_, so it must run before printSpec.
std::optional<JournalFilter> TF_Relan::filter()
{
    JournalFilter f;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, f.from, f.to))
        return std::nullopt;
    f.journals = ui->RadioButton4->isChecked()   ? Journals::Credits
                 : ui->RadioButton5->isChecked() ? Journals::Debits
                                                 : Journals::Both;
    // Cleared first, so a print without client or supplier does not carry the line of the previous
    // one.
    chosenLine_.clear();
    // Sets both the code for the query and the printed line: client 15 gives "Cliente : 15 - "
    // followed by the name.
    const auto chosen = [&](const Picker& p, QTableView* grid, const char* caption, std::optional<int>& code) -> bool {
        const QVariantMap* row = current(p, grid);
        if (!row) {
            prompts().information(QStringLiteral("Selecione o ") + QString::fromLatin1(caption).toLower() +
                                  QStringLiteral(" da relação."));
            return false;
        }
        code = row->value(QStringLiteral("CODIGO")).toInt();
        chosenLine_ = QString::fromLatin1(caption) + QStringLiteral(" : ") +
                      row->value(QStringLiteral("CODIGO")).toString() + QStringLiteral(" - ") +
                      row->value(QStringLiteral("NOME")).toString();
        return true;
    };
    // The selection is examined only when the journal and the tick ask for it, so no message
    // appears otherwise. A filter has one journal value, so at most one of the two checks can fill
    // chosenLine_.
    if (f.journals == Journals::Credits && ui->CheckBox1->isChecked() &&
        !chosen(clients_, ui->EvDBGrid3D1, "Cliente", f.client))
        return std::nullopt;
    if (f.journals == Journals::Debits && ui->CheckBox2->isChecked() &&
        !chosen(suppliers_, ui->EvDBGrid3D2, "Fornecedor", f.supplier))
        return std::nullopt;
    // Unlike client and supplier, the account applies whichever journals are chosen.
    if (ui->CheckBox3->isChecked()) {
        if (ui->DBLookupComboBox1->currentIndex() < 0) {
            prompts().information(QStringLiteral("Selecione a conta da relação."));
            return std::nullopt;
        }
        f.account = ui->DBLookupComboBox1->currentData().toString();
    }
    return f;
}

// Takes the title from the buttons and date fields as they stand now, but the client or supplier
// line from the last filter() call.
ListingSpec TF_Relan::printSpec(const QVector<QVariantMap>& lines) const
{
    const QString title = ui->RadioButton4->isChecked()
                              ? QStringLiteral("Relação de Lançamentos de Créditos no Período de: ")
                          : ui->RadioButton5->isChecked()
                              ? QStringLiteral("Relação de Lançamentos de Débitos no Período de: ")
                              : QStringLiteral("Relação de Lançamentos de Créditos e Débitos no Período de: ");
    ListingSpec s =
        relan1Spec(lines, ctx_.companyName,
                   title + ui->MaskEdit1->text() + QStringLiteral(" Até ") + ui->MaskEdit2->text(), chosenLine_);
    s.preprintedHeader = ctx_.preprintedHeader;
    return s;
}

bool TF_Relan::cmdImprimirClick()
{
    const auto f = filter();
    if (!f)
        return false;
    QVector<QVariantMap> lines;
    {
        // The reading transaction closes with this block, before storedForPrint writes.
        kit::db::Transaction tr(ctx_.database());
        lines = journalLines(tr, *f);
    }
    const auto stored = storedForPrint(ctx_.database(), ctx_.user, lines);
    if (!stored)
        return false;
    GroupedListing layout(printSpec(*stored));
    kit::report::preview(layout, this);
    // Reached only after the rows were stored, so the export button appears when there is
    // something to export.
    ui->BitBtn1->show();
    return true;
}

// Exports what the last stored listing holds; fields changed since then have no effect until the
// next print.
bool TF_Relan::BitBtn1Click()
{
    QVector<QVariantMap> lines;
    {
        kit::db::Transaction tr(ctx_.database());
        lines = storedLines(tr, ctx_.user);
    }
    // On failure the export button stays visible, so the user can try again.
    if (writeExport(ctx_.database(), ctx_.user, lines) != ::finance::ledger::ActionEnd::Committed)
        return false;
    // Hidden before the export dialog opens, so another export needs a new print, whatever the
    // dialog returns.
    ui->BitBtn1->hide();
    QVector<kit::xport::Column> columns{
        {QStringLiteral("DATA"), QStringLiteral("DATA")},
        {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 0, Qt::AlignRight},
        {QStringLiteral("HISTORICO"), QStringLiteral("HISTORICO")},
        {QStringLiteral("CONTA"), QStringLiteral("CONTA")},
        {QStringLiteral("NDOC"), QStringLiteral("NDOC")},
        {QStringLiteral("CREDITO"), QStringLiteral("CREDITO"), 0, Qt::AlignRight, kListingAmount},
        {QStringLiteral("DEBITO"), QStringLiteral("DEBITO"), 0, Qt::AlignRight, kListingAmount}};
    QVector<QVariantMap> rows;
    {
        // A new transaction reads the committed rows back, now ordered by date instead of credits
        // first.
        kit::db::Transaction tr(ctx_.database());
        rows = storedExport(tr, ctx_.user);
    }
    return kit::xport::exportWithDialog(rowsTable(columns, rows), rowsExportOptions(windowTitle()), this);
}

}  // namespace reports::financial
