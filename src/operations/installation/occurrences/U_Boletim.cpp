#include "operations/installation/occurrences/U_Boletim.h"

#include "ui_U_Boletim.h"

#include "operations/installation/occurrences/U_Consbol.h"
#include "operations/installation/occurrences/U_Rboletim.h"

#include "shell/FormRegistry.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace operations::installation {

using kit::ui::prompts;

namespace {

void fillNames(kit::db::Transaction& tr, QComboBox* box, const QString& sql)
{
    box->clear();
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        box->addItem(q.field(QStringLiteral("NOME")).asString(), q.field(QStringLiteral("CODIGO")).asInt());
    box->setCurrentIndex(-1);
}

// Marks the entry a report brings of its own: its stored installer or
// inspector, deleted or renamed since, whom the list no longer has.
constexpr int kStoredOnlyRole = Qt::UserRole + 1;

void dropStoredOnly(QComboBox* box)
{
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->itemData(i, kStoredOnlyRole).toBool())
            box->removeItem(i);
}

// The list entry of the stored code and name (a report without a code: the
// first of the stored name). A stored code and name the list no longer has
// are shown as an entry of their own for this report, so the print and a
// save in "Alterar" keep them.
void chooseStored(QComboBox* box, int code, const QString& name)
{
    dropStoredOnly(box);
    // A report that names nobody shows nobody: every name starts with an
    // empty one, and the save would store the first of the list.
    if (name.trimmed().isEmpty()) {
        box->setCurrentIndex(-1);
        return;
    }
    // The whole name, or, for a report stored while names were kept to 30
    // characters, the entry's first 30.
    int i = box->findData(code);
    if (i >= 0 && box->itemText(i) != name && (name.size() > 30 || box->itemText(i).left(30) != name))
        i = -1;
    if (i < 0 && code == 0)
        i = box->findText(name, Qt::MatchStartsWith);
    if (i < 0) {
        box->addItem(name, code);
        i = box->count() - 1;
        box->setItemData(i, true, kStoredOnlyRole);
    }
    box->setCurrentIndex(i);
}

}  // namespace

TF_Boletim::TF_Boletim(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Boletim>()),
      ctx_(ctx),
      shownTr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    shown_ = new kit::db::DataSet(*shownTr_, this);
    MaskEdit1 = ui->MaskEdit1;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    Edit4 = ui->Edit4;
    Edit5 = ui->Edit5;
    Edit6 = ui->Edit6;
    Edit7 = ui->Edit7;
    Memo1 = ui->Memo1;
    Memo2 = ui->Memo2;
    DBLookupComboBox1 = ui->DBLookupComboBox1;
    DBLookupComboBox2 = ui->DBLookupComboBox2;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    BitBtn5 = ui->BitBtn5;
    BitBtn6 = ui->BitBtn6;
    BitBtn7 = ui->BitBtn7;
    BitBtn8 = ui->BitBtn8;

    kit::ui::onClicked(BitBtn1, this, &TF_Boletim::IncluirClick);
    kit::ui::onClicked(BitBtn2, this, &TF_Boletim::AlterarClick);
    kit::ui::onClicked(BitBtn3, this, &TF_Boletim::ExcluirClick);
    kit::ui::onClicked(BitBtn4, this, &TF_Boletim::CancelarClick);
    kit::ui::onClicked(BitBtn5, this, &TF_Boletim::GravarClick);
    kit::ui::onClicked(BitBtn6, this, &TF_Boletim::ImprimirClick);
    kit::ui::onClicked(BitBtn7, this, &TF_Boletim::ConsultaClick);
    kit::ui::onClicked(BitBtn8, this, [this] { close(); });
    kit::ui::installArrowNavigation(this);

    enableOrderFields(false);
    // The telephones and the report's number are only shown: filled from the
    // order and the report, never typed, they take no focus from "Incluir".
    Edit6->setEnabled(false);
    Edit7->setEnabled(false);
    MaskEdit1->setEnabled(false);
    Memo1->setEnabled(false);
    Memo2->setEnabled(false);
    DBLookupComboBox1->setEnabled(false);
    DBLookupComboBox2->setEnabled(false);
    setButtons(false, false);
    kit::ui::guarded([this] {
        kit::db::Transaction tr(ctx_.database());
        fillNames(tr, DBLookupComboBox1, QStringLiteral("Select CODIGO, NOME from TERCERIZADO Order By NOME"));
        fillNames(tr, DBLookupComboBox2, QStringLiteral("Select CODIGO, NOME from FUNCIONARIOS Order By NOME"));
        statement_ = occurrenceStatement(tr);
        Memo2->setPlainText(statement_);
    });
}

TF_Boletim::~TF_Boletim() = default;

