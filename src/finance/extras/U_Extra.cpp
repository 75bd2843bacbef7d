/*
 * Drives the extras window from one data set, extras_, which relist() gives a new statement and
 * reopens. Opening a panel copies the current row into acting_ and puts the list on hold;
 * "Confirma" then passes that copy, not the record the grid stands on, to postExtra() or waive(),
 * which work on the database rather than on the window's tr_. A committed action reads the list
 * again and closes the panel, while a failed one goes through readAgain(), which renews acting_
 * and leaves the panel open if the row is still listed. run_ remembers the period of the last
 * listing for the print.
 */
#include "finance/extras/U_Extra.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/extras/U_Extra1.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Extra.h"

#include <algorithm>

namespace finance::extras {

using kit::ui::prompts;

namespace {
const QString kExtraAmount = QStringLiteral("###########,0.00");
}

TF_Extras::TF_Extras(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Extras>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // The data set is built on this transaction, so tr_ has to exist first; the member order in
    // the class also destroys extras_ before tr_.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    extras_ = std::make_unique<kit::db::DataSet>(*tr_);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The model is tied to this one DataSet object, which is why relist() changes its statement
    // instead of making a new set.
    auto* model = new kit::db::DataSetModel(extras_.get(), this);
    model->setColumns({{QStringLiteral("DATA"), QStringLiteral("DATA"), 80},
                       {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 60},
                       {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 220},
                       {QStringLiteral("VLR_PEDIDO"), QStringLiteral("VLR_PEDIDO"), 85, kExtraAmount, right},
                       {QStringLiteral("VLR_EXECUC"), QStringLiteral("VLR_EXECUC"), 85, kExtraAmount, right},
                       {QStringLiteral("VLR_FINANC"), QStringLiteral("VLR_FINANC"), 85, kExtraAmount, right},
                       {QStringLiteral("VLR_DIFERE"), QStringLiteral("VLR_DIFERE"), 85, kExtraAmount, right},
                       {QStringLiteral("VLR_EXTRA"), QStringLiteral("VLR_EXTRA"), 85, kExtraAmount, right},
                       {QStringLiteral("VLR_ABONO"), QStringLiteral("VLR_ABONO"), 85, kExtraAmount, right},
                       {QStringLiteral("ATIVO"), QStringLiteral("D."), 30, {}, Qt::AlignCenter},
                       {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 80}});
    ui->DBGrid1->setDataSetModel(model);
    ui->Panel1->hide();
    ui->Panel2->hide();
    // Both ends start at today, so a "Calcular" with nothing typed covers a single day.
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());

