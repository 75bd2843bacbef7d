#include "finance/payables/U_Bpagar01.h"

#include "finance/cheques/ChequeGrid.h"
#include "finance/payables/PaymentReceipt.h"
#include "finance/payables/PaymentRecord.h"
#include "finance/payables/U_Altlanc.h"
#include "finance/payables/U_Rbpagar.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"
#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"
#include "ui_U_Bpagar01.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace finance::payables {

using kit::db::DataSet;
using kit::ui::prompts;

namespace {

const QString kBpagarDate = QStringLiteral("dd/MM/yyyy");
const auto kBpagarRight = Qt::AlignRight | Qt::AlignVCenter;
const QString kBpagarMark = QStringLiteral("MARCA");

}  // namespace

PayablesSettlementWindow::PayablesSettlementWindow(Window window, QWidget* parent, const registers::Context& ctx,
                                                   std::optional<EntryTitle> entry)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Bpagar01>()),
      ctx_(ctx),
      settlement_(ctx, window),
      hold_(this, window == Window::Newer ? QStringLiteral("TF_Bpagar01") : QStringLiteral("TF_Bpagar"))
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Qy_Contasp_ = std::make_unique<DataSet>(*tr_);
    Qy_Cheques_ = std::make_unique<DataSet>(*tr_);
    // The marks live here: the BX column shows this window's marks and picks.
    Qy_Contasp_->addCalcField(kBpagarMark, [this](const DataSet& ds, int row) -> QVariant {
        return marks_.contains(ds.fieldAt(row, QStringLiteral("CODIGO")).asInt()) ? QVariant(QStringLiteral("X"))
                                                                                  : QVariant();
    });
    Qy_Cheques_->addCalcField(kBpagarMark, [this](const DataSet& ds, int row) -> QVariant {
        return picks_.contains(ds.fieldAt(row, QStringLiteral("CODIGO")).asInt()) ? QVariant(QStringLiteral("X"))
                                                                                  : QVariant();
    });

    titlesModel_ = new kit::db::DataSetModel(Qy_Contasp_.get(), this);
    const QString valor = QStringLiteral("########,0.00");
    const QString pago = QStringLiteral("##########,0.00");
    if (newer())
        titlesModel_->setColumns({{kBpagarMark, QStringLiteral("BX"), 30},
                                  {QStringLiteral("PRED"), QStringLiteral("VENCIMENTO"), 95, kBpagarDate},
                                  {QStringLiteral("NUMD"), QStringLiteral("DOC."), 80},
                                  {QStringLiteral("NOMFOR"), QStringLiteral("FORNECEDOR"), 200},
                                  {QStringLiteral("HIST1"), QStringLiteral("HISTÓRICO"), 200},
                                  {QStringLiteral("DEBIT"), QStringLiteral("VALOR"), 90, valor, kBpagarRight},
                                  {QStringLiteral("CREDI"), QStringLiteral("VL_PAGO"), 90, pago, kBpagarRight},
                                  {QStringLiteral("DTPAG"), QStringLiteral("DT PGTO"), 80, kBpagarDate},
                                  {QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, kBpagarDate},
                                  {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                                  {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 70},
                                  {QStringLiteral("PARC"), QStringLiteral("PARC"), 50}});
    else
        titlesModel_->setColumns({{kBpagarMark, QStringLiteral("BX"), 30},
                                  {QStringLiteral("PRED"), QStringLiteral("VENCIMENTO"), 95, kBpagarDate},
                                  {QStringLiteral("NUMD"), QStringLiteral("DOC."), 80},
                                  {QStringLiteral("NOMFOR"), QStringLiteral("FORNECEDOR"), 200},
                                  {QStringLiteral("DEBIT"), QStringLiteral("VALOR"), 90, valor, kBpagarRight},
                                  {QStringLiteral("CREDI"), QStringLiteral("VL_PAGO"), 90, pago, kBpagarRight},
                                  {QStringLiteral("DTPAG"), QStringLiteral("DT PGTO"), 80, kBpagarDate},
                                  {QStringLiteral("HIST1"), QStringLiteral("HISTÓRICO"), 200},
                                  {QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, kBpagarDate}});
    ui->EvDBGrid3D1->setDataSetModel(titlesModel_);
    ui->DBNavigator1->setDataSet(Qy_Contasp_.get());

    chequesModel_ = new kit::db::DataSetModel(Qy_Cheques_.get(), this);
    chequesModel_->setColumns(
        cheques::offeredChequeColumns(kBpagarMark, newer() ? QStringLiteral("BX") : QStringLiteral("PRED")));
    ui->EvDBGrid3D2->setDataSetModel(chequesModel_);

    // The window's own layout per generation.
    ui->ComboBox1->setVisible(newer() && ctx_.companyIs(kFirmaClassificacao));
    ui->BitBtn10->setVisible(newer());
    ui->btnRecibo->setVisible(newer());
    if (newer()) {
        ui->Label6->hide();
        ui->Label7->hide();
        ui->Edit1->hide();
        ui->Edit2->hide();
    } else {
        ui->Edit1->setEnabled(false);
        ui->Edit2->setEnabled(false);
    }

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    kit::ui::onExit(ui->MaskEdit2, this, [this] { MaskEdit2Exit(); });
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3})
        onClicked(r, this, [this] { listRadioClick(); });
    for (QRadioButton* r : {ui->RadioButton4, ui->RadioButton5, ui->RadioButton6, ui->RadioButton7})
        onClicked(r, this, [this] { searchRadioClick(); });
    onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    onEvent(ui->EvDBGrid3D1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { titleClick(c); });
    onEvent(ui->DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1Click(); });
    // The amount proposed and "Estorno" are the title the user chose, by
    // whichever road (a click, a right click, a press on one title and a
    // release on another, a letter, the keys): "Confirma" pays that title.
    // A list moved by code (a load, "Finalizar", the tick of several titles
    // turned off) moves through `chosen_`, which proposes the title reached.
    // Only the user's own choice of a title sets the payment date to today:
    // a list the window reads again keeps the date typed.
    chosen_ = &kit::ui::followChosenRow(*ui->EvDBGrid3D1, this, [this] { proposeTitle(); }, {&hold_});
    onEvent(ui->EvDBGrid3D1, &kit::ui::DbGrid::rowChosen, this, [this] {
        if (hasTitle() && !hold_.active() && ui->MaskEdit3->isEnabled())
            ui->MaskEdit3->setDate(QDate::currentDate());
    });
    onEvent(ui->EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { EvDBGrid3D1DblClick(); });
    onEvent(ui->DBNavigator1, &registers::DbNavigator::moved, this, [this] { DBNavigator1Click(); });
    onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    onClicked(ui->BitBtn10, this, [this] { BitBtn10Click(); });
    onClicked(ui->BitBtn7, this, [this] { BitBtn7Click(); });
    onClicked(ui->BitBtn8, this, [this] { BitBtn8Click(); });
    onClicked(ui->BitBtn9, this, [this] { BitBtn9Click(); });
    onClicked(ui->btnRecibo, this, [this] { btnReciboClick(); });
    onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    onClicked(ui->BitBtn5, this, [this] { BitBtn5Click(); });
    onClicked(ui->BitBtn2, this, [this] { close(); });
    onClicked(ui->BitBtn6, this, [this] { BitBtn6Click(); });
    onClicked(ui->BitBtn4, this, [this] { BitBtn4Click(); });
    kit::ui::onToggled(ui->CheckBox3, this, [this] { CheckBox3Click(); });
    kit::ui::onToggled(ui->CheckBox2, this, [this] { CheckBox2Click(); });
    kit::ui::onToggled(ui->CheckBox1, this, [this] { CheckBox1Click(); });
    kit::ui::onExit(ui->MaskEdit6, this, [this] { MaskEdit6Exit(); });
    onEvent(ui->EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { EvDBGrid3D2DblClick(); });
    onEvent(&Timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    onEvent(ui->RealEdit1, &QLineEdit::textEdited, this, [this] { amountTyped_ = true; });
    ui->RealEdit1->installEventFilter(this);
    ui->EvDBGrid3D1->installEventFilter(this);

    popup_ = new QMenu(this);
    kit::ui::onTriggered(popup_->addAction(QStringLiteral("Ultimos Lançamentos")), this,
                         [this] { UltimosLancamentosClick(); });
    kit::ui::onTriggered(popup_->addAction(QStringLiteral("Disponibilidades")), this,
                         [this] { DisponibilidadesClick(); });
    kit::ui::onTriggered(popup_->addAction(QStringLiteral("Extratos de Contas/Caixa")), this,
                         [this] { ExtratosClick(); });
    kit::ui::installEnterNavigation(this);

    // Opening.
    openAccounts();
    if (ctx_.datesLocked())
        ui->MaskEdit3->setEnabled(false);
    const QDate today = QDate::currentDate();
    for (kit::ui::DateEdit* d : {ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit5, ui->MaskEdit6})
        d->setDate(today);
    loadRequest(ListState::Open, SearchKind::Period);
    proposeFirst();
    ui->Edit4->clear();
    ui->CheckBox1->setEnabled(hasTitle());
    if (entry) {
        lastRequest_.reset();
        load(titlesLike(entry->hist1, entry->numd));
        // the entry window's document: every state and date, no period
        run_.start();
        run_.set(QStringLiteral("estado"), static_cast<int>(ListState::All));
        proposeFirst();
        ui->DBLookupComboBox1->setFocus();
    } else {
        ui->MaskEdit1->setFocus();
    }
    Timer1_.start(1000);
}

