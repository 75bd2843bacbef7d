// Loading a stored module into the module editor (the close of its module
// search): every item of the module appended, in the order of the stored
// items, to the user's item scratch rows, column for column; the kind goes
// from TIPO_ITEM back into LINHA, where the editor keeps it.
#pragma once

#include <functional>

namespace kit::db {
class Transaction;
}

namespace sales::modules {

// Appends the items of module `code` to `user`'s X_MOVITEMP rows in `tr`
// (not committed); `progress` after each one. Returns how many.
int loadModuleItems(kit::db::Transaction& tr, int code, int user,
                    const std::function<void(int done, int total)>& progress = {});

}  // namespace sales::modules
