// Carriers (NFE_TRANSPORTE) of the delivery documents, one at a time.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Transporte;
}

namespace registers {

class TF_Transporte;
// Inline, so every source file that includes this header shares the one variable.
inline kit::ui::FormGlobal<TF_Transporte> F_Transporte;

class TF_Transporte : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Transporte(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Transporte() override;

    // Needs no instance: the constructor passes its result to RegisterForm before this class's
    // members are built.
    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Transporte> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqtransp(); }

private:
    // Declared after ui, hence destroyed first, while ui still exists.
    kit::ui::FormGlobalBinding<TF_Transporte> global_{F_Transporte, this};
};

}  // namespace registers
