/*
 * Pays one payable title from a dialog. The constructor reads the title and offers its open
 * amount; leaving the end date loads the cheques in hand that fall due in the period, and a double
 * click picks or unpicks one. Changes to the picks go through showPicks, which derives the totals
 * and the amount paid from them. Saving takes one snapshot of boxes and picks, puts it through the
 * refusals, the date checks and the partial payment question, and then writes it as one action.
 */
#include "finance/payablesc/untPagarBaixa.h"

#include "ui_untPagarBaixa.h"

#include "finance/cheques/ChequeGrid.h"
#include "finance/ledger/OneAction.h"
#include "finance/payablesc/PagarInfo.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/EnterTarget.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

namespace finance::payablesc {

namespace {

// Calculated column, not a field of CHEQUES: the data set and the grid's column list must use the
// same name for the marks to show.
const QString kMark = QStringLiteral("MARCA");

}  // namespace

TfrmPagarBaixa::TfrmPagarBaixa(const registers::Context& ctx, int codigo, const QDate& today, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      qrCheques(tr_),
      ui(std::make_unique<Ui::TfrmPagarBaixa>()),
      ctx_(ctx),
      today_(today)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPagarBaixa"));
    kit::ui::installEnterNavigation(this);
    ui->btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));

    // Comes before the boxes are filled below, since the amounts shown derive from title_.
    title_ = openPayable(*ui, ctx.database(), codigo);
    // the date of this payment: a further payment of a partly paid title is
    // made today, not on the day of the payment before it
    ui->edtDataPgto->setDate(today);
    // With dates locked, the payment date stays at the today handed in by the caller.
    ui->edtDataPgto->setEnabled(!ctx.datesLocked());
    ui->edtValorPago->setMoney(title_.open());
    ui->edtValorDevido->setText(kit::text::formatFloat(QStringLiteral("##########,0.00"), title_.open()));
    ui->edtDataIni->setDate(today);
    ui->edtDataFim->setDate(today);
    ui->edtTotCheques->setEnabled(false);
    ui->edtDiferenca->setEnabled(false);
    ui->telaChequeTerceiro->setVisible(false);

    // the picks of this dialog show under "BX"
    qrCheques.addCalcField(kMark, [this](const kit::db::DataSet& ds, int row) -> QVariant {
        // The mark is looked up by cheque code in picks_, not kept in the row, so it shows again
        // when a later search lists the same cheque.
        return picks_.contains(ds.fieldAt(row, QStringLiteral("CODIGO")).asInt()) ? QVariant(QStringLiteral("X"))
                                                                                  : QVariant();
    });
    model_ = std::make_unique<kit::db::DataSetModel>(&qrCheques);
    model_->setColumns(cheques::offeredChequeColumns(kMark, QStringLiteral("BX")));
    ui->gridCheques->setDataSetModel(model_.get());

    kit::ui::onClicked(ui->btnSalvar, this, &TfrmPagarBaixa::btnSalvarClick);
    kit::ui::onClicked(ui->btnCancelar, this, &TfrmPagarBaixa::btnCancelarClick);
    kit::ui::onToggled(ui->chkChequeTerceiro, this, &TfrmPagarBaixa::chkChequeTerceiroClick);
    kit::ui::onExit(ui->edtDataFim, this, &TfrmPagarBaixa::edtDataFimExit);
    kit::ui::onEvent(ui->gridCheques, &QAbstractItemView::doubleClicked, this, &TfrmPagarBaixa::gridChequesDblClick);
    // the cashier's Enter path: account, cheque number, its due date, save;
    // or payment date, amount paid, save
    kit::ui::enterGoesTo(ui->edtConta, ui->edtCheque);
    kit::ui::enterGoesTo(ui->edtCheque, ui->edtChequeData);
    kit::ui::enterGoesTo(ui->edtChequeData, ui->btnSalvar);
    kit::ui::enterGoesTo(ui->edtDataPgto, ui->edtValorPago);
    kit::ui::enterGoesTo(ui->edtValorPago, ui->btnSalvar);
    ui->edtConta->setFocus();
}

TfrmPagarBaixa::~TfrmPagarBaixa() = default;

