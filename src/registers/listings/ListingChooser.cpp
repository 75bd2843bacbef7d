/*
 * Lets the user choose the order of a register listing, and for clients a seller, then prints or
 * exports it. The Listing value given at construction decides the texts, the visible controls and
 * the SQL. Both actions go through rebuild(), which turns the current choices into a freshly
 * opened query, so they never work on rows from an earlier choice.
 */
#include "registers/listings/ListingChooser.h"

#include "ui_ListingChooser.h"

#include "registers/listings/ListingExport.h"

#include "kit/db/DataSet.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace registers {

using kit::ui::prompts;

ListingChooser::ListingChooser(Listing listing, QWidget* parent, const Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::ListingChooser>()), listing_(listing), ctx_(ctx)
{
    ui->setupUi(this);
    const ListingSpec& spec = listingSpec(listing_);
    setObjectName(spec.chooser);
    setWindowTitle(spec.windowTitle);
    ui->RadioButton1->setText(spec.byCode);
    ui->RadioButton2->setText(spec.byName);
    ui->BitBtn3->setVisible(spec.exportable);

    // The data sets below work on this transaction. The class declares it before them, so it is
    // destroyed after them.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    query_ = std::make_unique<kit::db::DataSet>(*tr_);
    const bool clients = listing_ == Listing::Clientes;
    ui->CheckBox1->setVisible(clients);
    ui->DBLookupComboBox1->setVisible(clients);
    ui->DBLookupComboBox1->setEnabled(false);
    if (clients) {
        // The sellers' names, fetched whole at opening.
        sellers_ = std::make_unique<kit::db::DataSet>(*tr_);
        sellers_->setSql(QStringLiteral("Select * from FUNCIONARIOS Order By NOME"));
        // Guarded so that a failed read of the sellers does not stop the window from being built;
        // the box then stays without names.
        kit::ui::guarded([this] {
            sellers_->open();
            for (int i = 0; i < sellers_->recordCount(); ++i)
                ui->DBLookupComboBox1->addItem(sellers_->fieldAt(i, QStringLiteral("NOME")).asString());
        });
        // A combo box selects its first item when one is added to an empty box; without this reset
        // the first seller would look chosen.
        ui->DBLookupComboBox1->setCurrentIndex(-1);
        kit::ui::onEvent(ui->CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
            ui->DBLookupComboBox1->setEnabled(on);
            if (!on)
                ui->DBLookupComboBox1->setCurrentIndex(-1);
        });
    }
    kit::ui::onClicked(ui->BitBtn1, this, [this] { imprimir(); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { salvarEmExcel(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

ListingChooser::~ListingChooser() = default;

// Closes the queries however the dialog ends. The names already copied into the box remain, and
// rebuild() opens the list again when needed.
void ListingChooser::done(int result)
{
    query_->close();
    if (sellers_)
        sellers_->close();
    QDialog::done(result);
}

// `seller` has three states: no value when the filter is off, an empty text when it is ticked
// without a name, and otherwise the name. `checkSeller` stops at the second; without it the empty
// text goes on to listingQuery(). A failure while opening also gives false, so callers must not
// use the query then.
bool ListingChooser::rebuild(bool checkSeller)
{
    std::optional<QString> seller;
    if (listing_ == Listing::Clientes && ui->CheckBox1->isChecked()) {
        seller = ui->DBLookupComboBox1->currentIndex() < 0 ? QString() : ui->DBLookupComboBox1->currentText();
        if (checkSeller && seller->isEmpty()) {
            prompts().information(kSellerRequired);
            return false;
        }
    }
    const ListingQuery q = listingQuery(listing_, ui->RadioButton2->isChecked(), seller);
    return kit::ui::guarded([&] {
        query_->close();
        query_->setSql(q.sql);
        for (auto it = q.params.begin(); it != q.params.end(); ++it)
            query_->bind(it.key(), it.value());
        query_->open();
    });
}

bool ListingChooser::imprimir()
{
    // Printing insists on a name when the seller filter is ticked; the export below does not. An
    // empty list is still previewed, while the export refuses it.
    if (!rebuild(true))
        return false;
    ListingReport report(listing_, kit::report::rowsOf(*query_), readCompany(ctx_.database()));
    kit::report::preview(report, this);
    return true;
}

bool ListingChooser::salvarEmExcel()
{
    if (!rebuild(false))
        return false;
    if (query_->isEmpty()) {
        prompts().information(kNothingToExport);
        return false;
    }
    // The window title becomes the header line and the company's name the footer.
    return exportListing(*query_, listingExportColumns(listing_), listingSpec(listing_).windowTitle,
                         readCompany(ctx_.database()).nome, this);
}

}  // namespace registers
