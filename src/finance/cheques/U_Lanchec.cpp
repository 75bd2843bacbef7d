#include "finance/cheques/U_Lanchec.h"

#include "finance/cheques/ChequeRegister.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/ledger/EditedRow.h"
#include "finance/ledger/Posting.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "sales/form/U_Vendas.h"
#include "ui_U_Lanchec.h"

#include <QLineEdit>

namespace finance::cheques {

using kit::ui::prompts;

std::optional<OrderFacts> orderOfSalesForm()
{
    if (!sales::F_Vendas)
        return std::nullopt;
    sales::TF_Vendas& f = *sales::F_Vendas;
    // The order the form shows, as stored: the save has already emptied the
    // payment boxes it was typed in, and its total is the stored one.
    auto* number = f.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    const int order = number ? number->text().trimmed().toInt() : 0;
    kit::db::Transaction tr(f.context().database());
    return storedOrderFacts(tr, order);
}

TF_Lanchec::TF_Lanchec(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Lanchec>()), ctx_(registers::currentContext())
{
    if (const auto o = orderOfSalesForm())
        order_ = *o;
    setup();
}

TF_Lanchec::TF_Lanchec(const OrderFacts& order, QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Lanchec>()), order_(order), ctx_(ctx)
{
    setup();
}

TF_Lanchec::~TF_Lanchec() = default;

void TF_Lanchec::setup()
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // What was not kept with "&Gravar" goes when the window closes.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Qy_Cheques_ = std::make_unique<kit::db::DataSet>(*tr_);
    Qy_Cheques_->setKeyFields({QStringLiteral("CODIGO")});
    auto* model = new kit::db::DataSetModel(Qy_Cheques_.get(), this);
    const QString date = QStringLiteral("dd/MM/yyyy");
    model->setColumns({{QStringLiteral("BANCO"), QStringLiteral("BANCO"), 50},
                       {QStringLiteral("N_BANCO"), QStringLiteral("N_BANCO"), 150},
                       {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 60},
                       {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
                       {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("###########,0.00")},
                       {QStringLiteral("EMITENTE"), QStringLiteral("EMITENTE"), 180},
                       {QStringLiteral("DOCUMENTO"), QStringLiteral("DOCUMENTO"), 80},
                       {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, date},
                       {QStringLiteral("PRED"), QStringLiteral("PRED"), 40},
                       {QStringLiteral("DTVEN"), QStringLiteral("DTVEN"), 80, date},
                       {QStringLiteral("DESTINO"), QStringLiteral("DESTINO"), 120},
                       {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 60},
                       {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 60}});
    ui->DBGrid1->setDataSetModel(model);
    shownBoxes_.watch({ui->Edit4, ui->Edit2, ui->Edit5, ui->Edit6, ui->Edit3, ui->Edit7, ui->MaskEdit1, ui->MaskEdit2,
                       ui->RealEdit1});
    ui->ComboBox1->addItem(QString());
    ui->ComboBox1->addItems(bankList());
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());

    using kit::ui::onClicked;
    onClicked(ui->Incluir, this, [this] { IncluirClick(); });
    onClicked(ui->bt_inclui, this, [this] { bt_incluiClick(); });
    onClicked(ui->Alterar, this, [this] { AlterarClick(); });
    onClicked(ui->Excluir, this, [this] { ExcluirClick(); });
    onClicked(ui->Confirmar, this, [this] { ConfirmarClick(); });
    onClicked(ui->Cancelar, this, [this] { CancelarClick(); });
    onClicked(ui->Sair, this, [this] { close(); });
    kit::ui::onEvent(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { chooseBank(); });
    kit::ui::onEvent(Qy_Cheques_.get(), &kit::db::DataSet::scrolled, this, [this] { rowReached(); });

    reload();
    const bool none = Qy_Cheques_->isEmpty();
    ui->Incluir->setEnabled(none);
    ui->Alterar->setEnabled(!none);
    ui->Excluir->setEnabled(!none);
    ui->Edit3->setText(order_.clientName);
    // The drawer proposed for new cheques shows no stored cheque: nothing of
    // the boxes counts as given until a cheque is shown.
    shownBoxes_.forget();
}

