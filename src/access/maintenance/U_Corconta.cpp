/*
 * Shows the accounts and the cash book side by side and runs recomputeBalances on request, feeding
 * its two progress callbacks to the two bars. The grids read through the form's own transaction,
 * so after a run the accounts are refreshed and the movements queried again. From the first run
 * on, the movement grid is narrowed to one account.
 */
#include "access/maintenance/U_Corconta.h"

#include "ui_U_Corconta.h"

#include "access/maintenance/BalanceRecompute.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "shell/Dm.h"

namespace admin::maintenance {

namespace {

const QString kAmount = QStringLiteral("###########,0.00");
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

// The transaction is declared ahead of the datasets, and these ahead of the grid models, because
// each is built on the one before; members are initialised in declaration order.
TF_Corconta::TF_Corconta(QWidget* parent)
    : QDialog(parent),
      IBTransaction1(shell::dm->database(), kit::db::EndAction::Rollback),
      Qy_Conta(IBTransaction1),
      Qy_Caixa(IBTransaction1),
      ui(std::make_unique<Ui::TF_Corconta>()),
      accounts_(&Qy_Conta),
      movements_(&Qy_Caixa)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    Qy_Conta.setSql(QStringLiteral("select * from CONTAS order by CONTA"));
    Qy_Caixa.setSql(QStringLiteral("select * from CAIXA order by CODIGO"));
    accounts_.setColumns({{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 90},
                          {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
                          {QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 200},
                          {QStringLiteral("SALDO"), QStringLiteral("SALDO"), 120, kAmount, kRight}});
    movements_.setColumns({{QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
                           {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 90},
                           {QStringLiteral("RECUR"), QStringLiteral("RECURSO"), 160},
                           {QStringLiteral("DEBIT"), QStringLiteral("DÉBITO"), 110, kAmount, kRight},
                           {QStringLiteral("CREDI"), QStringLiteral("CRÉDITO"), 110, kAmount, kRight}});
    ui->DBGrid1->setDataSetModel(&accounts_);
    ui->DBGrid2->setDataSetModel(&movements_);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Corconta::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Corconta::~TF_Corconta() = default;

void TF_Corconta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the queries open, so they are opened once per form instance and a later show
    // keeps the lists as they stand.
    shown_ = true;
    kit::ui::guarded([this] {
        Qy_Conta.open();
        Qy_Caixa.open();
    });
}

void TF_Corconta::BitBtn1Click()
{
    ui->ProgressBar1->setValue(0);
    BalanceProgress progress;
    progress.account = [this](int done, int total) {
        // The maximum comes with each call, since the number of accounts is known to the run and
        // not to the form.
        ui->ProgressBar1->setMaximum(total);
        ui->ProgressBar1->setValue(done);
    };
    progress.movement = [this](int done, int total) {
        ui->ProgressBar2->setMaximum(total);
        ui->ProgressBar2->setValue(done);
    };
    const QVector<AccountBalance> balances = recomputeBalances(shell::dm->database(), progress);
    // Reads the accounts again so that the grid can show the recomputed SALDO.
    Qy_Conta.refresh();
    // the movements of the last account, as the run leaves them
    Qy_Caixa.close();
    // This SQL replaces the one set in the constructor, and nothing here puts the full list back.
    Qy_Caixa.setSql(QStringLiteral("select * from CAIXA where CONTA = :conta order by CODIGO"));
    // last() may not be called on an empty vector, so a run that returned no balances binds an
    // empty text instead.
    Qy_Caixa.bind(QStringLiteral("conta"), balances.isEmpty() ? QString() : balances.last().conta);
    Qy_Caixa.open();
}

}  // namespace admin::maintenance
