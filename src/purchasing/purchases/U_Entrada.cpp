#include "purchasing/purchases/U_Entrada.h"

#include "ui_U_Entrada.h"

#include "purchasing/purchases/PurchasePrint.h"
#include "purchasing/purchases/U_Entra.h"
#include "purchasing/purchases/U_Pesqentra.h"
#include "purchasing/purchases/U_Pesqforc.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>

namespace purchasing::purchases {

namespace {
// the document was deleted (or never chosen) while the note was typed
const QString kSemDocumentoObservacao = QStringLiteral("Não há documento para esta observação.");
}  // namespace

TF_Entrada::TF_Entrada(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Entrada>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    ui->Label3->setFrameShape(QFrame::Box);
    QFont f = ui->Label3->font();
    f.setBold(true);
    f.setPointSize(12);
    ui->Label3->setFont(f);
    scratch_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("N_ENTRADA"), QStringLiteral("Nº ENTRADA"), 80},
            {QStringLiteral("COD_FOR"), QStringLiteral("COD. FORNEC."), 80},
            {QStringLiteral("PRODUTO"), QStringLiteral("PRODUTO"), 300},
            {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 80, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("DATA_ENTRADA"), QStringLiteral("DT.  ORÇAMENTO"), 100, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("DATA_LANÇAMENTO"), 110, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 50}});
    occurrences_ = std::make_unique<ListGrid>(ctx_.database(), nullptr, QVector<kit::db::GridColumn>{});
    kit::ui::installArrowNavigation(this);

    {
        kit::db::Transaction tr(ctx_.database());
        kit::db::Query q(tr, QStringLiteral("select DESCRICAO from FRETE order by DESCRICAO"));
        for (q.open(); !q.eof(); q.next())
            ui->DBLookupComboBox1->addItem(q.field("DESCRICAO").asString());
    }
    ui->MaskEdit1->setDate(ctx_.today);
    emptyScratch(ctx_.database(), ctx_.user());
    reopenScratch();

    kit::ui::onClicked(ui->BitBtn4, this, &TF_Entrada::BitBtn4Click);
    kit::ui::onClicked(ui->SpeedButton1, this, &TF_Entrada::SpeedButton1Click);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Entrada::BitBtn1Click);
    kit::ui::onExit(ui->RealEdit2, this, [this] { RealEdit2Exit(); });
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Entrada::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Entrada::BitBtn2Click);
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) { CheckBox1Click(on); });
    kit::ui::onExit(ui->RealEdit3, this, [this] { freightExit(); });
    kit::ui::onExit(ui->RealEdit6, this, [this] { freightExit(); });
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Entrada::BitBtn6Click);
    kit::ui::onClicked(ui->BitBtn7, this, &TF_Entrada::BitBtn7Click);
    kit::ui::onClicked(ui->BitBtn8, this, &TF_Entrada::BitBtn8Click);
    kit::ui::onClicked(ui->Bt_Alterar, this, &TF_Entrada::Bt_AlterarClick);
    kit::ui::onClicked(ui->BitBtn9, this, &TF_Entrada::BitBtn9Click);
    kit::ui::onClicked(ui->BitBtn12, this, &TF_Entrada::BitBtn12Click);
    kit::ui::onClicked(ui->BitBtn11, this, &TF_Entrada::BitBtn11Click);
    kit::ui::onClicked(ui->BitBtn5, this, &TF_Entrada::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn19, this, &TF_Entrada::BitBtn19Click);
    kit::ui::onClicked(ui->BitBtn18, this, &TF_Entrada::BitBtn18Click);
    kit::ui::onClicked(ui->BitBtn16, this, &TF_Entrada::BitBtn16Click);
    kit::ui::onClicked(ui->BitBtn15, this, &TF_Entrada::BitBtn15Click);
    kit::ui::onClicked(ui->BitBtn13, this, &TF_Entrada::BitBtn13Click);
    kit::ui::onClicked(ui->BitBtn14, this, &TF_Entrada::BitBtn14Click);
    kit::ui::onClicked(ui->BitBtn10, this, [this] { close(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::clicked, this, [this] {
        if (!mode_.isEmpty())
            ui->BitBtn2->setEnabled(!scratch_->isEmpty());
    });
    kit::ui::onClicked(ui->Nav1, this, [this] {
        occurrences_->set().first();
        ui->DBMemo1->setPlainText(occurrences_->value(QStringLiteral("TEXTO")).toString());
    });
    kit::ui::onClicked(ui->Nav2, this, [this] {
        occurrences_->set().prior();
        ui->DBMemo1->setPlainText(occurrences_->value(QStringLiteral("TEXTO")).toString());
    });
    kit::ui::onClicked(ui->Nav3, this, [this] {
        occurrences_->set().next();
        ui->DBMemo1->setPlainText(occurrences_->value(QStringLiteral("TEXTO")).toString());
    });
    kit::ui::onClicked(ui->Nav4, this, [this] {
        occurrences_->set().last();
        ui->DBMemo1->setPlainText(occurrences_->value(QStringLiteral("TEXTO")).toString());
    });
}

TF_Entrada::~TF_Entrada() = default;

void TF_Entrada::reopenScratch()
{
    scratch_->reopen(QStringLiteral("select * from X_AMX_ENTRADA1 where USUARIO = :u order by CODIGO"),
                     {{"u", ctx_.user()}});
}

void TF_Entrada::showTotals()
{
    ui->RealEdit8->setMoney(total_);
    ui->RealEdit7->setMoney(ui->RealEdit3->money() + ui->RealEdit5->money() + ui->RealEdit6->money());
    ui->RealEdit4->setMoney(ui->RealEdit8->money() + ui->RealEdit7->money());
}

void TF_Entrada::applyState(DocState s)
{
    const std::optional<StateView> v = viewOf(s);
    if (!v)
        return;
    ui->Label3->setText(v->caption);
    ui->BitBtn9->setEnabled(v->aprovar);
    ui->BitBtn12->setEnabled(v->converter);
    ui->Bt_Alterar->setEnabled(v->alterar);
    ui->BitBtn5->setEnabled(v->excluir);
    ui->BitBtn11->setEnabled(v->entrada);
}

void TF_Entrada::editControlsOff()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn2, ui->BitBtn3, ui->BitBtn6, ui->BitBtn7,
                                                      ui->SpeedButton1, ui->RealEdit1, ui->RealEdit2, ui->Edit4,
                                                      ui->Edit5, ui->CheckBox1, ui->DBLookupComboBox1, ui->RealEdit3,
                                                      ui->RealEdit5, ui->RealEdit6})
        w->setEnabled(false);
}

