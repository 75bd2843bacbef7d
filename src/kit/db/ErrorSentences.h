// The sentence the user reads for each kind of database failure, when the
// failure brings no sentence of its own (the server's error builds its own
// from these; an error raised with no text is told with them).
#pragma once

#include "kit/db/Error.h"

#include <QString>

namespace kit::db {

QString sentenceOf(DbError::Kind kind);

}  // namespace kit::db
