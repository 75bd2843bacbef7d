#include "finance/advances/U_Lanrea.h"

#include "finance/ClientSearch.h"
#include "finance/advances/AdvanceEntry.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Lanrea.h"

namespace finance::advances {

using kit::ui::prompts;

TF_Lanrea::TF_Lanrea(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Lanrea>()), ctx_(ctx)
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    Qy_Contasa_ = std::make_unique<kit::db::DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Qy_Contasa_.get(), this);
    const QString amount = QStringLiteral("##########,0.00");
    const QString date = QStringLiteral("dd/MM/yyyy");
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                       {QStringLiteral("C_CLIENTE"), QStringLiteral("CLIENTE"), 60},
                       {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 200},
                       {QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, date},
                       {QStringLiteral("VALOR_PA"), QStringLiteral("VALOR AD"), 90, amount},
                       {QStringLiteral("VALOR_PG"), QStringLiteral("VALOR BX"), 90, amount},
                       {QStringLiteral("DTPGTO"), QStringLiteral("DT PGTO"), 80, date},
                       {QStringLiteral("HIST_PGTO"), QStringLiteral("PG"), 30},
                       {QStringLiteral("CONTABIL"), QStringLiteral("HISTORICO"), 200}});
    ui->DBGrid1->setDataSetModel(model);

    ui->DBLookupComboBox1->addItem(QString(), QString());
    kit::db::Query q(*tr_, QStringLiteral("Select CONTA, DESCRI from CONTAS order By CONTA"));
    for (q.open(); !q.eof(); q.next())
        ui->DBLookupComboBox1->addItem(q.field(QStringLiteral("CONTA")).asString() + QStringLiteral(" - ") +
                                           q.field(QStringLiteral("DESCRI")).asString(),
                                       q.field(QStringLiteral("CONTA")).asString());
    q.close();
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
    kit::ui::onClicked(ui->BitBtn4, this, [this] { close(); });
    // a row's values reach the boxes only when the user picks it (a click,
    // the right button, a press and a release on another row, a letter, the
    // keys). The list of every client (at opening, the client box emptied)
    // stands for no advance; the list of one client moves through
    // `chosen_`, and the boxes show the advance it stands on.
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::clicked, this, [this] { showRow(); });
    kit::ui::onEvent(ui->DBGrid1, &kit::ui::DbGrid::keyReleased, this, [this] { showRow(); });
    chosen_ = &kit::ui::followChosenRow(*ui->DBGrid1, this, [this] { showRow(); }, {&hold_});
    listAll();
}

TF_Lanrea::~TF_Lanrea() = default;

void TF_Lanrea::listAll()
{
    Qy_Contasa_->close();
    Qy_Contasa_->setSql(QStringLiteral("Select * from CONTASA Order By CODIGO"));
    Qy_Contasa_->open();
}

void TF_Lanrea::showRow()
{
    if (including_)
        return;
    if (!Qy_Contasa_->isActive() || Qy_Contasa_->isEmpty()) {
        blankRow();
        return;
    }
    ui->Edit1->setText(Qy_Contasa_->field(QStringLiteral("C_CLIENTE")).asString());
    ui->Label5->setText(Qy_Contasa_->field(QStringLiteral("CLIENTE")).asString());
    ui->MaskEdit1->setDate(Qy_Contasa_->field(QStringLiteral("DTLAN")).asDate());
    ui->MaskEdit2->setDate(Qy_Contasa_->field(QStringLiteral("DTVEN")).asDate());
    ui->Edit2->setText(Qy_Contasa_->field(QStringLiteral("C_VENDA")).asString());
    ui->RealEdit1->setMoney(Qy_Contasa_->field(QStringLiteral("VALOR_PA")).money());
    rowShown_ = true;
}

// No advance is current (a client with none, the client box emptied): the
// boxes of an advance go back to what the window opens with; the client
// typed stays.
void TF_Lanrea::blankRow()
{
    if (including_)
        return;
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());
    ui->Edit2->clear();
    ui->RealEdit1->setMoney(Money());
    rowShown_ = false;
}

