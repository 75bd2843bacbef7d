// Keys of the client and supplier tables, which two generations of registers
// numbered differently: the older registers by the table's generator, the
// newer ones by the largest key plus one. Both now take the generator's next
// value, kept above the rows already there (shell/TableKeys.h), so the two
// registers, and two seats, never hand out the same key.
#pragma once

#include "kit/db/DataSet.h"
#include "shell/TableKeys.h"

namespace registers {

// Gives a new row of `ds` its key that way when it is posted while the key is
// still empty (replaces the data set's beforePost).
void useKeyAboveTable(kit::db::DataSet& ds, const shell::TableKey& key);

}  // namespace registers