std::optional<DocState> TF_Entrada::currentState()
{
    if (!document_) {
        kit::ui::prompts().information(kSemDocumento);
        return std::nullopt;
    }
    kit::db::Transaction tr(ctx_.database());
    const std::optional<Loaded> h = readHeader(tr, *document_);
    if (!h) {
        kit::ui::prompts().information(kDocumentoNaoExiste);
        return std::nullopt;
    }
    return h->state;
}

void TF_Entrada::forgetNotes()
{
    // The notes listed are another document's: altering one now would move
    // it to the document on screen, and the print would carry it.
    setOccurrencePanel(false);
    occurrences_->close();
    ui->DBMemo1->clear();
}

void TF_Entrada::showNoDocument()
{
    document_.reset();
    product_.reset();
    total_ = {};
    // The document shown before is no longer the one on screen: approving,
    // converting, receiving or altering it now would act on that document
    // with the new one's fields.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn5, ui->BitBtn18, ui->BitBtn9, ui->BitBtn12,
                                                      ui->BitBtn11, ui->Bt_Alterar})
        w->setEnabled(false);
    ui->Label3->clear();
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->Edit4->clear();
    ui->Edit5->clear();
    clearItemLine();
    // Unticked as a fresh window opens it: "&Incluir" turns it on, and a tick
    // kept over boxes it never enabled would have to be undone to type a freight.
    ui->CheckBox1->setChecked(false);
    for (kit::ui::RealEdit* e :
         {ui->RealEdit3, ui->RealEdit4, ui->RealEdit5, ui->RealEdit6, ui->RealEdit7, ui->RealEdit8})
        e->setValue(0);
    ui->DBLookupComboBox1->setCurrentIndex(-1);
    forgetNotes();
}

