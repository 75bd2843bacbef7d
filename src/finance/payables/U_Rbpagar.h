// "Relação de Contas a Pagar": the titles the settlement window lists, in its
// order, with the period and the list state in the title, each title's value
// and amount paid (red while it is paid in part) and the totals of both.
#pragma once

#include "finance/payables/TitleList.h"
#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace kit::db {
class DataSet;
}

namespace finance::payables {

class TF_Rbpagar : public kit::report::Report {
public:
    TF_Rbpagar(const kit::db::DataSet& titles, ListState state, const QString& from, const QString& to,
               std::optional<int> preprintedHeader = std::nullopt);

    // "Relação de Contas a Pagar no Período de: " and the like.
    static QString heading(ListState state, const QString& from, const QString& to);

private:
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);

    kit::report::DataSetRows rows_;
    kit::report::Label* QRLabel8 = nullptr;
    kit::report::Label* QRLabel9 = nullptr;
    kit::report::DataText* paidOn_ = nullptr;
};

}  // namespace finance::payables
