// "Troca de Colocadores Na Tabela de Colocação": the installer account rows of
// one sales order, the current one moved to the installer chosen below
// (every installer, active or not). Master users only (the menu's gate).
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace Ui {
class TF_Trocac;
}

namespace operations::installation {

class TF_Trocac : public QDialog {
    Q_OBJECT
public:
    explicit TF_Trocac(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Trocac() override;

    void Edit1Exit();
    void ConfirmaClick();

    kit::db::DataSet& credits() { return *Qy_Comicolo; }
    kit::db::DataSet& installers() { return *Qy_Terc; }

    QLineEdit* Edit1 = nullptr;
    kit::ui::DbGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    std::unique_ptr<Ui::TF_Trocac> ui;

private:
    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet *Qy_Comicolo = nullptr, *Qy_Terc = nullptr;
};

}  // namespace operations::installation
