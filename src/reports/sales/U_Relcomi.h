// "Comissão Sobre Vendas" ("Analítico Vendedor"): the sold value per
// salesperson of a period as a chart, and three prints: the commission rows,
// the orders with value and discount, the same with the architect and RT.
#pragma once

#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"
#include "reports/sales/SellerAnalytics.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSetModel;
}
namespace Ui {
class TF_Relcomi;
}

namespace reports::sales {

class TF_Relcomi : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    explicit TF_Relcomi(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relcomi() override;

    void BitBtn2Click();  // "&Processar"
    void BitBtn3Click();  // "Imprimir"
    // The print the options ask for.
    ListingSpec printSpec() const;

    const QVector<PersonTotal>& totals() const { return totals_; }
    const QVector<QVariantMap>& orders() const { return orders_; }
    kit::db::DataSet Qy_Funcionario;
    std::unique_ptr<Ui::TF_Relcomi> ui;

private:
    ReportContext ctx_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    QDate from_;
    QDate to_;
    QVector<PersonTotal> totals_;
    QVector<QVariantMap> orders_;
};

}  // namespace reports::sales
