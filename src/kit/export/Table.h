// What an export writes: columns (title, width, alignment, display format)
// and rows of values, taken from a grid, a data set or built by hand.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class QAbstractItemModel;
namespace kit::db {
class DataSet;
class DataSetModel;
}  // namespace kit::db

namespace kit::xport {

struct Column {
    QString title;
    QString field;  // column of the data set, when the table is read from one
    int width = 0;  // characters; 0: as wide as the title and the values need
    Qt::Alignment alignment = Qt::AlignLeft;
    QString format;  // FormatFloat mask for numbers ("#,##0.00"), date or time format for dates
};

// Header, footer and the formats of dates and times, as the old export
// component offered them.
struct Options {
    QString header;           // a line before the table
    QString footer;           // a line after it
    bool exportDate = false;  // a last line "Exportado em dd/MM/yyyy hh:mm"
    bool columnTitles = true;
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    QString timeFormat = QStringLiteral("hh:mm");
    QString dateTimeFormat;  // a date with its time; empty: dateFormat, a blank, timeFormat
    // The spreadsheet's page footer as the spreadsheet writes it ("&P", the
    // page number); empty for none.
    QString pageFooter;
    // Called by the spreadsheet writer after each row, for a progress window.
    std::function<void(int done, int total)> progress;
    // The kit's exports show a progress window of the rows written.
    bool progressWindow = false;
    // Every column this many characters wide; 0: each column as its own width says.
    int columnWidth = 0;
    QString sheetName = QStringLiteral("Planilha1");
    QChar csvSeparator = QLatin1Char(';');  // a comma is the decimal separator here
    QDateTime now;                          // the export date; the current time when invalid
};

struct Table {
    QVector<Column> columns;
    QVector<QVector<QVariant>> rows;

    // A grid's columns (its header titles and alignment) and the values its
    // cells hold (the edit role; the display text where there is none).
    static Table fromModel(const QAbstractItemModel& model);
    // A data set grid: the columns it shows, with their titles, widths,
    // formats and alignment, and the raw values of every row.
    static Table fromDataSetModel(const kit::db::DataSetModel& model);
    // The listed columns of every row of a data set, read by index: the
    // cursor stays where it is and a row being edited is read as typed,
    // neither posted nor cancelled.
    static Table fromDataSet(const kit::db::DataSet& ds, const QVector<Column>& columns);
};

// A value as the export writes it as text: dates and times in the options'
// formats, numbers with the column's mask (or plainly, with a decimal comma).
QString cellText(const QVariant& value, const Column& column, const Options& options);
bool isNumber(const QVariant& value);
// The last line of an export with exportDate.
QString exportDateLine(const Options& options);
// The format of a date with its time.
QString dateTimeFormat(const Options& options);

}  // namespace kit::xport
