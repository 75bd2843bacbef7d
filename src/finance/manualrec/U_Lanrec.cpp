#include "finance/manualrec/U_Lanrec.h"

#include "finance/ClientSearch.h"
#include "finance/ledger/EditedRow.h"
#include "finance/manualrec/ManualReceivable.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Lanrec.h"

namespace finance::manualrec {

using kit::ui::prompts;

namespace {
const QString kDataInvalida = QStringLiteral("Data inválida!");
const QString kPedidoInvalido = QStringLiteral("Número de pedido inválido!");
}  // namespace

TF_Lanrec::TF_Lanrec(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Lanrec>()), ctx_(ctx)
{
    ui->setupUi(this);
    // (the client box lists the client's rows when left: no given of the row)
    shownBoxes_.watch({ui->MaskEdit1, ui->MaskEdit2, ui->Edit2, ui->Edit3, ui->RealEdit1});
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    Qy_Contasr_ = std::make_unique<kit::db::DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Qy_Contasr_.get(), this);
    const QString date = QStringLiteral("dd/MM/yyyy");
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                       {QStringLiteral("C_VENDA"), QStringLiteral("CONTROLE"), 70},
                       {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 240},
                       {QStringLiteral("DTVEN"), QStringLiteral("VENCIMENTO"), 80, date},
                       {QStringLiteral("VALOR_PA"), QStringLiteral("VALOR"), 90, QStringLiteral("########,0.00")},
                       {QStringLiteral("DTPGTO"), QStringLiteral("DT. PGTO"), 80, date}});
    ui->EvDBGrid3D1->setDataSetModel(model);

    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());
    if (ctx_.datesLocked())
        ui->MaskEdit1->setEnabled(false);
    kit::ui::installEnterNavigation(this);

    kit::ui::onExit(ui->Edit1, this, [this] { Edit1Exit(); });
    kit::ui::onClicked(ui->SpeedButton1, this, [this] { SpeedButton1Click(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    kit::ui::onClicked(ui->BitBtn4, this, [this] { BitBtn4Click(); });
    kit::ui::onClicked(ui->BitBtn5, this, [this] { BitBtn5Click(); });
    kit::ui::onClicked(ui->BitBtn6, this, [this] { close(); });
    // a row's values reach the boxes when the user picks it (every road of
    // the user's in the list: either button, a press on one row and a
    // release on another, a letter, the keys); the list of every row, as it
    // opens, stands for no row. The list read again for a client, after a
    // save or a deletion moves through `chosen_`: the boxes show the row
    // reached as stored, blank when none is left.
    chosen_ = &kit::ui::followChosenRow(*ui->EvDBGrid3D1, this, [this] { showRow(); });
    list(listAllSql(), std::nullopt);
}

TF_Lanrec::~TF_Lanrec() = default;

void TF_Lanrec::list(const QString& sql, std::optional<int> client)
{
    listedClient_ = client;
    Qy_Contasr_->close();
    Qy_Contasr_->setSql(sql);
    if (client)
        Qy_Contasr_->bind(QStringLiteral("c"), *client);
    Qy_Contasr_->open();
}

// The list as it stands, read again after a save or a deletion, on `codigo`
// when it is still there, else on its last row.
void TF_Lanrec::relist(std::optional<int> codigo)
{
    chosen_->moveByCode([&] {
        list(Qy_Contasr_->sql(), listedClient_);
        if (Qy_Contasr_->isEmpty())
            return;
        if (!codigo || !Qy_Contasr_->locate(QStringLiteral("CODIGO"), *codigo))
            Qy_Contasr_->last();
    });
}

std::optional<int> TF_Lanrec::selectedCodigo() const
{
    if (!Qy_Contasr_->isActive() || Qy_Contasr_->isEmpty() || Qy_Contasr_->recNo() < 0)
        return std::nullopt;
    return Qy_Contasr_->field(QStringLiteral("CODIGO")).asInt();
}

// A selected row fills the boxes, its own client name included (the list of
// every client's rows would otherwise show one client's code beside
// another's name). While an entry is typed the boxes are the user's.
void TF_Lanrec::showRow()
{
    if (!cadastroModo_.isEmpty())
        return;
    if (!selectedCodigo()) {
        blankRow();
        return;
    }
    fill(*Qy_Contasr_);
}

// No row is current (a list left empty, the box of the client emptied): the
// boxes of a row go back to what the window opens with, never keeping a row
// that is no longer there. The client a list is of stays chosen.
void TF_Lanrec::blankRow()
{
    if (!cadastroModo_.isEmpty())
        return;
    if (!listedClient_) {
        ui->Edit1->clear();
        ui->Label3->clear();
    }
    if (ui->MaskEdit1->isEnabled())
        ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->RealEdit1->setMoney(Money());
    shownBoxes_.shown();
    rowShown_ = false;
}

void TF_Lanrec::fill(const kit::db::DataSet& row)
{
    auto f = [&row](const char* name) { return row.field(QLatin1String(name)); };
    ui->Edit1->setText(f("C_CLIENTE").asString());
    ui->Label3->setText(f("CLIENTE").asString());
    if (ui->MaskEdit1->isEnabled())
        ui->MaskEdit1->setDate(f("DTLAN").asDate());
    ui->MaskEdit2->setDate(f("DTVEN").asDate());
    ui->Edit2->setText(f("C_VENDA").asString());
    ui->Edit3->setText(f("CONTABIL").asString());
    ui->RealEdit1->setMoney(f("VALOR_PA").money());
    shownBoxes_.shown();
    rowShown_ = true;
}

void TF_Lanrec::Edit1Exit()
{
    const QString typed = ui->Edit1->text().trimmed();
    if (typed.isEmpty()) {
        // no client is chosen any more, and no row: the boxes as at opening
        list(listAllSql(), std::nullopt);
        ui->Label3->clear();
        blankRow();
        return;
    }
    const auto client = clientByTypedCode(*tr_, typed);
    if (!client) {
        prompts().information(kClienteNaoEncontrado);
        return;
    }
    const int code = client->number;
    ui->Edit1->setText(QString::number(code));
    ui->Label3->setText(client->name);
    // The list stands on the client's last row, and the boxes show it.
    chosen_->moveByCode([&] {
        list(listClientSql(), code);
        if (!Qy_Contasr_->isEmpty())
            Qy_Contasr_->last();
    });
    if (cadastroModo_.isEmpty()) {
        ui->BitBtn1->setEnabled(true);
        ui->BitBtn2->setEnabled(!Qy_Contasr_->isEmpty());
        ui->BitBtn3->setEnabled(!Qy_Contasr_->isEmpty());
    }
}

void TF_Lanrec::SpeedButton1Click()
{
    pickClientInto(QStringLiteral("TF_Pesqclira"), ctx_, ui->Edit1, ui->Label3, BoxDoubleClick::Chooses);
}

void TF_Lanrec::setBoxesEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->MaskEdit2, ui->Edit2, ui->RealEdit1, ui->Edit3})
        w->setEnabled(on);
}

