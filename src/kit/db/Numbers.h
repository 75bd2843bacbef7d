// How a seat takes a number (a key, a contract number, a counter) that no
// other seat can take as well. Every number is raised and read in one step
// on the server, never read first and written back after:
//
//   - a counter of CODIFICADOR (the shop's business numbers: employees,
//     masons, contracts...): takeCounter / takeCounterAtOnce;
//   - a key from a generator, for tables that only this program numbers:
//     nextValue (Query.h);
//   - a key from a generator for a table whose rows other programs number
//     by "largest plus one": takeKeyAbove, which never hands out a key that
//     is already there.
//
// A number taken and then not used (the save failed or was rolled back)
// leaves a gap; it is never handed out twice.
#pragma once

#include "kit/db/Transaction.h"

#include <QString>
#include <cstdint>

namespace kit::db {

class Database;

// CODIFICADOR.<column> + 1, written back and returned in one statement of
// `tr`. The counter row stays locked to every other seat until `tr` ends, so
// take it inside the save, just before the rows that carry the number, in a
// transaction that ends with that save. A seat that waited for another
// seat's save takes the number after it. Throws DbError (no counter row, the
// row held by another seat longer than the lock time-out). `reuse` as for
// execute (Query.h).
std::int64_t takeCounter(Transaction& tr, const QString& column, Reuse reuse = Reuse::Once);

// The same in a transaction of its own, committed at once: the number is
// handed out even when the save it was taken for then fails (a gap).
std::int64_t takeCounterAtOnce(Database& db, const QString& column);

// The generator's next value, made larger than every `column` of `table`
// that is there already: when the value is taken (rows written by other
// programs as the largest plus one), the generator jumps past the table's
// largest key. Two seats never get the same value.
std::int64_t takeKeyAbove(Transaction& tr, const QString& generator, const QString& table, const QString& column);

// Moves the generator up to `value` when it stands below it; never moves it
// down (another seat may hold the numbers above). True when it moved.
bool raiseGenerator(Transaction& tr, const QString& generator, std::int64_t value);

// The largest `column` of `table` above the generator's current value, or
// that value when no key stands above it. `column` is an integer key with an
// index: when the generator stands where it belongs this reads no row at all,
// however large the table.
std::int64_t largestKeyAbove(Transaction& tr, const QString& generator, const QString& table, const QString& column);

// Raises the generator to the largest `column` of `table` (an indexed integer
// key, read as largestKeyAbove reads it). True when it moved.
bool raiseGeneratorToTable(Transaction& tr, const QString& generator, const QString& table, const QString& column);

}  // namespace kit::db
