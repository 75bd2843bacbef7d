// The print of the client's financial situation: one line per instalment of
// the list and the window's totals. A4 landscape.
#pragma once

#include "sales/consult/FinancialSituation.h"

#include "kit/report/Report.h"

namespace kit::db {
class DataSet;
}

namespace sales::consult {

class TF_Sitfinc1 : public kit::report::Report {
public:
    TF_Sitfinc1(const kit::db::DataSet& rows, const QString& clientCode, const QString& clientName,
                const SituationTotals& totals);

private:
    kit::report::DataSetRows rows_;
};

}  // namespace sales::consult
