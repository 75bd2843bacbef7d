// "Abertura de Caixa": the cash day of the typed date opened with the
// balance of the whole cash book up to it (CashDayForm, with the closing).
#pragma once

#include "finance/cashday/CashDayForm.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_CaCaixa;
}

namespace finance::cashday {

class TF_CaCaixa;
inline kit::ui::FormGlobal<TF_CaCaixa> F_CaCaixa;

class TF_CaCaixa : public CashDayForm {
    Q_OBJECT
public:
    explicit TF_CaCaixa(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_CaCaixa() override;

    std::unique_ptr<Ui::TF_CaCaixa> ui;

private:
    kit::ui::FormGlobalBinding<TF_CaCaixa> global_{F_CaCaixa, this};
};

}  // namespace finance::cashday
