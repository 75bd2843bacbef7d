// A write keyed on a row the user chose (an update of the row shown, the
// delete of the row asked about, the settlement of an instalment): another
// seat may have deleted that row, or changed what the statement's condition
// names, since this seat read it. Then the statement touches nothing, and
// reporting the action as done would be a lie: the refusal goes up as a
// RowChangedError, the window keeps what was typed (kit::ui::writeOrTell
// rolls back and tells) and the user reads the row again.
//
// Statements where touching nothing already means "another seat did it" and
// that have their own answer keep their own count (the kit README's table of
// writes names them).
#pragma once

#include "kit/db/Database.h"

#include <QString>
#include <QVariantMap>

namespace kit::db {

class Transaction;

// Runs `sql` (an update or a delete) in `tr` and returns the rows it touched,
// at least one. None throws RowChangedError with `refusal`, or, when it is
// empty, kRowGoneText for a delete and kRowDeletedText for an update. A
// statement that waited while another seat held its row is asked again after
// that seat commits, within the lock time-out (as takeRows), and so sees what
// that seat stored. `reuse` as for execute (Query.h).
int updateOne(Transaction& tr, const QString& sql, const QVariantMap& params = {}, const QString& refusal = {},
              Reuse reuse = Reuse::Once);

}  // namespace kit::db
