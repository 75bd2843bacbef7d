// "PENDÊNCIAS" of the order under the consultation's cursor: the pending
// items with their solutions, kept as a small register.
#pragma once

#include "operations/production/perorder/ConsultedOrder.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QDate>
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
class TF_Pendencias;
}

namespace operations::production {

class TF_Pendencias : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pendencias(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pendencias() override;

    void IncluiClick();
    void AlterarClick();
    void ExcluirClick();
    void GravaClick();
    void CancelaClick();

    kit::db::DataSet& pending() { return *Qy_Pendencias; }

    QLineEdit *Edit1 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    kit::ui::DateEdit *MaskEdit1 = nullptr, *DBEdit3 = nullptr;
    kit::ui::DbGrid* DBGrid1 = nullptr;
    QPushButton *bt_inclui = nullptr, *bt_alterar = nullptr, *bt_excluir = nullptr, *bt_grava = nullptr,
                *bt_cancela = nullptr, *bt_sair = nullptr;
    std::unique_ptr<Ui::TF_Pendencias> ui;

private:
    void reload(int keep);
    void showCurrent();
    void showChosenDate();
    // "DATA" as the window opens: today, no row chosen.
    void showOpeningDate();
    void setEditing(bool on);

    registers::Context ctx_;
    ConsultedOrder order_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Pendencias = nullptr;
    // "Incluir" (no key) or "Alterar" (the row's code): the list and the
    // other buttons wait for "Gravar" or "Cancelar".
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Pendencias")};
    // The date of the row the user chose last (invalid: none since the
    // window opened or last saved): what a new item is dated by.
    QDate chosenDate_;
};

}  // namespace operations::production
