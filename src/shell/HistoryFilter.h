// The history browser's search: the text condition is always there; the
// user, place and period conditions go into the three spare lines (7, 8, 9)
// of the shared history query, with their values as parameters.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace shell {

class SharedQuery;

struct HistoryFilter {
    QString text;                 // "Histórico": part of the event text
    std::optional<QString> user;  // the user box's text, unless "Todos" is chosen
    QString place;                // "Local" as typed; only blanks: no condition
    std::optional<QDate> from;    // "Data" ticked: first day ...
    std::optional<QDate> to;      // ... and last day, the whole day included
};

// Sets the query's lines and parameters for the filter (the query is closed
// by the caller first).
void applyHistoryFilter(SharedQuery& qrHistorico, const HistoryFilter& f);
// Lines 7, 8 and 9 back to a single blank each.
void resetHistoryFilter(SharedQuery& qrHistorico);

}  // namespace shell
