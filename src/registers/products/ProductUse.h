// A catalogue item named by sold or budgeted items, live or in the dead
// archive (MOVIMENTO1.COD_PRODUTO, MOVIMENTO1_M.COD_PRODUTO, the code as
// text) may not be deleted; its delete asks inside its own
// transaction, after taking the item's row (RowHold.h).
#pragma once

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QtGlobal>

namespace registers {

// An item of a stored document names the product.
bool productSold(kit::db::Transaction& tr, qint64 code);

// Called by whatever writes a document's items, in the write's transaction
// before they name the product, so the register's delete cannot slip in
// between. A product no stored item names yet is taken (locked) until the
// write ends; one that items name already is left free, as its delete is
// refused anyway. False when the product is gone.
bool takeProductForItem(kit::db::Transaction& tr, qint64 code);

// takeProductForItem for the products of one write's items, its look-up of
// the stored items prepared once for all of them.
class ProductsForItems {
public:
    explicit ProductsForItems(kit::db::Transaction& tr);
    bool take(qint64 code);

private:
    kit::db::Transaction& tr_;
    kit::db::Query sold_;
};

}  // namespace registers
