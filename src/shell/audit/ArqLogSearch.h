// The searches of the audit-log viewer, as statements with their bound
// parameters (the dates and the typed filter never go into the text).
//
// The day and period searches compare the filter in capitals with the text in
// capitals; the text search ("OK") compares the text as typed.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace shell {

struct LogSearch {
    QString sql;
    QVariantMap params;
};

// Showing the viewer: today's rows.
LogSearch logSearchToday(const QDate& today);
// Leaving the day edit: the rows of that day, filtered when `filter` is not
// empty.
LogSearch logSearchDay(const QDate& day, const QString& filter);
// Leaving the second date of "Por Período": the rows of the period by date.
LogSearch logSearchPeriod(const QDate& from, const QDate& to, const QString& filter);
// "Somente do Usuario Selecionado": the day's rows of one user (ticked), or
// all of the day's rows (not ticked). Ignores the period and the filter.
LogSearch logSearchUser(const QDate& day, const QVariant& codusu, bool onlyThatUser);
// "OK": the rows of the period whose text holds `typed` as typed, by date.
LogSearch logSearchText(const QString& typed, const QDate& from, const QDate& to);

// The reading panel of the text search: for each row found, in order, a
// line of 92 "-" and then its text.
QString readingPanelText(const QStringList& textos);

}  // namespace shell
