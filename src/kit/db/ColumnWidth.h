// How many characters a text column holds, read from the database's
// catalogue: what a box whose value goes into that column may take.
#pragma once

#include <QString>

namespace kit::db {

class Database;

// The width of a char or varchar column; 0 for a column of another kind or
// one the table does not have.
int textColumnWidth(Database& db, const QString& table, const QString& column);

}  // namespace kit::db
