/*
 * Hands CashDay::open and its own widgets to the shared form; setupUi comes before build because
 * it creates those widgets.
 */
#include "finance/cashday/U_CaCaixa.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_CaCaixa.h"

namespace finance::cashday {

TF_CaCaixa::TF_CaCaixa(QWidget* parent, const registers::Context& ctx)
    : CashDayForm(parent, ctx, &CashDay::open), ui(std::make_unique<Ui::TF_CaCaixa>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    build(ui->MaskEdit1, ui->RealEdit1, ui->BitBtn1, ui->BitBtn2);
}

// Defined here, where the Ui class is complete.
TF_CaCaixa::~TF_CaCaixa() = default;

}  // namespace finance::cashday
