// "Relação de Tercerizados": the order of the installers' list, then its
// print (TF_Relter1).
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QRadioButton;

namespace Ui {
class TF_Relter;
}

namespace operations::installation {

class TF_Relter : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relter(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relter() override;
    void BitBtn1Click();  // "Imprimir"

    QRadioButton* RadioButton1 = nullptr;  // "Em Ordem de Código"
    QRadioButton* RadioButton2 = nullptr;  // "Em Ordem Alfabética"

    std::unique_ptr<Ui::TF_Relter> ui;

private:
    registers::Context ctx_;
};

}  // namespace operations::installation
