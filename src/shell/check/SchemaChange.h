// The schema changes the start makes to databases of earlier versions wait
// for nobody: a seat that has the table in use makes the change fail at once
// instead of holding up this seat's start, and the next start tries again.
#pragma once

#include <QStringList>

namespace kit::db {
class Database;
}

namespace shell {

// Runs the statements in one transaction without waiting for any lock: true
// when they took effect; false, with nothing changed, when another seat has
// the table in use (or made the same change a moment ago), or the database
// refuses the change (then `refusal`, when given, gets its message, and
// `held`, when given, whether another seat's change of the same rows of the
// catalogue, not yet committed, may be what refused it).
bool changeSchemaUnlessInUse(kit::db::Database& db, const QStringList& statements, QString* refusal = nullptr,
                             bool* held = nullptr);

}  // namespace shell
