// The per-user scratch tables of the document being edited: the items
// (X_MOVITEMP), the instalments (X_PARCETEMP), the room texts
// (X_HIST_AMBIENTE) and the work copies of the prints (X_MOVITEMP1 to 3,
// X_AMBIENTE). Every statement names the logged-in user's code as a bound
// value, so a seat only ever reads, writes and deletes its own user's rows.
//
//   ScratchTables scratch(tr, 7);
//   scratch.clear(ScratchTable::Items);
//   scratch.openItems(tMovitemp, ItemOrder::ByRoom);
#pragma once

#include <QString>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace sales {

enum class ScratchTable { Items, Items1, Items2, Items3, Rooms, Instalments, RoomTexts };

// How the item rows are read.
enum class ItemOrder {
    ByRoom,             // Ambiente, Cod2: the grid's order
    ByRoomNewestFirst,  // Ambiente, Cod2, Cod1 desc: after an item is confirmed
    ByRoomJoint,        // Ambiente, Junta, Cod1: the item tools' order
    ByKey,              // Cod1: the module picker's order
};

class ScratchTables {
public:
    ScratchTables(kit::db::Transaction& tr, int user) : tr_(tr), user_(user) {}

    int user() const { return user_; }
    kit::db::Transaction& transaction() const { return tr_; }

    static QString tableName(ScratchTable t);

    // Deletes the user's rows of one table (not committed).
    void clear(ScratchTable t);
    // What closing the sales form deletes, in this order: items, the three
    // work copies, the print rooms, the instalments.
    void clearOnClose();
    // How many rows the user has in a table.
    int count(ScratchTable t) const;

    // Puts the data set on the user's rows (the text binds the user code),
    // writable through the table's key, keys from the table's generator.
    void openItems(kit::db::DataSet& ds, ItemOrder order = ItemOrder::ByRoom) const;
    void openInstalments(kit::db::DataSet& ds) const;
    void openRoomTexts(kit::db::DataSet& ds) const;

    // The text that reads the user's items in an order (":usuario" bound by
    // the caller), for readers that open their own query.
    static QString itemsSql(ItemOrder order);

    // Makes a data set over a scratch table writable: the key column, taken
    // from the table's generator when the row is posted without one.
    static void writable(kit::db::DataSet& ds, ScratchTable t);

private:
    kit::db::Transaction& tr_;
    int user_;
};

}  // namespace sales
