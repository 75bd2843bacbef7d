#pragma once

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Transaction.h"

#include <QElapsedTimer>

namespace kit::db {

// A statement that waited while another seat's transaction held its rows is
// refused once that transaction commits: the server reports it as a
// conflict, the same as a wait that ran out, or, when that seat erased a row
// the statement waited for, as "cannot update erased record". The step is
// run again, as long as the waits together stay within the connection's lock
// time-out, and then sees what the other seat committed: an erased row is no
// longer there, so the statement takes no row for it (a keyed write touches
// nothing, and its caller refuses in the shop's words or finds the row gone),
// while the rows still stored are taken. Any other error, or a refusal past
// the time-out, goes to the caller.
template <typename Step>
auto againWhileLocked(Transaction& tr, Step&& step) -> decltype(step())
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            return step();
        } catch (const DbError& e) {
            if ((!e.isLockConflict() && !e.isRowErased()) ||
                waited.elapsed() >= qint64(tr.database().lockTimeout()) * 1000)
                throw;
        }
    }
}

}  // namespace kit::db
