/*
 * Turns the choices made in a dialog into one payables run, shows its preview and offers its rows
 * for export. The check box and radio handlers change and disable one another's controls as
 * choices are made, and options() then reads the result into a single value. BitBtn1Click checks
 * that value, writes the listing in a transaction of its own and passes the listing to the layout.
 * BitBtn4Click reads the stored spreadsheet rows back for the grid and the export. The account and
 * supplier lists read through tr_, which lives as long as the dialog.
 */
#include "reports/finance/payables/U_Relctap.h"

#include "ui_U_Relctap.h"

#include "reports/common/ReportContext.h"
#include "reports/common/RowsModel.h"
#include "reports/finance/payables/U_Relctap1.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace reports::payables {

namespace {

const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");

// A radio of an exclusive group turned off by code (no other one on).
void deselect(QRadioButton* rb)
{
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted for the change and restored after it. The toggled signal still fires with false,
    // which the whenOn connections ignore.
    rb->setAutoExclusive(false);
    rb->setChecked(false);
    rb->setAutoExclusive(true);
}

}  // namespace

// tr_ is declared ahead of Qy_Tabdes, so it is built before that query and destroyed after it; the
// query depends on this because it reads through the transaction.
TF_Relctap::TF_Relctap(kit::db::Database& db, RelctapContext ctx, QWidget* parent)
    : QDialog(parent), tr_(db), Qy_Tabdes(tr_), ui(std::make_unique<Ui::TF_Relctap>()), db_(db), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Enter and the down arrow move on, the up arrow back
    kit::ui::installArrowNavigation(this);

    contas_ = std::make_unique<kit::db::DataSetModel>(&Qy_Tabdes);
    contas_->setColumns({{QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 500},
                         {QStringLiteral("CL"), QStringLiteral("CX"), 40}});
    ui->EvDBGrid3D1->setDataSetModel(contas_.get());
    const QString two = QStringLiteral("###########,0.00");
    excel_ = std::make_unique<RowsModel>(
        QVector<RowsColumn>{{QStringLiteral("TITULO"), QStringLiteral("TITULO")},
                            {QStringLiteral("FORNEC"), QStringLiteral("FORNEC")},
                            {QStringLiteral("DTPGTO"), QStringLiteral("DTPGTO")},
                            {QStringLiteral("VALOR_PA"), QStringLiteral("VALOR_PA"), two, true},
                            {QStringLiteral("VALOR_PG"), QStringLiteral("VALOR_PG"), two, true},
                            {QStringLiteral("VALOR_AB"), QStringLiteral("VALOR_AB"), two, true},
                            {QStringLiteral("VALOR_SD"), QStringLiteral("VALOR_SD"), two, true}});
    ui->DBGrid1->setModel(excel_.get());
    kit::ui::readableTitles(*ui->DBGrid1);

    kit::ui::onClicked(ui->BitBtn1, this, &TF_Relctap::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Relctap::BitBtn4Click);
    kit::ui::onClicked(ui->SpeedButton1, this, &TF_Relctap::SpeedButton1Click);
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) { CheckBox1Click(on); });
    kit::ui::onToggled(ui->CheckBox5, this, [this](bool on) { CheckBox5Click(on); });
    kit::ui::onToggled(ui->CheckBox9, this, [this](bool on) { CheckBox9Click(on); });
    // Choosing a radio also toggles the previous one off. The handler runs just for the one turned
    // on; otherwise a single change of choice would run two of them.
    const auto whenOn = [this](QRadioButton* rb, void (TF_Relctap::*fn)()) {
        kit::ui::onToggled(rb, this, [this, fn](bool on) {
            if (on)
                (this->*fn)();
        });
    };
    whenOn(ui->RadioButton2, &TF_Relctap::RadioButton2Click);
    whenOn(ui->RadioButton4, &TF_Relctap::RadioButton4Click);
    whenOn(ui->RadioButton5, &TF_Relctap::RadioButton5Click);
    whenOn(ui->RadioButton10, &TF_Relctap::RadioButton5Click);
    whenOn(ui->RadioButton6, &TF_Relctap::RadioButton6Click);
    whenOn(ui->RadioButton11, &TF_Relctap::RadioButton11Click);
    ui->RadioButton11->setVisible(ctx_.competencia);
}

