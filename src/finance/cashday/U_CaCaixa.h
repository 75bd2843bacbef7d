// "Abertura de Caixa" and, in U_CfCaixa, "Fechamento de Caixa": a date and
// the balance of the whole cash book up to it.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_CaCaixa;
}

namespace finance::cashday {

class TF_CaCaixa;
inline kit::ui::FormGlobal<TF_CaCaixa> F_CaCaixa;

class TF_CaCaixa : public QDialog {
    Q_OBJECT
public:
    explicit TF_CaCaixa(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_CaCaixa() override;

    void BitBtn1Click();

    std::unique_ptr<Ui::TF_CaCaixa> ui;

private:
    registers::Context ctx_;
    kit::ui::FormGlobalBinding<TF_CaCaixa> global_{F_CaCaixa, this};
};

}  // namespace finance::cashday
