// "LANÇAMENTO DE MEDIÇÃO" of the order under the consultation's cursor: one
// measurement per room, further visits, and the measurement's record; a
// measurement saved as "Medição OK" opens its room's project.
#pragma once

#include "operations/production/perorder/ConsultedOrder.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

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
class TF_Medicao_Tolmar;
}

namespace operations::production {

class TF_Medicao_Tolmar : public QDialog {
    Q_OBJECT
public:
    explicit TF_Medicao_Tolmar(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Medicao_Tolmar() override;

    void GerarClick();
    void IncluirClick();
    void LancarClick();
    void GravarClick();
    void CancelarClick();

    kit::db::DataSet& measurements() { return *Qy_Medicao; }

    QLineEdit *DBEdit1 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr;
    kit::ui::DateEdit* DBEdit2 = nullptr;
    kit::ui::DbGrid* DBGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *Button1 = nullptr;
    std::unique_ptr<Ui::TF_Medicao_Tolmar> ui;

private:
    // A cell of the grid typed and left: written at once; false keeps it.
    bool typeInCell(int row, int column, const QString& typed);
    void reload(int keep);
    void showCurrent();
    void setEditing(bool on);

    registers::Context ctx_;
    ConsultedOrder order_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Medicao = nullptr;
    // "Lançar": the measurement typed is the one it began on; the grid and
    // the buttons that add or re-list wait for "Gravar" or "Cancelar".
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Medicao_Tolmar")};
};

}  // namespace operations::production
