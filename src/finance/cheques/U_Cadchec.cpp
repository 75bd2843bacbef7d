/*
 * Runs the window where received cheques are listed, searched, added, altered and deleted. One
 * dataset feeds the grid, and its scrolled signal copies the current row into the boxes through
 * loadEdits(). cadastroModo_ steers the rest: empty while browsing, "1" for a new cheque, "2" for
 * an alteration, with hold_ keeping the key of the cheque being entered. IncluirClick() or
 * AlterarClick() opens an entry, and ConfirmarClick() or CancelarClick() closes it. Saving and
 * deleting go through saveCheque() and deleteCheque(), and the audit line is written only once
 * they report success.
 */
#include "finance/cheques/U_Cadchec.h"

#include "kit/ui/EnterNavigation.h"

#include "finance/ClientSearch.h"
#include "finance/cheques/ChequeRegister.h"
#include "finance/ledger/EditedRow.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/SearchDialog.h"
#include "shell/audit/ArqLog.h"
#include "ui_U_Cadchec.h"

#include <QValidator>

namespace finance::cheques {

using kit::ui::prompts;

namespace {
const QString kNenhumCheque = QStringLiteral("Nenhum registro encontrado!");

// "Pedido:" takes digits only: any other key typed there enters a 0, as the
// shop's screen always did.
class OrderDigits : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the whole text in place, so pasted text is covered too: "A-12" becomes "0012".
    // Nothing is refused, not even an empty box, which ConfirmarClick() takes as a cheque without
    // an order.
    State validate(QString& input, int&) const override
    {
        for (QChar& c : input)
            if (c < u'0' || c > u'9')
                c = u'0';
        return Acceptable;
    }
};
}  // namespace

