// The file formats, one function each. Inside the export library only; the
// public entry is Export.h.
#pragma once

#include "kit/export/Table.h"

#include <QByteArray>
#include <QString>

namespace kit::xport::detail {

QByteArray writeCsv(const Table& t, const Options& o);
QByteArray writeTab(const Table& t, const Options& o);
QByteArray writeText(const Table& t, const Options& o);
QByteArray writeHtml(const Table& t, const Options& o);
QByteArray writeRtf(const Table& t, const Options& o);
QByteArray writeDif(const Table& t, const Options& o);
QByteArray writeSylk(const Table& t, const Options& o);
// Writes the workbook file itself; returns the library's error text, empty on success.
QString writeXlsx(const Table& t, const Options& o, const QString& path);

// Windows-1252, the code page the spreadsheet formats of old are read in;
// a character it lacks becomes '?'.
QByteArray toCp1252(const QString& s);
QString fromCp1252(const QByteArray& b);

// The widths a plain-text listing gives its columns: as set, or as wide as
// the title and the longest value.
QVector<int> textWidths(const Table& t, const Options& o);

}  // namespace kit::xport::detail
