// Taking rows before reading them: an update that touches them (often
// "set X = X") locks them to every other seat until the transaction ends, so
// what is read next is the last thing stored and no other seat writes it in
// between. Take them first, read, then write, all in that transaction.
#pragma once

#include "kit/db/Database.h"

#include <QString>
#include <QVariantMap>

namespace kit::db {

class Transaction;

// Runs `update` in `tr` and returns the rows it touched. A seat that waited
// while another seat held a row is refused once that one commits (the server
// reports the same conflict as for a wait that ran out): the statement is
// asked again, as long as the waits together stay within the lock time-out,
// and then sees what the other seat committed. Any other error, or a wait
// past the time-out, throws DbError. `reuse` as for execute (Query.h).
int takeRows(Transaction& tr, const QString& update, const QVariantMap& params = {}, Reuse reuse = Reuse::Once);

}  // namespace kit::db
