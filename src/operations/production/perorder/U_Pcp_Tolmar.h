// "PCP - PLANEJAMENTO E CONTROLE DE PRODUÇÃO" of the order under the
// consultation's cursor (read only): its follow-up notes, measurements,
// projects, service orders and pending items, coloured by their state.
#pragma once

#include "operations/production/perorder/ConsultedOrder.h"

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace Ui {
class TF_Pcp_Tolmar;
}

namespace operations::production {

class TF_Pcp_Tolmar : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pcp_Tolmar(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pcp_Tolmar() override;

    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    kit::ui::DbGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr;
    QPushButton* bt_sair = nullptr;
    std::unique_ptr<Ui::TF_Pcp_Tolmar> ui;

private:
    registers::Context ctx_;
    ConsultedOrder order_;
    std::unique_ptr<kit::db::Transaction> tr_;
};

}  // namespace operations::production