    using kit::ui::onClicked;
    // Leaving the period's end lists it; a text that is no date is told by
    // the date edit itself, once.
    kit::ui::onExit(ui->MaskEdit2, this, [this] {
        if (ui->MaskEdit2->isAcceptable())
            calcular();
    });
    onClicked(ui->BitBtn4, this, [this] { calcular(); });
    onClicked(ui->BitBtn1, this, [this] { lancar(); });
    onClicked(ui->BitBtn5, this, [this] { confirmaLancamento(); });
    onClicked(ui->BitBtn3, this, [this] { sairLancamento(); });
    onClicked(ui->BitBtn6, this, [this] { lancarAbono(); });
    onClicked(ui->BitBtn8, this, [this] { confirmaAbono(); });
    onClicked(ui->BitBtn7, this, [this] { sairAbono(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { alternarAtivo(); });
    onClicked(ui->cmdImprimir, this, [this] { imprimir(); });
    onClicked(ui->BitBtn2, this, [this] { close(); });
}

// Defaulted here because the header only forward-declares the types its unique_ptr members own,
// and deleting them needs the full definitions.
TF_Extras::~TF_Extras() = default;

ExtraFilter TF_Extras::filter(bool boxes, bool& ok) const
{
    ExtraFilter f;
    ok = kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, f.from, f.to);
    if (ui->RadioButton4->isChecked())
        f.status = StatusChoice::Definitivos;
    else if (ui->RadioButton5->isChecked())
        f.status = StatusChoice::Provisorios;
    f.extras = ui->CheckBox1->isChecked();
    f.abono = ui->CheckBox2->isChecked();
    f.desativados = ui->CheckBox3->isChecked();
    f.boxes = boxes;
    f.byOrder = ui->RadioButton2->isChecked();
    return f;
}

// Shared by the period listing and the print of every row. The set is closed before its statement
// changes, and the parameters are bound after setSql() because they belong to the new statement.
void TF_Extras::relist(const QString& sql, const QVariantMap& params)
{
    extras_->close();
    extras_->setSql(sql);
    extras_->bindAll(params);
    extras_->open();
}

// On a period that cannot be read it returns before touching anything, so the old list and the
// period kept in run_ still match each other.
bool TF_Extras::calcular()
{
    bool ok = false;
    const ExtraFilter f = filter(true, ok);
    if (!ok)
        return false;
    listed(f);
    return true;
}

void TF_Extras::reload()
{
    bool ok = false;
    const ExtraFilter f = filter(false, ok);
    if (!ok) {
        // The period boxes may have been retyped since the list was read. The current statement is
        // then run again so the change just made still shows, and run_ keeps the period that
        // statement was read for.
        extras_->refresh();
        return;
    }
    listed(f);
}

// The texts are kept as typed at this moment, so editing the boxes afterwards does not alter the
// period a print of this list names.
void TF_Extras::listed(const ExtraFilter& f)
{
    relist(extrasSql(f), {{QStringLiteral("d1"), f.from}, {QStringLiteral("d2"), f.to}});
    run_.start();
    run_.setPeriod(f.from, f.to);
    run_.set(QStringLiteral("de"), ui->MaskEdit1->text());
    run_.set(QStringLiteral("ate"), ui->MaskEdit2->text());
}

// Callers check hasRow() first, since this reads the current record. MaskEdit2 is among the held
// controls because leaving it calls calcular(), which would replace the list under the open panel.
void TF_Extras::openPanel()
{
    acting_ = currentRow(*extras_);
    hold_.begin(acting_.codigo, {ui->DBGrid1, ui->BitBtn4, ui->MaskEdit2, ui->BitBtn1, ui->BitBtn6});
}

// The set stays closed until a first listing, so isActive() is tested before isEmpty().
bool TF_Extras::hasRow() const
{
    return extras_->isActive() && !extras_->isEmpty();
}

void TF_Extras::loadPayForms()
{
    ui->DBLookupComboBox1->clear();
    // The blank entry carries a null value, which is how postingRefusal() sees that no payment
    // form was chosen.
    ui->DBLookupComboBox1->addItem(QString(), QVariant());
    kit::db::Query q(*tr_, QStringLiteral("Select CODIGO, DESCRI from TABDESH order by DESCRI"));
    for (q.open(); !q.eof(); q.next())
        ui->DBLookupComboBox1->addItem(q.field(QStringLiteral("DESCRI")).asString(),
                                       q.field(QStringLiteral("CODIGO")).asInt());
}

void TF_Extras::lancar()
{
    if (!hasRow()) {
        prompts().information(kSemRegistro);
        return;
    }
    openPanel();
    loadPayForms();
    // The order's client, when the order is still there.
    const QVariant client = kit::db::scalar(*tr_, QStringLiteral("Select CODCLI from MOVIMENTO where CODIGO = :p"),
                                            {{QStringLiteral("p"), acting_.pedido}});
    ui->MaskEdit4->setDate(QDate::currentDate());
    ui->MaskEdit3->setDate(QDate::currentDate());
    ui->Edit1->setText(QString::number(acting_.pedido));
    ui->Edit3->setText(client.isNull() ? QString() : client.toString().trimmed());
    ui->Edit2->setText(extras_->field(QStringLiteral("DESCRI")).asString() + QStringLiteral("-EX"));
    // Nothing executed beyond the order: nothing proposed (never the last
    // row's value).
    ui->RealEdit1->setMoney(postingPrefill(acting_));
    ui->Panel2->hide();
    ui->Panel1->show();
}

bool TF_Extras::confirmaLancamento()
{
    PostingBoxes b;
    b.fpgto = ui->DBLookupComboBox1->currentData();
    b.value = ui->RealEdit1->money();
    b.data = ui->MaskEdit4->text();
    b.vencimento = ui->MaskEdit3->text();
    b.pedido = ui->Edit1->text();
    b.codCliente = ui->Edit3->text();
    b.cliente = ui->Edit2->text();
    ExtraPosting p;
    // `p` is filled only when the refusal is empty, so nothing may use it before this test.
    if (const QString refusal = postingRefusal(b, p); !refusal.isEmpty()) {
        prompts().information(refusal);
        return false;
    }
    // Only Failed reads the row again; after another end that did not commit, the panel stays as
    // typed. In both cases the method returns false.
    if (const ledger::ActionEnd end = postExtra(ctx_.database(), acting_, p); end != ledger::ActionEnd::Committed) {
        if (end == ledger::ActionEnd::Failed)
            readAgain();
        return false;
    }
    reload();
    closePanels();
    return true;
}

void TF_Extras::sairLancamento()
{
    closePanels();
}

// The panel is opened before the amount left is known, so it also stays open when there is nothing
// to waive. A box left at 0 is then refused by confirmaAbono().
void TF_Extras::lancarAbono()
{
    if (!hasRow()) {
        prompts().information(kSemRegistro);
        return;
    }
    openPanel();
    ui->Panel1->hide();
    ui->Panel2->show();
    ui->MaskEdit6->setDate(extras_->field(QStringLiteral("DATA")).value().toDate());
    ui->Edit4->setText(QString::number(acting_.pedido));
    ui->Edit5->setText(extras_->field(QStringLiteral("DESCRI")).asString());
    const Money left = waiverLeft(acting_);
    if (left > Money(0)) {
        ui->RealEdit2->setMoney(left);
        return;
    }
    // Nothing to waive: the box starts at 0, never at another row's waiver.
    ui->RealEdit2->setMoney(Money(0));
    prompts().information(kSemAbono);
}

bool TF_Extras::confirmaAbono()
{
    // Zero is refused before the database is touched, so an untouched box from a fully waived row
    // writes nothing.
    const Money amount = ui->RealEdit2->money();
    if (amount == Money(0)) {
        prompts().information(kValorZero);
        return false;
    }
    if (const ledger::ActionEnd end = waive(ctx_.database(), acting_, amount); end != ledger::ActionEnd::Committed) {
        if (end == ledger::ActionEnd::Failed)
            readAgain();
        return false;
    }
    reload();
    closePanels();
    return true;
}

void TF_Extras::sairAbono()
{
    reload();
    closePanels();
}

// An action refused because another seat changed the order's extra (or a
// write that failed): the list is read again, and the open panel acts on
// its row as stored now, proposing what is left of it (closed when the row
// is no longer listed), so the next "Confirma" is not refused again.
void TF_Extras::readAgain()
{
    // The list is read without the three check boxes, so a row they would have hidden can still be
    // found below.
    reload();
    // The search uses the key in the old acting_, so it has to come before acting_ is replaced by
    // the row as stored now.
    if (!hasRow() || !extras_->locate(QStringLiteral("CODIGO"), acting_.codigo)) {
        closePanels();
        return;
    }
    acting_ = currentRow(*extras_);
    // The panels are shown one at a time, so Panel1 alone tells which box to renew. isHidden()
    // reflects the explicit hide() and does not depend on the window itself being on screen. If
    // the waiver now exceeds the extra, say 150.00 beyond the order and 180.00 waived,
    // waiverLeft() gives -30.00 and the box gets 0.
    if (!ui->Panel1->isHidden())
        ui->RealEdit1->setMoney(postingPrefill(acting_));
    else
        ui->RealEdit2->setMoney(std::max(waiverLeft(acting_), Money(0)));
}

// Hides both without asking which was open, then ends the hold begun by openPanel(); every way out
// of a panel comes through here so the list is released.
void TF_Extras::closePanels()
{
    ui->Panel1->hide();
    ui->Panel2->hide();
    hold_.end();
}

bool TF_Extras::alternarAtivo()
{
    if (!hasRow())
        return false;
    // Read before the question is asked, so a change made by another seat while the prompt is open
    // is still noticed by toggleActive(). It is kept in a local, leaving acting_ to the panels.
    const ExtraRow row = currentRow(*extras_);
    if (!row.deactivated()) {
        // An active row with an amount already posted, such as 50.00 in VLR_EXTRA, cannot be
        // deactivated by hand. Reactivating has no such test, only the confirmation.
        if (Money::fromVariant(row.extra) > Money(0)) {
            prompts().information(kNaoDesativa);
            return false;
        }
        if (!prompts().confirm(kConfirmaDesativacao))
            return false;
    } else if (!prompts().confirm(kConfirmaReativacao)) {
        return false;
    }
    if (const ledger::ActionEnd end = toggleActive(ctx_.database(), row); end != ledger::ActionEnd::Committed) {
        if (end == ledger::ActionEnd::Failed)
            reload();
        return false;
    }
    reload();
    return true;
}

void TF_Extras::imprimir()
{
    // Printing without a listing reads every row, and that list then stays in the window.
    if (!extras_->isActive()) {
        relist(kAllExtrasSql, {});
        run_.clear();  // every row: no period to name
    }
    if (extras_->isEmpty()) {
        prompts().information(kSemDados);
        return;
    }
    // Declared before the layout, which reads receivables through it, so it is destroyed after the
    // layout; both live until preview() returns.
    kit::db::Transaction tr(ctx_.database());
    TF_Extras1 layout(*extras_, tr, run_.text(QStringLiteral("de")), run_.text(QStringLiteral("ate")), ctx_.companyName,
                      ctx_.preprintedHeader());
    kit::report::preview(layout, this);
}

}  // namespace finance::extras
