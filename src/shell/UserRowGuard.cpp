/*
 * Makes seats of one user wait for each other through an update that changes no value.
 */
#include "shell/UserRowGuard.h"

#include "kit/db/Error.h"
#include "kit/db/TakeRows.h"

namespace shell {

void takeUserRow(kit::db::Transaction& tr, const QString& userCode)
{
    try {
        kit::db::takeRows(tr, QStringLiteral("update USUARIOS set CODIGO = CODIGO where CODIGO = :codigo"),
                          {{QStringLiteral("codigo"), userCode}});
    } catch (const kit::db::DbError& e) {
        // Only a lock conflict is logged and passed over; other database errors reach the caller.
        if (!e.isLockConflict())
            throw;
        qWarning("%s | %s", qPrintable(e.message()), qPrintable(e.detail()));
    }
}

}  // namespace shell
