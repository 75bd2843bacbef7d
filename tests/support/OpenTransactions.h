// What an attachment holds open on the server, read from the monitoring
// tables: a form left open must hold no read-write transaction, since one
// holds back the garbage collection of every seat.
#pragma once

namespace kit::db {
class Database;
}

namespace testsupport {

// Read-write transactions of `db`'s attachment that are open now.
int readWriteTransactions(kit::db::Database& db);

}  // namespace testsupport