PayablesSettlementWindow::~PayablesSettlementWindow() = default;

// ---- lists -------------------------------------------------------------------

void PayablesSettlementWindow::openAccounts()
{
    const QString kept = chosenAccount();
    ui->DBLookupComboBox1->clear();
    kit::db::Query q(*tr_, newer()
                               ? QStringLiteral("Select CONTA, DESCRI from CONTAS where ATIVA is NULL order by CONTA")
                               : QStringLiteral("Select CONTA, DESCRI from CONTAS order by CONTA"));
    for (q.open(); !q.eof(); q.next())
        ui->DBLookupComboBox1->addItem(q.field(QStringLiteral("CONTA")).asString() + QStringLiteral(" - ") +
                                           q.field(QStringLiteral("DESCRI")).asString(),
                                       q.field(QStringLiteral("CONTA")).asString());
    chooseAccount(kept);
}

QString PayablesSettlementWindow::chosenAccount() const
{
    return ui->DBLookupComboBox1->currentIndex() < 0 ? QString() : ui->DBLookupComboBox1->currentData().toString();
}

void PayablesSettlementWindow::chooseAccount(const QString& conta)
{
    ui->DBLookupComboBox1->setCurrentIndex(conta.isEmpty() ? -1 : ui->DBLookupComboBox1->findData(conta));
}

