// Marketing modalities (AMBIENTES), the sources a budget names.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Ambientes;
}

namespace registers {

class TF_Ambientes;
// Being inline, this is one variable shared by all the sources that include the header.
inline kit::ui::FormGlobal<TF_Ambientes> F_Ambientes;

class TF_Ambientes : public RegisterForm {
    Q_OBJECT
public:
    // The default context is asked for at each call that leaves it out, not once at start.
    explicit TF_Ambientes(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Ambientes() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Ambientes> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqamb(); }

private:
    // Declared last, so it is destroyed first, while ui still exists.
    kit::ui::FormGlobalBinding<TF_Ambientes> global_{F_Ambientes, this};
};

}  // namespace registers