void TF_Lanchec::reload()
{
    Qy_Cheques_->close();
    Qy_Cheques_->setSql(QStringLiteral("Select * from Cheques Where Pedido = :p Order By Codigo"));
    Qy_Cheques_->bind(QStringLiteral("p"), order_.order);
    Qy_Cheques_->open();
}

void TF_Lanchec::chooseBank()
{
    const QString item = ui->ComboBox1->currentText();
    if (item.isEmpty())
        return;
    ui->Edit4->setText(bankCode(item));
    ui->Edit2->setText(bankName(item));
}

void TF_Lanchec::loadEdits()
{
    if (!cadastroModo_.isEmpty() || !Qy_Cheques_->isActive())
        return;
    if (Qy_Cheques_->isEmpty())
        blankCheque();
    else
        showCheque(*Qy_Cheques_);
}

// No cheque listed: the boxes of one cheque start as at opening (no value or
// number, today's dates, the order's client as drawer), never showing a
// cheque that is gone for "&Incluir" and "&Gravar" to write again.
void TF_Lanchec::blankCheque()
{
    ui->RealEdit1->setMoney(Money());
    ui->Edit7->clear();
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit2->setDate(QDate::currentDate());
    ui->Edit3->setText(order_.clientName);
    shownBoxes_.forget();
}

void TF_Lanchec::showCheque(const kit::db::DataSet& row)
{
    auto s = [&](const char* f) { return row.field(QLatin1String(f)).asString(); };
    ui->Edit4->setText(s("BANCO"));
    ui->Edit2->setText(s("N_BANCO"));
    ui->Edit5->setText(s("AGENCIA"));
    ui->Edit6->setText(s("CONTA"));
    ui->Edit3->setText(s("EMITENTE"));
    ui->Edit7->setText(s("DOCUMENTO"));
    ui->MaskEdit1->setDate(row.field(QStringLiteral("DATA")).asDate());
    ui->MaskEdit2->setDate(row.field(QStringLiteral("DTVEN")).asDate());
    ui->RealEdit1->setMoney(row.field(QStringLiteral("VALOR")).money());
    shownBoxes_.shown();
}

void TF_Lanchec::alterCheque(const QVariant& codigo)
{
    changing_ = std::make_unique<ledger::EditedRow>(*tr_, QStringLiteral("CHEQUES"), QStringLiteral("CODIGO"), codigo);
    if (!changing_->found()) {
        loadEdits();
        return;
    }
    // The boxes show the cheque as this edit read it: what "&Gravar" compares.
    showCheque(changing_->row());
}

void TF_Lanchec::rowReached()
{
    if (goingBack_ || cadastroModo_.isEmpty()) {
        loadEdits();
        return;
    }
    // A new cheque is typed in boxes of its own: the grid leaves them be.
    if (!hold_.active() || hold_.isAddition() || !Qy_Cheques_->isActive() || Qy_Cheques_->isEmpty())
        return;
    const QVariant reached = Qy_Cheques_->value(QStringLiteral("CODIGO"));
    if (reached == hold_.key())
        return;
    if (!boxesValid() || !writeBoxes(hold_.key())) {
        // The row left cannot take what its boxes hold: the grid stays on it.
        goingBack_ = true;
        Qy_Cheques_->locate(QStringLiteral("CODIGO"), hold_.key());
        goingBack_ = false;
        return;
    }
    hold_.retarget(reached);
    alterCheque(reached);  // the boxes take the row reached
}

