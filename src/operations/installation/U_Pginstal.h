// "Pagamento de Mão de Obra": pays an installer from an account, or posts an
// extra credit ("Extra Caixa") or debit ("Lançamento  a Débito") to his
// account. The rules live in InstallerPayment.
#pragma once

#include "operations/installation/InstallerPayment.h"

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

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
class TF_Pginstal;
}

namespace operations::installation {

class TF_Pginstal : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pginstal(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pginstal() override;

    void installerChosen();  // leaving "Colocador"
    void ConfirmaClick();
    void extraToggled(QCheckBox* box, bool on);
    kit::db::DataSet& movements() { return *Qy_Comicolo; }

    QComboBox* DBLookupComboBox1 = nullptr;  // Colocador
    kit::ui::DbGrid* DBGrid1 = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;  // Conta:
    QComboBox* DBLookupComboBox3 = nullptr;  // Despesa:
    kit::ui::DateEdit* MaskEdit1 = nullptr;  // Data:
    kit::ui::RealEdit* RealEdit1 = nullptr;  // Valor:
    QLineEdit* Edit1 = nullptr;              // Histórico
    QLineEdit* Edit2 = nullptr;              // Doc.
    QCheckBox* CheckBox1 = nullptr;          // Extra Caixa
    QCheckBox* CheckBox2 = nullptr;          // Lançamento  a Débito
    QPushButton* BitBtn1 = nullptr;          // &Confirma
    QPushButton* BitBtn2 = nullptr;          // &Sair

    std::unique_ptr<Ui::TF_Pginstal> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void resetFields();
    Installer currentInstaller() const;

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Comicolo = nullptr;
};

}  // namespace operations::installation