void TF_Entrada::clearItemLine()
{
    // The item typed last belongs to the document it was typed for: kept, its
    // unit cost would reach the next document's VALOR at "&Gravar".
    product_.reset();
    ui->Edit6->clear();
    ui->Edit7->clear();
    ui->RealEdit1->setValue(0);
    ui->RealEdit2->setValue(0);
}

void TF_Entrada::showFreightKind(const QString& kind)
{
    // A kind no longer listed (or none) shows nothing, never the kind of
    // the document shown before: "&Aprovar" and "&Gravar" write what it shows.
    ui->DBLookupComboBox1->setCurrentIndex(kind.isEmpty() ? -1 : ui->DBLookupComboBox1->findText(kind));
}

void TF_Entrada::BitBtn4Click()
{
    mode_ = QStringLiteral("1");
    hold_.begin(QVariant(), {ui->BitBtn8});
    showNoDocument();
    emptyScratch(ctx_.database(), ctx_.user());
    reopenScratch();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->SpeedButton1, ui->BitBtn1, ui->BitBtn6, ui->BitBtn7,
                                                      ui->Edit4, ui->Edit5, ui->CheckBox1, ui->DBLookupComboBox1})
        w->setEnabled(true);
    ui->BitBtn4->setEnabled(false);
    ui->BitBtn19->setEnabled(false);
    SpeedButton1Click();
}

void TF_Entrada::SpeedButton1Click()
{
    TF_Pesqforc picker(ctx_, this);
    kit::ui::execModal(picker);
    if (const std::optional<SupplierPick> s = picker.chosen()) {
        ui->Edit2->setText(QString::number(s->codigo));
        ui->Edit3->setText(s->razao);
    }
}

void TF_Entrada::BitBtn1Click()
{
    TF_Pesqmatf picker(ctx_, this);
    kit::ui::execModal(picker);
    const std::optional<int> codPro = picker.chosen();
    if (!codPro)
        return;  // an empty list hands over nothing
    kit::db::Transaction tr(ctx_.database());
    const Proposal p = proposeItem(tr, ui->Edit2->text().toInt(), *codPro);
    product_ = codPro;
    ui->Edit6->setText(p.descricao);
    if (p.custo)
        ui->RealEdit1->setValue(*p.custo);
    ui->RealEdit2->setValue(1);
    ui->Edit7->setText(p.un);
    ui->RealEdit1->setEnabled(true);
    ui->RealEdit2->setEnabled(true);
    ui->BitBtn3->setEnabled(true);
    ui->BitBtn4->setEnabled(false);
    ui->RealEdit1->setFocus();
}

bool TF_Entrada::RealEdit2Exit()
{
    if (!ui->RealEdit2->isEnabled() || ui->RealEdit2->value() > 0)
        return true;
    kit::ui::prompts().information(kQuantidadeInvalida);
    ui->RealEdit2->setFocus();
    return false;
}

void TF_Entrada::BitBtn3Click()
{
    if (!product_) {
        kit::ui::prompts().information(QStringLiteral("Escolha o produto pelo \"+ Item\"."));
        return;
    }
    if (!RealEdit2Exit())
        return;
    ScratchItem item;
    if (!ui->Edit1->text().isEmpty())
        item.nEntrada = ui->Edit1->text().toInt();
    item.codFor = ui->Edit2->text().toInt();
    item.fornecedor = ui->Edit3->text();
    item.codPro = *product_;
    item.dataEntrada = ui->MaskEdit1->date();
    item.dataLancamento = QDateTime(ctx_.today, QTime(0, 0));
    item.qtde = ui->RealEdit2->value();
    item.valor = ui->RealEdit1->value();
    int key = 0;
    if (!kit::ui::writeOrTell([&] { key = addScratchItem(ctx_.database(), ctx_.user(), item); }, kErroGravacao))
        return;
    ui->BitBtn4->setEnabled(false);
    total_ += itemValue(item.qtde, item.valor);
    showTotals();
    scratch_->refresh(QStringLiteral("CODIGO"), key);
    ui->BitBtn1->setFocus();
}

void TF_Entrada::BitBtn2Click()
{
    if (scratch_->isEmpty())
        return;
    const kit::text::Money line = itemValue(scratch_->value(QStringLiteral("QTDE")).toDouble(),
                                            scratch_->value(QStringLiteral("VALOR")).toDouble());
    removeScratchItem(ctx_.database(), ctx_.user(), scratch_->value(QStringLiteral("CODIGO")).toInt());
    total_ -= line;
    showTotals();
    scratch_->refresh();
}

