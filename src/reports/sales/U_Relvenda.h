// "Vendas Por Grupo": the value sold per product group of a period as a
// chart, and "Relatório Analítico de Vendas", the items of each group with
// sale and cost.
#pragma once

#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"
#include "reports/sales/ItemSales.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSetModel;
}
namespace Ui {
class TF_Relvenda;
}

namespace reports::sales {

class TF_Relvenda : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    explicit TF_Relvenda(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relvenda() override;

    void BitBtn2Click();  // "&Processar"
    void BitBtn3Click();  // "Impressão"
    // The print of the typed period (false: the period was refused).
    bool printSpec(ListingSpec& spec);

    const QVector<GroupTotal>& totals() const { return totals_; }
    kit::db::DataSet Qy_Funcionario;  // the groups
    std::unique_ptr<Ui::TF_Relvenda> ui;

private:
    QString selectedGroup() const;

    ReportContext ctx_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    QVector<GroupTotal> totals_;
    RunSelection run_;  // set by the first "&Processar": the print has a chart from then on
};

}  // namespace reports::sales
