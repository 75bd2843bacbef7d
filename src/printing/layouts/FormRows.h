// The records a sheet or layout copies from the sales form and the session:
// a list's row as its box shows it, the first row of a query of its own and
// a record's text column. Read-only: the form's cursors stay where they are.
#pragma once

#include <QString>
#include <QVariantMap>

namespace kit::db {
class DataSet;
class Database;
}  // namespace kit::db

namespace printing {

// The row of a list whose column reads as the box shows it (the lists are
// read-only copies; the box, not the list's cursor, holds the choice); empty
// when nothing is shown or no row matches.
QVariantMap rowShown(const kit::db::DataSet& list, const QString& column, const QString& shown);

// The first row of a query, read at once and rolled back; empty when none.
QVariantMap firstRowOf(kit::db::Database& db, const QString& sql);

// A text column of a record ("" when absent or null).
QString textOf(const QVariantMap& row, const QString& column);

}  // namespace printing