void TF_Entrada::CheckBox1Click(bool on)
{
    ui->RealEdit3->setEnabled(on);
    ui->RealEdit5->setEnabled(on);
    ui->RealEdit6->setEnabled(on);
    if (!on) {
        ui->RealEdit3->setValue(0);
        ui->RealEdit5->setValue(0);
        ui->RealEdit6->setValue(0);
        ui->DBLookupComboBox1->setCurrentIndex(-1);
        showTotals();
    }
}

void TF_Entrada::freightExit()
{
    showTotals();
}

void TF_Entrada::BitBtn6Click()
{
    if (mode_.isEmpty() || !hold_.active())
        return;
    Header h;
    if (!hold_.isAddition()) {
        h.codigo = hold_.key().toInt();
        h.version = version_;
    }
    h.codFor = ui->Edit2->text().toInt();
    h.fornecedor = ui->Edit3->text();
    if (h.codFor <= 0 || h.fornecedor.trimmed().isEmpty()) {
        kit::ui::prompts().information(kInformeFornecedor);
        return;
    }
    const std::optional<QDate> d = typedDate(ui->MaskEdit1->text());
    if (!d)
        return;
    h.dataEntrada = *d;
    // The unit cost last typed for this document; none typed since the load,
    // an alteration keeps the one stored.
    if (product_)
        h.valor = ui->RealEdit1->value();
    h.frete = ui->RealEdit3->value();
    h.impostos = ui->RealEdit5->value();
    h.outros = ui->RealEdit6->value();
    h.tipoFrete = ui->DBLookupComboBox1->currentText();
    h.prazo = ui->Edit4->text();
    h.condicao = ui->Edit5->text();
    // Asked before the save, so the document and its items are written in one
    // transaction and nothing is held while the buyer answers.
    const bool asOrder =
        mode_ == QLatin1String("1") && ctx_.controleOn(4) && kit::ui::prompts().confirm(kGravarComoPedido);
    int codigo = 0;
    // Refused (another seat saved the document since its load): what was
    // typed and the version kept stay; "Cancelar" reads it again.
    QString saved;
    if (!kit::ui::writeOrTell([&] { codigo = savePurchase(ctx_.database(), ctx_, h, asOrder, &saved); }, kErroGravacao))
        return;
    // The document as a load shows it: the items as the save stored them
    // (the entry date reaches every item), the caption and the document's
    // buttons by its state, so a print at once names what is stored.
    load(codigo);
    ui->Bt_Alterar->setEnabled(false);
    ui->BitBtn4->setEnabled(true);
    ui->BitBtn18->setEnabled(true);
    ui->BitBtn19->setEnabled(true);
}

void TF_Entrada::BitBtn7Click()
{
    const std::optional<int> altered = mode_ == QLatin1String("2") ? document_ : std::nullopt;
    emptyScratch(ctx_.database(), ctx_.user());
    reopenScratch();
    editControlsOff();
    ui->BitBtn5->setEnabled(false);
    ui->Bt_Alterar->setEnabled(false);
    ui->BitBtn4->setEnabled(true);
    ui->BitBtn19->setEnabled(true);
    mode_.clear();
    hold_.end();
    // What was typed is dropped, boxes included: an altered document shows
    // again as it is stored (a print then names its own supplier, terms and
    // items), a new one leaves the form empty.
    showNoDocument();
    if (altered)
        load(*altered);
}

void TF_Entrada::BitBtn8Click()
{
    // Another document never replaces the one being typed: its items would
    // be emptied and "&Gravar" would have nothing to write.
    if (hold_.active() || noteHold_.active())
        return;
    ui->BitBtn19->setEnabled(true);
    emptyScratch(ctx_.database(), ctx_.user());
    reopenScratch();
    TF_Pesqentra search(ctx_, this);
    kit::ui::execModal(search);
    // A search that hands back nothing leaves the document shown before,
    // its items read again: an alteration saved over the emptied scratch
    // would delete them all.
    if (const std::optional<int> codigo = search.chosen())
        load(*codigo);
    else if (document_)
        load(*document_);
}

