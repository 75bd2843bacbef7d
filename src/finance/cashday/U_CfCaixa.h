// "Fechamento de Caixa": the open day of the typed date closed with the
// balance of the whole cash book up to it (CashDayForm, with the opening).
#pragma once

#include "finance/cashday/CashDayForm.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_CfCaixa;
}

namespace finance::cashday {

class TF_CfCaixa;
inline kit::ui::FormGlobal<TF_CfCaixa> F_CfCaixa;

class TF_CfCaixa : public CashDayForm {
    Q_OBJECT
public:
    explicit TF_CfCaixa(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_CfCaixa() override;

    std::unique_ptr<Ui::TF_CfCaixa> ui;

private:
    kit::ui::FormGlobalBinding<TF_CfCaixa> global_{F_CfCaixa, this};
};

}  // namespace finance::cashday
