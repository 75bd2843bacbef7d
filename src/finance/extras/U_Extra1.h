// The print of "Relação de Extras" (A4 landscape): the listed rows, under
// "Vlr Finac." what the order's receivables come to today, and the totals of
// the listing, each under its own column.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QHash>
#include <optional>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::extras {

class TF_Extras1 : public kit::report::Report {
public:
    // The rows are copied from the window's list; the receivables are read
    // through `tr`. `from` and `to` are the period as typed.
    TF_Extras1(const kit::db::DataSet& extras, kit::db::Transaction& tr, const QString& from, const QString& to,
               const QString& companyName, std::optional<int> preprintedHeader = std::nullopt);

private:
    kit::text::Money receivablesOf(const QVariant& order) const;

    kit::report::DataSetRows rows_;
    QHash<qint64, kit::text::Money> receivables_;  // by order
};

}  // namespace finance::extras
