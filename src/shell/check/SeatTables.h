// Tables whose rows belong to the connection that wrote them: a seat's
// choice of cost centres, the supplier sheet a seat is importing. Databases
// made by earlier versions hold them as plain tables, shared by every seat,
// where one seat's choice wipes or mixes with another's.
#pragma once

#include <QStringList>

namespace kit::db {
class Database;
}

namespace shell {

// The tables each connection sees alone.
const QStringList& seatTables();

// At the start of the program: each of them that is a plain table (or is
// missing) is made again as the schema makes it now, empty (its rows live
// only while a form works on them). A table another seat has in use is left
// as it is, without a word: the next start tries again. Never throws for
// that; returns the tables changed.
QStringList keepSeatTablesPerConnection(kit::db::Database& db);

}  // namespace shell
