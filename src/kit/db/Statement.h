// Internal: one prepared statement with its messages. Query and DataSet use it.
// A statement that only reads runs in its transaction's read part, one that
// writes in its read-write part (see Transaction).
#pragma once

#include "kit/db/Client.h"
#include "kit/db/DataSet.h"
#include "kit/db/SqlText.h"
#include "kit/db/Transaction.h"

#include <QMetaType>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kit::db {

// A blob column's value left unread (see Statement::deferBlobs): not NULL,
// its bytes read later by whoever holds the row.
struct UnreadBlob {
    ISC_QUAD id;
};

inline bool isUnreadBlob(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<UnreadBlob>();
}

// Can the reader turn a column of this Firebird type into a value? Types of
// newer servers (INT128, DECFLOAT, time zones) and arrays cannot: a statement
// that returns one is refused, never read as NULL.
bool isReadableType(unsigned sqlType);

// The widest text the server takes as a parameter (its length travels in
// two bytes, and the server reads no more than this): longer ones are
// refused, never sent with a length the server misreads.
constexpr int kMaxTextParameterBytes = 32765;

// Where a column lies in the output message.
struct OutColumn {
    unsigned type, offset, nullOffset, length, charset;
    int scale, subType;
};

// What preparing a text gave: a statement of the attachment with its
// messages, handed from one Statement to the next of the same text when the
// text is kept prepared (Reuse::Keep).
struct PreparedText {
    QStringList names;
    client::Ref<Firebird::IStatement> st;
    client::Ref<Firebird::IMessageMetadata> inMeta;
    client::Ref<Firebird::IMessageMetadata> outMeta;
    QVector<ColumnInfo> cols;
    QVector<OutColumn> out;
    int outLength = 0;
    unsigned type = 0;

    // Lets the server's statement go (nothing thrown).
    void release() noexcept;
};

class Statement {
public:
    Statement(Transaction& tr, const QString& sql, Reuse reuse = Reuse::Once);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const QStringList& paramNames() const { return names_; }
    // Blob columns (by index) whose bytes fetch() leaves unread, as
    // UnreadBlob: a list reads only the pictures it shows.
    void deferBlobs(const QVector<int>& columns) { deferred_ = columns; }
    const QVector<ColumnInfo>& columns() const { return cols_; }
    bool returnsRows() const;  // a select
    bool writes() const;       // anything but a plain select

    // values in the order of paramNames()
    void execute(const QVariantList& values);
    void openCursor(const QVariantList& values);
    bool fetch(QVector<QVariant>& row);
    // The next row packed straight into `rows` (a data set's store), with no
    // QVariant made for each value.
    bool fetch(RowStore& rows);
    void closeCursor();
    int affected() const { return affected_; }
    // The row a non-cursor statement returned (RETURNING, procedures).
    const QVector<QVariant>& singletonRow() const { return single_; }
    bool hasSingletonRow() const { return hasSingle_; }

private:
    friend class Transaction;
    // The transaction ends while this statement lives: its cursor is closed
    // now, and nothing of it is touched again.
    void transactionGone() noexcept;
    Transaction& transaction() const;

    class Run;
    // The input message of `values` in `buf`, laid out by the metadata
    // returned (the statement's own, kept for the next run).
    Firebird::IMessageMetadata* bindInput(Firebird::ITransaction* t, const QVariantList& values, QByteArray& buf);
    QVector<QVariant> decodeRow(Firebird::ITransaction* t, const unsigned char* buf);
    // Hands each column of the message to `out` (a RowStore::Writer, or the
    // QVariant row of decodeRow), NULLs as out.null(column).
    template <class Sink>
    void decodeInto(Firebird::ITransaction* t, const unsigned char* buf, Sink& out);
    // The next message of the cursor handed to `take`; false at the end.
    template <class Take>
    bool fetchWith(Take&& take);
    void endPrepareUse() noexcept;

    Transaction* tr_;
    // Kept prepared: given back to the attachment it was prepared on.
    Database* keptBy_ = nullptr;
    Firebird::IAttachment* keptOn_ = nullptr;
    QString sql_;
    QStringList names_;
    QVector<int> deferred_;
    client::Ref<Firebird::IStatement> st_;
    client::Ref<Firebird::IMessageMetadata> inMeta_;
    client::Ref<Firebird::IMessageMetadata> outMeta_;
    client::Ref<Firebird::IResultSet> rs_;
    // How the last run's values were sent (type 0: as declared), the input
    // metadata made for them and where each value lies in its message.
    struct InShape {
        static constexpr int kNoScale = 1;  // no scale set
        unsigned type = 0, charset = 0, length = 0;
        int scale = 0;
        bool operator==(const InShape&) const = default;
    };
    struct InSlot {
        unsigned type, offset, nullOffset;
    };
    QVector<InShape> inShape_;
    client::Ref<Firebird::IMessageMetadata> inBuilt_;
    QVector<InSlot> inSlots_;
    unsigned inLength_ = 0;
    Firebird::ITransaction* prepTra_ = nullptr;    // the read part it was prepared in,
    bool prepReads_ = false;                       // ... held until its first run
    Firebird::ITransaction* cursorTra_ = nullptr;  // where the open cursor reads
    bool cursorReads_ = false;                     // ... in a read part, given back at close
    std::uint64_t cursorToken_ = 0;
    QVector<ColumnInfo> cols_;
    QVector<OutColumn> out_;
    QByteArray outBuf_;
    unsigned type_ = 0;
    int affected_ = 0;
    QVector<QVariant> single_;
    bool hasSingle_ = false;
    bool cursorLost_ = false;  // its transaction ended while it had rows to read
};

}  // namespace kit::db
