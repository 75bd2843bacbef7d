// The work tables (X_...) hold the rows of every seat, each row marked with
// its user's code in USUARIO; every read and every clean-up of a seat picks
// its own rows by that code. An index on USUARIO keeps those to the seat's
// own rows instead of every seat's. Databases made by earlier versions lack
// it.
#pragma once

#include <QStringList>

namespace kit::db {
class Database;
}

namespace shell {

// At the start of the program: each work table with a USUARIO column that has
// no index on it gets the one the schema makes now. One read of the catalogue
// finds them (nothing else is done when none is missing). A table another
// seat has in use is left as it is, without a word: the next start tries
// again. Never throws for that; returns the tables that got their index.
QStringList keepWorkTableIndexes(kit::db::Database& db);

}  // namespace shell
