// "Relação Contas a Receber com Vendas": lists the sold orders without
// receivables, or with receivables above their value. The lines of every
// run stay in the memo until the form closes.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relrec;
}

namespace finance::maintenance {

class TF_Relrec;
inline kit::ui::FormGlobal<TF_Relrec> F_Relrec;

class TF_Relrec : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relrec(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relrec() override;

    std::unique_ptr<Ui::TF_Relrec> ui;

    void iniciar();  // "Iniciar"

private:
    registers::Context ctx_;
    kit::ui::FormGlobalBinding<TF_Relrec> global_{F_Relrec, this};
};

}  // namespace finance::maintenance
