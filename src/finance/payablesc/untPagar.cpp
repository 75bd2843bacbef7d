/*
 * Runs the payables list: the boxes become a PagarSearch, pagarStatement turns that into SQL, and
 * qrPagar feeds the rows to the grid through model_. The buttons act on the row qrPagar stands on,
 * most of them after checking that there is one. run_ remembers how the listed rows were searched,
 * because the boxes may have changed by the time the report is printed. After an edit, a
 * settlement or a reversal just that row is read again, while adding searches anew and deleting
 * refreshes the last search.
 */
#include "finance/payablesc/untPagar.h"

#include "ui_untPagar.h"

#include "finance/costcentres/untCentroCustoRelatorio.h"
#include "finance/lists/ReceberSearch.h"
#include "finance/payables/PaymentReceipt.h"
#include "finance/payablesc/PagarActions.h"
#include "finance/payablesc/PagarDialogs.h"
#include "finance/payablesc/RelPagar.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QScopeGuard>
#include <algorithm>

namespace finance::payablesc {

namespace {

constexpr int kCashDaySwitch = 44;

// After an action the list is not searched again: the title acted on is read
// again by its code, and stays where it is though it may no longer fit.
const QString kTitleAgain = QStringLiteral("select * from CONTASP where CODIGO = :CODIGO");

}  // namespace

// qrPagar is built on tr_, so the class must declare tr_ before it: members are initialised in the
// order of their declaration, not of this list. pc is moved from here, and later code has to use
// pc_.
TfrmPagar::TfrmPagar(const registers::Context& ctx, PagarContext pc, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      qrPagar(tr_),
      ui(std::make_unique<Ui::TfrmPagar>()),
      ctx_(ctx),
      pc_(std::move(pc))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPagar"));
    kit::ui::installEnterNavigation(this);
    // Index 1 is the due date, as search() maps it. It has to be set before FormShow runs the
    // first search, which does not touch this box.
    ui->cmbTipoData->setCurrentIndex(1);

    qrPagar.setKeyFields({QStringLiteral("CODIGO")});
    model_ = std::make_unique<kit::db::DataSetModel>(&qrPagar);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString two = QStringLiteral("#0.00");
    const QString day = QStringLiteral("dd/MM/yyyy");
    model_->setColumns({{QStringLiteral("BX"), QStringLiteral("BX"), 25},
                        {QStringLiteral("DTLAN"), QStringLiteral("Data Lanc."), 75, day},
                        {QStringLiteral("NUMD"), QStringLiteral("Documento"), 80},
                        {QStringLiteral("PEDIDO"), QStringLiteral("Pedido"), 60},
                        {QStringLiteral("PARC"), QStringLiteral("Parcela"), 55},
                        {QStringLiteral("DEBIT"), QStringLiteral("Valor"), 80, two, right},
                        {QStringLiteral("PRED"), QStringLiteral("Vencimento"), 75, day},
                        {QStringLiteral("NOMFOR"), QStringLiteral("Nome do Fornecedor"), 200},
                        {QStringLiteral("DTPAG"), QStringLiteral("Data Pgto"), 75, day},
                        {QStringLiteral("CREDI"), QStringLiteral("Valor Pago"), 80, two, right},
                        {QStringLiteral("CONTA"), QStringLiteral("Conta"), 70},
                        {QStringLiteral("HIST"), QStringLiteral("Plano de Contas"), 150},
                        {QStringLiteral("COMPETENCIA"), QStringLiteral("Competência"), 75},
                        {QStringLiteral("FORPGTO"), QStringLiteral("Forma Pgto"), 110},
                        {QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                        {QStringLiteral("HIST1"), QStringLiteral("Histórico"), 180},
                        {QStringLiteral("HISTORICO"), QStringLiteral("Comentários"), 180},
                        {QStringLiteral("PLCONH"), QStringLiteral("Tipo"), 70}});
    ui->gridDados->setDataSetModel(model_.get());

    kit::ui::onClicked(ui->btnPesquisar, this, &TfrmPagar::btnPesquisarClick);
    kit::ui::onClicked(ui->btnAdicionar, this, &TfrmPagar::btnAdicionarClick);
    kit::ui::onClicked(ui->btnEditar, this, &TfrmPagar::btnEditarClick);
    kit::ui::onClicked(ui->btnVisualizar, this, &TfrmPagar::btnVisualizarClick);
    kit::ui::onClicked(ui->btnBaixar, this, &TfrmPagar::btnBaixarClick);
    kit::ui::onClicked(ui->btnEstornar, this, &TfrmPagar::btnEstornarClick);
    kit::ui::onClicked(ui->btnQuitar, this, &TfrmPagar::btnQuitarClick);
    kit::ui::onClicked(ui->btnExcluir, this, &TfrmPagar::btnExcluirClick);
    kit::ui::onClicked(ui->btnRecibo, this, &TfrmPagar::btnReciboClick);
    kit::ui::onClicked(ui->btnRelatorio, this, &TfrmPagar::btnRelatorioClick);
    kit::ui::onClicked(ui->btnCentroCustoRelatorio, this, &TfrmPagar::btnCentroCustoRelatorioClick);
    kit::ui::onClicked(ui->btnFechar, this, &TfrmPagar::btnFecharClick);
    kit::ui::onEvent(ui->gridDados, &QAbstractItemView::doubleClicked, this, &TfrmPagar::btnVisualizarClick);
    // a change of state or classification searches again
    for (QRadioButton* rb :
         {ui->rbTodas, ui->rbPagas, ui->rbAbertas, ui->rbClassTodos, ui->rbClassNormal, ui->rbClassEspecial})
        kit::ui::onClicked(rb, this, &TfrmPagar::btnPesquisarClick);
}

TfrmPagar::~TfrmPagar() = default;

// Qt can send a show event more than once, for instance when the window is hidden and shown again.
// shown_ keeps a later one from resetting the dates and searching again. It is set before FormShow
// runs, so a first opening that fails is not repeated either.
void TfrmPagar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

// The dates and the list of payment forms must be in place before the search at the end, since
// search() reads them. With both dates on today and the due date chosen, the list opens on the
// titles due today.
void TfrmPagar::FormShow()
{
    ui->btnQuitar->setVisible(pc_.supportMode);
    ui->btnQuitar->setEnabled(pc_.supportMode);
    ui->edtDataIni->setDate(pc_.today);
    ui->edtDataFim->setDate(pc_.today);
    ui->cmbFormaPgto->clear();
    ui->cmbFormaPgto->addItem(QStringLiteral("Todos"));
    {
        kit::db::Transaction tr(ctx_.database());
        kit::db::Query q(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH order by DESCRI"));
        for (q.open(); !q.eof(); q.next())
            ui->cmbFormaPgto->addItem(q.field(QStringLiteral("DESCRI")).asString(),
                                      q.field(QStringLiteral("CODIGO")).asInt());
    }
    ui->cmbFormaPgto->setCurrentIndex(0);
    ui->edtNomeFornecedor->clear();
    btnPesquisarClick();
    ui->edtDataIni->setFocus();
}

PagarSearch TfrmPagar::search() const
{
    PagarSearch s;
    // Index 0 falls to the default, and so does -1, when nothing is selected.
    switch (ui->cmbTipoData->currentIndex()) {
    case 1: s.tipoData = PagarData::Vencimento; break;
    case 2: s.tipoData = PagarData::Pagamento; break;
    default: s.tipoData = PagarData::Lancamento; break;
    }
    s.dataIni = ui->edtDataIni->date();
    s.dataFim = ui->edtDataFim->date();
    s.nomeFornecedor = ui->edtNomeFornecedor->text();
    s.documento = ui->edtDocumento->text();
    s.observacao = ui->edtObservacao->text();
    s.competencia = ui->edtCompetencia->text();
    if (ui->cmbFormaPgto->currentIndex() > 0) {
        s.codFormaPgto = ui->cmbFormaPgto->currentData().toInt();
        s.formaPgto = ui->cmbFormaPgto->currentText();
    }
    s.situacao = ui->rbPagas->isChecked()     ? PagarSituacao::Pagas
                 : ui->rbAbertas->isChecked() ? PagarSituacao::Abertas
                                              : PagarSituacao::Todas;
    s.classificacao = ui->rbClassNormal->isChecked()     ? QStringLiteral("NORMAL")
                      : ui->rbClassEspecial->isChecked() ? QStringLiteral("ESPECIAL")
                                                         : QString();
    s.ordem = ui->rbOrdemLancamento->isChecked()   ? PagarOrdem::Lancamento
              : ui->rbOrdemPagamento->isChecked()  ? PagarOrdem::Pagamento
              : ui->rbOrdemFornecedor->isChecked() ? PagarOrdem::Fornecedor
                                                   : PagarOrdem::Vencimento;
    return s;
}

// A refused period returns before the query is closed, so the old rows and the run_ that describes
// them both stay. Otherwise the statement is replaced, its parameters are bound by name, and run_
// is written once the query has opened. Text and period are kept as they stood at this moment.
void TfrmPagar::btnPesquisarClick()
{
    QDate from, to;
    if (!kit::ui::typedPeriod(ui->edtDataIni, ui->edtDataFim, from, to))
        return;
    const PagarSearch s = search();
    const PagarStatement st = pagarStatement(s);
    qrPagar.close();
    qrPagar.setSql(st.sql);
    for (auto it = st.params.cbegin(); it != st.params.cend(); ++it)
        qrPagar.bind(it.key(), it.value());
    qrPagar.open();
    run_.start();
    run_.setPeriod(from, to);
    run_.set(QStringLiteral("de"), ui->edtDataIni->text());
    run_.set(QStringLiteral("ate"), ui->edtDataFim->text());
    run_.set(QStringLiteral("tipoData"), ui->cmbTipoData->currentText());
    // Kept as a number and cast back to PagarOrdem by btnRelatorioClick, so both places depend on
    // the same enum.
    run_.set(QStringLiteral("ordem"), static_cast<int>(s.ordem));
}

// False for a list not yet searched as well as for one without rows. Check it before currentKey()
// or any other read of the current row.
bool TfrmPagar::hasRow() const
{
    return qrPagar.isActive() && !qrPagar.isEmpty();
}

int TfrmPagar::currentKey() const
{
    return qrPagar.field(QStringLiteral("CODIGO")).asInt();
}

// Gives the current title if the settlement or reversal may open on it, and nullopt after showing
// the reason if not. The refusal function is called even without a row, with an empty title, so it
// is the one that words that case. Should it return no text then, the result is still nullopt, and
// the callers open nothing.
std::optional<Title> TfrmPagar::mayOpen(QString (*refusal)(const std::optional<Title>&, const CashDayRule&))
{
    std::optional<Title> t;
    if (hasRow())
        t = payables::titleOf(qrPagar);
    CashDayRule r;
    r.cashDaySwitch = ctx_.controle1On(kCashDaySwitch);
    // The cash day is looked up in the database only when there is a title and the switch is on;
    // otherwise cashDayOpen keeps its default.
    if (t && r.cashDaySwitch)
        r.cashDayOpen = lists::cashDayOpen(ctx_.database(), pc_.today);
    if (const QString text = refusal(t, r); !text.isEmpty()) {
        kit::ui::prompts().warning(text);
        return std::nullopt;
    }
    return t;
}

// The list and its searches wait while a payable is typed in its dialog;
// the dialog writes the payable it was opened on.
std::vector<QWidget*> TfrmPagar::movers() const
{
    return {ui->gridDados,    ui->btnPesquisar,  ui->rbTodas,         ui->rbPagas,    ui->rbAbertas,
            ui->rbClassTodos, ui->rbClassNormal, ui->rbClassEspecial, ui->edtDataIni, ui->edtDataFim,
            ui->cmbTipoData,  ui->btnAdicionar,  ui->btnEditar,       ui->btnExcluir};
}

void TfrmPagar::btnAdicionarClick()
{
    {
        // The hold gets an empty key, as the new payable has no code yet. The guard ends the hold
        // even if the dialog throws, and the inner block makes it end before the search below
        // runs.
        hold_.begin(QVariant(), movers());
        const auto ended = qScopeGuard([this] { hold_.end(); });
        openPagarDadosAdd(this, ctx_, pc_.today);
    }
    // The dialog's result is not looked at: the list is searched again with the boxes as they are
    // now, even when nothing was added. A new title shows only if it fits that search.
    btnPesquisarClick();
}

void TfrmPagar::btnEditarClick()
{
    if (!hasRow()) {
        kit::ui::prompts().warning(kAlterarSemRegistro);
        return;
    }
    // Any amount already paid bars editing: a CREDI of 0.01 is refused, 0.00 goes on. The value is
    // the one the list last read.
    if (qrPagar.field(QStringLiteral("CREDI")).money() > kit::text::Money()) {
        kit::ui::prompts().warning(kAlterarComBaixa);
        return;
    }
    bool saved = false;
    {
        hold_.begin(currentKey(), movers());
        const auto ended = qScopeGuard([this] { hold_.end(); });
        // The code comes from the hold and not from the grid, so the dialog opens on the very
        // payable the hold was begun for.
        saved = openPagarDados(this, ctx_, hold_.key().toInt(), true);
    }
    if (saved)
        qrPagar.reloadRow(kTitleAgain);
}

void TfrmPagar::btnVisualizarClick()
{
    if (!hasRow()) {
        kit::ui::prompts().warning(kVisualizarSemRegistro);
        return;
    }
    // The same dialog as for editing, with the last argument false. Nothing is held and no row is
    // read again afterwards.
    openPagarDados(this, ctx_, currentKey(), false);
}

void TfrmPagar::btnBaixarClick()
{
    // The conditions run left to right: the dialog opens only for a title mayOpen let through, and
    // the row is read again only when the dialog returns true.
    if (const std::optional<Title> t = mayOpen(&baixarRefusal); t && openPagarBaixa(this, ctx_, t->codigo, pc_.today))
        qrPagar.reloadRow(kTitleAgain);
}

void TfrmPagar::btnEstornarClick()
{
    if (const std::optional<Title> t = mayOpen(&estornarRefusal);
        t && openPagarEstorno(this, ctx_, t->codigo, pc_.today))
        qrPagar.reloadRow(kTitleAgain);
}

void TfrmPagar::btnQuitarClick()
{
    if (!hasRow())
        return;
    // The title settled is the one the question was asked about.
    const kit::ui::AskedRow asked(qrPagar);
    // standOn() is asked only after a yes, and must come before asRead below, which takes whatever
    // row qrPagar stands on. If it fails, nothing is settled.
    if (!kit::ui::prompts().confirm(kQuitarPergunta, QStringLiteral("Confirmação")) || !asked.standOn())
        return;
    if (quitPayable(ctx_, payables::asRead(qrPagar)))
        qrPagar.reloadRow(kTitleAgain);
}

void TfrmPagar::btnExcluirClick()
{
    if (!hasRow()) {
        kit::ui::prompts().warning(kExcluirSemRegistro);
        return;
    }
    // The same bar as for editing: a title with any amount paid is not deleted.
    if (qrPagar.field(QStringLiteral("CREDI")).money() > kit::text::Money()) {
        kit::ui::prompts().warning(kExcluirComBaixa);
        return;
    }
    // The title deleted is the one the question was asked about.
    const kit::ui::AskedRow asked(qrPagar);
    if (!kit::ui::prompts().confirm(kExcluirPergunta, QStringLiteral("Exclusão")) || !asked.standOn())
        return;
    // The list is not searched anew for the user: the last search is read
    // again as it was run (whatever the boxes hold now), so the deleted row
    // leaves the list and its listing, and the list stands where that row
    // stood, on the row that followed it (or the last one).
    const int at = qrPagar.recNo();
    if (removePayable(ctx_, payables::asRead(qrPagar))) {
        qrPagar.refresh();
        // The position was taken before the removal, because the refresh reads the rows anew. With
        // five rows, deleting at 2 leaves four and min(2, 3) = 2, the row that followed; deleting
        // the last, at 4, gives min(4, 3) = 3, the new last row. An empty list is skipped, as it
        // would give -1.
        if (!qrPagar.isEmpty())
            qrPagar.moveTo(std::min(at, qrPagar.recordCount() - 1));
    }
}

void TfrmPagar::btnReciboClick()
{
    if (!hasRow()) {
        kit::ui::prompts().information(payables::kReciboSemTitulo);
        return;
    }
    const Empresa e = readEmpresa(ctx_.database());
    // Filled by position, and not in the order of Empresa's fields: cnpj comes before bairro here.
    // All six are QStrings, so a swap could go unnoticed.
    const payables::ReceiptCompany company{e.nome, e.endereco, e.cnpj, e.bairro, e.cidade, e.estado};
    payables::RelRecibo layout(company, payables::titleOf(qrPagar), pc_.today, QString());
    layout.setLogoData(e.logo);
    layout.fileName = QStringLiteral("Recibo de Contas a Pagar");
    kit::report::preview(layout, this);
}

// The group field comes from groupField, which also gave the statement its "order by", so rows of
// one group lie together. A search ordered by Vencimento stores 1 and groups by PRED. Taking the
// order from the radio buttons instead could break the groups, as they may have been changed since
// the search. No group caption is set, so each group starts with its column labels.
void TfrmPagar::btnRelatorioClick()
{
    if (!hasRow()) {
        kit::ui::prompts().warning(kRelatorioSemDados);
        return;
    }
    const Empresa e = readEmpresa(ctx_.database());
    RelPagarOptions o;
    o.companyName = e.nome;
    o.logo = e.logo;
    // Grouped and named as the rows were searched; "com histórico" is read
    // now, as it only chooses how they print.
    o.groupFields = {groupField(static_cast<PagarOrdem>(run_.value(QStringLiteral("ordem")).toInt()))};
    o.withHistory = ui->chkRelComHistorico->isChecked();
    o.fileName = QStringLiteral("Relatório de Contas a Pagar x Pagas");
    o.periodLabel = QStringLiteral("Período: ") + run_.text(QStringLiteral("de")) + QStringLiteral(" até ") +
                    run_.text(QStringLiteral("ate")) + QStringLiteral(" - Filtrado por: ") +
                    run_.text(QStringLiteral("tipoData"));
    // the rows of the last search, copied: the list's cursor stays
    RelPagar layout(kit::report::rowsOf(qrPagar), o);
    kit::report::preview(layout, this);
}

void TfrmPagar::btnCentroCustoRelatorioClick()
{
    // Takes the dates in the boxes now, not those of the last search kept in run_, and needs no
    // listed row.
    costcentres::TfrmCentroCustoRelatorio form(ctx_.database(), ui->edtDataIni->date(), ui->edtDataFim->date(), this);
    kit::ui::execModal(form);
}

void TfrmPagar::btnFecharClick()
{
    close();
}

}  // namespace finance::payablesc
