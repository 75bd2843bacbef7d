// The database CONFIG.INI names, opened at the start of the program, and made
// from the schema on a new installation's first run.
//
// A local path that holds no file yet: on the seat's first start (no
// Connect.ini yet) the database is made there at once; on a later start the
// seat asks first, as for a server, since the shop has its database by then
// and the path is most likely typed wrong. It is made under another name
// renamed when complete, so an interrupted first run leaves no half-made
// database behind.
//
// A server location whose server has no database at that path: the seat asks
// before making one there, since a path typed wrong would otherwise give the
// shop a second, empty database beside its own. Declined, or refused by the
// server (a folder that is not there, one the server may not write), the
// start fails with a Portuguese sentence saying what is missing, and nothing
// is made.
#pragma once

#include "shell/ConfigFiles.h"

namespace kit::db {
class Database;
}

namespace shell {

// Opens `db` at CONFIG.INI's location with its password, making the database
// first when it is not there (see above); `firstStart`: the seat had no
// Connect.ini when it started. Throws kit::db::DbError.
void openOrCreateDatabase(kit::db::Database& db, const ConfigIni& config, bool firstStart);

}  // namespace shell