TF_Cadcheq::TF_Cadcheq(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Cadcheq>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    Qy_Cheques_ = std::make_unique<kit::db::DataSet>(*tr_);
    Qy_Cheques_->setKeyFields({QStringLiteral("CODIGO")});
    auto* model = new kit::db::DataSetModel(Qy_Cheques_.get(), this);
    const QString date = QStringLiteral("dd/MM/yyyy");
    model->setColumns({{QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 70},
                       {QStringLiteral("BANCO"), QStringLiteral("Nº BANCO"), 60},
                       {QStringLiteral("N_BANCO"), QStringLiteral("BANCO"), 150},
                       {QStringLiteral("AGENCIA"), QStringLiteral("AGÊNCIA"), 60},
                       {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
                       {QStringLiteral("EMITENTE"), QStringLiteral("EMITENTE"), 180},
                       {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("###########,0.00")},
                       {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, date},
                       {QStringLiteral("DTVEN"), QStringLiteral("VENCIMENTO"), 80, date}});
    ui->DBGrid1->setDataSetModel(model);
    ui->DBNavigator1->setDataSet(Qy_Cheques_.get());
    ui->Edit8->setValidator(new OrderDigits(this));
    // These are the same ten boxes loadEdits() fills. A box added there belongs here too, or what
    // the user put in it before "Alterar" would be lost when the row is loaded again.
    shownBoxes_.watch({ui->Edit1, ui->Edit3, ui->Edit4, ui->Edit2, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8,
                       ui->RealEdit2, ui->DateTimePicker1});

    // The empty first item stands for no choice: chooseBank() ignores it, so passing through the
    // list leaves the bank boxes as they are.
    ui->ComboBox1->addItem(QString());
    {
        kit::db::Query q(*tr_, QStringLiteral("select BANCODIGO, BANNOME from BANCO order by BANNOME"));
        for (q.open(); !q.eof(); q.next())
            ui->ComboBox1->addItem(q.field(QStringLiteral("BANCODIGO")).asString() + QStringLiteral(" - ") +
                                   q.field(QStringLiteral("BANNOME")).asString());
    }

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    onClicked(ui->Incluir, this, [this] { IncluirClick(); });
    onClicked(ui->Alterar, this, [this] { AlterarClick(); });
    onClicked(ui->Excluir, this, [this] { ExcluirClick(); });
    onClicked(ui->Confirmar, this, [this] { ConfirmarClick(); });
    onClicked(ui->Cancelar, this, [this] { CancelarClick(); });
    onClicked(ui->Sair, this, [this] { close(); });
    onClicked(ui->SpeedButton1, this, [this] { SpeedButton1Click(); });
    kit::ui::onToggled(ui->CheckBox1, this, [this] { CheckBox1Click(); });
    kit::ui::onToggled(ui->CheckBox2, this, [this] { CheckBox2Click(); });
    kit::ui::onExit(ui->ComboBox1, this, [this] { chooseBank(); });
    kit::ui::onExit(ui->Edit1, this, [this] { Edit1Exit(); });
    kit::ui::onExit(ui->Edit7, this, [this] { Edit7Exit(); });
    // textEdited comes only from the user's typing, not from setText(), so filling a search box
    // from code would not run its search.
    onEvent(ui->Edit9, &QLineEdit::textEdited, this, [this] { Edit9Change(); });
    onEvent(ui->Edit10, &QLineEdit::textEdited, this, [this] { Edit10Change(); });
    kit::ui::onExit(ui->Edit12, this, [this] { Edit12Exit(); });
    // Connected before listAll(), so that a scroll raised while the first list opens already
    // reaches the boxes.
    onEvent(Qy_Cheques_.get(), &kit::db::DataSet::scrolled, this, [this] { loadEdits(); });
    listAll();
}

// Defined here, where ui_U_Cadchec.h makes Ui::TF_Cadcheq a complete type: the unique_ptr that
// owns it cannot be destroyed without that.
TF_Cadcheq::~TF_Cadcheq() = default;

// The searches put their own SQL into this same dataset, so the full list is gone once one of them
// has run; the constructor is the only caller that asks for it.
void TF_Cadcheq::listAll()
{
    Qy_Cheques_->close();
    Qy_Cheques_->setSql(QStringLiteral("Select * from Cheques Order By CODIGO"));
    Qy_Cheques_->open();
}

void TF_Cadcheq::loadEdits()
{
    // A new cheque's boxes are the user's; an altered cheque follows the row
    // clicked, so the boxes always show the cheque "&Gravar" writes.
    if (cadastroModo_ == QLatin1String("1") || !Qy_Cheques_->isActive() || Qy_Cheques_->isEmpty())
        return;
    // While browsing, the boxes come from the row as the list holds it. During an alteration they
    // come from the EditedRow read for that cheque, and from the list's row only if that read
    // finds nothing.
    const kit::db::DataSet* row = Qy_Cheques_.get();
    if (hold_.active()) {
        const int codigo = Qy_Cheques_->field(QStringLiteral("CODIGO")).asInt();
        // Moves the hold to the row now current: Edit7Exit() and ConfirmarClick() take the
        // cheque's code from hold_.key(), so a stale key would point them at the cheque altered
        // before.
        hold_.retarget(codigo);
        // The cheque altered, as the boxes show it: "&Gravar" writes only
        // what is changed in them.
        changing_ = std::make_unique<ledger::EditedRow>(ctx_.database(), QStringLiteral("CHEQUES"),
                                                        QStringLiteral("CODIGO"), codigo);
        if (changing_->found())
            row = &changing_->row();
    }
    auto s = [&](const char* f) { return row->field(QLatin1String(f)).asString(); };
    ui->Edit1->setText(s("CLIENTE"));
    ui->Edit3->setText(s("EMITENTE"));
    ui->Edit4->setText(s("BANCO"));
    ui->Edit2->setText(s("N_BANCO"));
    ui->Edit5->setText(s("AGENCIA"));
    ui->Edit6->setText(s("CONTA"));
    ui->Edit7->setText(s("DOCUMENTO"));
    ui->Edit8->setText(s("PEDIDO"));
    ui->RealEdit2->setMoney(row->field(QStringLiteral("VALOR")).money());
    ui->DateTimePicker1->setDate(row->field(QStringLiteral("DTVEN")).asDate());
    // Marks the values just loaded as the starting point; what the user changes after this is what
    // given() returns to AlterarClick().
    shownBoxes_.shown();
}

// Switches the buttons and boxes between browsing and entry. Two controls are only ever switched
// off here: Edit3, the issuer's name, is opened by the third-party paths in Edit1Exit() and
// CheckBox1Click(), and SpeedButton1 by IncluirClick() alone, so the client search is not opened
// by an alteration.
void TF_Cadcheq::entering(bool on)
{
    ui->Incluir->setEnabled(!on);
    ui->Alterar->setEnabled(!on);
    ui->Excluir->setEnabled(!on);
    ui->Confirmar->setEnabled(on);
    ui->Cancelar->setEnabled(on);
    ui->CheckBox1->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Edit1, ui->Edit4, ui->Edit2, ui->Edit5, ui->Edit6, ui->Edit7,
                                                      ui->Edit8, ui->RealEdit2, ui->DateTimePicker1})
        w->setEnabled(on);
    if (!on) {
        ui->Edit3->setEnabled(false);
        ui->SpeedButton1->setEnabled(false);
        ui->CheckBox1->setChecked(false);
    }
}

