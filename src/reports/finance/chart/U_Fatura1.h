// The print of the revenue chart: the period, the three totals and the five
// charts on one A4 page.
#pragma once

#include "reports/finance/chart/RevenueChart.h"

#include "kit/report/Report.h"

namespace reports::chart {

class TF_Fatura1 : public kit::report::Report {
public:
    // `period`: "GRÁFICO REFERENTE AO PERÍODO DE: ..." as the boxes read.
    TF_Fatura1(const QString& period, const FaturaChart& chart);
};

}  // namespace reports::chart
