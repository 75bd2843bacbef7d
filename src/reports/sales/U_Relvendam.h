// "Estatísticas de Marketing" (Relatórios > Análise Gráfica, right 99): the
// documents of a period counted or summed by marketing modality, as a chart
// (MarketingStats.h); printed by TF_relvendam1.
#pragma once

#include "reports/common/ReportContext.h"
#include "reports/sales/MarketingStats.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relvendam;
}

namespace reports::sales {

class TF_Relvendam : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    explicit TF_Relvendam(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relvendam() override;

    void BitBtn2Click();  // "&Processar"
    void BitBtn3Click();  // "Impressão"

    const MarketingStats& stats() const { return stats_; }
    kit::db::DataSet Qy_Ambientes;
    std::unique_ptr<Ui::TF_Relvendam> ui;

private:
    MarketingKind kind() const;
    ReportContext ctx_;
    MarketingStats stats_;
    RunSelection run_;  // the period, kind and "Por Valor Vendido" of stats_
};

}  // namespace reports::sales
