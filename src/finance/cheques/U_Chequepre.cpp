/*
 * Shows the cheques of PRED in a grid and lets the user search them, clear one or reverse its
 * clearing, delete one and print the list. One dataset, Query1_, feeds the grid, the navigator,
 * the buttons and the print, so they share its rows and its current row. A search replaces that
 * dataset's statement and notes its period in run_, from which the print takes its title. The
 * window's own transaction only reads: clearing and deleting are handed ctx_ instead, and the list
 * is read again after they succeed.
 */
#include "finance/cheques/U_Chequepre.h"

#include "finance/cheques/ChequeListLayout.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Chequepre.h"

namespace finance::cheques {

using kit::ui::prompts;

namespace {
// Shared by the grid and the print, so a change here shows in both.
const QString kChequepreAmount = QStringLiteral("##########,0.00");
const QString kChequepreDate = QStringLiteral("dd/MM/yyyy");
}  // namespace

TF_Chequepre::TF_Chequepre(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Chequepre>()), ctx_(ctx)
{
    ui->setupUi(this);
    // Ends in a rollback because no change is made through it; toggleClearing and deleteOwnCheque
    // receive ctx_, not this transaction.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Query1_ = std::make_unique<kit::db::DataSet>(*tr_);
    Query1_->setKeyFields({QStringLiteral("CODIGO")});
    auto* model = new kit::db::DataSetModel(Query1_.get(), this);
    model->setColumns(
        {{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
         {QStringLiteral("DTVEN"), QStringLiteral("DTVEN"), 80, kChequepreDate},
         {QStringLiteral("DOCUMENTO"), QStringLiteral("DOCUMENTO"), 90},
         {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, kChequepreAmount, Qt::AlignRight | Qt::AlignVCenter},
         {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
         {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, kChequepreDate},
         {QStringLiteral("BAIXA"), QStringLiteral("BAIXA"), 50},
         {QStringLiteral("DTBAIXA"), QStringLiteral("DTBAIXA"), 80, kChequepreDate}});
    // Rows count from 0: row 0 keeps the default background, row 1 is shaded, and so on.
    model->setRowBackground([](const kit::db::DataSet&, int row) -> std::optional<QColor> {
        if (row % 2)
            return QColor(238, 238, 224);
        return std::nullopt;
    });
    ui->EvDBGrid3D1->setDataSetModel(model);
    ui->DBNavigator1->setDataSet(Query1_.get());

    // The blank first item carries empty data, which search() takes as no account chosen. The
    // other items show "CONTA - DESCRI" but carry the bare CONTA, the value the search needs.
    ui->DBLookupComboBox1->addItem(QString(), QString());
    kit::db::Query q(*tr_, QStringLiteral("select CONTA, DESCRI from CONTAS order by CONTA"));
    for (q.open(); !q.eof(); q.next())
        ui->DBLookupComboBox1->addItem(q.field(0).asString() + QStringLiteral(" - ") + q.field(1).asString(),
                                       q.field(0).asString());
    q.close();

    // Also sets MaskEdit3, the date handed over when a cheque is cleared. The opening list below
    // ignores these dates; the first search is the one that applies the period.
    const QDate today = QDate::currentDate();
    for (kit::ui::DateEdit* d : {ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit3})
        d->setDate(today);
    // Opened without search(), so run_ has no period yet and the print gets the plain title.
    Query1_->setSql(QStringLiteral("Select * from Pred"));
    Query1_->open();

    using kit::ui::onClicked;
    // Leaving MaskEdit2 searches, leaving MaskEdit1 does not: a new start date waits for the next
    // search. Only leaving the account list passes true, so a later click on a state button lists
    // all accounts again, even while the list still shows one.
    kit::ui::onExit(ui->MaskEdit2, this, [this] { search(false); });
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3})
        onClicked(r, this, [this] { search(false); });
    kit::ui::onExit(ui->DBLookupComboBox1, this, [this] { search(true); });
    kit::ui::onExit(ui->Edit1, this, [this] { Edit1Exit(); });
    onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    onClicked(ui->BitBtn6, this, [this] { BitBtn6Click(); });
    onClicked(ui->BitBtn3, this, [this] { close(); });
    onClicked(ui->DBNavigator1Delete, this, [this] { deleteClick(); });
    kit::ui::installEnterNavigation(this);
}

// Defined here because the unique_ptr members need the full types, which the header only declares.
TF_Chequepre::~TF_Chequepre() = default;

// Open is the answer whenever neither of the other two buttons is checked, so RadioButton1 needs
// no test.
OwnChequeState TF_Chequepre::state() const
{
    if (ui->RadioButton2->isChecked())
        return OwnChequeState::Cleared;
    if (ui->RadioButton3->isChecked())
        return OwnChequeState::All;
    return OwnChequeState::Open;
}

// An invalid date at either end leaves the present list and its title as they are.
void TF_Chequepre::search(bool byAccount)
{
    const QDate from = ui->MaskEdit1->date();
    const QDate to = ui->MaskEdit2->date();
    if (!from.isValid() || !to.isValid())
        return;
    // Stays empty when the account was not asked for or the blank item is chosen; ownChequeList
    // then gets no account.
    std::optional<QString> conta;
    if (byAccount && !ui->DBLookupComboBox1->currentData().toString().isEmpty())
        conta = ui->DBLookupComboBox1->currentData().toString();
    const OwnChequeQuery q = ownChequeList(state(), from, to, conta);
    Query1_->close();
    Query1_->setSql(q.sql);
    Query1_->bindAll(q.params);
    Query1_->open();
    // The list of all states starts at its last row; the other two stay where opening puts them.
    if (state() == OwnChequeState::All && !Query1_->isEmpty())
        Query1_->last();
    ui->BitBtn1->setEnabled(!Query1_->isEmpty());
    // Noted only after the list has opened, so the title tells the period of the rows shown. If
    // the boxes are changed afterwards without a search, the print still names the old period.
    run_.start();
    run_.setPeriod(from, to);
}

QString TF_Chequepre::printTitle() const
{
    if (!run_.hasPeriod())
        return QStringLiteral("Relação de Cheques");
    return QStringLiteral("Relação de Cheques Pré no Vencimento de ") + run_.periodText(QStringLiteral("%1 Até %2"));
}

// Looks only in the rows now listed: a cheque outside the last search is reported as not found,
// though PRED may hold it.
void TF_Chequepre::Edit1Exit()
{
    const QString doc = ui->Edit1->text().trimmed();
    if (doc.isEmpty() || !Query1_->isActive())
        return;
    if (!Query1_->locate(QStringLiteral("DOCUMENTO"), doc))
        prompts().information(kDocumentoNaoEncontrado);
}

void TF_Chequepre::BitBtn1Click()
{
    // The button alone is not enough of a guard: only search() sets its state, so deleting the
    // last listed cheque leaves it enabled with no row to act on.
    if (!Query1_->isActive() || Query1_->isEmpty())
        return;
    // The cheque acted on is read again where it stands, as cleared (or
    // issued again), even when it no longer fits the search: searching again
    // would put the next cheque under the cursor, and a second "Baixar" would
    // clear it unseen.
    if (toggleClearing(ctx_, Query1_->field(QStringLiteral("CODIGO")).asInt(), ui->MaskEdit3->date()))
        Query1_->reloadRow(QStringLiteral("select * from PRED where CODIGO = :CODIGO"));
}

// Here the whole list is read again, since the deleted row has nothing left to reload. A false
// result leaves the list untouched.
void TF_Chequepre::deleteClick()
{
    if (!Query1_->isActive() || Query1_->isEmpty())
        return;
    if (deleteOwnCheque(ctx_, Query1_->field(QStringLiteral("CODIGO")).asInt()))
        Query1_->refresh();
}

void TF_Chequepre::BitBtn6Click()
{
    if (!Query1_->isActive() || Query1_->isEmpty()) {
        prompts().information(kSemRegistrosImprimir);
        return;
    }
    // The changes are made to the maps that go to print, not to the dataset. With BAIXA "0" the
    // row gets an empty BAIXADO and loses its DTBAIXA, so an open cheque prints no clearing date;
    // with "1" it prints "BAIXADO" and keeps the date.
    QVector<QVariantMap> rows = listRows(*Query1_, [](QVariantMap& r) {
        const bool cleared = r.value(QStringLiteral("BAIXA")).toString() != QLatin1String("0");
        r.insert(QStringLiteral("BAIXADO"), cleared ? QStringLiteral("BAIXADO") : QString());
        if (!cleared)
            r.insert(QStringLiteral("DTBAIXA"), QVariant());
    });
    // The widths add up to 720, so a column can only grow by what another gives up.
    ChequeListLayout layout(std::move(rows), ctx_.companyName, printTitle(),
                            // "VENCIMENTO" in bold needs a wider column than its date; the
                            // supplier's name gives it up, and the columns end with the
                            // printable width of the page.
                            {{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 70},
                             {QStringLiteral("VENCIMENTO"), QStringLiteral("DTVEN"), 78, kChequepreDate},
                             {QStringLiteral("FORNECEDOR"), QStringLiteral("EMITENTE"), 172},
                             {QStringLiteral("DOC"), QStringLiteral("DOCUMENTO"), 70},
                             {QStringLiteral("BCO"), QStringLiteral("BANCO"), 40},
                             {QStringLiteral("DATA"), QStringLiteral("DATA"), 70, kChequepreDate},
                             {QStringLiteral("BAIXA"), QStringLiteral("BAIXADO"), 60},
                             {QStringLiteral("DT.BAIXA"), QStringLiteral("DTBAIXA"), 70, kChequepreDate},
                             {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, kChequepreAmount, true}},
                            {{QStringLiteral("TOTAL..:"), {}}}, false, ctx_.preprintedHeader());
    kit::report::preview(layout, this);
}

}  // namespace finance::cheques
