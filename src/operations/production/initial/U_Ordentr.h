// "Manutenção das Ordens de Entrega" of the initial model: of the production
// orders sent to delivery, what leaves the shop is confirmed item by item (in
// pieces, m² or linear metres) and bundled into delivery orders, which are
// dated when delivered, concluded and printed as the "romaneio". Every rule
// is in DeliveryOrders; the form reads and asks.
#pragma once

#include "operations/production/initial/DeliveryOrders.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DateEdit;
class DbGrid;
class RealEdit;
}  // namespace kit::ui

namespace Ui {
class TF_Ordentr;
}

namespace operations::production {

class TF_Ordentr : public QDialog {
    Q_OBJECT
public:
    explicit TF_Ordentr(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Ordentr() override;

    void stateClick();
    void Edit1Change(const QString& text);
    void Edit2Change(const QString& text);
    void MaskEdit2Exit();
    void ConfirmaClick();
    void itemDoubleClick();
    void ObsClick();
    void GerarClick();
    void VisualizarClick();
    void DataEntregaClick();
    void ConclusaoClick();
    void ImprimirClick();
    void deleteDeliveryClick();
    void ImprimirListaClick();

    kit::db::DataSet& productionOrders() { return *Qy_Movimento; }
    kit::db::DataSet& items() { return *Qy_Movimento1; }
    kit::db::DataSet& deliveryOrders() { return *Qy_Movpro; }
    kit::db::DataSet& deliveryItems() { return *Qy_Movpro1; }
    DeliveryUnit unit() const;

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr,
                 *RadioButton9 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    kit::ui::DateEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *MaskEdit3 = nullptr, *MaskEdit4 = nullptr,
                      *MaskEdit5 = nullptr;
    kit::ui::RealEdit* RealEdit1 = nullptr;
    kit::ui::DbGrid *EvDBGrid3D1 = nullptr, *DBGrid2 = nullptr, *EvDBGrid3D2 = nullptr, *DBGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *Imprimir1 = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr;
    std::unique_ptr<Ui::TF_Ordentr> ui;

private:
    DeliveryState state() const;
    // `keepItemsWhenEmpty`: a search that finds nothing leaves the item grid
    // as it was.
    void loadList(const QString& sql, const QVariantMap& params, bool last, bool keepItemsWhenEmpty);
    void productionOrderChanged();
    void propose();
    void reloadItems(int keepItem);
    void loadDeliveryOrders(int keep);
    // What an empty delivery date, or the end date of a delivery order not
    // concluded, shows: blank or the production order's end, or today (a
    // click or a key in the delivery-order list proposes today).
    enum class EmptyDate { Blank, Today };
    void deliveryOrderChanged(EmptyDate empty = EmptyDate::Blank);
    int currentProductionOrder() const;
    int currentDeliveryOrder() const;

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet *Qy_Movimento = nullptr, *Qy_Movimento1 = nullptr, *Qy_Movpro = nullptr, *Qy_Movpro1 = nullptr;
    QString listSql_;
    QVariantMap listParams_;
    bool keepItems_ = false;
    // The production order (and its sales order) whose delivery orders "Visualizar"
    // showed: the dates confirmed there are its own, and the panel closes
    // when the list moves to another production order.
    int panelProduction_ = 0, panelSale_ = 0;
    // The item the proposed quantity is for: "Confirma" delivers it.
    kit::ui::EditHold item_{this, QStringLiteral("TF_Ordentr")};
};

}  // namespace operations::production
