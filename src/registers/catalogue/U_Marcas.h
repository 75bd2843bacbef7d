// Brands (MARCAS).
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Marcas;
}

namespace registers {

class TF_Marcas;
// Inline, so that each source including this header sees the same variable.
inline kit::ui::FormGlobal<TF_Marcas> F_Marcas;

class TF_Marcas : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Marcas(QWidget* parent = nullptr, const Context& ctx = currentContext());
    // Kept out of the header, where the Ui class is incomplete and ui could not be deleted.
    ~TF_Marcas() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Marcas> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqmarc(); }

private:
    // As the last member it goes first on destruction, before ui.
    kit::ui::FormGlobalBinding<TF_Marcas> global_{F_Marcas, this};
};

}  // namespace registers
