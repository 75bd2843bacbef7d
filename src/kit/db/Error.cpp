#include "kit/db/Error.h"

#include <ibase.h>

namespace kit::db {

DbError::DbError(const QString& message, long gdsCode, int sqlCode)
    : std::runtime_error(message.toStdString()), message_(message), gdsCode_(gdsCode), sqlCode_(sqlCode)
{}

bool DbError::isLockConflict() const
{
    return gdsCode_ == isc_lock_conflict || gdsCode_ == isc_update_conflict || gdsCode_ == isc_deadlock ||
           gdsCode_ == isc_lock_timeout;
}

bool DbError::isKeyViolation() const
{
    return gdsCode_ == isc_unique_key_violation || gdsCode_ == isc_no_dup;
}

}  // namespace kit::db
