// "Alteração de Colocador": the installer account rows of one work order
// (NUMOS "order/sequence", as the entries by work order write it), the
// current one or all of them moved to the installer chosen in "Colocadores"
// (active installers), each change told in the history.
#pragma once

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
class DbGrid;
}

namespace Ui {
class TF_Altcolo;
}

namespace operations::installation {

class TF_Altcolo : public QDialog {
    Q_OBJECT
public:
    explicit TF_Altcolo(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Altcolo() override;

    void OkClick();
    void ConfirmaClick();

    kit::db::DataSet& credits() { return *Qy_Comicolo; }

    QLineEdit* Edit1 = nullptr;
    kit::ui::DbGrid* DBGrid1 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    std::unique_ptr<Ui::TF_Altcolo> ui;

private:
    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Comicolo = nullptr;
};

}  // namespace operations::installation
