/*
 * Runs the receipt form, which is either idle or typing a new receipt. typing() switches between
 * the two; boxes() checks and gathers the entry, saveReceipt stores it, and load() puts a stored
 * row back into the boxes. shown_ holds the number of the stored receipt the boxes show, and
 * printing and deleting go by it rather than by the list's cursor. Qy_Recibo_ is the list, read
 * again by reopen() after a save, a search or a deletion.
 */
#include "finance/receipts/U_Recibos.h"

#include "finance/ClientSearch.h"
#include "finance/receipts/Receipt.h"
#include "finance/receipts/U_Pesqrec.h"
#include "finance/receipts/U_Recibos1.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Recibos.h"

namespace finance::receipts {

using kit::ui::prompts;

namespace {
const QString kNaoAutorizadoIncluir = QStringLiteral("Usuário Não Autorizado...");
const QString kNaoAutorizadoExcluir = QStringLiteral("Usuario Não Autorizado...");
const QString kNaoAutorizadoPesquisar = QStringLiteral("Usuario Não Autorizado");
}  // namespace

TF_Recibos::TF_Recibos(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Recibos>()), ctx_(ctx)
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    Qy_Recibo_ = std::make_unique<kit::db::DataSet>(*tr_);
    Qy_Recibo_->setSql(QStringLiteral("Select * from RECIBO Order By Numero"));

    // The company with the lowest CODIGO is the issuer of new receipts. Its name and document are
    // kept in members because load() overwrites the boxes with those of an older receipt; with no
    // company both stay empty.
    const auto company =
        kit::report::queryRows(*tr_, QStringLiteral("select first 1 NOME1, CNPJ from EMPRESA order by CODIGO"));
    if (!company.isEmpty()) {
        issuer_ = company.first().value(QStringLiteral("NOME1")).toString();
        issuerDoc_ = company.first().value(QStringLiteral("CNPJ")).toString();
    }
    ui->Edit5->setText(issuer_);
    ui->Edit6->setText(issuerDoc_);
    Qy_Recibo_->open();
    ui->MaskEdit1->setDate(QDate::currentDate());
    kit::ui::installArrowNavigation(this);

