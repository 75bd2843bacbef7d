/*
 * Lists the sales items with their sellers and runs correctSellerNames on request, showing its
 * progress in one bar. The run works on the database directly, not through the grid's dataset,
 * which is therefore refreshed afterwards to show the new names.
 */
#include "access/maintenance/U_Corfun.h"

#include "ui_U_Corfun.h"

#include "access/maintenance/SellerNames.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "shell/Dm.h"

namespace admin::maintenance {

TF_Corfun::TF_Corfun(QWidget* parent)
    : QDialog(parent),
      IBTransaction1(shell::dm->database(), kit::db::EndAction::Rollback),
      Qy_Movimento1(IBTransaction1),
      ui(std::make_unique<Ui::TF_Corfun>()),
      model_(&Qy_Movimento1)
{
    ui->setupUi(this);
    // I_VENDAS gives the listing its order but is not among the columns shown.
    Qy_Movimento1.setSql(
        QStringLiteral("select I_VENDAS, DATA, VENDEDOR, DESCRICAO from MOVIMENTO1 order by I_VENDAS"));
    model_.setColumns({{QStringLiteral("DATA"), QStringLiteral("DATA"), 90, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 200},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 320}});
    ui->DBGrid1->setDataSetModel(&model_);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Corfun::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Corfun::~TF_Corfun() = default;

void TF_Corfun::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the query opens, so a later show of the same form does not open it again.
    shown_ = true;
    kit::ui::guarded([this] { Qy_Movimento1.open(); });
}

void TF_Corfun::BitBtn1Click()
{
    ui->ProgressBar1->setValue(0);
    correctSellerNames(shell::dm->database(), [this](int done, int total) {
        // The total covers orders and commission rows together and is first known inside the run,
        // so each call sets it.
        ui->ProgressBar1->setMaximum(total);
        ui->ProgressBar1->setValue(done);
    });
    Qy_Movimento1.refresh();
}

}  // namespace admin::maintenance
