// "Manutenção do Plano de Contas da Receita" (TABREC): the revenue accounts
// the manual credits are classified by. Only the description is typed; a new
// account takes the next revenue code.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"

#include <memory>

namespace Ui {
class TF_PlconR;
}

namespace finance::charts {

class TF_PlconR;
inline kit::ui::FormGlobal<TF_PlconR> F_PlconR;

inline const QString kHistoricoReceita = QStringLiteral("Financeiro - Cadastro de Plano de Contas - Receita");

class TF_PlconR : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_PlconR(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_PlconR() override;

    static registers::RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_PlconR> ui;

private:
    void history(const QString& text);

    bool including_ = false;
    kit::ui::FormGlobalBinding<TF_PlconR> global_{F_PlconR, this};
};

}  // namespace finance::charts