TF_Relctap::~TF_Relctap() = default;

void TF_Relctap::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the load, so a FormShow that fails is not run again by the next show event, and
    // hiding and showing the dialog keeps the user's choices.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_Relctap::FormShow()
{
    // the firm's lock: only a master lists other classifications than the one shown
    if (ctx_.formLocked) {
        ui->ComboBox1->setEnabled(false);
        ui->CheckBox3->setChecked(true);
        ui->CheckBox3->setEnabled(false);
    }
    allAccounts();
    ui->DBLookupComboBox2->clear();
    // RAZAO becomes the visible text and CODIGO the item's data, which options() reads back as the
    // supplier code.
    kit::db::Query f(tr_, QStringLiteral("select CODIGO, RAZAO from FORNECEDORES order by RAZAO"));
    for (f.open(); !f.eof(); f.next())
        ui->DBLookupComboBox2->addItem(f.field(1).asString(), f.field(0).asInt());
    ui->MaskEdit1->setDate(ctx_.today);
    ui->MaskEdit2->setDate(ctx_.today);
}

void TF_Relctap::allAccounts()
{
    Qy_Tabdes.close();
    Qy_Tabdes.setSql(QStringLiteral("select * from TABDES order by DESCRI"));
    Qy_Tabdes.open();
}

void TF_Relctap::Edit1Change()
{
    // Runs on every change of the text, including a clear() made by code. Both sides are
    // upper-cased and the text may stand anywhere: "luz" binds "%LUZ%". An empty box binds "%%",
    // which matches every description that is not null. A typed % or _ works as a wildcard.
    Qy_Tabdes.close();
    Qy_Tabdes.setSql(QStringLiteral("select * from TABDES where upper(DESCRI) like :N order by DESCRI"));
    Qy_Tabdes.bind(QStringLiteral("N"),
                   QString(QStringLiteral("%") + ui->Edit1->text().toUpper() + QStringLiteral("%")));
    Qy_Tabdes.open();
    if (Qy_Tabdes.isEmpty())
        kit::ui::prompts().information(kNenhumRegistro);
}

void TF_Relctap::setPeriodRadiosEnabled(bool on)
{
    for (QRadioButton* rb : {ui->RadioButton6, ui->RadioButton7, ui->RadioButton8, ui->RadioButton11})
        rb->setEnabled(on);
}

void TF_Relctap::CheckBox1Click(bool on)
{
    // One supplier's listing prints as a single group, so "Simples" follows this box. The period,
    // dates and account search are frozen meanwhile, and the supplier list is open just in this
    // mode.
    ui->CheckBox2->setChecked(on);
    setPeriodRadiosEnabled(!on);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->RadioButton4, ui->RadioButton5, ui->MaskEdit1, ui->MaskEdit2, ui->Edit1})
        w->setEnabled(!on);
    ui->DBLookupComboBox2->setEnabled(on);
}

void TF_Relctap::CheckBox5Click(bool on)
{
    if (on) {
        // Turning this radio on runs RadioButton4Click, which also empties the account search.
        ui->RadioButton4->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{ui->RadioButton1, ui->RadioButton2, ui->RadioButton3,
                                                          ui->RadioButton6, ui->RadioButton8})
            w->setEnabled(false);
        // The cash postings are taken by entry date. The radio is enabled explicitly because a
        // supplier listing may have left it disabled.
        ui->RadioButton7->setChecked(true);
        ui->RadioButton7->setEnabled(true);
        ui->CheckBox1->setChecked(false);
        ui->CheckBox1->setEnabled(false);
        ui->CheckBox3->setEnabled(false);
        ui->ComboBox1->setEnabled(false);
        return;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton6,
                                         ui->RadioButton7, ui->RadioButton8, ui->CheckBox1})
        w->setEnabled(true);
    // Coming from the entry date, this fires RadioButton6Click, so a status of "Pagas" is turned
    // off along with the cash mode.
    ui->RadioButton6->setChecked(true);
}

