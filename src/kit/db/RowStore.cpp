/*
 * Keeps the rows of a result packed as bytes in large blocks instead of as one QVariant per cell.
 * A row is built in the Writer, column by column, then copied into a block in one piece, and rows_
 * holds a pointer to it. Reading goes the other way: slot() finds a value's bytes from the row's
 * bits and offsets, and value() turns them back into a QVariant by their tag. Values that are too
 * long or have no packed form are kept in aside_, with only their index in the row. Changing a row
 * packs a new one, except that a blob read later is filled in where it stands.
 */
#include "kit/db/RowStore.h"

#include "kit/db/Error.h"
#include "kit/db/Statement.h"
#include "kit/text/Money.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <bit>
#include <cstring>

namespace kit::db {

namespace {

// A row:  [NULL bits: 8 bytes per 64 columns]
//         [end of each value present, from the row's start: 2 bytes each]
//         [values: a tag byte, then its bytes]
enum Tag : unsigned char {
    // Tags start at 1 because 0 is what slot() gives for a value that isn't there, and isNull()
    // relies on it.
    kInt = 1,     // 4 bytes
    kInt64,       // 8
    kDouble,      // 8
    kLatin1,      // a byte a character
    kUtf16,       // two bytes a character
    kNullString,  // QString(), no bytes
    kBytes,       // the bytes
    kDate,        // 8: the Julian day (an invalid date's too)
    kTime,        // 4: milliseconds of the day, -1 invalid
    kDateTime,    // 8 + 4: a local date and time
    kBool,        // 1
    kUnreadBlob,  // 8: the blob's id
    kMoney,       // 8: the raw amount
    kAside,       // 4: index of a QVariant kept aside
};

// Below glibc's mmap threshold (128 KB): the blocks come from the heap, and
// the program keeps freed heap memory (kit::core::keepFreedMemory), so a
// list read again reuses the pages of the last reading instead of mapping
// and faulting in fresh ones.
constexpr std::size_t kBlockBytes = 120 * 1024;
// Longer texts and byte strings are kept aside, shared.
constexpr std::size_t kInlineBytes = 1024;
// Offsets are two bytes: every value a row may still get keeps its room.
constexpr std::size_t kRowBytes = 65535;
// Enough for the largest value of fixed size: a date and time takes 12 bytes and its tag.
constexpr std::size_t kRoomPerColumn = 16;
// Keeps the reserved room within a row: 3000 columns need 47 words of bits (376 bytes), 6000 bytes
// of offsets and 48000 bytes of room, 54376 in all, under kRowBytes.
constexpr int kMostColumns = 3000;

// Values are packed without padding and can start at an odd address, so they are copied out and
// not read through a cast pointer.
template <class T>
T load(const char* p)
{
    T x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// Collects the bits of all bytes and tests once at the end: a byte of 0x80 or more leaves the high
// bit set.
bool isAscii(const char* s, int n)
{
    unsigned char any = 0;
    for (int i = 0; i < n; ++i)
        any |= static_cast<unsigned char>(s[i]);
    return any < 0x80;
}

bool isLatin1(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x100; });
}

}  // namespace

// ---- building rows ----------------------------------------------------------

void RowStore::Writer::start(int words)
{
    // The buffers are emptied but keep their memory, so row after row is built without allocating
    // again.
    bits_.assign(std::size_t(words), 0);
    ends_.clear();
    payload_.clear();
}

// Marks the column as present, writes the tag and returns the place for the value's bytes. Columns
// must come in ascending order, each at most once: the offsets are stored in the order of the
// calls, while slot() finds them by counting bits. The pointer holds only until the next put(),
// which may move the buffer.
char* RowStore::Writer::put(int column, unsigned char tag, std::size_t bytes)
{
    bits_[std::size_t(column / 64)] |= std::uint64_t(1) << (column % 64);
    const std::size_t at = payload_.size();
    payload_.resize(at + 1 + bytes);
    payload_[at] = char(tag);
    // Counted from the start of the payload for now, as the header's size depends on how many
    // values follow; packWriter() adds it.
    ends_.push_back(std::uint16_t(payload_.size()));
    return payload_.data() + at + 1;
}