// A cheque is written with its entry and due dates and a value: an empty
// date or a value of zero or below is told before anything is written.
bool TF_Lanchec::boxesValid()
{
    for (kit::ui::DateEdit* d : {ui->MaskEdit1, ui->MaskEdit2}) {
        if (d->isEmpty() || !d->isAcceptable()) {
            prompts().information(QStringLiteral("Data inválida!"));
            d->setFocus();
            return false;
        }
    }
    if (!chequeValueValid(ui->RealEdit1->money())) {
        prompts().information(kValorCheque);
        ui->RealEdit1->setFocus();
        return false;
    }
    // A cheque handed over, written off, transferred or posted keeps the
    // value and number its rows were written with.
    const QVariant codigo = hold_.active() ? hold_.key() : QVariant();
    if (!codigo.isNull() &&
        keptFiguresChanged(*tr_, codigo.toInt(), storedFigures(*tr_, codigo.toInt()), typedFigures())) {
        prompts().information(kChequeNaoAltera);
        ui->RealEdit1->setFocus();
        return false;
    }
    return true;
}

ChequeFigures TF_Lanchec::typedFigures() const
{
    return {ui->RealEdit1->money(), ui->Edit7->text()};
}

bool TF_Lanchec::writeBoxes(const QVariant& codigo)
{
    QVariantMap v{{QStringLiteral("cli"), order_.client},
                  {QStringLiteral("banco"), ui->Edit4->text().left(5)},
                  {QStringLiteral("nbanco"), ui->Edit2->text().left(30)},
                  {QStringLiteral("ag"), ui->Edit5->text().left(5)},
                  {QStringLiteral("conta"), ui->Edit6->text().left(10)},
                  {QStringLiteral("emit"), ui->Edit3->text().left(kEmitenteWidth)},
                  {QStringLiteral("doc"), ui->Edit7->text().left(10)},
                  {QStringLiteral("data"), ui->MaskEdit1->date()},
                  {QStringLiteral("dtven"), ui->MaskEdit2->date()},
                  {QStringLiteral("valor"), ui->RealEdit1->money()},
                  {QStringLiteral("pedido"), order_.order}};
    if (codigo.isNull()) {
        kit::db::execute(
            *tr_,
            QStringLiteral("insert into CHEQUES (CODIGO, CLIENTE, BANCO, N_BANCO, AGENCIA, CONTA, EMITENTE, "
                           "DOCUMENTO, DATA, DTVEN, VALOR, PEDIDO) values (gen_id(GEN_CHEQUES_ID, 1), :cli, "
                           ":banco, :nbanco, :ag, :conta, :emit, :doc, :data, :dtven, :valor, :pedido)"),
            v);
        return true;
    }
    // Asked again with the row held: another seat may have used the cheque
    // since the boxes were checked, or deleted it (told; what was typed
    // stays, never "saved" into nothing).
    if (!kit::ui::guarded([&] {
            kit::db::updateOne(*tr_, QStringLiteral("update CHEQUES set CODIGO = CODIGO where CODIGO = :c"),
                               {{QStringLiteral("c"), codigo}});
        }))
        return false;
    if (keptFiguresChanged(*tr_, codigo.toInt(), storedFigures(*tr_, codigo.toInt()), typedFigures())) {
        prompts().information(kChequeNaoAltera);
        return false;
    }
    // Only the boxes changed, over the cheque as read: a box another seat
    // changed meanwhile refuses (told), what was typed stays.
    return kit::ui::guarded([&] {
        changing_->write({{QStringLiteral("CLIENTE"), v.value(QStringLiteral("cli"))},
                          {QStringLiteral("BANCO"), v.value(QStringLiteral("banco"))},
                          {QStringLiteral("N_BANCO"), v.value(QStringLiteral("nbanco"))},
                          {QStringLiteral("AGENCIA"), v.value(QStringLiteral("ag"))},
                          {QStringLiteral("CONTA"), v.value(QStringLiteral("conta"))},
                          {QStringLiteral("EMITENTE"), v.value(QStringLiteral("emit"))},
                          {QStringLiteral("DOCUMENTO"), v.value(QStringLiteral("doc"))},
                          {QStringLiteral("DATA"), v.value(QStringLiteral("data"))},
                          {QStringLiteral("DTVEN"), v.value(QStringLiteral("dtven"))},
                          {QStringLiteral("VALOR"), v.value(QStringLiteral("valor"))},
                          {QStringLiteral("PEDIDO"), v.value(QStringLiteral("pedido"))}});
    });
}