void TF_Boletim::setButtons(bool editing, bool reportShown)
{
    BitBtn1->setEnabled(!editing);
    BitBtn2->setEnabled(!editing && reportShown);
    BitBtn3->setEnabled(!editing && reportShown);
    BitBtn4->setEnabled(editing);
    BitBtn5->setEnabled(editing);
    BitBtn6->setEnabled(!editing && reportShown);
    BitBtn7->setEnabled(!editing);
}

void TF_Boletim::enableOrderFields(bool on)
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->setEnabled(on);
}

void TF_Boletim::clearOrderFields()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7})
        e->clear();
    MaskEdit1->setDate({});
    Memo1->clear();
}

void TF_Boletim::clearLists()
{
    // the entries of the report shown before are no one's to choose now
    dropStoredOnly(DBLookupComboBox1);
    dropStoredOnly(DBLookupComboBox2);
    DBLookupComboBox1->setCurrentIndex(-1);
    DBLookupComboBox2->setCurrentIndex(-1);
}

void TF_Boletim::IncluirClick()
{
    mode_ = Mode::Include;
    hold_.begin(QVariant(), {BitBtn2, BitBtn3, BitBtn6, BitBtn7});
    enableOrderFields(true);
    MaskEdit1->setEnabled(true);
    Memo1->setEnabled(true);
    Memo2->setEnabled(true);
    clearOrderFields();
    clearLists();
    // A new report has no number until it is saved.
    Edit6->clear();
    // A new report starts from the shop's statement, not from the text
    // edited for the report shown before.
    Memo2->setPlainText(statement_);
    setButtons(true, false);
    shell::openForm(QStringLiteral("TF_Consvenda"), this);
    enableOrderFields(false);
    DBLookupComboBox1->setEnabled(true);
    DBLookupComboBox2->setEnabled(true);
    Memo1->setFocus();
}

void TF_Boletim::AlterarClick()
{
    if (!current_)
        return;
    mode_ = Mode::Alter;
    hold_.begin(current_, {BitBtn1, BitBtn3, BitBtn6, BitBtn7});
    Memo1->setEnabled(true);
    Memo2->setEnabled(true);
    setButtons(true, true);
    Memo1->setFocus();
}

std::optional<OccurrenceReport> TF_Boletim::fromForm()
{
    OccurrenceReport r;
    r.codigo = hold_.active() && !hold_.isAddition() ? hold_.key().toInt() : 0;
    r.ocorrencia = Memo1->toPlainText();
    r.texto = Memo2->toPlainText();
    if (DBLookupComboBox1->currentIndex() >= 0) {
        r.codcol = DBLookupComboBox1->currentData().toInt();
        r.colocador = DBLookupComboBox1->currentText();
    }
    if (DBLookupComboBox2->currentIndex() >= 0) {
        r.codven = DBLookupComboBox2->currentData().toInt();
        r.vistoriador = DBLookupComboBox2->currentText();
    }
    const QString refusal = checkOccurrence(r);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return std::nullopt;
    }
    // An empty "Consulta de Vendas" hands over the order "0": no order.
    const std::optional<int> pedido = kit::text::parseInt(Edit1->text().trimmed());
    if (!pedido || *pedido <= 0) {
        prompts().information(QStringLiteral("Escolha o pedido do boletim em \"Incluir\"."));
        return std::nullopt;
    }
    const QString clientText = Edit2->text().trimmed();
    const std::optional<int> codcli = kit::text::parseInt(clientText);
    if (!clientText.isEmpty() && !codcli) {
        prompts().information(QStringLiteral("O código do cliente não é um número."));
        return std::nullopt;
    }
    const std::optional<QDate> typed = kit::text::parseDate(MaskEdit1->text());
    if (!typed || !typed->isValid()) {
        prompts().error(kit::text::notADate(MaskEdit1->text()));
        return std::nullopt;
    }
    r.pedido = *pedido;
    r.codcli = codcli.value_or(0);
    r.data = *typed;
    r.cliente = Edit3->text();
    r.endereco = Edit4->text();
    r.vendedor = Edit5->text();
    return r;
}

void TF_Boletim::GravarClick()
{
    std::optional<OccurrenceReport> r = fromForm();
    if (!r)
        return;
    // Refused (deleted, or what the user changed changed by another seat
    // meanwhile), the alteration stays on screen as typed.
    if (!kit::ui::writeOrTell(
            *shownTr_, [&] { saveOccurrence(*shown_, *r); }, kit::ui::KeepOpen::Yes))
        return;
    mode_ = Mode::None;
    hold_.end();
    current_ = r->codigo;
    openOccurrence(*shown_, current_);
    Edit6->setText(QString::number(current_));
    setButtons(false, true);
    DBLookupComboBox1->setEnabled(false);
    DBLookupComboBox2->setEnabled(false);
    enableOrderFields(false);
    // The telephones and the report's number are only shown: filled from the
    // order and the report, never typed, they take no focus from "Incluir".
    Edit6->setEnabled(false);
    Edit7->setEnabled(false);
    MaskEdit1->setEnabled(false);
    Memo1->setEnabled(false);
}