void PayablesSettlementWindow::load(const ListQuery& q)
{
    chosen_->moveByCode([&] {
        Qy_Contasp_->close();
        Qy_Contasp_->setSql(q.sql);
        Qy_Contasp_->bindAll(q.params);
        Qy_Contasp_->open();
    });
    recountMarks();
}

bool PayablesSettlementWindow::periodTyped() const
{
    return !ui->MaskEdit1->isEmpty() && !ui->MaskEdit2->isEmpty();
}

void PayablesSettlementWindow::loadRequest(ListState state, SearchKind kind, const QString& text,
                                           const QString& orderBy)
{
    ListRequest r;
    r.state = state;
    r.kind = kind;
    r.from = ui->MaskEdit1->date();
    r.to = ui->MaskEdit2->date();
    r.text = text;
    if (!orderBy.isEmpty()) {
        r.orderBy = orderBy;
        r.sorting = true;
    }
    kept_.clear();
    lastRequest_ = r;
    load(titleList(r));
    // A document typed alone lists every state and date: no period to name.
    run_.start();
    const bool documentOnly = kind == SearchKind::Document && orderBy.isEmpty();
    run_.set(QStringLiteral("estado"), static_cast<int>(documentOnly ? ListState::All : state));
    if (!documentOnly) {
        run_.setPeriod(r.from, r.to);
        run_.set(QStringLiteral("de"), ui->MaskEdit1->text());
        run_.set(QStringLiteral("ate"), ui->MaskEdit2->text());
    }
}

ListState PayablesSettlementWindow::selectedState() const
{
    if (ui->RadioButton2->isChecked())
        return ListState::Paid;
    if (ui->RadioButton3->isChecked())
        return ListState::All;
    return ListState::Open;
}

SearchKind PayablesSettlementWindow::selectedKind() const
{
    if (ui->RadioButton5->isChecked())
        return SearchKind::Document;
    if (ui->RadioButton6->isChecked())
        return SearchKind::History;
    if (ui->RadioButton7->isChecked())
        return SearchKind::Supplier;
    return SearchKind::Period;
}

bool PayablesSettlementWindow::hasTitle() const
{
    return Qy_Contasp_->isActive() && !Qy_Contasp_->isEmpty();
}

// Every road proposes what is left of the title (its whole value while
// nothing is paid): the old screen proposed the whole value after a list
// load or the navigator, so a title paid in part was paid again in full.
void PayablesSettlementWindow::proposeFirst()
{
    if (!hasTitle()) {
        ui->RealEdit1->setMoney(Money());
        return;
    }
    chosen_->moveByCode([this] { Qy_Contasp_->first(); });
}

void PayablesSettlementWindow::afterRadioLoad()
{
    proposeFirst();
    const bool any = hasTitle();
    ui->CheckBox1->setEnabled(any);
    ui->BitBtn1->setEnabled(any && !ui->CheckBox3->isChecked());
}

void PayablesSettlementWindow::MaskEdit2Exit()
{
    if (!periodTyped())
        return;
    ui->RadioButton1->setChecked(true);
    loadRequest(ListState::Open, SearchKind::Period);
    proposeFirst();
    if (!newer())
        startTimer();
}

void PayablesSettlementWindow::listRadioClick()
{
    if (ui->MaskEdit1->isEmpty() || !periodTyped())
        return;
    loadRequest(selectedState(), SearchKind::Period);
    afterRadioLoad();
}

