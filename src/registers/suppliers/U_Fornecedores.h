// TF_Fornecedores ("Manutenção do Cadastro de Fornecedores"): the older
// supplier register, offered by the menu when PARAM.CONTROLE1 position 83 is
// on. Record style: the list opens with a search or Incluir and is refreshed
// every second while browsing. The rules live in SupplierRegister.
#pragma once

#include "registers/pattern/RegisterForm.h"
#include "registers/suppliers/SupplierRegister.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

class QTimer;

namespace Ui {
class TF_Fornecedores;
}

namespace registers {

class TF_Fornecedores;
inline kit::ui::FormGlobal<TF_Fornecedores> F_Fornecedores;

class TF_Fornecedores : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Fornecedores(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Fornecedores() override;

    std::unique_ptr<Ui::TF_Fornecedores> ui;
    SupplierRegister& rules() { return rules_; }

    bool bt_incluiClick() override;
    bool bt_alterarClick() override;
    bool bt_excluirClick() override;
    bool bt_gravaClick() override;
    bool bt_cancelaClick() override;
    bool bt_pesquisaClick() override;

protected:
    std::optional<SearchSpec> searchSpec() const override;
    void applyToolBar(const ToolBarState& s) override;

private:
    void applyType();
    void refreshList();

    SupplierRegister rules_;
    kit::ui::FormGlobalBinding<TF_Fornecedores> global_{F_Fornecedores, this};
    QTimer* timer_ = nullptr;
};

}  // namespace registers
