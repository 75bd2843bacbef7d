// "Movimento de R.T." ("Analítico Arquiteto"): the sold value per architect
// of a period as a chart, and three prints: the RT rows, the orders per
// architect, one total line per architect.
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
class TF_Relarqui;
}

namespace reports::sales {

inline const QString kClienteNaoLocalizado = QStringLiteral("Cliente não localizado");

class TF_Relarqui : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    explicit TF_Relarqui(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relarqui() override;

    void BitBtn2Click();  // "&Processar"
    void BitBtn3Click();  // "Imprimir"
    ListingSpec printSpec() const;

    const QVector<PersonTotal>& totals() const { return totals_; }
    const QVector<QVariantMap>& orders() const { return orders_; }
    kit::db::DataSet Qy_Funcionario;
    std::unique_ptr<Ui::TF_Relarqui> ui;

private:
    ReportContext ctx_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    QDate from_;
    QDate to_;
    QVector<PersonTotal> totals_;
    QVector<QVariantMap> orders_;
};

}  // namespace reports::sales
