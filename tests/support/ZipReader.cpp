/*
 * Unpacks a zip held in memory and reads from it the parts of a workbook that the export tests
 * compare. The zip is walked through its central directory, and each member is stored or inflated
 * into a map by name. The sheet reader then parses shared strings and styles before the sheet
 * itself, because cells refer to both by index. A part that is absent parses as empty XML and
 * leaves its share of the result empty.
 */
#include "support/ZipReader.h"

#include <zlib.h>
#include <QXmlStreamReader>
#include <QtEndian>

namespace testsupport {

namespace {

quint16 u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Negative window bits make zlib expect bare deflate data, as zip members hold it, with no zlib
// header or checksum. The output is sized up front, so one Z_FINISH call must reach the end of the
// stream; anything else gives an empty array.
QByteArray inflateRaw(const QByteArray& in, qsizetype outSize)
{
    QByteArray out(outSize, '\0');
    z_stream s{};
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
        return {};
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    s.avail_in = uInt(in.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    const int rc = inflate(&s, Z_FINISH);
    inflateEnd(&s);
    return rc == Z_STREAM_END ? out : QByteArray();
}

}  // namespace

QMap<QString, QByteArray> unzip(const QByteArray& zip)
{
    QMap<QString, QByteArray> out;
    // Searched from the back, since the end record follows the members, whose bytes could hold the
    // same four.
    const qsizetype eocd = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0)
        return out;
    const int entries = u16(zip, eocd + 10);
    qsizetype p = u32(zip, eocd + 16);
    for (int i = 0; i < entries; ++i) {
        if (u32(zip, p) != 0x02014b50)
            return {};
        const int method = u16(zip, p + 10);
        const quint32 csize = u32(zip, p + 20);
        const quint32 usize = u32(zip, p + 24);
        const int nameLen = u16(zip, p + 28), extraLen = u16(zip, p + 30), commentLen = u16(zip, p + 32);
        const quint32 local = u32(zip, p + 42);
        const QString name = QString::fromUtf8(zip.mid(p + 46, nameLen));
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the central one. With the header at 0, a 20-byte name and no extra, data starts at 50.
        const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        const QByteArray raw = zip.mid(data, csize);
        out.insert(name, method == 0 ? raw : inflateRaw(raw, usize));
        p += 46 + nameLen + extraLen + commentLen;
    }
    return out;
}

Sheet readFirstSheet(const QByteArray& xlsx)
{
    const auto files = unzip(xlsx);
    QStringList shared;
    {
        QXmlStreamReader x(files.value("xl/sharedStrings.xml"));
        QString cur;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                inSi = true;
                cur.clear();
            } else if (x.isStartElement() && x.name() == u"t" && inSi)
                cur += x.readElementText();
            else if (x.isEndElement() && x.name() == u"si") {
                // Joins the text runs of one item; an empty item is added too, so later indexes
                // still match.
                shared << cur;
                inSi = false;
            }
        }
    }
    // Number formats: custom codes by id, then the cell styles' format ids.
    QMap<int, QString> numFmts;
    QVector<int> styleFmt;
    {
        QXmlStreamReader x(files.value("xl/styles.xml"));
        bool inCellXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"numFmt")
                numFmts.insert(x.attributes().value("numFmtId").toInt(), x.attributes().value("formatCode").toString());
            else if (x.isStartElement() && x.name() == u"cellXfs")
                inCellXfs = true;
            else if (x.isEndElement() && x.name() == u"cellXfs")
                inCellXfs = false;
            else if (x.isStartElement() && x.name() == u"xf" && inCellXfs)
                styleFmt << x.attributes().value("numFmtId").toInt();
        }
    }
    Sheet sheet;
    QXmlStreamReader x(files.value("xl/worksheets/sheet1.xml"));
    QString ref, type;
    int style = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"col") {
            const int min = x.attributes().value("min").toInt();
            sheet.columnWidths.insert(min - 1, x.attributes().value("width").toDouble());
        } else if (x.name() == u"c") {
            ref = x.attributes().value("r").toString();
            type = x.attributes().value("t").toString();
            style = x.attributes().value("s").toInt();
            // The style indexes cellXfs: with format ids 0, 14, 164, s="2" gives 164. An id
            // without a custom code yields "".
            const int fmt = style < styleFmt.size() ? styleFmt[style] : 0;
            sheet.formats.insert(ref, numFmts.value(fmt));
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            // For type "s" the value is a 0-based index into the shared strings; otherwise it is
            // kept as written.
            sheet.cells.insert(ref, type == u"s" ? shared.value(v.toInt()) : v);
        } else if (x.name() == u"t" && type == u"inlineStr") {
            sheet.cells.insert(ref, x.readElementText());
        } else if (x.name() == u"oddFooter") {
            sheet.pageFooter = x.readElementText();
        }
    }
    return sheet;
}

}  // namespace testsupport
