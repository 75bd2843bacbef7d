// "Agendamento de Colocação": the installation labour items of an order
// scheduled for an installer (chosen in the list below, found by its search)
// and a planned date, or marked without a date; "Imprimir" previews the
// installation order of the scheduled items. Opened from the menu and from
// the production orders' "Agendar Colocação"; the order is typed here.
#pragma once

#include "operations/installation/scheduling/InstallationSchedule.h"

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace Ui {
class TF_Agencol;
}

namespace operations::installation {

class TF_Agencol : public QDialog {
    Q_OBJECT
public:
    explicit TF_Agencol(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Agencol() override;

    void Edit1Exit();
    void ConfirmaClick();
    void MarcarTodosClick();
    void itemDoubleClick();
    void ImprimirClick();
    void Edit2Change(const QString& text);

    kit::db::DataSet& items() { return *Qy_Movimento1; }
    kit::db::DataSet& installers() { return *Qy_Terc; }
    int order() const { return order_; }

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QLabel* Label2 = nullptr;
    kit::ui::DateEdit* MaskEdit1 = nullptr;
    kit::ui::DbGrid *EvDBGrid3D2 = nullptr, *EvDBGrid3D1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    std::unique_ptr<Ui::TF_Agencol> ui;

private:
    void reloadItems(int keepItem);
    std::optional<Installer> chosenInstaller() const;
    bool orderLoaded();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet *Qy_Movimento1 = nullptr, *Qy_Terc = nullptr;
    int order_ = 0;
};

}  // namespace operations::installation
