/*
 * Hands the dialog's controls to a PaymentForm set to Payee::Architect, which handles them all;
 * the dialog adds no handlers.
 */
#include "finance/commissions/payment/U_Pgarqui.h"

#include "ui_U_Pgarqui.h"

namespace finance::commissions {

TF_Pgarqui::TF_Pgarqui(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Pgarqui>())
{
    ui->setupUi(this);
    // The controls match the fields of PaymentBoxes by position, so their order must follow that
    // struct.
    payment_ = new PaymentForm(this,
                               {ui->Edit3, ui->SpeedButton1, ui->Label9, ui->DBLookupComboBox1, ui->DBLookupComboBox2,
                                ui->MaskEdit1, ui->RealEdit1, ui->Edit2, ui->Edit1, ui->BitBtn1, ui->BitBtn2,
                                ui->CheckBox1, ui->CheckBox2, ui->Panel11, ui->Edit9},
                               Payee::Architect, ctx);
}

TF_Pgarqui::~TF_Pgarqui() = default;

}  // namespace finance::commissions
