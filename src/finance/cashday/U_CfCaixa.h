// "Fechamento de Caixa": the open day of a date closed with the balance of
// the whole cash book up to it.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_CfCaixa;
}

namespace finance::cashday {

class TF_CfCaixa;
inline kit::ui::FormGlobal<TF_CfCaixa> F_CfCaixa;

class TF_CfCaixa : public QDialog {
    Q_OBJECT
public:
    explicit TF_CfCaixa(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_CfCaixa() override;

    void BitBtn1Click();

    std::unique_ptr<Ui::TF_CfCaixa> ui;

private:
    registers::Context ctx_;
    kit::ui::FormGlobalBinding<TF_CfCaixa> global_{F_CfCaixa, this};
};

}  // namespace finance::cashday
