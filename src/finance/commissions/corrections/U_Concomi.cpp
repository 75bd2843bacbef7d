/*
 * Lists commission or RT rows for a period and releases or deletes them, one at a time or all
 * together. SpeedButton1Click turns the form's options into a ControlFilter, opens the grid with
 * it and keeps it in listed_. The four action buttons gather codes from the grid and hand them to
 * act, which asks, writes in a transaction of its own and refreshes the grid. Because the options
 * can change after the list was read, act relies on listed_ and not on the radio buttons.
 */
#include "finance/commissions/corrections/U_Concomi.h"

#include "finance/ledger/OneAction.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Concomi.h"

namespace finance::commissions {

using kit::db::DataSet;

TF_Concomi::TF_Concomi(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Concomi>()), ctx_(ctx)
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Qy_Rows_ = std::make_unique<DataSet>(*tr_);
    Qy_Rows_->setKeyFields({QStringLiteral("CODIGO")});
    const QString date = QStringLiteral("dd/MM/yyyy");
    const QString value = QStringLiteral("###,###,##0.00");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    auto* model = new kit::db::DataSetModel(Qy_Rows_.get(), this);
    // The captions do not follow the field names: the one reading "VALOR" shows COMISSAO_ARQ, the
    // amount that is released, while the field VALOR appears as "VLR. PEDIDO".
    model->setColumns({{QStringLiteral("C_VENDA"), QStringLiteral("PEDIDO"), 60},
                       {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 220},
                       {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VENCIMENTO"), 100, date},
                       {QStringLiteral("CODVEN"), QStringLiteral("CÓDIGO"), 55},
                       {QStringLiteral("VENDEDOR"), QStringLiteral("NOME"), 160},
                       {QStringLiteral("VALOR"), QStringLiteral("VLR. PEDIDO"), 90, value, right},
                       {QStringLiteral("COMISSAO_ARQ"), QStringLiteral("VALOR"), 90, value, right},
                       {QStringLiteral("HIST_PGTO"), QStringLiteral("BX"), 30},
                       {QStringLiteral("DATA"), QStringLiteral("DATA"), 85, date}});
    ui->EvDBGrid3D1->setDataSetModel(model);

    using kit::ui::onClicked;
    onClicked(ui->SpeedButton1, this, [this] { SpeedButton1Click(); });
    // Leaving the second date lists at once, but only when both dates are filled; passing through
    // a half-filled period does nothing.
    kit::ui::onExit(ui->MaskEdit2, this, [this] {
        if (!ui->MaskEdit1->isEmpty() && !ui->MaskEdit2->isEmpty())
            SpeedButton1Click();
    });
    for (QRadioButton* r : {ui->RadioButton3, ui->RadioButton4, ui->RadioButton5})
        onClicked(r, this, [this] { stateClicked(); });
    onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    onClicked(ui->BitBtn4, this, [this] { BitBtn4Click(); });
    onClicked(ui->BitBtn5, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

TF_Concomi::~TF_Concomi() = default;

void TF_Concomi::SpeedButton1Click()
{
    ControlFilter f;
    // A period that is not accepted leaves the grid and listed_ as they were, still matching each
    // other.
    if (!kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, f.from, f.to))
        return;
    f.payee = ui->RadioButton2->isChecked() ? Payee::Architect : Payee::Seller;
    // With neither "Baixadas" nor "Todas" checked the list falls back to open rows.
    f.state = ui->RadioButton4->isChecked()   ? RowState::Released
              : ui->RadioButton5->isChecked() ? RowState::All
                                              : RowState::Open;
    Qy_Rows_->close();
    Qy_Rows_->setSql(controlListSql(f));
    Qy_Rows_->bindAll(controlListParams(f));
    Qy_Rows_->open();
    listed_ = f;
}

void TF_Concomi::stateClicked()
{
    // Only the two release buttons follow the state; deletion stays available for released rows
    // too. The list itself is not read again until the period is confirmed.
    const bool open = ui->RadioButton3->isChecked();
    ui->BitBtn1->setEnabled(open);
    ui->BitBtn2->setEnabled(open);
}

QList<int> TF_Concomi::listedCodes()
{
    QList<int> codes;
    if (!Qy_Rows_->isActive())
        return codes;
    // Every row must be fetched before the walk, or an action on the whole list could miss rows
    // the grid has not loaded yet.
    Qy_Rows_->fetchAll();
    for (int row = 0; Qy_Rows_->hasRow(row); ++row)
        codes << Qy_Rows_->fieldAt(row, QStringLiteral("CODIGO")).asInt();
    return codes;
}

std::optional<int> TF_Concomi::selectedCode() const
{
    if (!Qy_Rows_->isActive() || Qy_Rows_->isEmpty())
        return std::nullopt;
    return Qy_Rows_->field(QStringLiteral("CODIGO")).asInt();
}

void TF_Concomi::act(const QString& question, const QList<int>& codes, bool release)
{
    // Checked before the question, so the user is not asked to confirm an action on nothing.
    if (!listed_ || codes.isEmpty())
        return;
    if (!kit::ui::prompts().confirm(question))
        return;
    // The table must be the one the codes were read from. COMISSOES and COMIARQ number their rows
    // from separate generators, so code 12 can exist in both, and taking the payee from the radio
    // buttons could change the wrong account.
    const Payee p = listed_->payee;
    ledger::runAction(ctx_.database(), [&](kit::db::Transaction& tr) {
        if (release)
            releaseRows(tr, p, codes);
        else
            deleteRows(tr, p, codes);
    });
    // Runs whatever the outcome of the action, which is not looked at here.
    Qy_Rows_->refresh();
}

void TF_Concomi::BitBtn1Click()
{
    // With no current row the list of codes is empty and act returns without asking.
    const std::optional<int> c = selectedCode();
    act(kConfirmaBaixaLancamento, c ? QList<int>{*c} : QList<int>(), true);
}

void TF_Concomi::BitBtn2Click()
{
    // The codes are gathered before the question appears, so the answer covers the rows listed at
    // that moment.
    act(kConfirmaBaixaRelacao, listedCodes(), true);
}

void TF_Concomi::BitBtn3Click()
{
    const std::optional<int> c = selectedCode();
    act(kConfirmaExclusaoLancamento, c ? QList<int>{*c} : QList<int>(), false);
}

void TF_Concomi::BitBtn4Click()
{
    // Exactly the rows the list shows, whatever the options say now.
    act(kConfirmaExclusaoRelacao, listedCodes(), false);
}

}  // namespace finance::commissions
