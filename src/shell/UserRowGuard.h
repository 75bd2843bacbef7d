// A row of a user that two seats of the same login could both find missing
// and both insert (the day's session row, the day's audit row) is read with
// the user's register row taken: the second seat waits until the first one's
// transaction ends, then reads the row it wrote.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace shell {

// Takes the USUARIOS row of `userCode` in `tr` until `tr` ends. A save of the
// user's register holding that row past the lock time-out does not stop the
// caller: it goes on unguarded (and the wait is logged).
void takeUserRow(kit::db::Transaction& tr, const QString& userCode);

}  // namespace shell