// Splits the item by position, which relies on a code of three characters followed by " - ". From
// "001 - Banco do Brasil S.A.", left(3) gives "001" and mid(6) starts at "Banco"; the name is then
// cut to 30 characters. The list is only a shortcut: what gets saved is read from Edit4 and Edit2.
void TF_Cadcheq::chooseBank()
{
    const QString item = ui->ComboBox1->currentText();
    if (item.isEmpty())
        return;
    ui->Edit4->setText(item.left(3));
    ui->Edit2->setText(item.mid(6, 40).left(30));
}

// Resolves the client code on leaving the box. kClienteTerceiro names no registered client, so the
// issuer's name is opened for typing instead of being looked up. An unknown code is only told here
// and the name box keeps its old text; ConfirmarClick() is what refuses to save it.
void TF_Cadcheq::Edit1Exit()
{
    const QString typed = ui->Edit1->text().trimmed();
    if (typed == kClienteTerceiro) {
        ui->Edit3->setEnabled(true);
        ui->Edit3->setFocus();
        return;
    }
    if (typed.isEmpty())
        return;
    // The code typed is the client looked for.
    const auto client = finance::clientByTypedCode(*tr_, typed);
    if (!client) {
        prompts().information(QStringLiteral("Cliente Não Encontrado"));
        return;
    }
    const int code = client->number;
    ui->Edit3->setText(client->name);
    // A new cheque is typed in boxes of its own, so the client's cheques are
    // listed under it; the row being altered stays where it is.
    if (cadastroModo_ == QLatin1String("2"))
        return;
    // Reopening the list may scroll it, but for a new cheque loadEdits() returns at once in mode
    // "1", so the boxes being typed in are not overwritten by the client's older cheques.
    Qy_Cheques_->close();
    Qy_Cheques_->setSql(QStringLiteral("Select * from Cheques Where Cliente = :c Order By Codigo"));
    Qy_Cheques_->bind(QStringLiteral("c"), code);
    Qy_Cheques_->open();
    if (!Qy_Cheques_->isEmpty())
        Qy_Cheques_->last();
}

void TF_Cadcheq::Edit7Exit()
{
    if (cadastroModo_.isEmpty() || ui->Edit7->text().isEmpty())
        return;
    // An alteration passes its own code, so that the cheque is not reported as a duplicate of
    // itself; a new cheque has no code to leave out.
    std::optional<int> self;
    if (!hold_.isAddition())
        self = hold_.key().toInt();
    if (isDuplicate(*tr_, ui->Edit4->text(), ui->Edit7->text(), self)) {
        prompts().information(kDocumentoIncluido);
        // Emptying the box also lets the user leave it again, since an empty number is not
        // checked.
        ui->Edit7->clear();
        ui->Edit7->setFocus();
    }
}

