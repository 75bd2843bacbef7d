// "Lançamento de Adiantamentos": a client's advance received into an account.
// Advances are neither changed nor deleted here.
#pragma once

#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Lanrea;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace kit::ui {
class RowFollower;
}

namespace finance::advances {

class TF_Lanrea;
inline kit::ui::FormGlobal<TF_Lanrea> F_Lanrea;

class TF_Lanrea : public QDialog {
    Q_OBJECT
public:
    explicit TF_Lanrea(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Lanrea() override;

    std::unique_ptr<Ui::TF_Lanrea> ui;
    kit::db::DataSet& Qy_Contasa() { return *Qy_Contasa_; }

    void Edit1Exit();
    void SpeedButton1Click();
    void BitBtn1Click();  // &Incluir
    void BitBtn2Click();  // &Cancelar
    void BitBtn3Click();  // &Gravar

private:
    void listAll();
    void setIncluding(bool on);
    void showRow();
    void blankRow();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Contasa_;
    bool including_ = false;
    bool rowShown_ = false;  // the boxes show an advance of the list (none as the window opens)
    // A new advance is typed: the list is off (the client box stays: its
    // value is written).
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Lanrea")};
    kit::ui::RowFollower* chosen_ = nullptr;  // the advance the user chose
    kit::ui::FormGlobalBinding<TF_Lanrea> global_{F_Lanrea, this};
};

}  // namespace finance::advances
