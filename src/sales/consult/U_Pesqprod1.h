// "Pesquisa de Produtos" of the item exchange: the product that replaces an
// item of an order. However it closes, the product under the cursor goes
// into the consultation's "Trocar Por:" boxes (Edit6 its code, Edit7 its
// description); an empty list empties them.
#pragma once

#include "sales/consult/ProductPick.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pesqprod1;
}

namespace sales::consult {

class TF_Pesqprod1 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pesqprod1(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pesqprod1() override;

    std::unique_ptr<Ui::TF_Pesqprod1> ui;
    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Query1;

    void Edit1Change();
    void done(int result) override;

private:
    void run(const PickQuery& q);
    PickKind kind_ = PickKind::Any;
    bool closed_ = false;
};

}  // namespace sales::consult
