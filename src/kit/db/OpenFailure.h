// What an attachment that failed tells about the database file itself.
#pragma once

#include "kit/db/Error.h"

namespace kit::db {

// The engine or the server found no database file it could open at the
// path (Firebird's "I/O error during "open" operation"): the file is not
// there, or the server may not read it. Not a network, login or format
// error.
bool isUnopenableFile(const DbError& e);

}  // namespace kit::db
