// "SALDO DAS CONTAS": one line per account listed in the balance window,
// with the sum of the balances (a null balance counting as 0).
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace kit::db {
class DataSet;
}

namespace finance::accounts {

class TF_Relconta : public kit::report::Report {
public:
    // `blankHeader`: the shop prints on pre-printed paper (CONTROLE position
    // 14), so the page header stays blank, as tall as PARAM.NVIAS.
    TF_Relconta(const kit::db::DataSet& accounts, const QString& companyName,
                std::optional<int> blankHeader = std::nullopt);

    kit::report::MoneySum* total() const { return total_; }

private:
    kit::report::DataSetRows rows_;
    kit::report::MoneySum* total_ = nullptr;
};

}  // namespace finance::accounts
