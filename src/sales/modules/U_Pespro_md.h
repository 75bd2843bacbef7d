// "Pesquisa de Produtos e Serviços" of the module editor: the product
// pickers' lists (service groups and catalogue, with the special table kept
// apart), and "Não Incluir Material" for an item made of a service group
// alone. Whenever it closes it writes the rows its lists stand on into the
// editor's item line: closing it is the choice. It writes nothing while
// prices are only consulted or when another caller than the item inclusion
// (caller code "1") opened it.
#pragma once

#include "sales/pickers/ItemLine.h"
#include "sales/pickers/PickerBrowse.h"
#include "sales/pickers/PickerLists.h"
#include "sales/pickers/ProductOrders.h"

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pespro_md;
}
namespace kit::db {
class DataSetModel;
}
class QMenu;

namespace sales::modules {

// The module editor's item line, installed for the picker while it is open.
inline const QString kModuleEditorLine = QStringLiteral("modulo");

class TF_Pespro_md;
inline kit::ui::FormGlobal<TF_Pespro_md> F_Pespro_md;

class TF_Pespro_md : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pespro_md(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pespro_md() override;

    pickers::PickerLists& lists() { return *lists_; }
    pickers::ProductOrders& orders() { return *orders_; }

    void Edit2Exit();
    void Edit5Exit();
    void CheckBox2Click();                    // "Não Incluir Material"
    void RelaodePedidosDesteProutos1Click();  // the orders of the product under the cursor
    void BitBtn1Click();                      // "X" of the orders panel
    void EvDBGrid3D2DblClick();

    void done(int result) override;

    std::unique_ptr<Ui::TF_Pespro_md> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void FormClose();

    std::unique_ptr<pickers::PickerLists> lists_;
    std::unique_ptr<pickers::ProductOrders> orders_;
    pickers::PickerBrowse* browse_ = nullptr;
    kit::db::DataSetModel* groupModel_ = nullptr;
    kit::db::DataSetModel* productModel_ = nullptr;
    kit::db::DataSetModel* ordersModel_ = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* RelaodePedidosDesteProutos1 = nullptr;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Pespro_md> global_{F_Pespro_md, this};
};

}  // namespace sales::modules
