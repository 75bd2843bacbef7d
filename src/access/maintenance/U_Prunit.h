// "Correção de Preço Unitario" (instance F_Prunit), opened by the SQL
// console's "Acerto de Comissoes / Cancelamentos de Pedidos": the products
// without a sale price take the price of their latest sale. The upper grid
// shows the user's work rows (one per product sold since 2019), the lower
// the products without a price.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Prunit;
}

namespace admin::maintenance {

class TF_Prunit;
inline kit::ui::FormGlobal<TF_Prunit> F_Prunit;

class TF_Prunit : public QDialog {
    Q_OBJECT
public:
    // `userNumber`: the user whose work rows the run rebuilds (the session's).
    explicit TF_Prunit(QWidget* parent = nullptr, int userNumber = -1);
    ~TF_Prunit() override;

    void BitBtn1Click();

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Movtemp;
    kit::db::DataSet Qy_Produtos;
    std::unique_ptr<Ui::TF_Prunit> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int user_;
    kit::db::DataSetModel work_;
    kit::db::DataSetModel products_;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Prunit> global_{F_Prunit, this};
};

}  // namespace admin::maintenance
