// The majoration table (REAJUSTE): value bands and the percentage the sales save raises a budget by.
#pragma once

#include "registers/pattern/RegisterForm.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Majora;
}

namespace registers {

class TF_Majora;
inline kit::ui::FormGlobal<TF_Majora> F_Majora;

class TF_Majora : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Majora(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Majora() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Majora> ui;

protected:
private:
    kit::ui::FormGlobalBinding<TF_Majora> global_{F_Majora, this};
};

}  // namespace registers