void TF_Entrada::load(int codigo)
{
    mode_.clear();
    hold_.end();
    // A loaded document is only shown: nothing of an edit stays on.
    editControlsOff();
    Loaded l;
    try {
        l = loadPurchase(ctx_.database(), ctx_.user(), codigo);
    } catch (const kit::db::RowChangedError& e) {
        // Deleted on another seat: nothing of it stays on the form to act on.
        showNoDocument();
        reopenScratch();
        ui->BitBtn4->setEnabled(true);
        kit::ui::prompts().information(e.message());
        return;
    }
    document_ = codigo;
    version_ = l.version;
    forgetNotes();
    ui->Edit1->setText(QString::number(codigo));
    ui->Edit2->setText(QString::number(l.codFor));
    ui->Edit3->setText(l.fornecedor);
    ui->Edit4->setText(l.prazo);
    ui->Edit5->setText(l.condicao);
    ui->MaskEdit1->setDate(l.dataEntrada);
    total_ = l.itemTotal;
    clearItemLine();
    // Unticked before the freight boxes are filled (unticking zeroes them),
    // as a fresh window shows the document.
    ui->CheckBox1->setChecked(false);
    ui->RealEdit3->setValue(l.frete);
    ui->RealEdit5->setValue(l.impostos);
    ui->RealEdit6->setValue(l.outros);
    showFreightKind(l.tipoFrete);
    showTotals();
    reopenScratch();
    ui->BitBtn18->setEnabled(true);
    applyState(l.state);
}

void TF_Entrada::Bt_AlterarClick()
{
    if (!document_)
        return;
    mode_ = QStringLiteral("2");
    hold_.begin(*document_, {ui->BitBtn8});
    for (QWidget* w : std::initializer_list<QWidget*>{ui->SpeedButton1, ui->BitBtn1, ui->BitBtn6, ui->BitBtn7,
                                                      ui->Edit4, ui->Edit5, ui->CheckBox1, ui->DBLookupComboBox1})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn4, ui->BitBtn5, ui->BitBtn9, ui->BitBtn12, ui->BitBtn19,
                                                      ui->Bt_Alterar})
        w->setEnabled(false);
}

void TF_Entrada::BitBtn9Click()
{
    if (!ctx_.granted(54)) {
        kit::ui::prompts().information(kNaoAutorizado);
        return;
    }
    if (!document_ || !kit::ui::prompts().confirm(kConfirmaAprovacao))
        return;
    ui->BitBtn9->setEnabled(false);
    kit::ui::writeOrTell(
        [&] {
            approve(ctx_.database(), ctx_, *document_, ui->RealEdit3->value(), ui->RealEdit5->value(),
                    ui->RealEdit6->value(), ui->DBLookupComboBox1->currentText(), version_);
        },
        kErroGravacao);
    // The document as stored now, with the version the approval left: the
    // next "&Alterar" compares with it, not with the one read before.
    load(*document_);
}

void TF_Entrada::BitBtn12Click()
{
    if (!ctx_.granted(55)) {
        kit::ui::prompts().information(kUsuarioNaoAutorizadoConverter);
        return;
    }
    if (!document_ || !kit::ui::prompts().confirm(kConfirmaConversao))
        return;
    ui->BitBtn12->setEnabled(false);
    kit::ui::writeOrTell([&] { convertToOrder(ctx_.database(), *document_); }, kErroGravacao);
    load(*document_);
}

void TF_Entrada::BitBtn11Click()
{
    const std::optional<DocState> s = currentState();
    if (!s)
        return;
    if (const std::optional<QString> refusal = entryRefusal(*s)) {
        kit::ui::prompts().information(*refusal);
        return;
    }
    ui->BitBtn11->setEnabled(false);
    TF_Entra receipt(ctx_, *document_, this);
    kit::ui::execModal(receipt);
    // A settlement may have set the items to what was received: the form
    // (items, totals, caption, and so the print) shows the document as
    // stored now.
    load(*document_);
}

void TF_Entrada::BitBtn5Click()
{
    if (!ctx_.granted(125)) {
        kit::ui::prompts().information(kNaoAutorizado);
        return;
    }
    if (!document_ || !kit::ui::prompts().confirm(QStringLiteral("Confirma a exclusão?")))
        return;
    if (!kit::ui::writeOrTell([&] { deletePurchase(ctx_.database(), *document_); }, kErroExclusao)) {
        // settled on another seat meanwhile: the caption and buttons say so
        if (const std::optional<DocState> s = currentState())
            applyState(*s);
        return;
    }
    emptyScratch(ctx_.database(), ctx_.user());
    reopenScratch();
    // The deleted document goes from the form whole: its caption, buttons,
    // boxes and notes (it takes no more notes, nor prints).
    showNoDocument();
}