void PayablesSettlementWindow::searchRadioClick()
{
    const SearchKind kind = selectedKind();
    if (kind == SearchKind::Period) {
        if (newer()) {
            ui->Edit1->hide();
            ui->Edit2->hide();
        }
        ui->MaskEdit1->setFocus();
        return;
    }
    shell::BpagarModo = QStringLiteral("1");
    QLineEdit* shown = kind == SearchKind::Document ? ui->Edit1 : ui->Edit2;
    QLineEdit* other = kind == SearchKind::Document ? ui->Edit2 : ui->Edit1;
    if (newer()) {
        other->hide();
        shown->show();
    } else {
        other->setEnabled(false);
        shown->setEnabled(true);
        if (kind != SearchKind::Document)
            ui->Label7->setText(kind == SearchKind::History ? QStringLiteral("Historico")
                                                            : QStringLiteral("Fornecedor"));
    }
    if (kind == SearchKind::Supplier) {
        const QDate today = QDate::currentDate();
        ui->MaskEdit1->setDate(today);
        ui->MaskEdit2->setDate(today);
        if (ui->MaskEdit3->isEnabled())
            ui->MaskEdit3->setDate(today);
    }
    shown->setFocus();
}

void PayablesSettlementWindow::Edit1Change()
{
    loadRequest(selectedState(), SearchKind::Document, ui->Edit1->text());
    proposeFirst();
    if (!hasTitle())
        prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void PayablesSettlementWindow::Edit2Change()
{
    if (!periodTyped())
        return;
    const SearchKind kind = ui->RadioButton7->isChecked() ? SearchKind::Supplier : SearchKind::History;
    loadRequest(selectedState(), kind, ui->Edit2->text());
    // The list stands on the first title found: "Vlr. Pgto:" proposes its
    // open part, as a click on it would, never the figure of a title the
    // search left behind (nothing found: empty).
    proposeFirst();
    if (!hasTitle())
        prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void PayablesSettlementWindow::titleClick(int column)
{
    const QString field = titlesModel_->columns().value(column).field;
    if (field.isEmpty() || field == kBpagarMark || !periodTyped())
        return;
    const SearchKind kind = selectedKind();
    const QString text = kind == SearchKind::Document ? ui->Edit1->text() : ui->Edit2->text();
    loadRequest(selectedState(), kind, text, field);
    proposeFirst();
    if (!newer())
        startTimer();
}

void PayablesSettlementWindow::refreshList(const QList<int>& actedOn)
{
    if (!Qy_Contasp_->isActive())
        return;
    const QVariant current = hasTitle() ? Qy_Contasp_->value(QStringLiteral("CODIGO")) : QVariant();
    if (!lastRequest_) {
        chosen_->moveByCode([this] { Qy_Contasp_->refresh(); });
        recountMarks();
        return;
    }
    for (int k : actedOn)
        if (!kept_.contains(k))
            kept_ << k;
    ListRequest r = *lastRequest_;
    r.keep = kept_;
    // The title acted on, read again, is the one proposed.
    chosen_->moveByCode([&] {
        load(titleList(r));
        if (current.isValid())
            Qy_Contasp_->locate(QStringLiteral("CODIGO"), current);
    });
}

// A payment, batch or reversal refused or failed: when another seat paid,
// changed or deleted a title acted on, the list is read again, so it and
// "Vlr. Pgto:" show the titles as a fresh load would (a title no longer open
// leaves the open list), and a mark over such a title is dropped and named
// (marked again, it takes the title as it stands). False when every title
// still stands as read (a seat that only holds it, a failed write, a check):
// then what was typed, the marks and the cheques picked stay for the retry.
bool PayablesSettlementWindow::readAgainIfChanged(const QList<TitleAsRead>& actedOn)
{
    const QList<int> changed = changedSinceRead(*tr_, actedOn);
    if (changed.isEmpty())
        return false;
    QStringList named;
    for (int row = 0; hasTitle() && Qy_Contasp_->hasRow(row); ++row) {
        const int codigo = Qy_Contasp_->fieldAt(row, QStringLiteral("CODIGO")).asInt();
        if (changed.contains(codigo) && marks_.contains(codigo))
            named << QStringLiteral("DOC. %1 - %2 - VENC. %3")
                         .arg(Qy_Contasp_->fieldAt(row, QStringLiteral("NUMD")).asString().trimmed(),
                              Qy_Contasp_->fieldAt(row, QStringLiteral("NOMFOR")).asString().trimmed(),
                              kit::text::formatDate(Qy_Contasp_->fieldAt(row, QStringLiteral("PRED")).asDate()));
    }
    for (int codigo : changed)
        marks_.remove(codigo);
    refreshList({});
    recountMarks();
    if (!named.isEmpty())
        prompts().information(kTitulosDesmarcados + u'\n' + named.join(u'\n'));
    return true;
}

void PayablesSettlementWindow::repaintLists()
{
    ui->EvDBGrid3D1->viewport()->update();
    ui->EvDBGrid3D2->viewport()->update();
}

// ---- choosing -----------------------------------------------------------------

void PayablesSettlementWindow::DBLookupComboBox1Click()
{
    ui->BitBtn1->setEnabled(!ui->CheckBox3->isChecked());
    ui->CheckBox1->setEnabled(hasTitle());
}

// A click or a key on a title: the title proposed, and the payment date
// set to today.
void PayablesSettlementWindow::EvDBGrid3D1CellClick()
{
    if (!hasTitle())
        return;
    proposeTitle();
    if (ui->MaskEdit3->isEnabled())
        ui->MaskEdit3->setDate(QDate::currentDate());
}

// The title the list stands on: "Estorno" when something of it is paid, and
// what is open of it in "Vlr. Pgto:".
void PayablesSettlementWindow::proposeTitle()
{
    if (!hasTitle())
        return;
    const Title t = titleOf(*Qy_Contasp_);
    ui->BitBtn7->setEnabled(!t.credi.isZero());
    ui->RealEdit1->setMoney(t.open());
    amountTyped_ = false;
}

void PayablesSettlementWindow::DBNavigator1Click()
{
    proposeTitle();
}

bool PayablesSettlementWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->EvDBGrid3D1 && e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
            key == Qt::Key_Home || key == Qt::Key_End)
            kit::ui::guarded([this] { EvDBGrid3D1CellClick(); });
    } else if (watched == ui->RealEdit1 && e->type() == QEvent::FocusIn) {
        RealEdit1Enter();
    }
    return QDialog::eventFilter(watched, e);
}

