/*
 * Loads a whole zip file into memory and cuts single parts out of it on request. open() finds the
 * closing record, walks the directory it points to and fills entries_; read() looks a name up
 * there, goes to the part's local header and returns its bytes, copied or inflated. open() must
 * have succeeded first, since the offsets in entries_ count from the start of data_.
 */
#include "purchasing/workbooks/ZipArchive.h"

#include <QFile>

#include <zlib.h>

namespace purchasing::workbooks {

namespace {

// Zip numbers are little-endian: bytes 34 12 give 0x1234. The uchar cast keeps a byte above 0x7F
// from turning negative. The caller checks the range.
quint16 u16(const QByteArray& d, qint64 at)
{
    return quint16(uchar(d[at])) | quint16(uchar(d[at + 1])) << 8;
}
quint32 u32(const QByteArray& d, qint64 at)
{
    return quint32(u16(d, at)) | quint32(u16(d, at + 2)) << 16;
}

}  // namespace

bool ZipArchive::open(const QString& path, qint64 maxFileBytes)
{
    entries_.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > maxFileBytes)
        return false;
    data_ = f.readAll();
    const qint64 n = data_.size();
    // the end-of-directory record: in the last 22 bytes plus its comment
    qint64 end = -1;
    // Searched from the back, as the record is followed only by a comment whose 16-bit length
    // allows at most 65535 bytes.
    for (qint64 i = n - 22; i >= 0 && i >= n - 22 - 65535; --i)
        if (u32(data_, i) == 0x06054b50) {
            end = i;
            break;
        }
    if (end < 0)
        return false;
    const int count = u16(data_, end + 10);
    qint64 at = u32(data_, end + 16);
    for (int k = 0; k < count; ++k) {
        if (at + 46 > n || u32(data_, at) != 0x02014b50)
            return false;
        Entry e;
        e.method = u16(data_, at + 10);
        e.crc = u32(data_, at + 16);
        e.compressed = u32(data_, at + 20);
        e.size = u32(data_, at + 24);
        const int nameLen = u16(data_, at + 28);
        // An entry is 46 fixed bytes, then name, extra field and comment: with lengths 10, 4 and 0
        // the next one starts 60 bytes on.
        const qint64 next = at + 46 + nameLen + u16(data_, at + 30) + u16(data_, at + 32);
        e.localOffset = u32(data_, at + 42);
        if (next > n)
            return false;
        entries_.insert(QString::fromUtf8(data_.mid(at + 46, nameLen)), e);
        at = next;
    }
    return true;
}

std::optional<QByteArray> ZipArchive::read(const QString& name, qint64 maxBytes, bool* tooLarge) const
{
    if (tooLarge)
        *tooLarge = false;
    const auto it = entries_.find(name);
    if (it == entries_.end())
        return std::nullopt;
    const Entry& e = *it;
    const qint64 n = data_.size();
    const qint64 lh = e.localOffset;
    if (lh + 30 > n || u32(data_, lh) != 0x04034b50)
        return std::nullopt;
    // The local header has its own name and extra lengths, which may differ from the directory's,
    // so the data's start is worked out from these.
    const qint64 start = lh + 30 + u16(data_, lh + 26) + u16(data_, lh + 28);
    if (start + qint64(e.compressed) > n)
        return std::nullopt;
    if (qint64(e.size) > maxBytes) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    QByteArray out;
    if (e.method == 0) {
        out = data_.mid(start, e.compressed);
    } else if (e.method == 8) {
        // the size the directory states is trusted only up to the cap
        out.resize(qsizetype(e.size));
        z_stream zs{};
        // Negative window bits mean raw deflate data, without a zlib header, which is how zip
        // stores it.
        if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data_.constData() + start));
        zs.avail_in = e.compressed;
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = e.size;
        const int rc = inflate(&zs, Z_FINISH);
        const uLong produced = zs.total_out;
        inflateEnd(&zs);
        // The buffer has exactly the stated size, so a stream that is cut short, longer or shorter
        // fails here.
        if (rc != Z_STREAM_END || produced != e.size)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (crc32(0L, reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size())) != e.crc)
        return std::nullopt;
    return out;
}

}  // namespace purchasing::workbooks
