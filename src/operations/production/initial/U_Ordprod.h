// "Manutenção da Ordem de Produção" of the initial model: the items of a sold
// order are picked (wholly or in part) and bundled into production orders,
// which get their delivery forecast, go to production, are printed for the
// shop floor and are sent to delivery. The lists by state print too.
// Every rule is in ProductionOrders; the form reads and asks.
#pragma once

#include "operations/production/initial/ProductionOrders.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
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
class TF_Ordprod;
}

namespace operations::production {

class TF_Ordprod : public QDialog {
    Q_OBJECT
public:
    explicit TF_Ordprod(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Ordprod() override;

    void Edit1Change(const QString& text);
    void Edit2Change(const QString& text);
    void MaskEdit2Exit();
    void ConfirmaClick();
    void GerarClick();
    void ObsClick();
    void VisualizarClick();
    void itemDoubleClick();
    void PrevisaoClick();
    void EnviarProducaoClick();
    void EnviarEntregaClick();
    void ImprimirClick();
    void GravarClick();
    void AgendarClick();
    void deleteItemClick(kit::db::DataSet& items);
    void deleteOrderClick();
    void showList(ProductionList list);
    void MaskEdit7Exit();
    void ImprimirListaClick();
    void SairListaClick();
    void SairClick();

    kit::db::DataSet& orders() { return *Qy_Movimento; }
    kit::db::DataSet& items() { return *Qy_Movimento1; }
    kit::db::DataSet& productionOrders() { return *Qy_Movpro; }
    kit::db::DataSet& productionItems() { return *Qy_Movpro1; }
    kit::db::DataSet& list() { return *Qy_Lista; }
    kit::db::DataSet& listItems() { return *Qy_Lista1; }

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    kit::ui::DateEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *MaskEdit3 = nullptr, *MaskEdit4 = nullptr,
                      *MaskEdit5 = nullptr, *MaskEdit6 = nullptr, *MaskEdit7 = nullptr;
    kit::ui::RealEdit *RealEdit1 = nullptr, *RealEdit2 = nullptr, *RealEdit3 = nullptr;
    kit::ui::DbGrid *EvDBGrid3D1 = nullptr, *DBGrid2 = nullptr, *EvDBGrid3D2 = nullptr, *DBGrid1 = nullptr,
                    *EvDBGrid3D3 = nullptr, *DBGrid3 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr,
                *BitBtn11 = nullptr, *BitBtn12 = nullptr, *BitBtn16 = nullptr, *BitBtn17 = nullptr;
    QComboBox* DBLookupComboBox3 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    std::unique_ptr<Ui::TF_Ordprod> ui;

private:
    void loadOrders(const QString& sql, const QVariantMap& params);
    void orderChanged();
    // The pick boxes back to 0 for the current item; a key in the item grid
    // keeps the quantity typed.
    void rawBoxes();
    void itemChanged(bool keepQuantity = false);
    void reloadItems(int keepItem);
    void loadProductionOrders(int keep);
    void productionOrderChanged();
    void listChanged();
    void openList(const QString& sql, const QVariantMap& params);
    int currentOrder() const;
    bool written(const std::function<void()>& write);
    int currentProductionOrder() const;
    bool negativeRefused(kit::ui::RealEdit* edit);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet *Qy_Movimento = nullptr, *Qy_Movimento1 = nullptr, *Qy_Movpro = nullptr, *Qy_Movpro1 = nullptr,
                     *Qy_Lista = nullptr, *Qy_Lista1 = nullptr;
    ProductionList listChoice_ = ProductionList::All;
    // The sales order whose production orders "Visualizar" showed: the panel
    // belongs to it and closes when the window moves to another order.
    int panelOrder_ = 0;
    QString listSql_;
    QVariantMap listParams_;
    // The item under the cursor, which the quantities typed are for:
    // "Confirma" picks it.
    kit::ui::EditHold item_{this, QStringLiteral("TF_Ordprod")};
};

}  // namespace operations::production
