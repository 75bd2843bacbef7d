// "Relatório Analítico de Vendas": the marketing statistics' chart under the
// period's heading.
#pragma once

#include "reports/sales/MarketingStats.h"

#include "kit/report/Report.h"

namespace reports::sales {

struct MarketingHeading {
    QString company;
    QString period;  // marketingHeading()
    bool byValue = false;
};

class TF_relvendam1 : public kit::report::Report {
public:
    TF_relvendam1(const MarketingStats& stats, const MarketingHeading& h);
};

}  // namespace reports::sales
