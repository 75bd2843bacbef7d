// Localities (LOCALIDADE) with the freight amount the item pricing adds per unit.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Localidades;
}

namespace registers {

class TF_Localidades;
// One variable for the whole program, since it is inline; the binding at the end of the class ties
// it to the window.
inline kit::ui::FormGlobal<TF_Localidades> F_Localidades;

class TF_Localidades : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Localidades(QWidget* parent = nullptr, const Context& ctx = currentContext());
    // Defined in the source file, because Ui::TF_Localidades is only declared here and unique_ptr
    // needs the full class to delete it.
    ~TF_Localidades() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Localidades> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqlocal(); }

private:
    kit::ui::FormGlobalBinding<TF_Localidades> global_{F_Localidades, this};
};

}  // namespace registers
