// "Manutenção do Plano de Contas" of the expense groups (TABDES_GRU): the
// groups of the grouped income statement, each "0" (costs of sales and
// services) or "X" (administrative). A group with linked accounts cannot be
// deleted.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"

#include <memory>

namespace Ui {
class TF_PlconDG;
}

namespace finance::charts {

class TF_PlconDG;
inline kit::ui::FormGlobal<TF_PlconDG> F_PlconDG;

inline const QString kNaoEmEdicao = QStringLiteral("Não esta em edição");

class TF_PlconDG : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_PlconDG(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_PlconDG() override;

    static registers::RegisterSpec registerSpec();

    bool bt_excluirClick() override;
    // Flips D.A. of the group being altered, saved with it by "&Grava";
    // refused while no group is altered.
    void DBGrid1DblClick();
    void Edit1Change();
    void CheckBox1Click();

    std::unique_ptr<Ui::TF_PlconDG> ui;

protected:
    // D.A. is open only while a group is altered: a new group starts "0".
    void applyToolBar(const registers::ToolBarState& s) override;
    // The search and the order wait with the list while a group is typed.
    std::vector<QWidget*> editMovers() const override;

private:
    kit::ui::FormGlobalBinding<TF_PlconDG> global_{F_PlconDG, this};
};

}  // namespace finance::charts
