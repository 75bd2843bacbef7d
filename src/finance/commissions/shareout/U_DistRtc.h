// "Distribuição de R.T. e Comissão": an order's percentage shared out by hand
// as RT rows to architects and commission rows to sellers, slice by slice,
// until the order's IND_COMARQ is used up. The rules live in OrderShareOut.
#pragma once

#include "finance/commissions/shareout/OrderShareOut.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace Ui {
class TF_DistRtc;
}

namespace finance::commissions {

class TF_DistRtc;
inline kit::ui::FormGlobal<TF_DistRtc> F_DistRtc;

class TF_DistRtc : public QDialog {
    Q_OBJECT
public:
    explicit TF_DistRtc(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_DistRtc() override;

    std::unique_ptr<Ui::TF_DistRtc> ui;
    kit::db::DataSet& orders() { return *Qy_Movimento_; }
    kit::db::DataSet& architects() { return *Qy_Arquiteto_; }
    kit::db::DataSet& sellers() { return *Qy_Funcionarios_; }
    kit::db::DataSet& rows(Payee p) { return p == Payee::Architect ? *Qy_Comiarq_ : *Qy_Comissoes_; }

    void Edit1Change();    // "Pedido:"
    void Edit2Change();    // "Nome:" of the orders
    void MaskEdit2Exit();  // "Até"
    void orderMoved();     // a click or a key in the orders grid
    void searchArchitects(bool byCode);
    void searchSellers(bool byCode);
    void include(Payee p);  // "Incluir" of a tab
    void remove(Payee p);   // "Excluir" of a tab

private:
    void listOrders(const QString& sql, const QVariantMap& params);
    void refreshTabs();
    void listRows(Payee p);
    void showRemaining();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Movimento_;
    std::unique_ptr<kit::db::DataSet> Qy_Arquiteto_;
    std::unique_ptr<kit::db::DataSet> Qy_Funcionarios_;
    std::unique_ptr<kit::db::DataSet> Qy_Comiarq_;
    std::unique_ptr<kit::db::DataSet> Qy_Comissoes_;
    kit::ui::FormGlobalBinding<TF_DistRtc> global_{F_DistRtc, this};
};

}  // namespace finance::commissions
