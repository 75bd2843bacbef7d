#pragma once

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Transaction.h"

#include <QElapsedTimer>

namespace kit::db {

// A statement that waited while another seat's transaction held its rows is
// refused once that transaction commits: the server reports it as a
// conflict, the same as a wait that ran out. The step is run again, as long
// as the waits together stay within the connection's lock time-out; any
// other error, or a conflict after that, goes to the caller.
template <typename Step>
auto againWhileLocked(Transaction& tr, Step&& step) -> decltype(step())
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            return step();
        } catch (const DbError& e) {
            if (!e.isLockConflict() || waited.elapsed() >= qint64(tr.database().lockTimeout()) * 1000)
                throw;
        }
    }
}

}  // namespace kit::db
