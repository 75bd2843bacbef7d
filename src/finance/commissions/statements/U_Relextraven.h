// "Extrato de Comissão de Vendedor": a seller's commission account over a
// period (CommissionStatement.h), printed as "Extrato de Vendedor".
#pragma once

#include "finance/commissions/statements/StatementForm.h"

#include <memory>

namespace Ui {
class TF_Relextraven;
}

namespace finance::commissions::statements {

class TF_Relextraven : public StatementForm {
    Q_OBJECT
public:
    explicit TF_Relextraven(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relextraven() override;

    std::unique_ptr<Ui::TF_Relextraven> ui;
};

}  // namespace finance::commissions::statements