void TF_Relctap::CheckBox9Click(bool on)
{
    if (on) {
        // Unchecking fires the handlers of CheckBox5 and CheckBox1, and both enable controls
        // again. CheckBox5 therefore comes before CheckBox1, which its handler enables, and this
        // whole loop comes before the radios below: run after them, CheckBox1Click(false) would
        // reopen RadioButton5, 7 and 8.
        for (QCheckBox* c : {ui->CheckBox5, ui->CheckBox2, ui->CheckBox6, ui->CheckBox8, ui->CheckBox1}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
        for (QRadioButton* rb : {ui->RadioButton7, ui->RadioButton8, ui->RadioButton5, ui->RadioButton10}) {
            deselect(rb);
            rb->setEnabled(false);
        }
        // the period then stands on the due date, every account
        if (!ui->RadioButton6->isChecked() && !ui->RadioButton11->isChecked())
            ui->RadioButton6->setChecked(true);
        // As a real change of state, this also clears the search through RadioButton4Click,
        // bringing back the full account list.
        if (!ui->RadioButton4->isChecked())
            ui->RadioButton4->setChecked(true);
        return;
    }
    // The controls open again, but the choices dropped on entry were not saved, so the boxes stay
    // unchecked until the user sets them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->CheckBox5, ui->CheckBox2, ui->CheckBox6, ui->CheckBox8, ui->CheckBox1, ui->RadioButton7,
             ui->RadioButton8, ui->RadioButton5, ui->RadioButton10, ui->RadioButton2, ui->RadioButton3})
        w->setEnabled(true);
}

void TF_Relctap::RadioButton2Click()
{
    // "Pagas" has no listing by due date, so choosing it moves the period to the entry date.
    // RadioButton6Click guards the same rule from the other side.
    ui->RadioButton7->setChecked(true);
}

void TF_Relctap::RadioButton4Click()
{
    // Clearing a text that was not empty fires Edit1Change, which reopens the query with "%%" and
    // so undoes the last search.
    ui->Edit1->clear();
    ui->Edit1->setEnabled(false);
}

void TF_Relctap::RadioButton5Click()
{
    // RadioButton10 is connected here too. RadioButton5 is already off by the time that one
    // reports, so the search box is left as it was.
    if (!ui->RadioButton5->isChecked())
        return;
    ui->Edit1->clear();
    ui->Edit1->setEnabled(true);
}

void TF_Relctap::RadioButton6Click()
{
    // The status group is left with no choice, which options() reports as Status::None until the
    // user picks another status.
    if (ui->RadioButton2->isChecked())
        deselect(ui->RadioButton2);
}

void TF_Relctap::RadioButton11Click()
{
    // If "Pagas" was off, this runs RadioButton2Click, which checks RadioButton7 and so unchecks
    // RadioButton11. Checking RadioButton11 again re-enters this handler once; both radios are
    // then already on, no signal fires and the chain ends.
    ui->RadioButton2->setChecked(true);
    // "Pagas" moves the period to the entry date; the competence stays chosen
    ui->RadioButton11->setChecked(true);
}

PayablesOptions TF_Relctap::options() const
{
    PayablesOptions o;
    o.from = ui->MaskEdit1->date();
    o.to = ui->MaskEdit2->date();
    o.fromText = ui->MaskEdit1->text();
    o.toText = ui->MaskEdit2->text();
    // None is a real outcome, since deselect() can leave this group without a checked radio. The
    // period and scope below fall back to Vencimento and Todas in that case.
    o.status = ui->RadioButton1->isChecked()   ? Status::APagar
               : ui->RadioButton2->isChecked() ? Status::Pagas
               : ui->RadioButton3->isChecked() ? Status::Todas
                                               : Status::None;
    o.period = ui->RadioButton7->isChecked()    ? PeriodBy::Lancamento
               : ui->RadioButton8->isChecked()  ? PeriodBy::Pagamento
               : ui->RadioButton11->isChecked() ? PeriodBy::Competencia
                                                : PeriodBy::Vencimento;
    o.scope = ui->RadioButton5->isChecked()    ? Scope::Informada
              : ui->RadioButton10->isChecked() ? Scope::Fixo
                                               : Scope::Todas;
    // A search without matches has no current row to read, so the account stays empty.
    if (Qy_Tabdes.isActive() && !Qy_Tabdes.isEmpty())
        o.account = Qy_Tabdes.field(QStringLiteral("PLCON")).asString();
    o.bySupplier = ui->CheckBox1->isChecked();
    // With no supplier chosen the item data is an invalid variant, which converts to 0.
    o.supplierCode = ui->DBLookupComboBox2->currentData().toInt();
    o.supplierName = ui->DBLookupComboBox2->currentText();
    o.byForm = ui->CheckBox3->isChecked();
    o.form = ui->ComboBox1->currentText().toUpper();
    o.formLocked = ctx_.formLocked;
    o.cash = ui->CheckBox5->isChecked();
    o.simple = ui->CheckBox2->isChecked();
    o.orderByDescription = ui->CheckBox6->isChecked();
    o.invertTitle = ui->CheckBox7->isChecked();
    o.continuous = ui->CheckBox8->isChecked();
    o.byDueDate = ui->CheckBox9->isChecked();
    o.zebra = ui->CheckBox10->isChecked();
    return o;
}

