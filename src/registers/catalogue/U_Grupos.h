// Product groups (GRUPOS): the register pattern, whose save of a changed
// name renames the group in its products and sold items (people/RenameCascade.h).
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Grupos;
}

namespace registers {

class TF_Grupos;
inline kit::ui::FormGlobal<TF_Grupos> F_Grupos;

class TF_Grupos : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Grupos(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Grupos() override;

    static RegisterSpec registerSpec();

    std::unique_ptr<Ui::TF_Grupos> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqgru(); }

private:
    QString oldName_;  // the name stored before the save's post
    kit::ui::FormGlobalBinding<TF_Grupos> global_{F_Grupos, this};
};

}  // namespace registers
