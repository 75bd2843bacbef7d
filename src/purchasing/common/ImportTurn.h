// Imports that register what is missing (products from a supplier's sheet,
// a supplier from its invoice) look a code up and insert it when absent.
// Two seats importing the same list at once would each miss the other's
// uncommitted row and register it twice, so imports take turns: each holds
// the parameters row from before its first look-up until it ends, and a
// second seat waits for the first and then finds its rows.
#pragma once

namespace kit::db {
class Transaction;
}

namespace purchasing {

// Takes the import's turn in `tr` (its read-write part begins here). Throws
// the database's lock conflict when another seat's import outlasts the lock
// time-out; nothing is written then.
void takeImportTurn(kit::db::Transaction& tr);

}  // namespace purchasing
