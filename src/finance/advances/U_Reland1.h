// "RELAÇÃO DE ADIANTAMENTOS": the listed advances, each with its balance and,
// under it, its movements.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::advances {

class TF_Reland1 : public kit::report::Report {
public:
    // The movements are read through `tr`, the listed advances copied from
    // the form's list.
    TF_Reland1(const kit::db::DataSet& advances, kit::db::Transaction& tr,
               std::optional<int> preprintedHeader = std::nullopt);

private:
    kit::report::DataSetRows rows_;
    kit::report::VariantRows moves_;
};

}  // namespace finance::advances
