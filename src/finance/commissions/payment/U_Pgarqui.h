// "Pagamento de Comissão de Arquiteto": pays an architect's RT from an account,
// or, released by a master, enters an RT debit or credit without money
// ("Extra Caixa"). The rules live in CommissionPayment.
#pragma once

#include "finance/commissions/payment/PaymentForm.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pgarqui;
}

namespace finance::commissions {

class TF_Pgarqui;
inline kit::ui::FormGlobal<TF_Pgarqui> F_Pgarqui;

class TF_Pgarqui : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pgarqui(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pgarqui() override;

    std::unique_ptr<Ui::TF_Pgarqui> ui;
    PaymentForm& payment() { return *payment_; }

private:
    PaymentForm* payment_ = nullptr;
    kit::ui::FormGlobalBinding<TF_Pgarqui> global_{F_Pgarqui, this};
};

}  // namespace finance::commissions
