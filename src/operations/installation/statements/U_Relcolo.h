// "Extrato do Movimento de Colocadores": the statement of one installer over
// a period (of one order only when its number is typed), or, with "Todos
// Colocadores", the statement of one order across its installers.
#pragma once

#include "operations/installation/statements/InstallerStatements.h"

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kit::ui {
class DateEdit;
}

namespace Ui {
class TF_Relcolo;
}

namespace operations::installation {

class TF_Relcolo : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relcolo(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relcolo() override;

    void Edit1Exit();    // the installer's code looked up
    void SearchClick();  // "TF_Pescolo"
    void CheckBox1Toggled(bool on);
    void ImprimirClick();

    kit::ui::DateEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *SpeedButton1 = nullptr;
    std::unique_ptr<Ui::TF_Relcolo> ui;

private:
    std::optional<std::pair<QDate, QDate>> period();

    registers::Context ctx_;
    std::optional<Installer> installer_;
};

}  // namespace operations::installation
