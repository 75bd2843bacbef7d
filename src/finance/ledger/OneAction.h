// One user action of a money form, in one transaction: the body writes
// everything the action writes (titles, postings, balances, cheque marks)
// and the action commits when the body returns; a refusal of a rule, a row
// another seat changed or holds, or any other failure rolls all of it back,
// so nothing of the action is left behind.
//
//   if (ledger::runAction(db, [&](Transaction& tr) { ...; ledger::post(tr, p); }) !=
//       ledger::ActionEnd::Committed)
//       return;
//   shell::gravaArqlog(...);   // audit and history follow the commit
#pragma once

#include "kit/ui/CommitOrTell.h"

#include <QString>
#include <functional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace finance::ledger {

enum class ActionEnd {
    Committed,  // written and committed
    Refused,    // a rule refused it (its text shown); nothing written
    Failed,     // rolled back: `failure`, with the database's reason when it refused
};

// Runs `body` in a transaction of its own and commits when it returns.
// ledger::Refused shows its text as an information; a failure shows
// `failure` ("Houve erro na gravação!"), followed for a database's refusal by
// the kit's sentence for it (a row another seat holds or changed...). The
// server's own text goes to the seat's log.
ActionEnd runAction(kit::db::Database& db, const std::function<void(kit::db::Transaction&)>& body,
                    const QString& failure = kit::ui::kSaveFailed);
// The same in a transaction the caller keeps (its data sets stay open): the
// action is its read-write part, committed or rolled back here.
ActionEnd runAction(kit::db::Transaction& tr, const std::function<void(kit::db::Transaction&)>& body,
                    const QString& failure = kit::ui::kSaveFailed);

}  // namespace finance::ledger
