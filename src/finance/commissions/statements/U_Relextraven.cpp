/*
 * Sets up the seller's window and leaves the lookup and printing to StatementForm unchanged.
 */
#include "finance/commissions/statements/U_Relextraven.h"

#include "ui_U_Relextraven.h"

namespace finance::commissions::statements {

TF_Relextraven::TF_Relextraven(QWidget* parent, const registers::Context& ctx)
    : StatementForm(Payee::Seller, parent, ctx), ui(std::make_unique<Ui::TF_Relextraven>())
{
    ui->setupUi(this);
    ui->MaskEdit2->setDate(QDate::currentDate());
    // Has to follow setupUi, which creates these widgets.
    wire(ui->MaskEdit1, ui->MaskEdit2, ui->Edit1, ui->Label4, ui->BitBtn1, ui->BitBtn2, ui->SpeedButton1);
}

// Defined here because destroying ui needs the complete Ui class, which the header only declares.
TF_Relextraven::~TF_Relextraven() = default;

}  // namespace finance::commissions::statements
