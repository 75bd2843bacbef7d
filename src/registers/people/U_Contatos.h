// External contacts (CONTATOS), whose every save and delete the audit memo tells of.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Contatos;
}

namespace registers {

class TF_Contatos;
inline kit::ui::FormGlobal<TF_Contatos> F_Contatos;

class TF_Contatos : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Contatos(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Contatos() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Contatos> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqconta(); }

private:
    kit::ui::FormGlobalBinding<TF_Contatos> global_{F_Contatos, this};
};

}  // namespace registers