void PayablesSettlementWindow::RealEdit1Enter()
{
    if (!newer())
        stopTimer();
}

// ---- the timer ------------------------------------------------------------------

void PayablesSettlementWindow::stopTimer()
{
    Timer1_.stop();
    if (newer())
        timerStopped_ = true;
}

void PayablesSettlementWindow::startTimer()
{
    if (!timerStopped_)
        Timer1_.start(1000);
}

void PayablesSettlementWindow::Timer1Timer()
{
    // The reversal panel holds the list and its buttons until it closes.
    if (!hasTitle() || hold_.active())
        return;
    const int codigo = Qy_Contasp_->field(QStringLiteral("CODIGO")).asInt();
    const std::optional<Title> t = readTitle(*tr_, codigo, false);
    if (!t)
        return;
    ui->BitBtn7->setEnabled(!t->credi.isZero());
    // The older window proposes the open part again, but never over an
    // amount the user typed.
    if (!newer() && !amountTyped_)
        ui->RealEdit1->setMoney(t->open());
}

// ---- paying one title -------------------------------------------------------------

void PayablesSettlementWindow::clearInputs()
{
    if (shell::BpagarModo == QLatin1String("1"))
        return;
    chooseAccount({});
    ui->RealEdit1->setMoney(Money());
    amountTyped_ = false;
    // A payment date locked to today stays today.
    if (ui->MaskEdit3->isEnabled())
        ui->MaskEdit3->setDate({});
    ui->BitBtn1->setEnabled(false);
    ui->CheckBox1->setEnabled(false);
}

void PayablesSettlementWindow::BitBtn1Click()
{
    if (!hasTitle())
        return;
    if (newer() && ctx_.companyIs(kFirmaClassificacao) && ui->ComboBox1->currentText().isEmpty()) {
        prompts().information(kSemClassificacao);
        return;
    }
    Payment p;
    p.title = asRead(*Qy_Contasp_);
    p.conta = chosenAccount();
    p.date = ui->MaskEdit3->date();
    p.amount = ui->RealEdit1->money();
    p.nCheque = ui->Edit4->text().trimmed();
    p.periodGiven = periodTyped();
    if (ui->CheckBox2->isChecked())
        p.cheques = picks_.codes();
    if (!newer())
        Timer1_.stop();
    const Outcome out = settlement_.pay(p);
    if (out == Outcome::Refused || out == Outcome::Failed) {
        // Another seat paid, changed or deleted the title: the cheques picked
        // go with the tick, and the title is read again with what is open of
        // it now proposed. Otherwise the amount typed and the cheques picked
        // stay for the retry.
        if (out == Outcome::Failed) {
            ui->BitBtn10->setEnabled(true);
            stopTimer();
        }
        if (readAgainIfChanged({p.title})) {
            picks_.clear();
            ui->CheckBox2->setChecked(false);
        }
        if (!newer())
            startTimer();
        return;
    }
    ui->BitBtn10->setEnabled(true);
    stopTimer();
    if (out == Outcome::Done) {
        ui->Edit4->clear();
        if (ui->CheckBox2->isChecked())
            picks_.clear();
        // A mark kept while the title was out of the list holds the figures
        // it had before this payment: it goes, as a fresh load shows none.
        marks_.remove(p.title.codigo);
        // The older window lists the open titles again; the newer one keeps
        // the title in view with its new values.
        if (!newer() && shell::BpagarModo != QLatin1String("1") && ui->RadioButton1->isChecked()) {
            loadRequest(ListState::NotPaid, SearchKind::Period);
            proposeFirst();
        } else {
            refreshList({p.title.codigo});
        }
    }
    clearInputs();
    ui->CheckBox2->setChecked(false);
    recountMarks();
    if (!newer())
        startTimer();
}

