// The printed lists of the cheque windows (issued post-dated cheques, the
// conference list of received cheques, the consultation): the company's name
// and the list's title over a row of column captions, one line per cheque of
// the window's list as it stands, and totals of the value at the end. Each
// list names its columns and totals; the window's rows are copied when the
// list is made.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <functional>
#include <optional>

namespace kit::db {
class DataSet;
}

namespace finance::cheques {

struct ListColumn {
    QString caption;
    QString field;
    double width;
    QString format;  // a FormatFloat mask, or a date format
    bool right = false;
};

struct ListTotal {
    QString caption;
    // The amount of a row that counts (all rows, by default, count VALOR).
    std::function<kit::text::Money(const kit::report::RowSource&)> amount;
};

class ChequeListLayout : public kit::report::Report {
public:
    ChequeListLayout(QVector<QVariantMap> rows, const QString& companyName, const QString& heading,
                     const QVector<ListColumn>& cols, const QVector<ListTotal>& totals, bool landscape = false,
                     std::optional<int> preprintedHeader = std::nullopt);

    const kit::report::VariantRows& rows() const { return rows_; }

private:
    kit::report::VariantRows rows_;
};

// The window's rows, each with `extra` columns worked out of it.
QVector<QVariantMap> listRows(const kit::db::DataSet& ds, const std::function<void(QVariantMap&)>& extra = {});

}  // namespace finance::cheques