    kit::ui::onExit(ui->RealEdit1, this, [this] { RealEdit1Exit(); });
    kit::ui::onClicked(ui->SpeedButton1, this, [this] { SpeedButton1Click(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    kit::ui::onClicked(ui->BitBtn4, this, [this] { BitBtn4Click(); });
    kit::ui::onClicked(ui->BitBtn5, this, [this] { BitBtn5Click(); });
    kit::ui::onClicked(ui->BitBtn6, this, [this] { close(); });
    kit::ui::onClicked(ui->BitBtn7, this, [this] { BitBtn7Click(); });
    kit::ui::onClicked(ui->BitBtn8, this, [this] { BitBtn8Click(); });
}

TF_Recibos::~TF_Recibos() = default;

// The number the list stands on, which is not always the one in the boxes: while a new receipt is
// typed the list still has its row but shown_ is empty.
std::optional<int> TF_Recibos::current() const
{
    if (!Qy_Recibo_->isActive() || Qy_Recibo_->isEmpty() || Qy_Recibo_->recNo() < 0)
        return std::nullopt;
    return Qy_Recibo_->field(QStringLiteral("NUMERO")).asInt();
}

void TF_Recibos::RealEdit1Exit()
{
    // The words are always derived from the amount box, so a new amount replaces both lines.
    const WordLines w = wordLines(ui->RealEdit1->money());
    ui->Label4->setText(w.line1);
    ui->Label5->setText(w.line2);
}

void TF_Recibos::SpeedButton1Click()
{
    const std::optional<QVariantMap> found = pickClient(QStringLiteral("TF_Pesqclir"), ctx_, this, true);
    // No client picked leaves the boxes as they were.
    if (!found)
        return;
    const QVariantMap& row = *found;
    ui->Edit1->setText(row.value(QStringLiteral("CLI_NUMERO")).toString());
    ui->Edit2->setText(row.value(QStringLiteral("CLI_NOME")).toString());
    ui->Label11->setText(row.value(QStringLiteral("CLI_CPF")).toString());
    const AddressLines a = addressLines(row);
    ui->Label9->setText(a.line1);
    ui->Label10->setText(a.line2);
}

// The boxes of a new receipt; the client's CPF line and the issuer keep
// what they hold.
void TF_Recibos::clearBoxes()
{
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->RealEdit1->setMoney(Money());
    // These labels have no typing of their own: the amount fills the first two and the picked
    // client the other three, so what is left here would be saved with the next receipt.
    for (QLabel* l : {ui->Label4, ui->Label5, ui->Label9, ui->Label10, ui->Label11})
        l->clear();
    ui->Memo1->clear();
    // a new receipt is issued by the company, whoever issued the one shown
    ui->Edit5->setText(issuer_);
    ui->Edit6->setText(issuerDoc_);
    ui->MaskEdit1->setDate(QDate::currentDate());
}

// Starting an entry empties shown_, so after a cancelled one nothing can be deleted or printed
// until a receipt is found again. A saved entry sets shown_ before calling this with false.
void TF_Recibos::typing(bool on)
{
    if (on)
        hold_.begin(QVariant(), {ui->BitBtn7});
    else
        hold_.end();
    ui->BitBtn1->setEnabled(!on);
    ui->BitBtn7->setEnabled(!on);
    ui->BitBtn4->setEnabled(on);
    ui->BitBtn5->setEnabled(on);
    ui->SpeedButton1->setEnabled(on);
    // Has to come last: showing() judges whether the form is idle from BitBtn5, which was switched
    // just above.
    showing(on ? std::nullopt : shown_);
}

// The receipt the boxes show, or none. "Excluir" and "Imprimir" act on it
// and on nothing else: with empty boxes they are off, whatever row the list
// stands on.
void TF_Recibos::showing(std::optional<int> numero)
{
    shown_ = numero;
    const bool idle = !ui->BitBtn5->isEnabled();
    ui->BitBtn2->setEnabled(idle && shown_.has_value());
    ui->BitBtn8->setEnabled(idle && shown_.has_value());
}

void TF_Recibos::BitBtn1Click()
{
    // The right is checked before anything changes, so a refused user keeps the receipt on screen.
    if (!ctx_.granted(109)) {
        prompts().information(kNaoAutorizadoIncluir);
        return;
    }
    typing(true);
    clearBoxes();
    ui->Edit1->setFocus();
}

void TF_Recibos::BitBtn4Click()
{
    clearBoxes();
    // Must follow clearBoxes(), which puts today's date in the box.
    ui->MaskEdit1->setDate(QDate());  // a receipt abandoned leaves no date behind
    typing(false);
}

// The boxes checked and converted before anything is written: a missing
// field, a date that is no date or a client code that is no whole number
// keeps the receipt as typed.
std::optional<Receipt> TF_Recibos::boxes()
{
    const QString code = ui->Edit1->text().trimmed();
    // An amount of zero counts as not filled in.
    if (code.isEmpty() || ui->Edit2->text().trimmed().isEmpty() || ui->RealEdit1->money() == Money()) {
        prompts().information(kCampoObrigatorio);
        return std::nullopt;
    }
    // An empty date and one the box does not accept are both refused, the second with the box's
    // own explanation.
    if (ui->MaskEdit1->isEmpty() || !ui->MaskEdit1->isAcceptable()) {
        prompts().information(ui->MaskEdit1->isEmpty()
                                  ? QStringLiteral("'%1' não é uma data válida").arg(ui->MaskEdit1->text())
                                  : ui->MaskEdit1->refusal());
        return std::nullopt;
    }
    bool ok = false;
    // Fails for text such as "12a" and also for a number too large for an int, such as 3000000000.
    const int codcli = code.toInt(&ok);
    if (!ok) {
        prompts().information(QStringLiteral("'%1' não é um valor inteiro válido").arg(code));
        return std::nullopt;
    }
    // The words saved below are read from the labels, so they are worked out again here and match
    // the amount even if its box was never left.
    RealEdit1Exit();
    Receipt r;
    r.data = ui->MaskEdit1->date();
    r.historico = ui->Memo1->toPlainText();
    // Joined without a separator, as splitWords expects: the second line has text only when the
    // first is full.
    r.valore = ui->Label4->text() + ui->Label5->text();
    r.valor = ui->RealEdit1->money();
    r.codcli = codcli;
    r.cliente = ui->Edit2->text();
    // The address lines and the CPF come from the client search alone; a code typed by hand looks
    // nothing up.
    r.endereco1 = ui->Label9->text();
    r.endereco2 = ui->Label10->text();
    r.emitente = ui->Edit5->text();
    r.cpfCnpj = ui->Edit6->text();
    r.usuario = ctx_.userName;
    r.cliCpf = ui->Label11->text();
    return r;
}

void TF_Recibos::BitBtn5Click()
{
    const auto r = boxes();
    if (!r)
        return;
    const auto numero = saveReceipt(ctx_.database(), *r);
    // After a failed save the form stays in typing, with the entry as it was.
    if (!numero)
        return;
    reopen(numero);
    // Set before typing(false), which passes shown_ on to showing() and so turns deleting and
    // printing on for the new receipt.
    shown_ = numero;
    typing(false);
}

// The list read again, standing on `numero` (or on its first receipt).
void TF_Recibos::reopen(std::optional<int> numero)
{
    Qy_Recibo_->close();
    Qy_Recibo_->open();
    // The result of locate is not looked at here, so a caller that needs this very row compares
    // current() afterwards, as BitBtn7Click does.
    if (numero)
        Qy_Recibo_->locate(QStringLiteral("NUMERO"), *numero);
}

void TF_Recibos::load(const Receipt& r)
{
    ui->MaskEdit1->setDate(r.data);
    ui->Memo1->setPlainText(r.historico);
    // The stored words are shown, not worked out again from the amount, so an old receipt keeps
    // its wording.
    const WordLines w = splitWords(r.valore);
    ui->Label4->setText(w.line1);
    ui->Label5->setText(w.line2);
    ui->RealEdit1->setMoney(r.valor);
    ui->Edit1->setText(QString::number(r.codcli));
    ui->Edit2->setText(r.cliente);
    ui->Label9->setText(r.endereco1);
    ui->Label10->setText(r.endereco2);
    ui->Edit5->setText(r.emitente);
    ui->Edit6->setText(r.cpfCnpj);
    ui->Label11->setText(r.cliCpf);
}

void TF_Recibos::BitBtn7Click()
{
    if (!ctx_.granted(112)) {
        prompts().information(kNaoAutorizadoPesquisar);
        return;
    }
    TF_Pesqrec search(ctx_.database(), this);
    // How the search was closed is ignored; chosen() alone decides.
    kit::ui::execModal(search);
    // Nothing found leaves the boxes, and the receipt they show, as they were.
    if (const auto numero = search.chosen()) {
        reopen(numero);
        // The receipt may have been deleted between the search and the new reading of the list;
        // then the boxes and shown_ stay untouched.
        if (current() == numero) {
            load(receiptFromRow(kit::report::rowOf(*Qy_Recibo_, Qy_Recibo_->recNo())));
            showing(numero);
        }
    }
}

void TF_Recibos::BitBtn2Click()
{
    if (!ctx_.granted(111)) {
        prompts().information(kNaoAutorizadoExcluir);
        return;
    }
    if (!shown_)
        return;
    // Stays false when the user declines or the deletion fails, and then the boxes and the list
    // are left alone.
    bool deleted = false;
    // The row is named by shown_, so the question and the deletion concern the receipt in the
    // boxes.
    kit::ui::actOnAskedRow(kit::ui::AskedRow(*Qy_Recibo_, {QStringLiteral("NUMERO")}, {*shown_}), kConfirmaExclusao,
                           [&](const kit::ui::AskedRow&) { deleted = deleteReceipt(ctx_.database(), *shown_); });
    if (!deleted)
        return;
    // The list read again stands on the lowest number, which the boxes show.
    reopen(std::nullopt);
    // With receipts 3, 7 and 9, deleting 7 leaves the form showing 3. With none left the boxes are
    // cleared and showing() gets no number, which turns deleting and printing off.
    const auto lowest = current();
    if (lowest)
        load(receiptFromRow(kit::report::rowOf(*Qy_Recibo_, Qy_Recibo_->recNo())));
    else
        clearBoxes();
    showing(lowest);
}

// The receipt as stored, read again: a reprint shows what was issued.
void TF_Recibos::BitBtn8Click()
{
    const auto numero = shown_;
    if (!numero) {
        prompts().information(kNaoHaRecibo);
        return;
    }
    // A transaction of its own, not the one the list was read in, serves both the receipt and its
    // heading.
    kit::db::Transaction tr(ctx_.database());
    const auto r = readReceipt(tr, *numero);
    // The receipt on screen may have been deleted elsewhere since; that gives the same message as
    // having none.
    if (!r) {
        prompts().information(kNaoHaRecibo);
        return;
    }
    TF_Recibos1 layout(*r, readReceiptHeading(tr));
    kit::report::preview(layout, this);
}

}  // namespace finance::receipts