// Three cases: ticked during an entry, it sets the third-party code and clears the name for
// typing; unticked, it closes both boxes; ticked while browsing, it does nothing.
void TF_Cadcheq::CheckBox1Click()
{
    const bool on = ui->CheckBox1->isChecked() && !cadastroModo_.isEmpty();
    if (on) {
        ui->Edit1->setEnabled(true);
        ui->Edit1->setText(kClienteTerceiro);
        ui->Edit3->setEnabled(true);
        ui->Edit3->clear();
    } else if (!ui->CheckBox1->isChecked()) {
        ui->Edit1->setEnabled(false);
        ui->Edit3->setEnabled(false);
    }
}

void TF_Cadcheq::CheckBox2Click()
{
    const bool on = ui->CheckBox2->isChecked();
    ui->Label17->setVisible(on);
    ui->ComboBox2->setVisible(on);
    // Emptied on each toggle, before the accounts are read again, so they are not listed twice.
    // Ticking therefore also drops an earlier choice.
    ui->ComboBox2->clear();
    if (!on)
        return;
    kit::db::Query q(*tr_, QStringLiteral("Select CONTA from Contas where ATIVA is null order by CONTA"));
    for (q.open(); !q.eof(); q.next())
        ui->ComboBox2->addItem(q.field(QStringLiteral("CONTA")).asString());
}

void TF_Cadcheq::SpeedButton1Click()
{
    registers::SearchSpec spec =
        registers::simpleSearch(QStringLiteral("TF_Pesqclich"), QStringLiteral("Pesquisa de Clientes"),
                                QStringLiteral("CLIENTES"), QStringLiteral("Cli_Nome"), QStringLiteral("CLI_NOME"),
                                QStringLiteral("Select * from clientes Order By CLI_NOME"),
                                {{QStringLiteral("CLI_NUMERO"), QStringLiteral("CLI_NUMERO"), 70},
                                 {QStringLiteral("CLI_NOME"), QStringLiteral("CLI_NOME"), 260},
                                 {QStringLiteral("CLI_TELEFONE"), QStringLiteral("CLI_TELEFONE"), 100},
                                 {QStringLiteral("CLI_CELULAR"), QStringLiteral("CLI_CELULAR"), 100}});
    spec.keyField = QStringLiteral("CLI_NUMERO");
    const auto dlg = registers::runSearch(spec, ctx_, this);
    if (!dlg->hasChoice())
        return;
    ui->Edit1->setText(dlg->chosenRow().value(QStringLiteral("CLI_NUMERO")).toString());
    ui->Edit3->setText(dlg->chosenRow().value(QStringLiteral("CLI_NOME")).toString());
}

void TF_Cadcheq::IncluirClick()
{
    cadastroModo_ = QStringLiteral("1");
    hold_.begin(QVariant(), {ui->DBGrid1, ui->DBNavigator1, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12});
    // Unticked before entering(true), because CheckBox1Click() disables Edit1 on an untick and
    // entering(true) then opens it again.
    ui->CheckBox1->setChecked(false);
    entering(true);
    ui->Edit7->clear();
    ui->RealEdit2->setMoney(kit::text::Money());
    ui->DateTimePicker1->setDate(QDate::currentDate());
    ui->SpeedButton1->setEnabled(true);
    ui->Edit1->setFocus();
}

void TF_Cadcheq::AlterarClick()
{
    if (Qy_Cheques_->isEmpty())
        return;
    cadastroModo_ = QStringLiteral("2");
    // The hold must begin before loadEdits(): only with hold_ active does that method create
    // changing_, which ConfirmarClick() hands to saveCheque().
    hold_.begin(Qy_Cheques_->field(QStringLiteral("CODIGO")).asInt(),
                {ui->DBGrid1, ui->DBNavigator1, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12});
    // The cheque as stored now, with what the boxes were given while it was
    // only shown (the bank "Bancos" chose): "Alterar" keeps it.
    const auto given = shownBoxes_.given();
    loadEdits();
    kit::ui::ShownBoxes::reapply(given);
    entering(true);
}

