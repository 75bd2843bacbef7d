// "Pesquisa de Produtos e Serviços" of the delivery romaneio (model A): the
// product picker's twin with the same lists and searches, whose choice is
// written into the romaneio form's item line (caller code "3") with the
// product's normal price as it stands, no pricing rules. Its context menu
// lists every order line that sold the product.
#pragma once

#include "sales/pickers/ItemLine.h"
#include "sales/pickers/PickerBrowse.h"
#include "sales/pickers/PickerLists.h"
#include "sales/pickers/ProductOrders.h"

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pespro_and;
}
namespace kit::db {
class DataSetModel;
}
class QMenu;

namespace sales::pickers {

class TF_Pespro_and;
inline kit::ui::FormGlobal<TF_Pespro_and> F_Pespro_and;

class TF_Pespro_and : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pespro_and(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pespro_and() override;

    PickerLists& lists() { return *lists_; }
    ProductOrders& orders() { return *orders_; }

    void Edit2Exit();
    void Edit5Exit();
    void Pedidos1Click();  // the orders of the product under the cursor
    void BitBtn1Click();   // "X" of the orders panel
    void EvDBGrid3D2DblClick();

    void done(int result) override;

    std::unique_ptr<Ui::TF_Pespro_and> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void FormClose();

    std::unique_ptr<PickerLists> lists_;
    std::unique_ptr<ProductOrders> orders_;
    PickerBrowse* browse_ = nullptr;
    kit::db::DataSetModel* groupModel_ = nullptr;
    kit::db::DataSetModel* productModel_ = nullptr;
    kit::db::DataSetModel* ordersModel_ = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pedidos1 = nullptr;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Pespro_and> global_{F_Pespro_and, this};
};

}  // namespace sales::pickers
