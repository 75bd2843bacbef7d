/*
 * Runs the reversal dialog for one payable. The constructor loads the title and proposes the
 * account and day; btnEstornarClick gathers the boxes into an Estorno, puts it to recusaEstorno
 * and hands it to gravarEstorno inside one ledger action. The title read at opening travels with
 * the request through asRead. saved() turns true only once that action has committed, so a caller
 * can tell a reversal from a cancel.
 */
#include "finance/payablesc/untPagarEstorno.h"

#include "ui_untPagarEstorno.h"

#include "finance/ledger/OneAction.h"
#include "finance/payables/PaymentRecord.h"
#include "finance/payablesc/PagarInfo.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

namespace finance::payablesc {

TfrmPagarEstorno::TfrmPagarEstorno(const registers::Context& ctx, int codigo, const QDate& today, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmPagarEstorno>()), ctx_(ctx), today_(today)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPagarEstorno"));
    kit::ui::installEnterNavigation(this);
    ui->btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    // Loaded before the steps below, which take the account and the payment date from title_.
    title_ = openPayable(*ui, ctx.database(), codigo);
    // The money goes back to where the payment stands now: a master may have
    // moved its cash-book row, and its money, to another account.
    {
        kit::db::Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
        const QString paidFrom = payables::reversalAccount(tr, codigo, title_.conta);
        // findData gives -1 for an account that is not listed; index 0 is passed over too. In both
        // cases the box keeps its selection.
        if (const int at = ui->edtConta->findData(paidFrom); at > 0)
            ui->edtConta->setCurrentIndex(at);
    }
    ui->txtDataBaixa->setText(title_.dtpag.isValid() ? kit::text::formatDate(title_.dtpag) : QString());
    ui->txtDataBaixa->setReadOnly(true);
    ui->edtDataEstorno->setDate(today);
    ui->edtDataEstorno->setEnabled(!ctx.datesLocked());
    kit::ui::onClicked(ui->btnEstornar, this, &TfrmPagarEstorno::btnEstornarClick);
    kit::ui::onClicked(ui->btnCancelar, this, &TfrmPagarEstorno::btnCancelarClick);
    ui->edtConta->setFocus();
}

TfrmPagarEstorno::~TfrmPagarEstorno() = default;

void TfrmPagarEstorno::btnEstornarClick()
{
    Estorno e;
    e.lido = payables::asRead(title_);
    e.conta = ui->edtConta->currentData().toString();
    e.data = ui->edtDataEstorno->date();
    e.valor = ui->edtValorEstorno->money();
    e.hoje = today_;
    // A refusal for lack of an account sends the focus to the account box, any other refusal to
    // the amount.
    if (const QString r = recusaEstorno(e); !r.isEmpty()) {
        kit::ui::prompts().warning(r);
        (r == kSemConta ? static_cast<QWidget*>(ui->edtConta) : ui->edtValorEstorno)->setFocus();
        return;
    }
    if (!dateGiven(ui->edtDataEstorno, ui->lblDataEstorno))
        return;
    // Any end but Committed leaves the dialog open with its boxes as typed, and saved_ stays
    // false.
    if (ledger::runAction(ctx_.database(), [&](kit::db::Transaction& tr) { gravarEstorno(tr, ctx_, e); }) !=
        ledger::ActionEnd::Committed)
        return;
    saved_ = true;
    accept();
}

void TfrmPagarEstorno::btnCancelarClick()
{
    reject();
}

}  // namespace finance::payablesc
