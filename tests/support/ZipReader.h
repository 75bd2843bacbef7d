// Reads the members of a zip file (an .xlsx is one), for checking exports.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace testsupport {

// Every member's name and uncompressed bytes; empty on a malformed file.
QMap<QString, QByteArray> unzip(const QByteArray& zip);

// The cells of the first sheet of a workbook: "A1" -> its text (shared or
// inline strings) or its number as written. Number formats by cell in `formats`
// (the format code, "" for the general one).
struct Sheet {
    QMap<QString, QString> cells;
    QMap<QString, QString> formats;
    QMap<int, double> columnWidths;  // 0-based column -> width
    QString pageFooter;              // the odd pages' footer ("&P")
};
Sheet readFirstSheet(const QByteArray& xlsx);

}  // namespace testsupport
