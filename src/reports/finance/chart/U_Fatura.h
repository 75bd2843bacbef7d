// The revenue, receipts and payments chart window: the range of months (or
// the last month day by day), "&Processar", the three totals, five charts
// and their print.
#pragma once

#include "reports/finance/chart/RevenueChart.h"

#include "kit/ui/RunSelection.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
}
namespace Ui {
class TF_Fatura;
}

namespace reports::chart {

class TF_Fatura : public QDialog {
    Q_OBJECT
public:
    TF_Fatura(kit::db::Database& db, int user, QWidget* parent = nullptr);
    ~TF_Fatura() override;

    void ComboBox1Exit();  // the first month and year copied to "Até"
    void CheckBox1Click(bool on);
    void BitBtn1Click();  // "&Processar"
    void BitBtn3Click();  // "Imprimir"

    FaturaChart chart;  // the last run's rows
    std::unique_ptr<Ui::TF_Fatura> ui;

private:
    bool request(FaturaRequest& r) const;
    void drawCharts();

    kit::db::Database& db_;
    int user_;
    kit::ui::RunSelection run_;  // the months the charts hold
};

}  // namespace reports::chart
