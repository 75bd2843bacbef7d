// "TABELA DE RT(s)" (TAB_RT): the RT percentages the sales form accepts for
// one customer firm, each with the index the order's save uses. Opened by the
// parameter editor's "Tabela de RT(s)". Incluir, Alterar and Excluir ask the
// brand register's rights (33, 34, 35) and admit no master without them.
#pragma once

#include "registers/pattern/RegisterForm.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Tabrt;
}

namespace registers {

class TF_Tabrt;
inline kit::ui::FormGlobal<TF_Tabrt> F_Tabrt;

class TF_Tabrt : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Tabrt(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Tabrt() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Tabrt> ui;

private:
    kit::ui::FormGlobalBinding<TF_Tabrt> global_{F_Tabrt, this};
};

}  // namespace registers