void TF_Lanrea::Edit1Exit()
{
    const QString typed = ui->Edit1->text().trimmed();
    if (typed.isEmpty()) {
        // every advance again, with no client chosen for a new one
        ui->Label5->clear();
        ui->BitBtn1->setEnabled(false);
        listAll();
        blankRow();
        // the list stands on no advance chosen, even during an addition
        // (whose typed boxes stay): its "&Cancelar" shows none
        rowShown_ = false;
        return;
    }
    const auto client = clientByTypedCode(*tr_, typed);
    if (!client) {
        prompts().information(kClienteNaoEncontrado);
        return;
    }
    const int code = client->number;
    ui->Edit1->setText(QString::number(code));
    ui->Label5->setText(client->name);
    chosen_->moveByCode([&] {
        Qy_Contasa_->close();
        Qy_Contasa_->setSql(QStringLiteral("Select * from CONTASA Where C_CLIENTE = :c Order By CODIGO"));
        Qy_Contasa_->bind(QStringLiteral("c"), code);
        Qy_Contasa_->open();
        if (!Qy_Contasa_->isEmpty())
            Qy_Contasa_->last();
    });
    // While an advance is typed "&Incluir" stays off: pressed again it would
    // empty what was typed.
    ui->BitBtn1->setEnabled(!including_);
}

void TF_Lanrea::SpeedButton1Click()
{
    pickClientInto(QStringLiteral("TF_Pesqclira1"), ctx_, ui->Edit1, ui->Label5, BoxDoubleClick::Chooses);
}

void TF_Lanrea::setIncluding(bool on)
{
    including_ = on;
    if (on)
        hold_.begin(QVariant(), {ui->DBGrid1});
    else
        hold_.end();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Edit2, ui->RealEdit1, ui->Edit3, ui->SpeedButton1,
                                                      ui->BitBtn2, ui->BitBtn3})
        w->setEnabled(on);
    ui->BitBtn1->setEnabled(!on && !ui->Edit1->text().trimmed().isEmpty());
    // The history belongs to the advance being typed: once it is saved or
    // given up the box is empty, as the window opens, not left over the
    // advances listed.
    if (!on)
        ui->Edit3->clear();
}

void TF_Lanrea::BitBtn1Click()
{
    setIncluding(true);
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->RealEdit1->setMoney(Money());
    if (ui->MaskEdit1->isEnabled())
        ui->MaskEdit1->setFocus();
}

void TF_Lanrea::BitBtn2Click()
{
    // "&Incluir" emptied the boxes over the advance the list stands on: the
    // advance abandoned, they show that one again, as a click on it does
    // (none when they stood for none).
    setIncluding(false);
    if (rowShown_)
        chosen_->showNow();
}

void TF_Lanrea::BitBtn3Click()
{
    if (!ui->MaskEdit1->isAcceptable() || ui->MaskEdit1->isEmpty()) {
        prompts().information(ui->MaskEdit1->isEmpty() ? QStringLiteral("Data inválida!") : ui->MaskEdit1->refusal());
        return;
    }
    Advance a;
    bool ok = false;
    a.client = ui->Edit1->text().trimmed().toInt(&ok);
    if (!ok)
        a.client = 0;
    a.date = ui->MaskEdit1->date();
    a.due = ui->MaskEdit2->date();
    a.conta = ui->DBLookupComboBox1->currentData().toString();
    const QString order = ui->Edit2->text().trimmed();
    a.order = order.toInt(&ok);
    if (!order.isEmpty() && !ok) {
        prompts().information(QStringLiteral("Número de pedido inválido!"));
        return;
    }
    a.value = ui->RealEdit1->money();
    a.history = ui->Edit3->text();
    // A client or value missing leaves the entry as typed, so the user
    // gives what is missing and saves without typing the rest again.
    if (recordAdvance(ctx_, a) != EntryResult::Saved)
        return;
    setIncluding(false);
    Edit1Exit();
}

}  // namespace finance::advances
