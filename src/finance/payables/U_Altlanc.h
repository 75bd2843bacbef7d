// "Ultimos Lançamentos": the cash book, standing on its newest entry, to
// look at what was just posted. Reads only; a double click closes it.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Altlanc;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::payables {

class TF_Altlanc : public QDialog {
    Q_OBJECT
public:
    explicit TF_Altlanc(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Altlanc() override;

    std::unique_ptr<Ui::TF_Altlanc> ui;
    kit::db::DataSet& Qy_Conta() { return *Qy_Conta_; }

private:
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Conta_;
};

}  // namespace finance::payables
