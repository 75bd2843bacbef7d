#include "finance/cashday/U_CaCaixa.h"

#include "finance/cashday/CashDay.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"
#include "ui_U_CaCaixa.h"

namespace finance::cashday {

TF_CaCaixa::TF_CaCaixa(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_CaCaixa>()), ctx_(ctx)
{
    ui->setupUi(this);
    ui->MaskEdit1->setDate(QDate::currentDate());
    kit::db::Transaction tr(ctx_.database());
    ui->RealEdit1->setMoney(balanceOf(tr, QDate::currentDate()));
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_CaCaixa::~TF_CaCaixa() = default;

void TF_CaCaixa::BitBtn1Click()
{
    if (ui->MaskEdit1->isEmpty() || !ui->MaskEdit1->isAcceptable()) {
        kit::ui::prompts().information(ui->MaskEdit1->isEmpty() ? QStringLiteral("Data inválida!")
                                                                : ui->MaskEdit1->refusal());
        return;
    }
    Money shown;
    CashDay(ctx_).open(ui->MaskEdit1->date(), &shown);
    ui->RealEdit1->setMoney(shown);
}

}  // namespace finance::cashday
