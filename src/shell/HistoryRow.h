// One row of the history log (HISTORICO): now, the user, the place and the
// text, in the caller's transaction and not committed, so that a change and
// the line that tells of it are committed together.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace shell {

// Appends the row (place cut to 600 characters, text to 2000). Throws
// kit::db::DbError.
void writeHistoryRow(kit::db::Transaction& tr, const QString& userCode, const QString& place, const QString& text);

}  // namespace shell