void TF_Cadcheq::audit(const QString& line)
{
    shell::appendAuditEntry(ctx_.database(), {ctx_.userCode, ctx_.userName}, kAuditCheques, line);
}

void TF_Cadcheq::ConfirmarClick()
{
    if (cadastroModo_.isEmpty())
        return;
    if (ui->CheckBox2->isChecked() && ui->ComboBox2->currentText().isEmpty()) {
        prompts().information(kContaCaixa);
        return;
    }
    ReceivedCheque c;
    bool ok = false;
    // toInt() fails on an empty box as well as on letters, so both end in the same message.
    c.client = ui->Edit1->text().trimmed().toInt(&ok);
    if (!ok) {
        prompts().information(QStringLiteral("Cliente Não Informado"));
        return;
    }
    // A code no client has would keep the cheque under nobody, with the name
    // of the client shown before.
    if (ui->Edit1->text().trimmed() != kClienteTerceiro && !finance::clientByTypedCode(*tr_, ui->Edit1->text())) {
        prompts().information(QStringLiteral("Cliente Não Encontrado"));
        ui->Edit1->setFocus();
        return;
    }
    if (!ui->DateTimePicker1->isAcceptable() || ui->DateTimePicker1->isEmpty()) {
        prompts().information(QStringLiteral("Data inválida!"));
        return;
    }
    if (!ui->Edit8->text().isEmpty())
        c.pedido = ui->Edit8->text().toInt();
    c.emitente = ui->Edit3->text();
    c.banco = ui->Edit4->text();
    c.nBanco = ui->Edit2->text();
    c.agencia = ui->Edit5->text();
    c.conta = ui->Edit6->text();
    c.documento = ui->Edit7->text();
    c.valor = ui->RealEdit2->money();
    c.dtven = ui->DateTimePicker1->date();
    // hold_ is read here, while it still holds the cheque: isNew and codigo are needed again after
    // hold_.end(), to find the row in the list.
    const bool isNew = hold_.isAddition();
    std::optional<int> codigo;
    if (!isNew)
        codigo = hold_.key().toInt();
    // An account is passed only for a new cheque; an alteration passes none, even with CheckBox2
    // ticked.
    const std::optional<QString> postTo =
        isNew && ui->CheckBox2->isChecked() ? std::optional<QString>(ui->ComboBox2->currentText()) : std::nullopt;
    // When the save does not go through, the mode, the hold and the boxes stay as they are, so the
    // user can correct the entry or cancel it.
    if (!saveCheque(ctx_, isNew ? nullptr : changing_.get(), c, postTo))
        return;
    changing_.reset();
    total_ += c.valor;
    audit(chequeAuditLine(isNew ? QStringLiteral(" - INCLUSÃO DE CHEQUES NO CADASTRO DE CHEQUES RECEBIDOS - DATA = ")
                                : QStringLiteral(" - ALTERAÇÃO DE CHEQUES NO CADASTRO DE CHEQUES RECEBIDOS - DATA = "),
                          c, ui->Edit3->text()));
    // The entry is closed before the list is refreshed. A scroll during the refresh then finds no
    // entry open, and loadEdits() shows the list's row instead of skipping it or starting another
    // EditedRow.
    cadastroModo_.clear();
    hold_.end();
    entering(false);
    ui->Label12->setText(kit::text::money(total_));
    Qy_Cheques_->refresh();
    if (isNew)
        Qy_Cheques_->last();
    else
        Qy_Cheques_->locate(QStringLiteral("CODIGO"), *codigo);
    ui->Incluir->setFocus();
}

void TF_Cadcheq::CancelarClick()
{
    cadastroModo_.clear();
    hold_.end();
    changing_.reset();
    entering(false);
    // Comes after the mode and the hold are cleared, so what was typed is replaced by the list's
    // current row. With an empty list the boxes keep their text.
    loadEdits();
}

