/*
 * Hands CashDay::close and its own widgets to the shared form; setupUi comes before build because
 * it creates those widgets.
 */
#include "finance/cashday/U_CfCaixa.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_CfCaixa.h"

namespace finance::cashday {

TF_CfCaixa::TF_CfCaixa(QWidget* parent, const registers::Context& ctx)
    : CashDayForm(parent, ctx, &CashDay::close), ui(std::make_unique<Ui::TF_CfCaixa>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    build(ui->MaskEdit1, ui->RealEdit1, ui->BitBtn1, ui->BitBtn2);
}

// Defined here, where the Ui class is complete.
TF_CfCaixa::~TF_CfCaixa() = default;

}  // namespace finance::cashday