void TF_Lanchec::browsing(bool pending)
{
    ui->bt_inclui->setEnabled(!pending);
    ui->Alterar->setEnabled(!pending);
    ui->Excluir->setEnabled(!pending);
    ui->Confirmar->setEnabled(pending);
    ui->Cancelar->setEnabled(pending);
}

void TF_Lanchec::IncluirClick()
{
    ui->Incluir->setEnabled(false);
    ChequeTyped t;
    t.emitente = ui->Edit3->text();
    t.banco = ui->Edit4->text();
    t.nBanco = ui->Edit2->text();
    t.agencia = ui->Edit5->text();
    t.conta = ui->Edit6->text();
    t.firstNumber = ui->Edit7->text();
    try {
        generateOrderCheques(*tr_, order_, t, QDate::currentDate());
    } catch (const ledger::Refused& r) {
        prompts().information(r.text());
        ui->Incluir->setEnabled(true);
        return;
    }
    reload();
    browsing(true);
}

void TF_Lanchec::bt_incluiClick()
{
    cadastroModo_ = QStringLiteral("1");
    hold_.begin(QVariant(), {ui->DBGrid1});
    browsing(true);
    ui->Edit3->setFocus();
}

void TF_Lanchec::AlterarClick()
{
    if (Qy_Cheques_->isEmpty())
        return;
    // The boxes show the cheque the alteration writes, as stored now, with
    // what they were given while it was only shown.
    hold_.begin(Qy_Cheques_->value(QStringLiteral("CODIGO")), {ui->DBGrid1});
    const auto given = shownBoxes_.given();
    alterCheque(hold_.key());
    kit::ui::ShownBoxes::reapply(given);
    cadastroModo_ = QStringLiteral("2");
    browsing(true);
}

void TF_Lanchec::ExcluirClick()
{
    if (Qy_Cheques_->isEmpty())
        return;
    const int codigo = Qy_Cheques_->field(QStringLiteral("CODIGO")).asInt();
    if (chequeKept(*tr_, codigo)) {
        prompts().information(kChequeNaoExclui);
        return;
    }
    if (!prompts().confirm(QStringLiteral("Confirma a Exclusão?")))
        return;
    // Read again under its lock, in the pending work the deletion joins.
    bool free = false;
    if (!kit::ui::guarded([&] { free = holdForDeletion(*tr_, codigo); }))
        return;
    if (!free) {
        prompts().information(kChequeNaoExclui);
        return;
    }
    kit::db::execute(*tr_, QStringLiteral("delete from CHEQUES where CODIGO = :c"), {{QStringLiteral("c"), codigo}});
    reload();
    browsing(true);
}

void TF_Lanchec::ConfirmarClick()
{
    if (!cadastroModo_.isEmpty()) {
        if (!boxesValid() || !writeBoxes(hold_.key()))
            return;
        if (!kit::ui::commitOrTell(*tr_)) {
            if (changing_)
                changing_->undone();
            return;
        }
    } else {
        if (!prompts().confirm(kConfirmaGerados))
            return;
        if (!kit::ui::commitOrTell(*tr_))
            return;
    }
    cadastroModo_.clear();
    hold_.end();
    changing_.reset();
    reload();
    browsing(false);
    loadEdits();
    // every cheque of the order deleted and kept: they may be generated again
    ui->Incluir->setEnabled(Qy_Cheques_->isEmpty());
}

void TF_Lanchec::CancelarClick()
{
    if (!prompts().confirm(QStringLiteral("Cancelar a edição?")))
        return;
    if (tr_->isActive())
        tr_->rollback();
    cadastroModo_.clear();
    hold_.end();
    changing_.reset();
    reload();
    browsing(false);
    loadEdits();
    ui->Incluir->setEnabled(Qy_Cheques_->isEmpty());
}

}  // namespace finance::cheques
