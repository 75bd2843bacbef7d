// A record a money window edits (a title, a receivable, a cheque), kept as
// the window read it. Its save writes only the columns whose values differ
// from what was read, over the row as read (the data set's update table),
// inside the action's one transaction with the action's checks and other
// writes. Another seat's change to a column not changed here stays; one to
// a column changed here refuses the save with the kit's text
// ("Este registro foi alterado por outro usuário..."), nothing is written,
// and every later save of this record is refused the same way, keeping what
// was typed, until the window reads the record again. Nothing is held while
// the user types.
//
//   EditedRow rec(db, "CONTASP", "CODIGO", codigo);   // when the edit begins
//   ...
//   rec.run([&](Transaction& tr) {
//       lock and check the row; rec.write({{"NUMD", typed}, ...}); history...
//   });
#pragma once

#include "finance/ledger/OneAction.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace kit::db {
class Database;
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::ledger {

class EditedRow {
public:
    // Reads the row of `table` whose `keyColumn` is `key`.
    EditedRow(kit::db::Database& db, const QString& table, const QString& keyColumn, const QVariant& key);
    // The same in a window's pending work `tr` (the row as that work sees
    // it); write() then joins that work, which the window commits.
    EditedRow(kit::db::Transaction& tr, const QString& table, const QString& keyColumn, const QVariant& key);
    ~EditedRow();
    EditedRow(const EditedRow&) = delete;
    EditedRow& operator=(const EditedRow&) = delete;

    // The row was there when read.
    bool found() const;
    // The record as read (what the window shows), or as this object last
    // wrote it.
    const kit::db::DataSet& row() const;
    QVariant asRead(const QString& column) const;

    // One action, as runAction: `body` locks and checks what it must, calls
    // write() and writes the rest of the action, all in one transaction.
    ActionEnd run(const std::function<void(kit::db::Transaction&)>& body,
                  const QString& failure = kit::ui::kSaveFailed);
    // Inside run(): puts `values` (column → value) over the row as read;
    // a value equal to the one read is not a change (a box left as shown),
    // an empty text is the same as a NULL one, and an amount is compared as
    // an amount. Throws RowChangedError when another seat changed or deleted
    // what is written.
    void write(const QVariantMap& values);
    // The pending work write() joined was rolled back: what was written is
    // not stored, and every later write() is refused (the window reads the
    // record again).
    void undone();

private:
    void open(const QString& table, const QString& keyColumn, const QVariant& key);

    std::unique_ptr<kit::db::Transaction> own_;
    kit::db::Transaction* tr_;
    std::unique_ptr<kit::db::DataSet> row_;
    bool posted_ = false;  // write() wrote in the running action
    bool spent_ = false;   // a write was undone after it had been made
};

}  // namespace finance::ledger