void PayablesSettlementWindow::BitBtn10Click()
{
    ui->BitBtn10->setEnabled(false);
    if (periodTyped())
        loadRequest(ListState::NotPaid, SearchKind::Period);
    proposeFirst();
    refreshCheques(false);
    openAccounts();
}

// ---- received cheques as payment ----------------------------------------------------

void PayablesSettlementWindow::refreshCheques(bool byPeriod)
{
    Qy_Cheques_->close();
    if (byPeriod && !ui->MaskEdit5->date().isNull() && !ui->MaskEdit6->date().isNull()) {
        Qy_Cheques_->setSql(QStringLiteral("select * from CHEQUES where DTVEN >= :ini and DTVEN <= :fim and %1 "
                                           "order by DTVEN, CODIGO")
                                .arg(cheques::kChequeInHand));
        Qy_Cheques_->bind(QStringLiteral("ini"), ui->MaskEdit5->date());
        Qy_Cheques_->bind(QStringLiteral("fim"), ui->MaskEdit6->date());
    } else {
        Qy_Cheques_->setSql(
            QStringLiteral("select * from CHEQUES where %1 order by DTVEN, CODIGO").arg(cheques::kChequeInHand));
    }
    Qy_Cheques_->open();
}

void PayablesSettlementWindow::CheckBox2Click()
{
    if (!ui->CheckBox2->isChecked()) {
        ui->Panel2->hide();
        return;
    }
    picks_.clear();
    refreshCheques(false);
    ui->RealEdit4->setMoney(Money());
    ui->RealEdit5->setMoney(Money());
    ui->Panel2->show();
}

void PayablesSettlementWindow::MaskEdit6Exit()
{
    refreshCheques(true);
}

void PayablesSettlementWindow::EvDBGrid3D2DblClick()
{
    if (!Qy_Cheques_->isActive() || Qy_Cheques_->isEmpty())
        return;
    picks_.toggle(Qy_Cheques_->field(QStringLiteral("CODIGO")).asInt(),
                  Qy_Cheques_->field(QStringLiteral("VALOR")).money());
    ui->RealEdit4->setMoney(picks_.total());
    ui->RealEdit5->setMoney(ui->RealEdit1->money() - picks_.total());
    repaintLists();
}

void PayablesSettlementWindow::BitBtn6Click()
{
    if (picks_.total() > Money()) {
        ui->RealEdit1->setMoney(picks_.total());
        amountTyped_ = true;
    }
    ui->Panel2->hide();
    if (!newer())
        Timer1_.stop();
}

// ---- own post-dated cheque ------------------------------------------------------------

void PayablesSettlementWindow::CheckBox1Click()
{
    const bool on = ui->CheckBox1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->MaskEdit4, ui->RealEdit2, ui->Edit3, ui->BitBtn4})
        w->setEnabled(on);
    ui->Edit3->clear();
    ui->MaskEdit4->setDate({});
    ui->RealEdit2->setMoney(Money());
}

void PayablesSettlementWindow::BitBtn4Click()
{
    if (!hasTitle())
        return;
    if (newer())
        stopTimer();
    if (ui->MaskEdit4->date().isNull()) {
        prompts().information(kit::text::notADate(ui->MaskEdit4->text()));
        return;
    }
    PreCheque c;
    c.conta = chosenAccount();
    c.emitente = Qy_Contasp_->field(QStringLiteral("NOMFOR")).asString();
    c.date = ui->MaskEdit3->date();
    c.dtven = ui->MaskEdit4->date();
    c.valor = ui->RealEdit2->money();
    c.documento = ui->Edit3->text().trimmed();
    if (settlement_.issuePreCheque(c) != Outcome::Done)
        return;
    ui->BitBtn10->setEnabled(newer());
    ui->Edit3->clear();
    ui->MaskEdit4->setDate({});
    ui->RealEdit2->setMoney(Money());
    for (QWidget* w : std::initializer_list<QWidget*>{ui->MaskEdit4, ui->RealEdit2, ui->Edit3, ui->BitBtn4})
        w->setEnabled(false);
}

// ---- several titles ----------------------------------------------------------------------

