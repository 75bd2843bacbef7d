// The parts of a zip file (an .xlsx workbook is one), read with zlib.
// QuaZip cannot serve here: it carries its own copy of minizip's functions
// under their usual names, and in one program with the spreadsheet exporter
// (libxlsxwriter, which calls the system's minizip) either library ends up
// calling the other's copy and the program crashes.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace purchasing::workbooks {

class ZipArchive {
public:
    // Reads the archive's directory; false for a file that is no zip, is
    // cut short or larger than `maxFileBytes`.
    bool open(const QString& path, qint64 maxFileBytes);
    bool contains(const QString& name) const { return entries_.contains(name); }
    // The part's bytes; nullopt when it is missing, damaged (bad data or
    // checksum) or would grow beyond `maxBytes`. `tooLarge` tells the last.
    std::optional<QByteArray> read(const QString& name, qint64 maxBytes, bool* tooLarge = nullptr) const;

private:
    struct Entry {
        quint16 method = 0;
        quint32 crc = 0;
        quint32 compressed = 0;
        quint32 size = 0;
        quint32 localOffset = 0;
    };
    QByteArray data_;
    QHash<QString, Entry> entries_;
};

}  // namespace purchasing::workbooks
