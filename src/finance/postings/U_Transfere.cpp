/*
 * Takes a transfer from two account codes to a posting. Leaving a code box, or picking a row in
 * the grid, looks the account up and shows its description and balance. BitBtn1Click opens the
 * entry boxes through editing(), BitBtn2Click drops the entry, and BitBtn3Click gathers the boxes
 * into a TransferEntry for postTransfer. The form's own transaction serves only the account list
 * and the lookups.
 */
#include "finance/postings/U_Transfere.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Transfere.h"

namespace finance::postings {

using kit::ui::prompts;

TF_Transfere::TF_Transfere(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Transfere>()), ctx_(ctx)
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Query1_ = std::make_unique<kit::db::DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Query1_.get(), this);
    model->setColumns({{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 90},
                       {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
                       {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 200},
                       {QStringLiteral("SALDO"), QStringLiteral("SALDO"), 110, QStringLiteral("###,###,##0.00"),
                        Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid1->setDataSetModel(model);
    listAccounts();
    ui->MaskEdit1->setDate(QDate::currentDate());

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    kit::ui::onExit(ui->Edit1, this, [this] { accountExit(true); });
    kit::ui::onExit(ui->Edit2, this, [this] { accountExit(false); });
    onClicked(ui->SpeedButton1, this, [this] { showGrid(true); });
    onClicked(ui->SpeedButton2, this, [this] { showGrid(false); });
    onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    onClicked(ui->BitBtn4, this, [this] { close(); });
    kit::ui::installArrowNavigation(this);
}

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the full types.
TF_Transfere::~TF_Transfere() = default;

void TF_Transfere::listAccounts()
{
    Query1_->close();
    Query1_->setSql(QStringLiteral("Select * from Contas order by CONTA"));
    Query1_->open();
}

// An empty box is left without a query or a message. A code not found clears both labels but keeps
// what was typed; a code found is rewritten as CONTAS stores it.
void TF_Transfere::showAccount(QLineEdit* code, QLabel* descri, QLabel* saldo)
{
    const QString typed = code->text().trimmed();
    if (typed.isEmpty())
        return;
    kit::db::Query q(*tr_, QStringLiteral("select CONTA, DESCRI, SALDO from CONTAS where CONTA = :c"));
    q.bind(QStringLiteral("c"), typed);
    q.open();
    if (q.eof()) {
        descri->clear();
        saldo->clear();
        prompts().information(kContaNaoExiste);
        return;
    }
    code->setText(q.field(0).asString());
    descri->setText(q.field(1).asString());
    saldo->setText(kit::text::money(q.field(2).money()));
}

void TF_Transfere::accountExit(bool source)
{
    if (source)
        showAccount(ui->Edit1, ui->Label6, ui->Label7);
    else
        showAccount(ui->Edit2, ui->Label8, ui->Label9);
    // An account changed while including: the history proposed names the
    // accounts the transfer moves between, unless the user wrote their own.
    if (hold_.active() && ui->Edit3->text() == proposedHistory_)
        proposeHistory();
}

void TF_Transfere::proposeHistory()
{
    // With accounts 1 and 2 this gives "Transf. da C/ 1 P/ C/: 2".
    ui->Edit3->setText(QStringLiteral("Transf. da C/ ") + ui->Edit1->text().trimmed() + QStringLiteral(" P/ C/: ") +
                       ui->Edit2->text().trimmed());
    // Read back from the box, not from the built string: should the box shorten the text to its
    // maximum length, the comparison in accountExit still matches.
    proposedHistory_ = ui->Edit3->text();
}

void TF_Transfere::showGrid(bool source)
{
    // Remembered until the double click, which has no other way to know which code box to fill.
    gridForSource_ = source;
    listAccounts();
    ui->DBGrid1->show();
}

void TF_Transfere::DBGrid1DblClick()
{
    if (Query1_->isEmpty())
        return;
    (gridForSource_ ? ui->Edit1 : ui->Edit2)->setText(Query1_->field(QStringLiteral("CONTA")).asString());
    // Setting the text moves no focus, so the lookup that leaving the box would run is called
    // here.
    accountExit(gridForSource_);
    ui->DBGrid1->hide();
}

// The one switch between idle and entering. hold_ is active just while entering, which is also
// what lets accountExit renew the proposed history. The date opens only if the context does not
// lock dates; the two account boxes are not touched.
void TF_Transfere::editing(bool on)
{
    if (on)
        hold_.begin(QVariant());
    else
        hold_.end();
    ui->BitBtn1->setEnabled(!on);
    ui->BitBtn2->setEnabled(on);
    ui->BitBtn3->setEnabled(on);
    const bool dateOpen = on && !ctx_.datesLocked();
    ui->MaskEdit1->setEnabled(dateOpen);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Edit3, ui->Edit4, ui->RealEdit1})
        w->setEnabled(on);
}

void TF_Transfere::BitBtn1Click()
{
    // Must come before the focus is set: it decides whether the date box is enabled, and with
    // dates locked the focus goes to the history instead.
    editing(true);
    ui->MaskEdit1->setDate(QDate::currentDate());
    proposeHistory();
    (ui->MaskEdit1->isEnabled() ? static_cast<QWidget*>(ui->MaskEdit1) : ui->Edit3)->setFocus();
}

void TF_Transfere::BitBtn2Click()
{
    editing(false);
    ui->Edit3->clear();
    ui->Edit4->clear();
    ui->MaskEdit1->setDate({});
    ui->RealEdit1->setMoney(Money());
}

void TF_Transfere::BitBtn3Click()
{
    TransferEntry e;
    e.from = ui->Edit1->text().trimmed();
    e.to = ui->Edit2->text().trimmed();
    e.date = ui->MaskEdit1->date();
    // The raw text travels beside the converted date, so postTransfer receives both.
    e.dateTyped = ui->MaskEdit1->text();
    e.historico = ui->Edit3->text();
    e.doc = ui->Edit4->text().trimmed();
    e.valor = ui->RealEdit1->money();
    // A refused or failed posting leaves the boxes filled and the entry open.
    if (!postTransfer(ctx_, e))
        return;
    // Both accounts are looked up again after the posting, for their balances. The codes stay in
    // their boxes; the other boxes are emptied below.
    accountExit(true);
    accountExit(false);
    listAccounts();
    editing(false);
    ui->Edit3->clear();
    ui->Edit4->clear();
    ui->RealEdit1->setMoney(Money());
    ui->MaskEdit1->setDate({});
}

}  // namespace finance::postings
