// "Relação Patrimonial": the assets in the register list's current order,
// with the totals of both values.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace kit::db {
class DataSet;
}

namespace finance::assets {

class TF_Relpatri : public kit::report::Report {
public:
    TF_Relpatri(const kit::db::DataSet& assets, const QString& companyName,
                std::optional<int> preprintedHeader = std::nullopt);

private:
    kit::report::DataSetRows rows_;
};

}  // namespace finance::assets
