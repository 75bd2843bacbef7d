/*
 * Shows one payable instalment and, when opened as editable, saves the changes made to it. The
 * constructor sets up grids and buttons and ends with load(), which reads the row into conta_,
 * fills the boxes and opens the two lists. What may be edited depends on the mode and on whether
 * the instalment is already paid. Saving checks the boxes one after the other, gathers them into
 * an Alteracao and hands it to conta_, the same object that holds the row as first read.
 */
#include "finance/payablesc/untPagarDados.h"

#include "finance/payablesc/PagarInfo.h"

#include "ui_untPagarDados.h"

#include "finance/ledger/EditedRow.h"
#include "finance/ledger/OneAction.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

namespace finance::payablesc {

namespace {

// Position 80 of CONTROLE1: the entry date may be typed.
constexpr int kDataLancamentoSwitch = 80;

}  // namespace

// The transaction is declared ahead of the two data sets that read through it, so it is built
// before them and outlives them. The editable flag is just stored here; load() applies it.
TfrmPagarDados::TfrmPagarDados(const registers::Context& ctx, int codigo, bool editable, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      qrPagarParc(tr_),
      qrCentroCusto(tr_),
      ui(std::make_unique<Ui::TfrmPagarDados>()),
      ctx_(ctx),
      codigo_(codigo),
      editable_(editable)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPagarDados"));
    kit::ui::installEnterNavigation(this);
    ui->btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    const QString day = QStringLiteral("dd/MM/yyyy");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    parcModel_ = std::make_unique<kit::db::DataSetModel>(&qrPagarParc);
    parcModel_->setColumns({{QStringLiteral("DTLAN"), QStringLiteral("Data Lanc."), 75, day},
                            {QStringLiteral("NUMD"), QStringLiteral("Documento"), 80},
                            {QStringLiteral("PARC"), QStringLiteral("Parcela"), 55},
                            {QStringLiteral("PEDIDO"), QStringLiteral("Pedido"), 55},
                            {QStringLiteral("PRED"), QStringLiteral("Vencimento"), 75, day},
                            {QStringLiteral("DEBIT"), QStringLiteral("Valor"), 75, QStringLiteral("#0.00"), right},
                            {QStringLiteral("FORPGTO"), QStringLiteral("Forma Pgto"), 100},
                            {QStringLiteral("DTPAG"), QStringLiteral("Data Pgto"), 75, day},
                            {QStringLiteral("CREDI"), QStringLiteral("Valor Pago"), 75, QStringLiteral("#0.00"), right},
                            {QStringLiteral("NOMFOR"), QStringLiteral("Nome do Fornecedor"), 160},
                            {QStringLiteral("HIST1"), QStringLiteral("Histórico"), 160}});
    ui->gridDados->setDataSetModel(parcModel_.get());
    centreModel_ = std::make_unique<kit::db::DataSetModel>(&qrCentroCusto);
    centreModel_->setColumns({{QStringLiteral("CCUNIVEL"), QStringLiteral("Nível"), 40},
                              {QStringLiteral("CCUDESCRICAO"), QStringLiteral("Descrição"), 150}});
    ui->gridCentroCusto->setDataSetModel(centreModel_.get());
    // Switched off in both modes. This has to precede load(), which may switch the entry date on
    // again.
    for (QWidget* w : {static_cast<QWidget*>(ui->edtCodigo), static_cast<QWidget*>(ui->edtDataLanc),
                       static_cast<QWidget*>(ui->edtClassificacao), static_cast<QWidget*>(ui->edtPlanoContas),
                       static_cast<QWidget*>(ui->edtCodFornecedor), static_cast<QWidget*>(ui->edtParcelas),
                       static_cast<QWidget*>(ui->edtDataPgto), static_cast<QWidget*>(ui->edtValorPago),
                       static_cast<QWidget*>(ui->gridCentroCusto), static_cast<QWidget*>(ui->gridDados)})
        w->setEnabled(false);
    kit::ui::onClicked(ui->btnSalvar, this, &TfrmPagarDados::btnSalvarClick);
    kit::ui::onClicked(ui->btnCancelar, this, &TfrmPagarDados::btnCancelarClick);
    // Kept last because it needs the models attached and the boxes above already disabled. An
    // exception from it leaves the constructor, so no dialog comes into being for a row that is
    // gone.
    load();
}

TfrmPagarDados::~TfrmPagarDados() = default;

void TfrmPagarDados::load()
{
    // Serves the payment method query below and ends with this method; the two grids read through
    // tr_, which lives as long as the dialog.
    kit::db::Transaction tr(ctx_.database());
    conta_ = std::make_unique<ledger::EditedRow>(ctx_.database(), QStringLiteral("CONTASP"), QStringLiteral("CODIGO"),
                                                 codigo_);
    // The row may have been deleted after the caller picked its key.
    if (!conta_->found())
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    // The boxes show the instalment as the save will compare it.
    const kit::db::DataSet& q = conta_->row();
    // Kept as a member because the save falls back on its dates when a locked box holds none.
    title_ = payables::titleOf(q);
    const payables::Title* t = &title_;
    ui->edtCodigo->setText(QString::number(codigo_));
    ui->edtDataLanc->setDate(t->dtlan);
    ui->edtDocumento->setText(t->numd);
    ui->edtCompetencia->setText(q.field(QStringLiteral("COMPETENCIA")).asString());
    ui->edtClassificacao->setText(q.field(QStringLiteral("PLCONH")).asString());
    ui->dbPedido->setText(q.field(QStringLiteral("PEDIDO")).asString());
    ui->edtPlanoContas->setText(t->plcon);
    ui->txtPlanoContas->setText(t->hist);
    ui->dbDataEmissao->setDate(q.field(QStringLiteral("DATAD")).asDate());
    ui->edtCodFornecedor->setText(t->codfor);
    ui->txtNomeFornecedor->setText(t->nomfor);
    ui->edtVencimento->setDate(t->pred);
    ui->edtValor->setMoney(t->debit);
    ui->edtParcelas->setText(q.field(QStringLiteral("NPAR")).asString());
    ui->edtDataPgto->setDate(t->dtpag);
    ui->edtValorPago->setMoney(t->credi);
    ui->edtHistorico->setText(t->hist1);
    ui->edtComentario->setPlainText(q.field(QStringLiteral("HISTORICO")).asString());
    const int codFpgto = q.field(QStringLiteral("COD_FPGTO")).asInt();
    // The null test is kept apart from the number, so an instalment without a payment method stays
    // on the blank entry whatever codes the table holds.
    const bool hasFpgto = !q.field(QStringLiteral("COD_FPGTO")).isNull();
    const int npar = q.field(QStringLiteral("NPAR")).asInt();
    const bool hasNumd = !q.field(QStringLiteral("NUMD")).isNull();

    // The blank entry takes index 0, which puts each method one place further in the box than in
    // formas_.
    ui->edtFormaPgto->addItem(QString());
    kit::db::Query f(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH order by DESCRI"));
    for (f.open(); !f.eof(); f.next()) {
        formas_ << FormaPgto{f.field(QStringLiteral("CODIGO")).asInt(), f.field(QStringLiteral("DESCRI")).asString()};
        ui->edtFormaPgto->addItem(formas_.back().descri);
        // Right after the append, the size equals the box index of the entry just added: the third
        // method sits at formas_ index 2 and box index 3.
        if (hasFpgto && formas_.back().codigo == codFpgto)
            ui->edtFormaPgto->setCurrentIndex(formas_.size());
    }

    // the other instalments of the same document and supplier
    qrPagarParc.setSql(
        QStringLiteral("select * from CONTASP where CODFOR = :xCodFor and NUMD = :xPedido order by NSEQ"));
    // A single instalment, or one without a document number, leaves this grid unopened. The query
    // does not leave out the instalment being shown, so its own row is listed too.
    if (hasNumd && npar > 1) {
        qrPagarParc.bind(QStringLiteral("xCodFor"), t->codfor);
        qrPagarParc.bind(QStringLiteral("xPedido"), t->numd);
        qrPagarParc.open();
    }
    // The inner join drops links whose centre no longer exists, and centres below level 1 are not
    // listed.
    qrCentroCusto.setSql(QStringLiteral(
        "select l.PCCCODIGO, l.PAGCODIGO, l.CCUCODIGO, c.CCUDESCRICAO, c.CCUNIVEL from PAGARCENTROCUSTO l "
        "join CENTROCUSTO c on c.CCUCODIGO = l.CCUCODIGO where c.CCUNIVEL >= 1 and l.PAGCODIGO = :xCodigoPagar"));
    qrCentroCusto.bind(QStringLiteral("xCodigoPagar"), codigo_);
    qrCentroCusto.open();

    ui->grDados->setEnabled(editable_);
    ui->btnSalvar->setEnabled(editable_);
    if (editable_) {
        // A valid payment date means paid: due date, amount and entry date then stay locked, while
        // this block leaves the other boxes alone. An unpaid instalment opens its entry date only
        // if the switch is on as well.
        const bool unpaid = !t->dtpag.isValid();
        ui->edtVencimento->setEnabled(unpaid);
        ui->edtValor->setEnabled(unpaid);
        ui->edtDataLanc->setEnabled(unpaid && ctx_.controle1On(kDataLancamentoSwitch));
        ui->edtVencimento->setFocus();
    }
}

// Each check that fails names its reason or stops at its box and returns before anything is
// written. The order matters for the dates: they are checked before the Alteracao is filled, so
// the fallbacks there cannot hide a date the user emptied.
void TfrmPagarDados::btnSalvarClick()
{
    if (!competenciaValida(ui->edtCompetencia->text())) {
        kit::ui::prompts().warning(kCompetenciaFormato);
        ui->edtCompetencia->setFocus();
        return;
    }
    // A date typed over with no date, or emptied, is refused as the entry
    // dialog refuses it: the stored date put in its place would be saved
    // without a word while the user believes the new one stored.
    if (ui->edtVencimento->isEnabled() && !dateGiven(ui->edtVencimento, ui->lblVencimento))
        return;
    if (ui->edtDataLanc->isEnabled() && !dateGiven(ui->edtDataLanc, ui->lblDataLanc))
        return;
    // an emission date typed over with no date would erase the stored one
    if (!dateOrNone(ui->dbDataEmissao))
        return;
    Alteracao a;
    // An enabled box without a date was refused above, so the stored date steps in just for a
    // locked box. The due date below follows the same rule.
    a.dtlan = ui->edtDataLanc->date().isValid() ? ui->edtDataLanc->date() : title_.dtlan;
    a.documento = ui->edtDocumento->text();
    a.competencia = ui->edtCompetencia->text().trimmed();
    // An empty box sets no order number. The conversion also fails on numbers too large for an
    // int, such as 3000000000, not only on letters.
    if (const QString p = ui->dbPedido->text().trimmed(); !p.isEmpty()) {
        bool ok = false;
        a.pedido = p.toInt(&ok);
        if (!ok) {
            kit::ui::prompts().warning(QStringLiteral("'%1' não é um valor inteiro válido").arg(p));
            ui->dbPedido->setFocus();
            return;
        }
    }
    a.emissao = ui->dbDataEmissao->date();
    a.vencimento = ui->edtVencimento->date().isValid() ? ui->edtVencimento->date() : title_.pred;
    a.valor = ui->edtValor->money();
    // Zero and negative amounts are refused only where the amount can be typed; the locked amount
    // of a paid instalment passes through untested.
    if (ui->edtValor->isEnabled() && a.valor <= kit::text::Money()) {
        kit::ui::prompts().warning(kValorMaiorZero);
        ui->edtValor->setFocus();
        return;
    }
    // Undoes the shift made by the blank entry: box index 3 gives formas_ index 2. The blank entry
    // gives -1, fails the range test and leaves the method unset.
    const int forma = ui->edtFormaPgto->currentIndex() - 1;
    if (forma >= 0 && forma < formas_.size())
        a.formaPgto = formas_.at(forma);
    a.historico = ui->edtHistorico->text();
    a.comentarios = ui->edtComentario->toPlainText();
    // Refused (another seat changed a box changed here): the boxes stay as
    // typed; "Cancelar" closes, and the dialog opened again reads the row.
    if (conta_->run([&](kit::db::Transaction& tr) { gravarAlteracao(tr, ctx_, *conta_, a); }) !=
        ledger::ActionEnd::Committed)
        return;
    accept();
}

void TfrmPagarDados::btnCancelarClick()
{
    reject();
}

}  // namespace finance::payablesc
