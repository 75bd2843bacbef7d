// "Relação de O.S. Que Não Foi Gerado o P.C.P.": O.S.s without a plan, plans
// generated and postings of a period.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QRadioButton;

namespace kit::ui {
class DateEdit;
}

namespace Ui {
class TF_Npcp;
}

namespace operations::production {

class TF_Npcp : public QDialog {
    Q_OBJECT
public:
    explicit TF_Npcp(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Npcp() override;

    kit::ui::DateEdit *MaskEdit1, *MaskEdit2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QPushButton *BitBtn8, *BitBtn2;

    void BitBtn8Click();

private:
    std::unique_ptr<Ui::TF_Npcp> ui;

    registers::Context ctx_;
};

}  // namespace operations::production