void TF_Cadcheq::ExcluirClick()
{
    if (Qy_Cheques_->isEmpty())
        return;
    const int codigo = Qy_Cheques_->field(QStringLiteral("CODIGO")).asInt();
    bool kept = false;
    {
        // The look ends with these braces, before the question is put, so its transaction is not
        // left open while the user decides.
        kit::db::Transaction look(ctx_.database(), kit::db::EndAction::Rollback);
        kept = chequeKept(look, codigo);
    }
    if (kept) {
        prompts().information(kChequeNaoExclui);
        return;
    }
    if (!prompts().confirm(kConfirmaExclusaoCheque))
        return;
    // Copied from the row before the delete, because the audit line needs the values after the
    // cheque is gone.
    ReceivedCheque c;
    c.client = Qy_Cheques_->field(QStringLiteral("CLIENTE")).asInt();
    if (!Qy_Cheques_->field(QStringLiteral("PEDIDO")).isNull())
        c.pedido = Qy_Cheques_->field(QStringLiteral("PEDIDO")).asInt();
    c.banco = Qy_Cheques_->field(QStringLiteral("BANCO")).asString();
    c.nBanco = Qy_Cheques_->field(QStringLiteral("N_BANCO")).asString();
    c.agencia = Qy_Cheques_->field(QStringLiteral("AGENCIA")).asString();
    c.conta = Qy_Cheques_->field(QStringLiteral("CONTA")).asString();
    c.documento = Qy_Cheques_->field(QStringLiteral("DOCUMENTO")).asString();
    c.valor = Qy_Cheques_->field(QStringLiteral("VALOR")).money();
    c.dtven = Qy_Cheques_->field(QStringLiteral("DTVEN")).asDate();
    const QString emitente = Qy_Cheques_->field(QStringLiteral("EMITENTE")).asString();
    if (!deleteCheque(ctx_, codigo))
        return;
    audit(
        chequeAuditLine(QStringLiteral("EXCLUSÃO DE CHEQUES NO CADASTRO DE CHEQUES RECEBIDOS - DATA = "), c, emitente));
    Qy_Cheques_->refresh();
    loadEdits();
}

// Runs on each edit of the box. Both sides are in capitals, so "silva" becomes "%SILVA%" and finds
// the name anywhere in EMITENTE, whatever its case. A % or _ typed by the user acts as a LIKE
// wildcard.
void TF_Cadcheq::Edit9Change()
{
    Qy_Cheques_->close();
    Qy_Cheques_->setSql(QStringLiteral("SELECT * FROM CHEQUES WHERE UPPER(EMITENTE) LIKE :N Order By DTVEN"));
    Qy_Cheques_->bind(QStringLiteral("N"), QString(QLatin1Char('%') + ui->Edit9->text().toUpper() + QLatin1Char('%')));
    Qy_Cheques_->open();
    if (Qy_Cheques_->isEmpty())
        prompts().information(kNenhumCheque);
}

// CLIENTE is cast to text so that part of a code matches: "12" finds clients 12, 112 and 120.
void TF_Cadcheq::Edit10Change()
{
    Qy_Cheques_->close();
    Qy_Cheques_->setSql(
        QStringLiteral("SELECT * FROM CHEQUES WHERE cast(CLIENTE as varchar(12)) LIKE :N Order By DTVEN"));
    Qy_Cheques_->bind(QStringLiteral("N"), QString(QLatin1Char('%') + ui->Edit10->text().toUpper() + QLatin1Char('%')));
    Qy_Cheques_->open();
    if (Qy_Cheques_->isEmpty())
        prompts().information(kNenhumCheque);
}

// Leaving the upper limit runs the search, and both limits are included: 100,00 to 200,00 lists
// cheques of exactly 100,00 and 200,00. A lower limit above the upper one gives an empty list,
// without the message the other searches show.
void TF_Cadcheq::Edit12Exit()
{
    Qy_Cheques_->close();
    Qy_Cheques_->setSql(QStringLiteral("Select * from CHEQUES where VALOR >= :de and VALOR <= :ate"));
    Qy_Cheques_->bind(QStringLiteral("de"), ui->Edit11->money()).bind(QStringLiteral("ate"), ui->Edit12->money());
    Qy_Cheques_->open();
}

}  // namespace finance::cheques
