// "Manutenção do Cadastro de Colocadores": the outsourced installers
// (TERCERIZADO), kept through the register pattern, found through
// "Pesquisa de Tercerizados" (TF_Pesqterc), listed by TF_Relter.
#pragma once

#include "registers/RegisterForm.h"

#include <QMap>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit::ui {
class DateEdit;
}

namespace operations::installation {

class TF_Terceiros : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_Terceiros(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Terceiros() override;

    static registers::RegisterSpec registerSpec();

    bool bt_incluiClick() override;
    // Leaving the CPF box: reformatted, then checked; false sends the focus
    // back to it.
    bool cpfExit();

    QMap<QString, QLineEdit*> boxes;  // by column
    kit::ui::DateEdit* DTNASC = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Ativo"
    QRadioButton* RadioButton2 = nullptr;  // "Inativo"

protected:
    std::optional<registers::SearchSpec> searchSpec() const override;
    void searchClosed(registers::SearchDialog& dlg) override;
};

class TF_Relter : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relter(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    void BitBtn1Click();  // "Imprimir"

    QRadioButton* RadioButton1 = nullptr;  // "Em Ordem de Código"
    QRadioButton* RadioButton2 = nullptr;  // "Em Ordem Alfabética"

private:
    registers::Context ctx_;
};

}  // namespace operations::installation
