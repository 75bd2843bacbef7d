// The database schema: the .sql files of this folder, applied in name order to
// a new database.
#pragma once

#include <QString>
#include <QStringList>

namespace kit::db {
class Database;
}

namespace schema {

// The version of the tables this program expects (PARAM.TABDEF).
constexpr int kVersion = 1646;

// Names of the schema scripts, in the order they are applied.
QStringList scriptNames();
QString scriptText(const QString& name);

// Creates a new database file at a local path or server location and applies
// every script. Throws kit::db::DbError; a database whose scripts failed is
// dropped again. A shop's database keeps forced (synchronous) writes;
// throw-away databases (tests) may do without.
void createDatabase(const QString& location, const QString& password = {}, bool forcedWrites = true);
// Applies every script to an open, empty database.
void apply(kit::db::Database& db);

}  // namespace schema
