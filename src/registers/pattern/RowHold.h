// A register's row held against its delete while another record comes to
// name it.
//
// A register refuses to delete a row that a document, a payable... names,
// and it asks inside the delete's own transaction. A document written by
// another seat at that very moment is not yet visible to that question, so
// both sides take the register's row first: the delete before it asks, the
// writer before it names the row. Whichever comes second waits for the
// first and then sees what it committed: the document finds its row gone
// and is refused, or the delete finds the document and is refused. Never a
// document naming a row that is no longer there.
#pragma once

#include "kit/db/Transaction.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace registers {

// Takes the row of `table` whose `keyFields` hold `keys` (one value a
// field) in `tr` until `tr` ends (kit::db::takeRows). False when no such row
// is there.
bool holdRow(kit::db::Transaction& tr, const QString& table, const QStringList& keyFields, const QVariantList& keys);

inline bool holdRow(kit::db::Transaction& tr, const QString& table, const QString& keyField, const QVariant& key)
{
    return holdRow(tr, table, QStringList{keyField}, QVariantList{key});
}

}  // namespace registers
