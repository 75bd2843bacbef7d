// "Recalculo de Comissões" (masters): walks the sold orders and puts each
// order's RT rows right from its settled instalments. The rules live in
// RtCorrection.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace Ui {
class TF_Corcomi;
}

namespace finance::commissions {

class TF_Corcomi;
inline kit::ui::FormGlobal<TF_Corcomi> F_Corcomi;

class TF_Corcomi : public QDialog {
    Q_OBJECT
public:
    explicit TF_Corcomi(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Corcomi() override;

    std::unique_ptr<Ui::TF_Corcomi> ui;
    kit::db::DataSet& order() { return *Qy_Movimento_; }
    kit::db::DataSet& instalments() { return *Qy_Contasr_; }
    kit::db::DataSet& rtRows() { return *Qy_Comiarq_; }

    void BitBtn1Click();  // "Localizar": every order with settled instalments, asked one by one
    void BitBtn2Click();  // "Corrigir": the picked instalment into the picked RT row, then the next order
    void BitBtn3Click();  // "Next;"

private:
    void showOrder();
    bool correct(int order);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Movimento_;
    std::unique_ptr<kit::db::DataSet> Qy_Contasr_;
    std::unique_ptr<kit::db::DataSet> Qy_Comiarq_;
    kit::ui::FormGlobalBinding<TF_Corcomi> global_{F_Corcomi, this};
};

}  // namespace finance::commissions
