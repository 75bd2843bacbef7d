// Master builders and masons (PEDREIRO), numbered by the CODIFICADOR counter.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
// Declared only: the full type is needed just where the form is built and destroyed, in the .cpp.
class TF_Pedreiro;
}

namespace registers {

class TF_Pedreiro;
inline kit::ui::FormGlobal<TF_Pedreiro> F_Pedreiro;

class TF_Pedreiro : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Pedreiro(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Pedreiro() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Pedreiro> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqped(); }

private:
    // Last member, so it is built after ui and destroyed before it: the binding is gone by the
    // time the widgets' holder goes.
    kit::ui::FormGlobalBinding<TF_Pedreiro> global_{F_Pedreiro, this};
};

}  // namespace registers
