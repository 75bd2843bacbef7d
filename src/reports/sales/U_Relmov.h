// "Correção da Data de Movimento com os Itens do Movimento" (master users):
// lists the orders; "Executar" walks them, showing each one's date, sets every
// item's date to its order's date where they disagree and lists the orders
// corrected.
#pragma once

#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relmov;
}
namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db

namespace reports::sales {

class TF_Relmov : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relmov(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relmov() override;

    void BitBtn1Click();  // "Executar"

    std::unique_ptr<Ui::TF_Relmov> ui;

    kit::db::DataSet& orders() { return *orders_; }

private:
    ReportContext ctx_;
    // the orders the run walks, listed from the opening
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> orders_;
    std::unique_ptr<kit::db::DataSetModel> model_;
};

}  // namespace reports::sales