// Stores the value outside the row and only its index in it, 5 bytes with the tag, so this works
// even where fits() has said no.
void RowStore::Writer::aside(int column, const QVariant& v)
{
    const std::int32_t i = store_.keepAside(v);
    std::memcpy(put(column, kAside, sizeof i), &i, sizeof i);
}

void RowStore::Writer::int32(int column, std::int32_t x)
{
    std::memcpy(put(column, kInt, sizeof x), &x, sizeof x);
}

void RowStore::Writer::int64(int column, std::int64_t x)
{
    std::memcpy(put(column, kInt64, sizeof x), &x, sizeof x);
}

void RowStore::Writer::real(int column, double x)
{
    std::memcpy(put(column, kDouble, sizeof x), &x, sizeof x);
}

// Tells whether a value of variable length may go into the row. Room is held back for this column
// and those after it, so a long text early in the row can't push a later number or index past what
// a two-byte offset reaches. With 10 columns, at column 0, the reserve is 8 + 20 + 160 = 188
// bytes.
bool RowStore::Writer::fits(int column, std::size_t bytes) const
{
    // the header at its largest, and room for each value still to come
    const std::size_t room =
        8 * bits_.size() + 2 * std::size_t(store_.columns_) + kRoomPerColumn * std::size_t(store_.columns_ - column);
    return bytes <= kInlineBytes && room + payload_.size() + 1 + bytes <= kRowBytes;
}

void RowStore::Writer::text(int column, const char* utf8, int bytes)
{
    // ASCII bytes are the same in UTF-8 and Latin-1, so the common case is copied without building
    // a QString. Other texts, and those that don't fit, go through string().
    if (isAscii(utf8, bytes) && fits(column, std::size_t(bytes))) {
        std::memcpy(put(column, kLatin1, std::size_t(bytes)), utf8, std::size_t(bytes));
        return;
    }
    string(column, QString::fromUtf8(utf8, bytes));
}

void RowStore::Writer::string(int column, const QString& s)
{
    // A null QString gets its own tag: it must come back as a null string, neither an empty one
    // nor a NULL column.
    if (s.isNull()) {
        put(column, kNullString, 0);
        return;
    }
    // One byte per character is enough when all are below 0x100: "São" takes 3 bytes instead of 6.
    // A single character beyond that makes the whole text two bytes wide.
    const bool narrow = isLatin1(s);
    const std::size_t bytes = std::size_t(s.size()) * (narrow ? 1 : 2);
    if (!fits(column, bytes)) {
        aside(column, s);
        return;
    }
    char* p = put(column, narrow ? kLatin1 : kUtf16, bytes);
    if (narrow) {
        for (QChar c : s)
            *p++ = char(c.unicode());
    } else {
        std::memcpy(p, s.constData(), bytes);
    }
}

void RowStore::Writer::bytes(int column, const char* data, int size)
{
    const std::size_t n = std::size_t(size);
    if (!fits(column, n)) {
        // The caller's buffer is copied here; the overload for QByteArray keeps the array itself,
        // which shares its data.
        aside(column, QByteArray(data, size));
        return;
    }
    std::memcpy(put(column, kBytes, n), data, n);
}

void RowStore::Writer::bytes(int column, const QByteArray& b)
{
    if (fits(column, std::size_t(b.size())))
        std::memcpy(put(column, kBytes, std::size_t(b.size())), b.constData(), std::size_t(b.size()));
    else
        aside(column, b);
}

void RowStore::Writer::date(int column, std::int64_t julianDay)
{
    std::memcpy(put(column, kDate, sizeof julianDay), &julianDay, sizeof julianDay);
}

void RowStore::Writer::time(int column, int msecsOfDay)
{
    const std::int32_t ms = msecsOfDay;
    std::memcpy(put(column, kTime, sizeof ms), &ms, sizeof ms);
}

// The day comes first and the milliseconds 8 bytes on, where value() reads them.
void RowStore::Writer::dateTime(int column, std::int64_t julianDay, int msecsOfDay)
{
    const std::int32_t ms = msecsOfDay;
    char* p = put(column, kDateTime, sizeof julianDay + sizeof ms);
    std::memcpy(p, &julianDay, sizeof julianDay);
    std::memcpy(p + sizeof julianDay, &ms, sizeof ms);
}

