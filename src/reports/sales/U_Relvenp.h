// "Detalhamento Geral de Vendas" (Relatórios > Análise Gráfica, right 99):
// the orders of a period product by product, their cost and margin, the
// period's total and a chart of the best sellers (SalesDetail.h); printed by
// TF_Relvenp1.
#pragma once

#include "reports/common/ReportContext.h"
#include "reports/sales/SalesDetail.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relvenp;
}

namespace reports::sales {

class TF_Relvenp : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relvenp(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relvenp() override;

    void BitBtn2Click();  // "Processar"
    void BitBtn3Click();  // "Imprimir"

    const SalesDetail& detail() const { return detail_; }
    std::unique_ptr<Ui::TF_Relvenp> ui;

private:
    ReportContext ctx_;
    SalesDetail detail_;
    RunSelection run_;  // the period and seller ("" for all) of detail_
};

}  // namespace reports::sales
