// The list of the service-order search and the items of the row under its
// cursor. A filter replaces the list; after a status action the list is
// rebuilt from the same filter, standing on the row acted on while it is
// still listed, else on the row that took its place.
#pragma once

#include "operations/serviceorders/OsSearch.h"

#include "kit/db/DataSet.h"

#include <optional>

namespace kit::db {
class Transaction;
}

namespace operations::serviceorders {

class OsSearchList {
public:
    explicit OsSearchList(kit::db::Transaction& tr);

    kit::db::DataSet& list() { return list_; }
    kit::db::DataSet& items() { return items_; }

    // Opens the list with the filter (the cursor on the last row for the
    // status lists, on the first otherwise) and remembers it.
    void apply(const OsSearchQuery& q);
    // The list again with the last filter, standing on `codigo` when listed.
    void rebuild(std::optional<int> codigo);
    // No list until the next filter.
    void close();
    // The document under the cursor.
    std::optional<int> currentCodigo() const;
    bool hasFilter() const { return last_.has_value(); }

private:
    kit::db::DataSet list_;
    kit::db::DataSet items_;
    std::optional<OsSearchQuery> last_;
};

}  // namespace operations::serviceorders