void RowStore::Writer::boolean(int column, bool x)
{
    *put(column, kBool, 1) = x ? 1 : 0;
}

void RowStore::Writer::unreadBlob(int column, const void* id)
{
    std::memcpy(put(column, kUnreadBlob, sizeof(ISC_QUAD)), id, sizeof(ISC_QUAD));
}

// Packs a QVariant by its type so that value() gives back the same type. What the packed forms
// can't hold exactly goes aside whole.
void RowStore::Writer::variant(int column, const QVariant& v)
{
    // Nothing is put, so the column's bit stays clear, which is how a row says NULL; it takes no
    // offset and no payload.
    if (!v.isValid())
        return;  // NULL
    // A value of a type but null (QVariant(QMetaType)) keeps its nullness.
    if (v.isNull()) {
        aside(column, v);
        return;
    }
    // Money and UnreadBlob aren't built-in types of QVariant, so they are recognized before the
    // switch on the type's id.
    if (kit::text::Money::isHeldBy(v)) {
        const std::int64_t raw = v.value<kit::text::Money>().raw();
        std::memcpy(put(column, kMoney, sizeof raw), &raw, sizeof raw);
        return;
    }
    if (kit::db::isUnreadBlob(v)) {
        const ISC_QUAD id = v.value<UnreadBlob>().id;
        unreadBlob(column, &id);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int: int32(column, *static_cast<const int*>(v.constData())); return;
    case QMetaType::LongLong: int64(column, *static_cast<const qlonglong*>(v.constData())); return;
    case QMetaType::Double: real(column, *static_cast<const double*>(v.constData())); return;
    case QMetaType::QString: string(column, *static_cast<const QString*>(v.constData())); return;
    case QMetaType::QByteArray: {
        const auto& b = *static_cast<const QByteArray*>(v.constData());
        // A null byte array would come back as an empty one from kBytes, so it leaves the switch
        // and is kept aside.
        if (!b.isNull()) {
            bytes(column, b);
            return;
        }
        break;
    }
    case QMetaType::QDate: date(column, static_cast<const QDate*>(v.constData())->toJulianDay()); return;
    case QMetaType::QTime: {
        const QTime t = *static_cast<const QTime*>(v.constData());
        // An invalid time is written as -1, which value() turns back into an invalid QTime.
        time(column, t.isValid() ? t.msecsSinceStartOfDay() : -1);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        // The packed form has no place for a time zone, and value() rebuilds a local time. A date
        // and time in UTC or another zone, or an invalid one, is therefore kept aside.
        if (dt.isValid() && dt.timeSpec() == Qt::LocalTime) {
            dateTime(column, dt.date().toJulianDay(), dt.time().msecsSinceStartOfDay());
            return;
        }
        break;
    }
    case QMetaType::Bool: boolean(column, *static_cast<const bool*>(v.constData())); return;
    default: break;
    }
    aside(column, v);
}

// There is one Writer for the whole store, so starting a row drops what an unfinished one had
// gathered. The row counts as part of the store only after finishRow().
RowStore::Writer& RowStore::startRow()
{
    if (!writer_)
        writer_.reset(new Writer(*this));
    writer_->start(words());
    return *writer_;
}

void RowStore::finishRow()
{
    rows_.push_back(packWriter());
}

// Copies the Writer's row into a block: bits, offsets, payload. An int and a bool in a one-word
// row take 5 and 2 bytes with their tags, so the Writer holds ends 5 and 7; the header is 8 + 2 *
// 2 = 12 bytes, and the stored ends become 17 and 19, the last being the row's size.
const char* RowStore::packWriter()
{
    const Writer& w = *writer_;
    const std::size_t header = 8 * w.bits_.size() + 2 * w.ends_.size();
    const std::size_t total = header + w.payload_.size();
    char* p = allocate(total);
    std::memcpy(p, w.bits_.data(), 8 * w.bits_.size());
    char* ends = p + 8 * w.bits_.size();
    for (std::size_t i = 0; i < w.ends_.size(); ++i) {
        const auto end = std::uint16_t(header + w.ends_[i]);
        std::memcpy(ends + 2 * i, &end, 2);
    }
    if (!w.payload_.empty())
        std::memcpy(p + header, w.payload_.data(), w.payload_.size());
    // Remembered so that remove() can give the room back while this is still the newest row.
    lastRow_ = p;
    lastSize_ = total;
    return p;
}