void TF_Lanrec::idle()
{
    cadastroModo_.clear();
    hold_.end();
    changing_.reset();
    ui->SpeedButton1->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn2, ui->BitBtn3})
        w->setEnabled(true);
    ui->BitBtn4->setEnabled(false);
    ui->BitBtn5->setEnabled(false);
    setBoxesEnabled(false);
}

void TF_Lanrec::BitBtn1Click()
{
    cadastroModo_ = QStringLiteral("1");
    hold_.begin(QVariant(), {ui->EvDBGrid3D1});
    ui->SpeedButton1->setEnabled(true);
    ui->BitBtn4->setEnabled(true);
    ui->BitBtn5->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn2, ui->BitBtn3})
        w->setEnabled(false);
    setBoxesEnabled(true);
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->RealEdit1->setMoney(Money());
    if (ui->MaskEdit1->isEnabled())
        ui->MaskEdit1->setFocus();
}

void TF_Lanrec::BitBtn2Click()
{
    const auto codigo = selectedCodigo();
    if (!codigo)
        return;
    changing_ = beginChange(ctx_, *codigo);
    if (!changing_)
        return;
    // the boxes hold the row being altered as the change read it, not what
    // an earlier pick left, with what was typed in them while it was only
    // shown (the entry date): "&Gravar" writes only what is changed in them
    const auto given = shownBoxes_.given();
    fill(changing_->row());
    kit::ui::ShownBoxes::reapply(given);
    cadastroModo_ = QStringLiteral("2");
    hold_.begin(*codigo, {ui->EvDBGrid3D1});
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn2, ui->BitBtn3})
        w->setEnabled(false);
    ui->BitBtn4->setEnabled(true);
    ui->BitBtn5->setEnabled(true);
    setBoxesEnabled(true);
}

void TF_Lanrec::BitBtn3Click()
{
    const auto codigo = selectedCodigo();
    if (!codigo)
        return;
    showRow();
    Entry shown;
    shown.clientText = ui->Edit1->text();
    shown.clientName = ui->Label3->text();
    shown.dtven = ui->MaskEdit2->date();
    shown.value = ui->RealEdit1->money();
    if (remove(ctx_, *codigo, shown) == Result::Saved)
        relist(std::nullopt);
}

void TF_Lanrec::BitBtn4Click()
{
    // The entry or change abandoned: the boxes show the row the list stands
    // on as stored, as a click on it does — the row being changed, the row
    // shown before "&Incluir", or the client's row a client typed during the
    // entry listed — and blank as at opening when they stand for none. What
    // was typed is gone either way: the next "&Alterar" brings none of it.
    const bool changing = cadastroModo_ == QLatin1String("2");
    idle();
    if (selectedCodigo() && (changing || rowShown_ || listedClient_))
        chosen_->showNow();
    else
        blankRow();
}

// The boxes converted before anything is written: a bad date or order
// number keeps the entry as typed.
std::optional<Entry> TF_Lanrec::boxes()
{
    for (kit::ui::DateEdit* d : {ui->MaskEdit1, ui->MaskEdit2}) {
        if (d->isEmpty() || !d->isAcceptable()) {
            prompts().information(d->isEmpty() ? kDataInvalida : d->refusal());
            return std::nullopt;
        }
    }
    Entry e;
    const QString order = ui->Edit2->text().trimmed();
    bool ok = true;
    e.order = order.isEmpty() ? 0 : order.toInt(&ok);
    if (!ok) {
        prompts().information(kPedidoInvalido);
        return std::nullopt;
    }
    e.clientText = ui->Edit1->text();
    e.clientName = ui->Label3->text();
    e.dtlan = ui->MaskEdit1->isEnabled() ? ui->MaskEdit1->date() : QDate::currentDate();
    e.dtven = ui->MaskEdit2->date();
    e.value = ui->RealEdit1->money();
    e.history = ui->Edit3->text();
    return e;
}

void TF_Lanrec::BitBtn5Click()
{
    if (cadastroModo_.isEmpty())
        return;
    const auto e = boxes();
    if (!e)
        return;
    const std::optional<int> codigo = hold_.isAddition() ? std::nullopt : std::optional<int>(hold_.key().toInt());
    const Result r = save(ctx_, codigo ? changing_.get() : nullptr, *e);
    if (r == Result::Refused || r == Result::Failed)
        return;
    idle();
    if (r == Result::Saved)
        relist(codigo);
}

}  // namespace finance::manualrec
