// What the forms call a query or a table component: an opened result held in
// memory with a cursor, edited row by row and written back through an update
// description (a table and its key columns, or explicit statements).
//
// The rows are read as they are needed: open() reads the first screen of
// them, and the rest come as a grid scrolls or as code moves past the rows
// read (see "reading the rows" below). Blob columns of the key's table
// (pictures, memos) are read for a row only when one of its values is asked
// for, so a list reads only the pictures it shows.
//
//   DataSet ds(tr);
//   ds.setSql("select * from GRUPOS order by DESCRICAO");
//   ds.setUpdateTable("GRUPOS", {"CODIGO"});
//   ds.open();
//   ds.append(); ds.setValue("DESCRICAO", "MARMORES"); ds.post();
//
// Text written into a column longer than the column is cut to its width, as
// the shop's old program silently did (the database would refuse it); each
// cut is recorded (Cuts.h), so the tests find a copy narrower than its source.
#pragma once

#include "kit/db/Field.h"
#include "kit/db/RowStore.h"
#include "kit/db/Transaction.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace kit::db {

// What a re-list of a set in editing says: the row typed would be dropped
// without a word, and the save after it would have nothing to write.
inline const QString kEditInProgress = QStringLiteral("Há uma alteração em andamento: grave ou cancele antes.");

class Query;
class Statement;

struct ColumnInfo {
    QString name;        // as the result names it (alias)
    QString relation;    // source table, empty for an expression
    QString column;      // source column name in that table
    int charLength = 0;  // width in characters for text columns, else 0
    int sqlType = 0;     // Firebird SQL type code
    int scale = 0;
    int subType = 0;  // of a blob: 1 text
    bool nullable = true;
};

