// Copies the items of a stored document (MOVIMENTO1) into a user's scratch
// items (X_MOVITEMP), in the order of their item numbers, as loading and
// joining a budget both do. The copy runs on the server in one statement, in
// the caller's transaction: it is written with the rest of the action or not
// at all.
#pragma once

namespace kit::db {
class Transaction;
}

namespace sales {

enum class StoredItemsCopy {
    Load,  // the whole scratch row of a loaded document (multiplier, quantity before it)
    Join,  // the columns a joined budget brings along
};

// Appends the items of document `codigo` to the user's scratch items, with
// COD2 numbered from `firstCod2` upward; returns how many were copied.
// Kind "5" (a deactivated product) comes back as "1"; the production mark
// comes back in TIPO_ITEM; the labour value is 0.
int copyStoredItems(kit::db::Transaction& tr, int user, int codigo, int firstCod2, StoredItemsCopy how);

// How many items document `codigo` has.
int storedItemCount(kit::db::Transaction& tr, int codigo);

}  // namespace sales
