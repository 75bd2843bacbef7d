/*
 * Hands the update to the lock retry as a lambda, so a new try executes it whole.
 */
#include "kit/db/TakeRows.h"

#include "kit/db/LockWait.h"
#include "kit/db/Query.h"

namespace kit::db {

int takeRows(Transaction& tr, const QString& update, const QVariantMap& params, Reuse reuse)
{
    return againWhileLocked(tr, [&] { return execute(tr, update, params, reuse); });
}

}  // namespace kit::db
