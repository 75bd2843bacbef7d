// "Manutenção do Cadastro de Colocadores": the outsourced installers
// (TERCERIZADO), kept through the register pattern, found through
// "Pesquisa de Tercerizados" (TF_Pesqterc), listed by TF_Relter (U_Relter).
#pragma once

#include "registers/pattern/RegisterForm.h"

#include <QMap>
#include <memory>

class QLineEdit;
class QRadioButton;

namespace kit::ui {
class DateEdit;
class DbNavigator;
}  // namespace kit::ui
namespace kit::db {
class DataSet;
}

namespace Ui {
class TF_Terceiros;
}

namespace operations::installation {

class TF_Terceiros : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_Terceiros(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Terceiros() override;

    static registers::RegisterSpec registerSpec();

    // Leaving the CPF box: reformatted, then checked; false sends the focus
    // back to it.
    bool cpfExit();

    QMap<QString, QLineEdit*> boxes;  // by column
    kit::ui::DateEdit* DTNASC = nullptr;
    kit::ui::DbNavigator* DBNavigator1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Ativo"
    QRadioButton* RadioButton2 = nullptr;  // "Inativo"

    std::unique_ptr<Ui::TF_Terceiros> ui;

protected:
    std::optional<registers::SearchSpec> searchSpec() const override;

private:
    // The pair "Ativo"/"Inativo" set from the installer shown.
    void showState(kit::db::DataSet& installers);
    void showInactive(bool inactive);
};

}  // namespace operations::installation
