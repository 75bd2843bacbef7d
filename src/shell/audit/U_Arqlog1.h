// The print of the audit-log viewer: a copy of the rows it found (its grid
// keeps its place), one block per user and day, under a page header naming
// the day or the period. A4 portrait.
#pragma once

#include "kit/report/Report.h"

namespace kit::db {
class DataSet;
}

namespace shell {

class TF_Arqlog1 : public kit::report::Report {
public:
    // `periodFrom`/`periodTo` are the viewer's date texts when "Por Período"
    // is ticked; both empty for a day's print.
    TF_Arqlog1(const kit::db::DataSet& rows, bool byPeriod, QString periodFrom, QString periodTo);

private:
    void PageHeaderBeforePrint(kit::report::Band& band, bool& print);
    void DetailBeforePrint(kit::report::Band& band, bool& print);

    kit::report::DataSetRows rows_;
    bool byPeriod_;
    QString from_, to_;
    kit::report::Label* QRLabel1 = nullptr;  // page header
    kit::report::Label* QRLabel2 = nullptr;  // user (and day)
    kit::report::Memo* QRMemo1 = nullptr;    // the day's text
};

}  // namespace shell
