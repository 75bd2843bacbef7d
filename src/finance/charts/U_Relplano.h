// "Relação do Plano de Contas da Despesa": the expense accounts as the chart
// register lists them (its filter and order), with code, description and the
// fixed-cost mark.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace kit::db {
class DataSet;
}

namespace finance::charts {

class TF_Relplano : public kit::report::Report {
public:
    explicit TF_Relplano(const kit::db::DataSet& accounts, std::optional<int> preprintedHeader = std::nullopt);

private:
    kit::report::DataSetRows rows_;
};

}  // namespace finance::charts