void TF_Entrada::BitBtn19Click()
{
    ui->BitBtn19->setEnabled(false);
    PrintInput in;
    in.caption = ui->Label3->text();
    in.numero = ui->Edit1->text();
    in.codFor = ui->Edit2->text();
    in.fornecedor = ui->Edit3->text();
    in.prazo = ui->Edit4->text();
    in.condicao = ui->Edit5->text();
    in.totalProdutos = ui->RealEdit8->text();
    in.totalFrete = ui->RealEdit7->text();
    in.valorTotal = ui->RealEdit4->text();
    in.occurrence =
        ui->DBMemo1->isVisible() ? ui->DBMemo1->toPlainText() : occurrences_->value(QStringLiteral("TEXTO")).toString();
    TF_Relpedfab layout(ctx_, in, document_);
    kit::report::preview(layout, this);
}

void TF_Entrada::setOccurrencePanel(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel1, ui->DBMemo1, ui->Nav1, ui->Nav2, ui->Nav3, ui->Nav4,
                                                      ui->BitBtn16, ui->BitBtn15, ui->BitBtn13, ui->BitBtn14})
        w->setVisible(visible);
}

void TF_Entrada::setOccurrenceEditing(bool on)
{
    occurrenceEditing_ = on;
    ui->BitBtn16->setEnabled(!on);
    ui->BitBtn15->setEnabled(!on);
    ui->BitBtn14->setEnabled(!on);
    ui->BitBtn13->setEnabled(on);
    ui->DBMemo1->setReadOnly(!on);
}

void TF_Entrada::BitBtn18Click()
{
    occurrences_->reopen(
        QStringLiteral("select * from OCORRENCIAS where N_ENTRADA = :n and STATUS is null order by CODIGO"),
        {{"n", document_ ? QVariant(*document_) : QVariant(-1)}});
    ui->DBMemo1->setPlainText(occurrences_->value(QStringLiteral("TEXTO")).toString());
    setOccurrencePanel(true);
    setOccurrenceEditing(false);
}

void TF_Entrada::holdForNote(const QVariant& key)
{
    noteHold_.begin(key, {ui->Nav1, ui->Nav2, ui->Nav3, ui->Nav4, ui->BitBtn18, ui->BitBtn8, ui->BitBtn4, ui->BitBtn5,
                          ui->BitBtn6, ui->BitBtn7, ui->Bt_Alterar, ui->BitBtn9, ui->BitBtn12, ui->BitBtn11});
}

void TF_Entrada::BitBtn16Click()
{
    holdForNote(QVariant());
    ui->DBMemo1->clear();
    setOccurrenceEditing(true);
    ui->DBMemo1->setFocus();
}

void TF_Entrada::BitBtn15Click()
{
    if (occurrences_->isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não possui registro a ser alterado"));
        return;
    }
    holdForNote(occurrences_->value(QStringLiteral("CODIGO")));
    setOccurrenceEditing(true);
}

void TF_Entrada::BitBtn13Click()
{
    if (!noteHold_.active())
        return;
    if (!document_) {
        kit::ui::prompts().information(kSemDocumentoObservacao);
        noteHold_.end();
        setOccurrenceEditing(false);
        return;
    }
    std::optional<int> occurrence;
    if (!noteHold_.isAddition())
        occurrence = noteHold_.key().toInt();
    int key = 0;
    if (!kit::ui::writeOrTell(
            [&] {
                key = saveOccurrence(ctx_.database(), occurrence, *document_, ui->Edit2->text().toInt(),
                                     ui->Edit3->text(), ui->DBMemo1->toPlainText());
            },
            kErroGravacao))
        return;
    noteHold_.end();
    occurrences_->refresh(QStringLiteral("CODIGO"), key);
    setOccurrenceEditing(false);
}

void TF_Entrada::BitBtn14Click()
{
    setOccurrencePanel(false);
}

}  // namespace purchasing::purchases
