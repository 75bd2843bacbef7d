// The rows a data set holds, packed. A register of 50,000 clients of 120
// columns, read whole by "Último", would be six million QVariants (32 bytes
// each, plus a separate allocation per text): hundreds of megabytes. Here a
// row is one run of bytes in a big block: which columns are NULL (one bit
// each), where each value ends, and the values themselves, each a type tag
// and its bytes (a text of the shop, nearly always plain letters, one byte a
// character). A value comes back as the very QVariant that was put in (its
// type included: an amount a form set stays an amount, a text typed into a
// number column stays a text); a NULL is an invalid QVariant.
//
// The server's rows are packed straight from its message (RowStore::Writer),
// never through a QVariant per value. Large values (a memo read, a picture,
// a long text) and the rare types without a packed form are kept aside as
// QVariants, implicitly shared, so reading them again copies nothing.
//
// A row changed (a post, a blob read) is written again at the end of the
// blocks; the blocks are given back when the set closes or is read again.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

namespace kit::db {

class RowStore {
public:
    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Empties the store for rows of `columns` columns, giving the memory back.
    void reset(int columns);
    int columns() const { return columns_; }
    int size() const { return int(rows_.size()); }

    QVariant value(int row, int column) const;
    bool isNull(int row, int column) const;
    // A blob column whose bytes are still unread (see Statement::deferBlobs).
    bool isUnreadBlob(int row, int column) const;
    QVector<QVariant> row(int row) const;

    void append(const QVector<QVariant>& values);
    void replace(int row, const QVector<QVariant>& values);
    // Puts a blob's value, once read, in place of its unread id.
    void setReadBlob(int row, int column, const QVariant& value);
    void remove(int row);
    void removeLast() { remove(size() - 1); }

    // Builds a row at the end of the store, its values given column by
    // column in ascending order (a column not given is NULL):
    //   RowStore::Writer& w = store.startRow();
    //   w.int32(0, 7); w.text(2, bytes, n);
    //   store.finishRow();
    class Writer {
    public:
        void null(int) {}
        void int32(int column, std::int32_t x);
        void int64(int column, std::int64_t x);
        void real(int column, double x);
        // UTF-8 text: kept a byte a character when it is plain ASCII.
        void text(int column, const char* utf8, int bytes);
        void string(int column, const QString& s);
        void bytes(int column, const char* data, int size);
        void bytes(int column, const QByteArray& b);  // a large one kept aside, shared
        void date(int column, std::int64_t julianDay);
        void time(int column, int msecsOfDay);
        // A local date and time.
        void dateTime(int column, std::int64_t julianDay, int msecsOfDay);
        void boolean(int column, bool x);
        void unreadBlob(int column, const void* id);  // the 8 bytes of an ISC_QUAD
        // Any value, packed by its type (kept aside when it has no packed form).
        void variant(int column, const QVariant& v);

    private:
        friend class RowStore;
        explicit Writer(RowStore& store) : store_(store) {}
        void start(int words);
        char* put(int column, unsigned char tag, std::size_t bytes);
        // Whether a value of `bytes` stays in the row (else it is kept aside).
        bool fits(int column, std::size_t bytes) const;
        void aside(int column, const QVariant& v);

        RowStore& store_;
        std::vector<std::uint64_t> bits_;
        std::vector<std::uint16_t> ends_;  // of each value, from the payload's start
        std::vector<char> payload_;
    };
    Writer& startRow();
    void finishRow();

private:
    struct Slot {
        const char* at = nullptr;
        std::size_t size = 0;
        unsigned char tag = 0;
    };
    Slot slot(int row, int column) const;
    int words() const { return (columns_ + 63) / 64; }
    // Room for `bytes` in the blocks.
    char* allocate(std::size_t bytes);
    // The values of a row kept aside are let go.
    void releaseAside(int row);
    int keepAside(const QVariant& v);
    // Packs values into the writer, then into a new row; returns it.
    const char* pack(const QVector<QVariant>& values);
    const char* packWriter();

    int columns_ = 0;
    std::vector<const char*> rows_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // the unused end of the last block
    std::size_t left_ = 0;
    const char* lastRow_ = nullptr;  // the last row packed, given back by removeLast
    std::size_t lastSize_ = 0;
    std::vector<QVariant> aside_;
    std::vector<int> freeAside_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace kit::db
