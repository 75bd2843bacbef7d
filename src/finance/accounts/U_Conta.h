// "Contas Correntes" (CONTAS): the shop's bank accounts and cash boxes. The
// balance is never typed: only postings move it.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"

#include <memory>

namespace Ui {
class TF_Conta;
}

namespace finance::accounts {

class TF_Conta;
inline kit::ui::FormGlobal<TF_Conta> F_Conta;

inline const QString kContaComMovimento = QStringLiteral("Esta Conta Possui Movimento, Não Pode Ser Excluida");

class TF_Conta : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_Conta(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Conta() override;

    static registers::RegisterSpec registerSpec();

    bool bt_excluirClick() override;
    // "Desativar/Ativar": ATIVA "X" (inactive) or null, saved at once.
    bool toggleActive();
    // Double-click on the grid: CONTABIL "X" or null, saved at once.
    bool toggleAccounting();

    std::unique_ptr<Ui::TF_Conta> ui;

protected:
    // "Desativar/Ativar" waits with the list while an account is typed.
    std::vector<QWidget*> editMovers() const override;

private:
    // The code the save in progress gives up (after the post the row holds
    // the new one only).
    QString renaming_;
    kit::ui::FormGlobalBinding<TF_Conta> global_{F_Conta, this};
};

}  // namespace finance::accounts