void TF_Relctap::BitBtn1Click()
{
    // These two serve the check of the typed dates; the report takes its own from options().
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    const PayablesOptions o = options();
    // Asking for the statement first gives the user a plain message before a transaction is
    // opened. writePayablesReport would throw on the same combination.
    if (!payablesStatement(o)) {
        kit::ui::prompts().information(kSemCombinacao);
        return;
    }
    // A listing by supplier with none chosen would list some supplier the
    // user never picked: ask for one instead.
    if (o.bySupplier && ui->DBLookupComboBox2->currentIndex() < 0) {
        kit::ui::prompts().information(QStringLiteral("Informe o Fornecedor."));
        return;
    }
    PayablesListing listing;
    // Separate from tr_, so committing or rolling back a run does not end the transaction the
    // account and supplier lists are reading through.
    kit::db::Transaction tr(db_);
    if (!kit::ui::writeOrTell(tr, [&] { listing = writePayablesReport(tr, o, ctx_.user); }))
        return;
    {
        TF_Relctap1 layout(o, listing, ctx_.company);
        kit::report::preview(layout, this);
    }
    // The account list stays as the search left it, on the account chosen:
    // the next "Imprimir" lists the one the search box and the list show.
    // The export's grid showed the copy this run has just replaced: it
    // closes as "X" closes it, and "Gerar dados para Excel" offers the new one.
    if (!ui->DBGrid1->isHidden())
        SpeedButton1Click();
    // Must come after SpeedButton1Click, which shows the button unconditionally. A run that wrote
    // no spreadsheet rows has to end with it hidden.
    ui->BitBtn4->setVisible(listing.spreadsheetRows > 0);
}

void TF_Relctap::BitBtn4Click()
{
    // Read from the database and not from the last listing; the same rows then fill both the grid
    // and the exported table, so the two agree.
    const QVector<QVariantMap> rows = spreadsheetRows(db_, ctx_.user);
    excel_->setRows(rows);
    resize(1292, height());
    move(39, y());
    ui->DBGrid1->setVisible(true);
    ui->SpeedButton1->setVisible(true);
    kit::xport::exportToView(spreadsheetTable(rows), exportOptions(windowTitle()), this);
    // Hidden while the grid is open. Closing the grid or a new run decides on it again.
    ui->BitBtn4->setVisible(false);
}

void TF_Relctap::SpeedButton1Click()
{
    // Undoes BitBtn4Click: the grid goes, the window returns to its narrow size and place, and the
    // rows are released. BitBtn1Click calls it as well, so it must not depend on a click.
    ui->DBGrid1->setVisible(false);
    ui->SpeedButton1->setVisible(false);
    resize(689, height());
    move(340, y());
    excel_->setRows({});
    ui->BitBtn4->setVisible(true);
}

kit::xport::Options TF_Relctap::exportOptions(const QString& title)
{
    kit::xport::Options o;
    o.header = title;
    o.footer = title;
    o.exportDate = true;
    // &P is the page number code of spreadsheet headers and footers.
    o.pageFooter = QStringLiteral("&P");
    o.columnWidth = 20;
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    return o;
}

}  // namespace reports::payables
