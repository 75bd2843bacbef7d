// "Codificar Ordens de Serviços e Entrega para poder relacionar com o
// Pedido.": links the items of service and delivery orders to the items of
// the order they were made from, marks order items as sent and gives the
// work-order items back their original values.
#pragma once

#include "operations/production/OrderItemLinks.h"
#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace kit::ui {
class DateEdit;
class DbGrid;
class RowFollower;
}  // namespace kit::ui

namespace Ui {
class TF_Marcos;
}

namespace operations::production {

class TF_Marcos;
inline kit::ui::FormGlobal<TF_Marcos> F_Marcos;

class TF_Marcos : public QDialog {
    Q_OBJECT
public:
    explicit TF_Marcos(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Marcos() override;

    QLineEdit *Edit1, *Edit2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *BitBtn1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    kit::ui::DbGrid *DBGrid1, *DBGrid2, *DBGrid3, *EdGrid1;
    QWidget* Panel3;
    kit::ui::DateEdit *MaskEdit1, *MaskEdit2;
    QProgressBar *ProgressBar1, *ProgressBar2, *ProgressBar3, *ProgressBar5;

    kit::db::DataSet& orderItems() { return *items_; }
    kit::db::DataSet& workOrders() { return *work_; }
    kit::db::DataSet& workItems() { return *workItems_; }

    void Button1Click();
    void BitBtn1Click();
    LinkProgress barsOfAction() const;
    void Button4Click();
    void DBGrid2DblClick();
    void EdGrid1DblClick();
    // A number typed in a work-order item's COD_ITEM cell links it by hand;
    // false (after a message) when it is not a number.
    bool typeCodItem(int row, const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::unique_ptr<Ui::TF_Marcos> ui;

    void listWorkOrders();
    void reloadWorkItems();
    void reloadAll();
    int loadedOrder() const;

    registers::Context ctx_;
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> order_, items_, work_, workItems_;
    int listed_ = 0;  // the order whose items are listed; 0 for none
    // The work-order item the user chose: a re-list moves through it.
    kit::ui::RowFollower* chosenWorkItem_ = nullptr;
    kit::ui::FormGlobalBinding<TF_Marcos> global_{F_Marcos, this};
};

}  // namespace operations::production
