// "Consulta de Vendas": the order chosen for an occurrence report. The
// report window that opens it offers its fields through
// OccurrenceReportFields (the dialog's owner or the target given); however
// the dialog closes, the current order is written there.
#pragma once

#include "sales/consult/OrderLookup.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Consvenda;
}

namespace sales::consult {

class TF_Consvenda : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consvenda(QWidget* parent = nullptr, OccurrenceReportFields* target = nullptr,
                          const registers::Context& ctx = registers::currentContext());
    ~TF_Consvenda() override;

    std::unique_ptr<Ui::TF_Consvenda> ui;
    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Movimento;
    kit::db::DataSet Qy_Movimento1;

    void list(OrderLookupBy by, const QString& text = {});
    void done(int result) override;

private:
    void showItems();
    OccurrenceReportFields* target_;
    bool closed_ = false;
};

}  // namespace sales::consult
