/*
 * Draws keys from a generator and lifts it over the table's largest key when it lags behind.
 */
#include "registers/GeneratorKey.h"

#include "kit/db/Query.h"

namespace registers {

qint64 keyAboveTable(kit::db::Transaction& tr, const QString& generator, const QString& table, const QString& column)
{
    const qint64 next = kit::db::nextValue(tr, generator);
    // With a next value of 8 and a largest key of 100, the generator is set to 100 and asked
    // again.
    const qint64 top = kit::db::maxPlusOne(tr, table, column) - 1;
    if (next > top)
        return next;
    kit::db::setGenerator(tr, generator, top);
    return kit::db::nextValue(tr, generator);
}

void useKeyAboveTable(kit::db::DataSet& ds, const QString& generator, const QString& table, const QString& column)
{
    ds.beforePost = [generator, table, column](kit::db::DataSet& d) {
        const kit::db::Field key = d.field(column);
        // Null and 0 both count as no key.
        if (key.isNull() || key.asInt64() == 0)
            d.setValue(column, keyAboveTable(d.transaction(), generator, table, column));
    };
}

}  // namespace registers
