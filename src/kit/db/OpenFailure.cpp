/*
 * Picks out one cause of a failed attachment by its Firebird code.
 */
#include "kit/db/OpenFailure.h"

#include <ibase.h>

namespace kit::db {

bool isUnopenableFile(const DbError& e)
{
    return e.gdsCode() == isc_io_error;
}

}  // namespace kit::db