const char* RowStore::pack(const QVector<QVariant>& values)
{
    Writer& w = startRow();
    // value(c) gives an invalid QVariant past the end of a short list, so missing columns become
    // NULL; values beyond columns_ are ignored.
    for (int c = 0; c < columns_; ++c)
        w.variant(c, values.value(c));
    return packWriter();
}

// Hands out room from the current block. When a row doesn't fit, a new block is started and the
// rest of the old one stays unused. Blocks don't move when blocks_ grows, so the row pointers stay
// valid.
char* RowStore::allocate(std::size_t bytes)
{
    if (bytes > left_) {
        // A request larger than a normal block gets a block of exactly its size.
        const std::size_t size = std::max(kBlockBytes, bytes);
        blocks_.emplace_back(new char[size]);
        free_ = blocks_.back().get();
        left_ = size;
    }
    char* p = free_;
    free_ += bytes;
    left_ -= bytes;
    return p;
}

// Takes an index freed by releaseAside() first, so replacing rows again and again doesn't make
// aside_ grow. An index stays the same as long as a row holds it.
int RowStore::keepAside(const QVariant& v)
{
    if (!freeAside_.empty()) {
        const int i = freeAside_.back();
        freeAside_.pop_back();
        aside_[std::size_t(i)] = v;
        return i;
    }
    aside_.push_back(v);
    return int(aside_.size()) - 1;
}

// ---- the store ----------------------------------------------------------------

void RowStore::reset(int columns)
{
    // Checked before anything is cleared, so a refused query leaves the store as it was.
    if (columns > kMostColumns)
        throw DbError(
            QStringLiteral("A consulta tem %1 colunas; o programa lê até %2.").arg(columns).arg(kMostColumns));
    columns_ = columns;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<const char*>().swap(rows_);
    std::vector<std::unique_ptr<char[]>>().swap(blocks_);
    free_ = nullptr;
    left_ = 0;
    lastRow_ = nullptr;
    lastSize_ = 0;
    std::vector<QVariant>().swap(aside_);
    std::vector<int>().swap(freeAside_);
}

// Finds a value's bytes inside its row. A column that is NULL or out of range gives an empty Slot
// with tag 0.
RowStore::Slot RowStore::slot(int row, int column) const
{
    if (row < 0 || row >= size() || column < 0 || column >= columns_)
        return {};
    const char* r = rows_[std::size_t(row)];
    const int word = column / 64;
    const std::uint64_t bits = load<std::uint64_t>(r + 8 * word);
    const std::uint64_t mask = std::uint64_t(1) << (column % 64);
    if (!(bits & mask))
        return {};
    // Counts the values present before this one, which is its place among the offsets. With bits
    // 101 and column 2, mask - 1 is 011 and one value comes before: it starts where offset 0 ends
    // and runs up to offset 1.
    int before = std::popcount(bits & (mask - 1));
    int present = 0;
    const int n = words();
    for (int i = 0; i < n; ++i) {
        const int count = std::popcount(load<std::uint64_t>(r + 8 * i));
        present += count;
        if (i < word)
            before += count;
    }
    const char* ends = r + 8 * n;
    // The first value has no end before it, so it starts right after the header: 8 bytes a word
    // and 2 for each value present.
    const std::size_t start =
        before == 0 ? std::size_t(8 * n + 2 * present) : load<std::uint16_t>(ends + 2 * (before - 1));
    const std::size_t end = load<std::uint16_t>(ends + 2 * before);
    // The tag byte is left out of both the address and the size.
    return {r + start + 1, end - start - 1, static_cast<unsigned char>(r[start])};
}

