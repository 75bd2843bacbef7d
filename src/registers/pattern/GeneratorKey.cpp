/*
 * Installs a beforePost handler that fills a null or zero key column through the data set's own
 * transaction and leaves another key as it is.
 */
#include "registers/pattern/GeneratorKey.h"

namespace registers {

void useKeyAboveTable(kit::db::DataSet& ds, const shell::TableKey& key)
{
    ds.beforePost = [key](kit::db::DataSet& d) {
        const kit::db::Field k = d.field(key.column);
        if (k.isNull() || k.asInt64() == 0)
            d.setValue(key.column, shell::takeKey(d.transaction(), key));
    };
}

}  // namespace registers
