// "SALDO DAS CONTAS": one line per account listed in the balance window,
// with the sum of the balances (a null balance counting as 0).
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace kit::db {
class DataSet;
}

namespace finance::accounts {

class TF_Relconta : public kit::report::Report {
public:
    TF_Relconta(const kit::db::DataSet& accounts, const QString& companyName);

    kit::report::MoneySum* total() const { return total_; }

private:
    kit::report::DataSetRows rows_;
    kit::report::MoneySum* total_ = nullptr;
};

}  // namespace finance::accounts