// "Total a Baixar" is what the batch pays: the marked titles in the list. A
// mark on a title another load left out stays, but counts again only when
// the title is listed again.
void PayablesSettlementWindow::recountMarks()
{
    Money total;
    for (int row = 0; hasTitle() && Qy_Contasp_->hasRow(row); ++row) {
        const auto mark = marks_.constFind(Qy_Contasp_->fieldAt(row, QStringLiteral("CODIGO")).asInt());
        if (mark != marks_.constEnd())
            total += mark->debit;
    }
    ui->RealEdit3->setMoney(total);
    repaintLists();
}

void PayablesSettlementWindow::CheckBox3Click()
{
    if (ui->CheckBox3->isChecked()) {
        ui->BitBtn5->setEnabled(true);
        ui->BitBtn1->setEnabled(false);
        return;
    }
    ui->BitBtn5->setEnabled(false);
    if (hasTitle()) {
        for (int row = 0; Qy_Contasp_->hasRow(row); ++row)
            marks_.remove(Qy_Contasp_->fieldAt(row, QStringLiteral("CODIGO")).asInt());
        // The list goes back to its first title, and the amount proposed is
        // that title's, never the one left from the title chosen before.
        chosen_->moveByCode([this] { Qy_Contasp_->first(); });
    }
    ui->BitBtn1->setEnabled(false);
    recountMarks();
}

void PayablesSettlementWindow::EvDBGrid3D1DblClick()
{
    if (!hasTitle())
        return;
    if (!ui->CheckBox3->isChecked()) {
        prompts().information(kVariosDesmarcado);
        return;
    }
    const Title t = titleOf(*Qy_Contasp_);
    if (t.credi > Money()) {
        prompts().information(kExisteBaixa);
        return;
    }
    if (marks_.remove(t.codigo) == 0)
        marks_.insert(t.codigo, asRead(t));
    recountMarks();
}

void PayablesSettlementWindow::BitBtn5Click()
{
    Batch b;
    if (hasTitle())
        b.firstPlcon = Qy_Contasp_->fieldAt(0, QStringLiteral("PLCON")).asString();
    for (int row = 0; hasTitle() && Qy_Contasp_->hasRow(row); ++row) {
        const int codigo = Qy_Contasp_->fieldAt(row, QStringLiteral("CODIGO")).asInt();
        if (marks_.contains(codigo))
            b.marked << marks_.value(codigo);
    }
    b.conta = chosenAccount();
    b.date = ui->MaskEdit3->date();
    b.nCheque = ui->Edit4->text().trimmed();
    b.periodGiven = periodTyped();
    if (!newer())
        Timer1_.stop();
    const Outcome out = settlement_.payMarked(b);
    if (out == Outcome::Refused || out == Outcome::Failed) {
        readAgainIfChanged(b.marked);
        if (!newer())
            startTimer();
        return;
    }
    if (out == Outcome::Done) {
        ui->BitBtn10->setEnabled(newer());
        stopTimer();
        for (const TitleAsRead& t : std::as_const(b.marked))
            marks_.remove(t.codigo);
        ui->Edit4->clear();
        QList<int> settled;
        for (const TitleAsRead& t : std::as_const(b.marked))
            settled << t.codigo;
        refreshList(settled);
    }
    if (shell::BpagarModo != QLatin1String("1")) {
        if (ui->RadioButton1->isChecked() && periodTyped()) {
            loadRequest(ListState::NotPaid, SearchKind::Period);
            proposeFirst();
        }
        clearInputs();
    }
    recountMarks();
    if (!newer())
        startTimer();
}

// ---- reversal ---------------------------------------------------------------------------------

void PayablesSettlementWindow::BitBtn7Click()
{
    // The amount goes back to the account that paid the title: the window
    // proposes it. In the newer window the proposal lasts as long as the
    // panel: the account chosen for the payments comes back when it closes.
    // A recorded payment is proposed where its own cash-book row stands now:
    // a master who moved the posting to another account moved its money.
    accountBeforeReversal_.reset();
    if (hasTitle()) {
        QString paidFrom;
        {
            kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
            paidFrom = reversalAccount(tr, Qy_Contasp_->value(QStringLiteral("CODIGO")).toInt(),
                                       Qy_Contasp_->field(QStringLiteral("CONTA")).asString());
        }
        if (!paidFrom.isEmpty() && ui->DBLookupComboBox1->findData(paidFrom) >= 0) {
            if (newer() && paidFrom != chosenAccount())
                accountBeforeReversal_ = std::pair{chosenAccount(), paidFrom};
            chooseAccount(paidFrom);
        }
    }
    if (newer() && chosenAccount().isEmpty()) {
        prompts().warning(kSelecioneContaEstorno);
        return;
    }
    if (!newer())
        Timer1_.stop();
    // Until the panel closes nothing moves, re-lists or settles the list.
    if (hasTitle())
        hold_.begin(
            Qy_Contasp_->value(QStringLiteral("CODIGO")),
            {ui->EvDBGrid3D1, ui->DBNavigator1, ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4,
             ui->RadioButton5, ui->RadioButton6, ui->RadioButton7, ui->Edit1, ui->Edit2, ui->MaskEdit1, ui->MaskEdit2,
             ui->BitBtn1, ui->BitBtn5, ui->BitBtn10, ui->BitBtn3, ui->CheckBox3, ui->BitBtn7});
    ui->RealEdit6->setMoney(Money());
    ui->Panel3->show();
    ui->RealEdit6->setFocus();
}

