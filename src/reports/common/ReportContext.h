// What the report forms take from the session: the database, the user whose
// scratch rows they write, the company name of the headers, the seat's day.
#pragma once

#include "kit/ui/DateEdit.h"
#include "kit/ui/RunSelection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

class QWidget;
namespace kit::db {
class Database;
}

namespace reports {

struct ReportContext {
    kit::db::Database* db = nullptr;
    int user = 0;
    QString companyName;
    QDate today;
    bool master = false;
    // Pre-printed paper: the blank page header's height, none on plain paper.
    std::optional<int> preprintedHeader;
    kit::db::Database& database() const;
};

// The session's context (tests install their own through the registers'
// context provider).
ReportContext currentReportContext();

// The parameter row (PARAM), empty when there is none.
QVariantMap readParam(kit::db::Database& db);

// The period typed in two date edits; a text that is no date is refused
// with a message and the focus goes to it (kit/ui/DateEdit.h).
inline const QString kInformePeriodo = kit::ui::kInformePeriodo;
using kit::ui::typedPeriod;
// What shaped a run's figures, for the titles of their print.
using kit::ui::RunSelection;

}  // namespace reports
