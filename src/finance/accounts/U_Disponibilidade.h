// "Disponibilidades das Contas": the balance of every account (the
// accounting ones left out unless "Imprimir Todas"), and its print.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Disponibilidade;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::accounts {

class TF_Disponibilidade;
inline kit::ui::FormGlobal<TF_Disponibilidade> F_Disponibilidade;

class TF_Disponibilidade : public QDialog {
    Q_OBJECT
public:
    explicit TF_Disponibilidade(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Disponibilidade() override;

    std::unique_ptr<Ui::TF_Disponibilidade> ui;
    kit::db::DataSet& Qy_Contas() { return *Qy_Contas_; }

    void list();
    void Button1Click();

private:
    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Contas_;
    kit::ui::FormGlobalBinding<TF_Disponibilidade> global_{F_Disponibilidade, this};
};

}  // namespace finance::accounts