void PayablesSettlementWindow::BitBtn8Click()
{
    if (!hasTitle())
        return;
    // The title "Estorno" opened on.
    if (hold_.active() && !Qy_Contasp_->locate(QStringLiteral("CODIGO"), hold_.key()))
        return;
    Reversal r;
    r.title = asRead(*Qy_Contasp_);
    r.conta = chosenAccount();
    if (!newer()) {
        // The older window gives the amount back to the account that paid.
        const QString paidFrom = Qy_Contasp_->field(QStringLiteral("CONTA")).asString().trimmed();
        if (!paidFrom.isEmpty())
            r.conta = paidFrom;
    }
    r.date = ui->MaskEdit3->date();
    r.amount = ui->RealEdit6->money();
    r.nCheque = ui->Edit4->text().trimmed();
    if (newer())
        stopTimer();
    const Outcome out = settlement_.reverse(r);
    // Refused, or failed over a title still as read (another seat only
    // holds it): the panel stays open with the amount typed.
    if (out == Outcome::Refused || (out == Outcome::Failed && !readAgainIfChanged({r.title})))
        return;
    if (out == Outcome::Done) {
        ui->BitBtn10->setEnabled(newer());
        ui->Edit4->clear();
        // as after a payment: no mark outlives this window's own change
        marks_.remove(r.title.codigo);
        refreshList({r.title.codigo});
        recountMarks();
    }
    closeReversalPanel();
    if (!newer())
        startTimer();
}

void PayablesSettlementWindow::BitBtn9Click()
{
    stopTimer();
    closeReversalPanel();
    if (!newer())
        startTimer();
}

void PayablesSettlementWindow::closeReversalPanel()
{
    ui->Panel3->hide();
    hold_.end();
    ui->BitBtn7->setEnabled(false);
    // An account the user picked while the panel was open stays chosen.
    if (accountBeforeReversal_ && chosenAccount() == accountBeforeReversal_->second)
        chooseAccount(accountBeforeReversal_->first);
    accountBeforeReversal_.reset();
}

// ---- prints and the pop-up menu ------------------------------------------------------------

void PayablesSettlementWindow::btnReciboClick()
{
    if (!hasTitle()) {
        prompts().information(kReciboSemTitulo);
        return;
    }
    const Title t = titleOf(*Qy_Contasp_);
    kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    const ReceiptCompany company = readReceiptCompany(tr);
    RelRecibo layout(company, t, QDate::currentDate(),
                     QCoreApplication::applicationDirPath() + QStringLiteral("/logo.jpg"));
    kit::report::preview(layout, this);
}

void PayablesSettlementWindow::BitBtn3Click()
{
    ui->BitBtn1->setEnabled(false);
    TF_Rbpagar layout(*Qy_Contasp_, static_cast<ListState>(run_.value(QStringLiteral("estado")).toInt()),
                      run_.text(QStringLiteral("de")), run_.text(QStringLiteral("ate")), ctx_.preprintedHeader());
    kit::report::preview(layout, this);
    // The print leaves the list on its first title, and the boxes, the
    // amount proposed and "Confirma" with it: what is paid next is the title
    // shown, with its own amount.
    chosen_->moveByCode([this] { Qy_Contasp_->first(); });
}

void PayablesSettlementWindow::contextMenuEvent(QContextMenuEvent* e)
{
    popup_->popup(e->globalPos());
}

void PayablesSettlementWindow::UltimosLancamentosClick()
{
    TF_Altlanc f(this, ctx_);
    kit::ui::execModal(f);
}

void PayablesSettlementWindow::DisponibilidadesClick()
{
    shell::openForm(QStringLiteral("TF_Disponibilidade"), this);
}

void PayablesSettlementWindow::ExtratosClick()
{
    if (!ctx_.granted(5)) {
        prompts().information(kExtratoRecusado);
        return;
    }
    shell::openForm(QStringLiteral("TF_Extcon"), this);
}

void PayablesSettlementWindow::closeEvent(QCloseEvent* e)
{
    // Nothing is pending: every action committed when it ended. The marks
    // and picks go with the window.
    Timer1_.stop();
    QDialog::closeEvent(e);
}

TF_Bpagar01::TF_Bpagar01(QWidget* parent, const registers::Context& ctx, std::optional<EntryTitle> entry)
    : PayablesSettlementWindow(Window::Newer, parent, ctx, std::move(entry))
{}

TF_Bpagar01::~TF_Bpagar01() = default;

}  // namespace finance::payables