QVariant RowStore::value(int row, int column) const
{
    const Slot s = slot(row, column);
    switch (s.tag) {
    case kInt: return QVariant(int(load<std::int32_t>(s.at)));
    case kInt64: return QVariant(qint64(load<std::int64_t>(s.at)));
    case kDouble: return QVariant(load<double>(s.at));
    case kLatin1: return QVariant(QString::fromLatin1(s.at, qsizetype(s.size)));
    case kUtf16: {
        QString text(qsizetype(s.size / 2), Qt::Uninitialized);
        // Copied as bytes, because the text may stand at an odd address.
        std::memcpy(text.data(), s.at, s.size);
        return QVariant(text);
    }
    case kNullString: return QVariant(QString());
    case kBytes: return QVariant(QByteArray(s.at, qsizetype(s.size)));
    case kDate: return QVariant(QDate::fromJulianDay(load<std::int64_t>(s.at)));
    case kTime: {
        const int ms = load<std::int32_t>(s.at);
        return QVariant(ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms));
    }
    case kDateTime:
        return QVariant(QDateTime(QDate::fromJulianDay(load<std::int64_t>(s.at)),
                                  QTime::fromMSecsSinceStartOfDay(load<std::int32_t>(s.at + 8))));
    case kBool: return QVariant(bool(*s.at));
    case kUnreadBlob: return QVariant::fromValue(UnreadBlob{load<ISC_QUAD>(s.at)});
    case kMoney: return kit::text::Money::fromRaw(load<std::int64_t>(s.at));
    case kAside: return aside_[std::size_t(load<std::int32_t>(s.at))];
    default: return {};
    }
}

bool RowStore::isNull(int row, int column) const
{
    const Slot s = slot(row, column);
    // setReadBlob() may have kept an invalid QVariant for a blob, and that reads as NULL. A null
    // value that still has a type counts as present.
    if (s.tag == kAside)
        return !aside_[std::size_t(load<std::int32_t>(s.at))].isValid();
    return s.tag == 0;
}

bool RowStore::isUnreadBlob(int row, int column) const
{
    return slot(row, column).tag == kUnreadBlob;
}

QVector<QVariant> RowStore::row(int row) const
{
    QVector<QVariant> out;
    out.reserve(columns_);
    for (int c = 0; c < columns_; ++c)
        out << value(row, c);
    return out;
}

void RowStore::append(const QVector<QVariant>& values)
{
    rows_.push_back(pack(values));
}

// The new row is packed elsewhere, as it may need more room; the old bytes stay in their block
// until reset(). The row must exist, since rows_ is indexed here without a range check.
void RowStore::replace(int row, const QVector<QVariant>& values)
{
    // Done before packing, so the new values can take over the freed indexes.
    releaseAside(row);
    rows_[std::size_t(row)] = pack(values);
}

void RowStore::setReadBlob(int row, int column, const QVariant& value)
{
    const Slot s = slot(row, column);
    // Only a blob still unread is filled in, so a second call for the same cell changes nothing.
    if (s.tag != kUnreadBlob)
        return;
    // In place: the index takes less room than the id it replaces.
    const std::int32_t i = keepAside(value);
    // The tag is the byte before the value. The offsets aren't touched, so the slot still spans 8
    // bytes, of which value() reads the first 4 as the index.
    auto* at = const_cast<char*>(s.at);
    at[-1] = char(kAside);
    std::memcpy(at, &i, sizeof i);
}

// Frees the values the row keeps aside, but the row's bytes still hold their indexes. The caller
// must replace or drop the row right after: a second call would free the same index twice, and two
// values could then share it.
void RowStore::releaseAside(int row)
{
    for (int c = 0; c < columns_; ++c) {
        const Slot s = slot(row, c);
        if (s.tag != kAside)
            continue;
        const int i = load<std::int32_t>(s.at);
        aside_[std::size_t(i)] = QVariant();
        freeAside_.push_back(i);
    }
}

void RowStore::remove(int row)
{
    if (row < 0 || row >= size())
        return;
    releaseAside(row);
    const char* r = rows_[std::size_t(row)];
    // The last row packed gives its room back (a row the cursor read again).
    if (r == lastRow_ && r + lastSize_ == free_) {
        // Moving free_ back lets the next row overwrite this one, so reading the same row again
        // and again doesn't fill the block.
        free_ -= lastSize_;
        left_ += lastSize_;
        // The row before it isn't remembered, so only one row can be given back until another is
        // packed.
        lastRow_ = nullptr;
    }
    // Only the pointer goes; the rows after it move down by one index.
    rows_.erase(rows_.begin() + row);
}

}  // namespace kit::db