class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Hook = std::function<void(DataSet&)>;

    explicit DataSet(Transaction& tr, QObject* parent = nullptr);
    ~DataSet() override;

    // ---- what to read --------------------------------------------------
    // A new statement on a set in editing is refused (kEditInProgress), as
    // open() refuses; in a grid editor the row is posted first.
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    DataSet& bind(const QString& name, const QVariant& value);
    DataSet& bindAll(const QVariantMap& values);
    QVariant param(const QString& name) const;

    // ---- how posted rows are written back ------------------------------
    // Writes the columns of the result that come from `table` (inserts all
    // of them, updates only the changed ones), addressing the row by keys.
    // An update writes the row only as it was read: the key and the old
    // values of the columns it changes must still be there, otherwise the
    // post is refused with RowChangedError ("Este registro foi alterado por
    // outro usuário...") and nothing is overwritten. Nothing is locked while
    // the row is edited.
    void setUpdateTable(const QString& table, const QStringList& keyFields);
    // Or explicit statements; :NAME binds the row's new value, :OLD_NAME the
    // value it had when read (conditions on old values are the statement's
    // own). An update or delete statement that touches no row is refused
    // with RowChangedError, as the table's own are.
    void setUpdateSql(const QString& insertSql, const QString& updateSql, const QString& deleteSql);
    // Key fields used by refresh() to find the row again, to read a row's
    // blobs and to read no row twice (defaults to the update keys).
    void setKeyFields(const QStringList& keys);
    // A window whose boxes show one stored row: after a post that changed
    // columns of the row, the row is read back from the update table in the
    // same transaction, so the boxes show it as stored, the columns another
    // seat saved since it was read included (only the changed columns are
    // written). Off by default: a list or a document's rows need no read.
    void setReadsBackItsRow(bool on) { readsBackItsRow_ = on; }
    // The key fields (the update keys when none were set): what identifies
    // the row a window shows, kept by an action that asks first.
    const QStringList& keyFieldNames() const { return keyFields_; }
    bool isReadOnly() const;

    // ---- open / close -----------------------------------------------------
    // Reads the rows. A set in editing is not read again: the row being typed
    // would be lost and the window's save would find nothing to write, so
    // open() refuses with kEditInProgress (DbError) and the edit stays as it
    // is. In a grid editor the row typed is posted first, as leaving the row
    // would post it.
    void open();
    // Drops the rows and whatever edit is open: how a window discards an
    // edit the user declined.
    void close();
    bool isActive() const { return state_ != State::Inactive; }
    // Reads again, staying on the row with the same key (or the same index,
    // for a set without key fields). Refused while editing, as open() is,
    // except in a grid editor, which posts the row first.
    void refresh();
    // The set is edited in a grid, row by row: leaving a row posts it, and so
    // does a re-list (open(), refresh(), setSql()). Everywhere else a re-list
    // during an edit is refused.
    void setGridEditor(bool on) { gridEditor_ = on; }
    bool isGridEditor() const { return gridEditor_; }
    // Reads the current row again with `rowSql`, a statement of one row
    // whose parameters are fields of the row (":CODIGO"), and leaves the
    // other rows, their order and the cursor as they are: a list the user
    // acted on shows what the action changed in that row without being
    // searched again, though the row may no longer fit the search. Columns
    // the statement does not give keep their values. False when the row is
    // no longer found (it keeps what it showed).
    bool reloadRow(const QString& rowSql);

    // ---- reading the rows ------------------------------------------------------
    // open() reads the first kFirstRows rows (a screen); more are read, a
    // batch at a time, when asked for: fetchMore() (a grid scrolling),
    // hasRow(), next(), moveTo() and locate() past the rows read. Everything
    // left is read by recordCount(), last(), sortBy() and fetchAll(). The
    // rest waits in a cursor of the transaction's read-only part (read
    // committed: the server counts it committed from its start, so it holds
    // nothing back however long the list stays on the screen); the cursor
    // ends when the last row is read or the set closes or is read again.
    // A set opened while its transaction is writing reads all its rows at
    // once (that part may end at any moment). Rows a read-committed cursor
    // would meet again (written by this set, or moved by another seat's
    // change) are not read twice when the set has key fields; a set without
    // them reads all its rows before it writes one.
    static constexpr int kFirstRows = 50;
    static constexpr int kFetchRows = 200;
    int fetchedCount() const;  // rows read so far that pass the filter
    bool canFetchMore() const { return cursor_ != nullptr; }
    void fetchMore(int rows = kFetchRows);
    void fetchAll();
    // Is there a row `row` (reading as far as needed)?
    bool hasRow(int row) const;

    // ---- cursor --------------------------------------------------------------
    int recordCount() const;            // all rows that pass the filter (reads them all)
    int recNo() const { return cur_; }  // 0-based index among visible rows; -1 empty
    bool isEmpty() const { return !hasRow(0); }
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Finds the first row whose field equals value (text compared without
    // case when caseInsensitive; from the start when partial is false a
    // whole match, else a prefix). Moves there and returns true, or stays.
    bool locate(const QString& field, const QVariant& value, bool caseInsensitive = false, bool partial = false);
    bool locate(const QStringList& fields, const QVariantList& values);

    // ---- fields ----------------------------------------------------------
    QStringList fieldNames() const;  // result columns then calculated fields
    bool hasField(const QString& name) const;
    const ColumnInfo* columnInfo(const QString& name) const;
    Field field(const QString& name) const;  // current row; throws when absent
    QVariant value(const QString& name) const { return field(name).value(); }
    Field fieldAt(int row, const QString& name) const;
    // The field at position `column` of fieldNames(), for a reader that walks
    // every column of many rows and need not find each by its name.
    Field fieldAt(int row, int column) const;
    // Only in Edit/Insert state (or on a calculated/lookup field).
    void setValue(const QString& name, const QVariant& v);
    // A text typed into a cell as the column reads it: an empty text is
    // NULL, a date "dd/mm/yyyy" (with its time "hh:mm[:ss]" for a
    // timestamp), a number as the shop types it ("1.234,56"), a whole
    // number, a text as typed. Throws std::invalid_argument with the
    // Portuguese message when the text is not of the column's kind, and
    // DbError for a column that takes no typing (a picture).
    QVariant typedValue(const QString& name, const QString& typed) const;
    // Value the current row had when read (before edits).
    QVariant oldValue(const QString& name) const;

    using CalcFn = std::function<QVariant(const DataSet&, int row)>;
    void addCalcField(const QString& name, CalcFn fn);

    // ---- filter ----------------------------------------------------------
    using FilterFn = std::function<bool(const DataSet&, int rawRow)>;
    void setFilter(FilterFn fn);  // nullptr removes it
    // Reads a field of a raw (unfiltered) row, for filter functions.
    QVariant rawValue(int rawRow, const QString& name) const;
    // In-memory sort by a field.
    void sortBy(const QString& field, bool ascending = true);
    // In-memory sort by several fields, each ascending (true) or descending:
    // the order a reopened "order by" would give, without reading the rows
    // again. The cursor stays on its row.
    void sortBy(const QList<QPair<QString, bool>>& fields);

    // ---- editing ---------------------------------------------------------
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    void append();  // a new empty row at the end, in Insert state
    void insert() { append(); }
    // A new row for a window that adds its rows one confirm at a time and
    // keeps what was typed in its own boxes: as append(), except that what
    // a refused confirm left pending is never written by this one (append()
    // would post it first, and a refusal that has passed would store it
    // beside the new row: a message sent twice). A new row still pending is
    // started over where it stands; a changed row still pending goes back
    // to what was read (cancel()).
    void appendAnew();
    // post() for a window that adds or changes a row per confirm and keeps
    // what was typed in its own boxes: a post the database refuses leaves
    // nothing pending (a new row is dropped, a changed one goes back to what
    // was read), so no later command of the window (a save, a print) posts
    // and stores what the user was told was refused. The error goes on.
    void postOrDrop();
    void edit();
    // Writes the row in the transaction's read-write part (see Transaction);
    // a post or remove that began that part and fails rolls it back, so a
    // refused save holds nothing open. The row stays in editing.
    void post();
    // Leaves the edit; after a save refused because another seat changed
    // the row, the set is read again (staying on the row).
    void cancel();
    // The edit as it stands, taken just before a post whose save goes on
    // writing in the same transaction (a cascade, a check on another table,
    // the commit). When that later step refuses and the transaction is
    // rolled back, nothing of the row was stored: reopenEdit() puts the row
    // back in editing with everything typed, so the next post writes that
    // same row (a new one once, a changed one in place) and is checked
    // against what is stored. Over the row as it was read; or, when the set
    // was read again since (a refused commit reads it again), over the same
    // row found again by its key as now stored, the columns typed put back
    // (a new row is added again). False (nothing done) when the row changed
    // is no longer found, or the set is closed or editing.
    struct TypedEdit {
        State state = State::Inactive;
        int raw = -1;
        int generation = -1;
        QVector<QVariant> typed;
        QVector<bool> changed;
        QVector<QVariant> asRead;
    };
    TypedEdit typedEdit() const;
    bool reopenEdit(const TypedEdit& edit);
    // Deletes the current row from the database and the set. A delete that
    // touches no row (another seat deleted it, or changed a column the
    // delete statement names) is refused with RowChangedError
    // (kRowGoneText) and the row stays.
    void remove();

    // Hooks, as the forms' dataset events.
    Hook onNewRecord;  // after append: defaults
    Hook beforePost;   // key setters, checks (throw to refuse)
    Hook afterPost;    // commit-retaining and friends
    Hook beforeDelete;
    Hook afterDelete;
    Hook afterOpen;
    Hook afterScroll;
    // The window's words for a post the database refuses (another seat
    // holds the row, the connection is gone): the error raised starts with
    // them, wherever the post comes from (a button, the grid's cursor
    // leaving the row, the window closing).
    QString refusedText;
    // Checks that run before every post, ahead of beforePost (throw to
    // refuse): added by whoever shows the set's values and knows one of them
    // cannot be written yet. Returns the check's number for its removal.
    int addPostCheck(Hook check);
    void removePostCheck(int id);

    // ---- master / detail ---------------------------------------------------
    // The detail is reopened with :param = master.field whenever the master
    // moves or reopens.
    void setMaster(DataSet* master, const QList<QPair<QString, QString>>& paramFromMasterField);

    Transaction& transaction() const { return tr_; }

Q_SIGNALS:
    void opened();
    void closed();
    void scrolled();                        // current row changed
    void rowsChanged();                     // rows added, removed, re-read, filtered
    void rowValueChanged(int row);          // a value of a row changed
    void rowsFetched(int first, int last);  // rows read and added at the end
    void stateChanged(kit::db::DataSet::State state);

private:
    friend class Transaction;
    // After a commit refused and rolled back: the rows read again, standing
    // on the row last posted or deleted when it is stored (a row whose
    // delete was refused is listed and current again).
    void readAgainAfterRefusedCommit();
    // True while the set is read again after a refused commit: a detail
    // keeps the row it is typing (see masterMoved).
    bool readingAgain_ = false;
    // The key fields' values of `row`; empty when one of them is unknown.
    QVariantList keysOf(const QVector<QVariant>& row) const;

    // Reads up to `rows` more rows from the cursor; returns the rows added
    // to the view. Reading is part of looking at the set, so the const
    // readers use it too.
    int readRows(int rows);
    int readRowsOf(int rows) const { return const_cast<DataSet*>(this)->readRows(rows); }
    void endCursor() noexcept;
    // The key columns of keyFields_ and the blob columns read by key.
    void findKeyAndBlobColumns();
    QString keyText(const QVector<QVariant>& row) const;
    QString keyText(int raw) const;
    // A value of a raw row, its blobs read when still unread.
    QVariant cell(int raw, int col) const;
    void readBlobs(int raw) const;
    int rawIndex(int visibleRow) const;
    int colIndex(const QString& name) const;
    void rebuildView(int keepRaw = -1);
    void setCursor(int row, bool signal = true);
    void beforeWrite();
    void wroteRow(const QVector<QVariant>& row);
    void writeInsert();
    // True when a row was written.
    bool writeUpdate();
    // The row just updated read again from the update table (see
    // setReadsBackItsRow).
    void readBackRow();
    void writeDelete();
    // The row as it was read: its key, and `compared` columns at their old
    // values. Parameters go into `p`.
    QString rowCondition(const QVector<QVariant>& old, const QVector<int>& compared, QVariantMap& p) const;
    // Runs a write; one that began the read-write part and fails rolls it
    // back.
    template <class Fn>
    void writing(Fn&& fn);
    QVariant fitToColumn(int col, const QVariant& v) const;
    void masterMoved();
    // Before a re-list: refused while editing, or the row posted in a grid
    // editor.
    void settleEditBeforeReList();

    Transaction& tr_;
    QString sql_;
    QVariantMap params_;
    QString updTable_;
    QStringList updKeys_;
    QStringList keyFields_;
    QString insSql_, updSql_, delSql_;

    QVector<ColumnInfo> cols_;
    RowStore rows_;                      // raw rows, packed
    std::unique_ptr<Statement> cursor_;  // reads the rest while rows remain
    QVector<int> keyCols_;               // columns of keyFields_, when all are there
    QSet<QString> keysWritten_;          // keys of rows this set wrote while the cursor reads
    QVector<int> blobCols_;              // blob columns read by the row's key
    mutable std::unique_ptr<Query> blobReader_;
    QVector<int> view_;  // visible raw indices
    QVector<QPair<QString, CalcFn>> calcs_;
    FilterFn filter_;
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    State state_ = State::Inactive;
    QVector<QVariant> editBuf_;
    QVector<bool> changed_;
    int editRaw_ = -1;
    bool rowChanged_ = false;  // the post was refused: another seat changed the row
    int generation_ = 0;       // raised whenever rows are read again or taken out
    bool gridEditor_ = false;
    bool readsBackItsRow_ = false;
    QVariantList lastWritten_;  // key of the row last posted or deleted

    QPointer<DataSet> master_;
    bool reopenWithMaster_ = false;  // open when the master closed: opens again with it
    QList<QPair<QString, QString>> masterLinks_;
    QMap<int, Hook> postChecks_;
    int nextPostCheck_ = 0;
};

}  // namespace kit::db
