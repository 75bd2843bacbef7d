// Keys of the client and supplier tables, which two generations of registers
// number differently: the older registers take the table's generator, the
// newer ones (through the data module) the largest key plus one. A generator
// left behind the table by the newer rule would hand out a key that is
// already taken, so the older registers take the generator's next value and,
// when it is not above the largest key, move the generator past it first.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QString>

namespace registers {

// The next value of `generator`, never at or below max(`column`) of `table`.
qint64 keyAboveTable(kit::db::Transaction& tr, const QString& generator, const QString& table, const QString& column);

// Gives a new row of `ds` its key that way when it is posted while the key is
// still empty (replaces the data set's beforePost).
void useKeyAboveTable(kit::db::DataSet& ds, const QString& generator, const QString& table, const QString& column);

}  // namespace registers
