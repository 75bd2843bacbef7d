// Service groups (SERVICO): the unit, index and limits the item entry and the
// pickers price a service from, with one-click marks on the current row and
// a history row for every include, change and delete.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"
#include "registers/pattern/Searches.h"

#include <memory>

namespace Ui {
class TF_Servico;
}

namespace registers {

class TF_Servico;
inline kit::ui::FormGlobal<TF_Servico> F_Servico;

class TF_Servico : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Servico(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Servico() override;

    static RegisterSpec registerSpec();
    // The one-click actions on the current row.
    void Button1Click();       // "OK": PERDA := the number box, next row
    void Button2Click();       // "TITULO": CHAVE "X" <-> empty
    void DBGrid1DblClick();    // ATIVO "X" <-> empty
    void SpeedButton1Click();  // "&Imprimir": the list on paper

    std::unique_ptr<Ui::TF_Servico> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override { return pesqserv(); }

private:
    kit::ui::FormGlobalBinding<TF_Servico> global_{F_Servico, this};
};

}  // namespace registers
