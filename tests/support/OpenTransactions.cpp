#include "support/OpenTransactions.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace testsupport {

int readWriteTransactions(kit::db::Database& db)
{
    // A transaction of its own (read-only, so it does not count itself).
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    return kit::db::scalar(tr, QStringLiteral("select count(*) from MON$TRANSACTIONS "
                                              "where MON$ATTACHMENT_ID = current_connection and MON$READ_ONLY = 0"))
        .toInt();
}

}  // namespace testsupport
