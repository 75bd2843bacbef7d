// "Manutenção do Cadastro  -  Funcionários da Produção": the production staff
// with their trades, kept apart from the employee register.
#pragma once

#include "registers/pattern/RegisterForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kit::ui {
class DbNavigator;
}

namespace Ui {
class TF_Comprodu;
}

namespace operations::production {

// The trades offered, in the shop's order.
QStringList productionTrades();

class TF_Comprodu : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_Comprodu(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Comprodu() override;

    static registers::RegisterSpec registerSpec();

    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8;
    QComboBox* ComboBox1;
    kit::ui::DbNavigator* DBNavigator1;

    bool bt_incluiClick() override;
    bool bt_alterarClick() override;
    bool bt_excluirClick() override;
    bool bt_gravaClick() override;
    bool bt_cancelaClick() override;

protected:
    std::optional<registers::SearchSpec> searchSpec() const override;
    void applyToolBar(const registers::ToolBarState& s) override;

private:
    std::unique_ptr<Ui::TF_Comprodu> ui;

    void showTrade();
};

}  // namespace operations::production
