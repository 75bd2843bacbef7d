// Module titles (MODULO_TIT): the short classification every module of the
// composed services belongs to. Only the name is edited here; the unit, the
// index and the limits are carried as they are stored.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Tmodulo;
}

namespace registers {

inline const QString kTituloSemNome = QStringLiteral("Informe a descrição do titulo.");

class TF_Tmodulo;
inline kit::ui::FormGlobal<TF_Tmodulo> F_Tmodulo;

class TF_Tmodulo : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Tmodulo(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Tmodulo() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Tmodulo> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqmod(); }

private:
    kit::ui::FormGlobalBinding<TF_Tmodulo> global_{F_Tmodulo, this};
};

}  // namespace registers
