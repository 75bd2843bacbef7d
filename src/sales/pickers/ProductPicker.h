// The dialog the product pickers share ("Pesquisa de Produtos e Serviços" of
// the sales form and service orders, of the delivery romaneio and of the
// module editor): the service-group and catalogue lists with their searches
// (PickerBrowse), the orders panel of the product under the cursor, the
// context menu naming that product, "Retorna" and the close that writes the
// choice back. Each picker gives its controls, its grids' columns and its
// write-back; what differs between them is that data.
#pragma once

#include "sales/pickers/ChoosingDialog.h"
#include "sales/pickers/PickerBrowse.h"
#include "sales/pickers/PickerLists.h"
#include "sales/pickers/ProductOrders.h"

#include <memory>

class QAbstractButton;
class QMenu;
class QAction;

namespace sales::pickers {

class ProductPicker : public ChoosingDialog {
    Q_OBJECT
public:
    ~ProductPicker() override;

    PickerLists& lists() { return *lists_; }
    ProductOrders& orders() { return *orders_; }

    // Leaving "Cód. Prod." / "Código do Grupo".
    void Edit2Exit();
    void Edit5Exit();
    // "X" of the orders panel (and a double click on its grid).
    void BitBtn1Click();

protected:
    struct Layout {
        PickerControls controls;
        QWidget* ordersPanel;          // Panel5, hidden at first
        kit::ui::DbGrid* ordersGrid;   // EvDBGrid3D3
        QAbstractButton* closeOrders;  // BitBtn1 "X"
        QAbstractButton* back;         // cmdVoltar "Retorna"
        QWidget* menuOn;               // where the context menu opens
        QString menuItemName;          // the menu item's component name
        QString menuItemCaption;       // its caption until the menu first opens
        QVector<kit::db::GridColumn> groupColumns;
        QVector<kit::db::GridColumn> orderColumns;
        // The product grid's model (null: a plain one over the products).
        kit::db::DataSetModel* productModel = nullptr;
        QVector<kit::db::GridColumn> productColumns;
    };

    // The controls as the three forms name them alike; the product grid
    // (EdDBGrid1 or EvDBGrid3D2) also carries the context menu.
    template <class U>
    static Layout layoutOf(U& ui, kit::ui::DbGrid* productGrid)
    {
        return {.controls = {ui.Edit1, ui.Edit5, ui.Edit3, ui.Edit6, ui.Edit2, ui.RadioButton1, ui.RadioButton2,
                             ui.RadioButton3, ui.RadioButton5, ui.RadioButton4, ui.CheckBox1, ui.EvDBGrid3D1,
                             productGrid, ui.Image1},
                .ordersPanel = ui.Panel5,
                .ordersGrid = ui.EvDBGrid3D3,
                .closeOrders = ui.BitBtn1,
                .back = ui.cmdVoltar,
                .menuOn = productGrid,
                .menuItemName = QStringLiteral("Pedidos1"),
                .menuItemCaption = QStringLiteral("Relação de Pedidos do Produto n. "),
                .orderColumns = productOrderColumns()};
    }

    ProductPicker(QWidget* parent, const registers::Context& ctx, PickerLists::Variant variant);
    // After the form's setupUi: the grids, the orders panel, the context
    // menu, the searches and the keys.
    void build(const Layout& l);

    // The menu item's caption names the product under the cursor.
    void captionOrdersItem();
    // The orders panel listing every sold order line of the product.
    void showAllOrders();
    // A double click on the product list chooses for the callers that choose.
    void closeWhenChoosing();

    void afterShow() override;
    void closeLists() override;

    std::unique_ptr<PickerLists> lists_;
    std::unique_ptr<ProductOrders> orders_;
    PickerBrowse* browse_ = nullptr;
    kit::db::DataSetModel* groupModel_ = nullptr;
    kit::db::DataSetModel* productModel_ = nullptr;
    kit::db::DataSetModel* ordersModel_ = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* ordersItem_ = nullptr;

private:
    QWidget* ordersPanel_ = nullptr;
};

}  // namespace sales::pickers