void TF_Boletim::CancelarClick()
{
    if (shown_->isEditing())
        shown_->cancel();
    mode_ = Mode::None;
    hold_.end();
    clearOrderFields();
    clearLists();
    DBLookupComboBox1->setEnabled(false);
    DBLookupComboBox2->setEnabled(false);
    MaskEdit1->setEnabled(false);
    Memo1->setEnabled(false);
    // No report is current any more: nor is its number shown.
    current_ = 0;
    Edit6->clear();
    setButtons(false, false);
}

void TF_Boletim::ExcluirClick()
{
    // The report shown when asked is the one deleted (the form shows one
    // report, no list moves under the question); gone meanwhile, refused.
    const int asked = current_;
    if (!asked || !prompts().confirm(QStringLiteral("Confirma a exclusão?")))
        return;
    kit::db::Transaction tr(ctx_.database());
    if (!kit::ui::writeOrTell(
            tr, [&] { deleteOccurrence(tr, asked); }, kit::ui::KeepOpen::No, QStringLiteral("Houve erro na exclusão!")))
        return;
    shown_->close();
    // The deleted report leaves the form: nothing is current any more.
    current_ = 0;
    clearOrderFields();
    clearLists();
    Edit6->clear();
    setButtons(false, false);
}

void TF_Boletim::ConsultaClick()
{
    TF_Consbol dlg(this, ctx_);
    kit::ui::execModal(dlg);
    if (dlg.chosen())
        showReport(dlg.chosen());
}

void TF_Boletim::showReport(int codigo)
{
    kit::db::Transaction tr(ctx_.database());
    const std::optional<OccurrenceReport> r = loadOccurrence(tr, codigo);
    if (!r)
        return;
    current_ = codigo;
    openOccurrence(*shown_, codigo);
    Edit1->setText(QString::number(r->pedido));
    MaskEdit1->setDate(r->data);
    Edit2->setText(QString::number(r->codcli));
    Edit3->setText(r->cliente);
    Edit4->setText(r->endereco);
    Edit5->setText(r->vendedor);
    Memo1->setPlainText(r->ocorrencia);
    Memo2->setPlainText(r->texto);
    chooseStored(DBLookupComboBox1, r->codcol, r->colocador);
    chooseStored(DBLookupComboBox2, r->codven, r->vistoriador);
    Edit6->setText(QString::number(codigo));
    // A client no longer registered has no telephones to show: none of the
    // client of the report shown before.
    Edit7->setText(r->telefones.value_or(QString()));
    setButtons(false, true);
}

void TF_Boletim::ImprimirClick()
{
    OccurrenceReport r;
    r.pedido = Edit1->text().toInt();
    r.data = kit::text::parseDate(MaskEdit1->text()).value_or(QDate());
    r.cliente = Edit3->text();
    r.endereco = Edit4->text();
    r.vendedor = Edit5->text();
    r.telefones = Edit7->text();
    r.ocorrencia = Memo1->toPlainText();
    r.texto = Memo2->toPlainText();
    r.colocador = DBLookupComboBox1->currentText();
    r.vistoriador = DBLookupComboBox2->currentText();
    kit::db::Transaction tr(ctx_.database());
    const QVector<QVariantMap> company = kit::report::queryRows(tr, QStringLiteral("select first 1 * from EMPRESA"));
    TF_Rboletim layout(r, Edit2->text(), company.isEmpty() ? QVariantMap() : company.first());
    kit::report::preview(layout, this);
}

void TF_Boletim::setOrderNumber(const QString& s)
{
    Edit1->setText(s);
}
void TF_Boletim::setDate(const QDate& d)
{
    MaskEdit1->setDate(d);
}
void TF_Boletim::setClientCode(const QString& s)
{
    Edit2->setText(s);
}
void TF_Boletim::setClientName(const QString& s)
{
    Edit3->setText(s);
}
void TF_Boletim::setAddress(const QString& s)
{
    Edit4->setText(s);
}
void TF_Boletim::setPhones(const QString& s)
{
    Edit7->setText(s);
}
void TF_Boletim::setSeller(const QString& s)
{
    Edit5->setText(s);
}
void TF_Boletim::focusOrderNumber()
{
    Edit1->setFocus();
}

}  // namespace operations::installation