void TfrmPagarBaixa::chkChequeTerceiroClick(bool on)
{
    ui->telaChequeTerceiro->setVisible(on);
}

// Runs when the end date loses focus, so a new start date alone does not reload the list. An
// unusable period leaves the old list standing. Picks made under an earlier period are kept and
// still count in the totals.
void TfrmPagarBaixa::edtDataFimExit()
{
    QDate from, to;
    if (!kit::ui::typedPeriod(ui->edtDataIni, ui->edtDataFim, from, to))
        return;
    qrCheques.close();
    qrCheques.setSql(QStringLiteral("select * from CHEQUES where DTVEN between :xDataIni and :xDataFim and ") +
                     cheques::kChequeInHand + QStringLiteral(" order by DTVEN"));
    qrCheques.bind(QStringLiteral("xDataIni"), from);
    qrCheques.bind(QStringLiteral("xDataFim"), to);
    qrCheques.open();
}

void TfrmPagarBaixa::gridChequesDblClick()
{
    if (!qrCheques.isActive() || qrCheques.isEmpty())
        return;
    const int codigo = qrCheques.field(QStringLiteral("CODIGO")).asInt();
    const Money valor = qrCheques.field(QStringLiteral("VALOR")).money();
    // A new pick must fit in what is still open: with 500 open and 300 picked, a cheque of 200 is
    // taken and one of 250 refused. Unpicking skips this test.
    if (!picks_.contains(codigo) && valor > title_.open() - picks_.total()) {
        kit::ui::prompts().warning(kChequeMaior);
        return;
    }
    picks_.toggle(codigo, valor);
    showPicks();
}

void TfrmPagarBaixa::showPicks()
{
    ui->edtTotCheques->setMoney(picks_.total());
    ui->edtDiferenca->setMoney(title_.open() - picks_.total());
    // The picks overwrite any amount typed: with 500 open and 300 picked, 300 is paid and the
    // difference shows 200. Unpicking does not bring the open amount back.
    ui->edtValorPago->setMoney(picks_.total());
    // Locked while picks exist, so the cheque panel cannot be hidden with cheques still counted.
    ui->chkChequeTerceiro->setEnabled(picks_.isEmpty());
    qrCheques.refresh();
}

Pagamento TfrmPagarBaixa::pagamento() const
{
    Pagamento p;
    p.lido = payables::asRead(title_);
    p.conta = ui->edtConta->currentData().toString();
    p.data = ui->edtDataPgto->date();
    p.valor = ui->edtValorPago->money();
    // Trimmed so that a box holding just spaces counts as no cheque and asks for no due date.
    p.cheque = ui->edtCheque->text().trimmed();
    p.vencimentoCheque = ui->edtChequeData->date();
    p.cheques = picks_.codes();
    p.chequesTotal = picks_.total();
    p.hoje = today_;
    return p;
}

void TfrmPagarBaixa::btnSalvarClick()
{
    const Pagamento p = pagamento();
    if (const QString r = recusaPagamento(p); !r.isEmpty()) {
        kit::ui::prompts().warning(r);
        ui->edtConta->setFocus();
        return;
    }
    if (!dateGiven(ui->edtDataPgto, ui->lblDataPgto))
        return;
    // an own cheque is followed and cleared by its due date: one without it
    // would never show among the cheques to clear
    if (!p.cheque.isEmpty() && !dateGiven(ui->edtChequeData, ui->lblChequeData))
        return;
    // Asked last, so the user confirms only a payment that has passed the other checks.
    if (!quita(p) && !kit::ui::prompts().confirm(kBaixaParcial, QStringLiteral("Confirmação"))) {
        ui->edtValorPago->setFocus();
        return;
    }
    // Unless the action commits, the dialog stays open with everything as typed.
    if (ledger::runAction(ctx_.database(), [&](kit::db::Transaction& tr) { gravarPagamento(tr, ctx_, p); }) !=
        ledger::ActionEnd::Committed)
        return;
    saved_ = true;
    accept();
}

void TfrmPagarBaixa::btnCancelarClick()
{
    reject();
}

}  // namespace finance::payablesc
