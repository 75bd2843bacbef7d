// "Movimentação de Vendas": the sold orders of a period, their total, the
// daily line chart, and the print "Relatório de Vendas.".
#pragma once

#include "reports/common/ReportContext.h"
#include "reports/sales/SalesMovement.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relven;
}

namespace reports {
class RowsModel;
}

namespace reports::sales {

class TF_Relven : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relven(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relven() override;

    void BitBtn2Click();  // "&Processar"
    void BitBtn3Click();  // "Imprimir"

    const QVector<QVariantMap>& orders() const { return orders_; }
    const QVector<DayRow>& days() const { return days_; }
    std::unique_ptr<Ui::TF_Relven> ui;

private:
    ReportContext ctx_;
    std::unique_ptr<RowsModel> model_;
    QVector<QVariantMap> orders_;
    QVector<DayRow> days_;
    RunSelection run_;  // the period of orders_
};

}  // namespace reports::sales
