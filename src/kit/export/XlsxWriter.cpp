// The spreadsheet export (the old "Excel" and "Planilha Excel 97-2013"
// choices both write XLSX): numbers and dates stay numbers and dates with
// their display formats, so the sheet can still add them up.
#include "kit/export/Writers.h"

#include <xlsxwriter.h>
#include <QFile>

namespace kit::xport::detail {

namespace {

// A FormatFloat mask as an Excel number format: the same digits, grouping
// when the mask groups; the separators are the reader's own.
QString excelNumberFormat(const QString& mask)
{
    // No mask gives no format, so the column's numbers keep the spreadsheet's general display.
    if (mask.isEmpty())
        return {};
    // Percent masks and masks with sections pass through whole, because the rebuilding below keeps
    // only digit counts and grouping.
    if (mask.contains(QLatin1Char('%')) || mask.contains(QLatin1Char(';')))
        return mask;
    const int dot = mask.indexOf(QLatin1Char('.'));
    const QString intPart = dot >= 0 ? mask.left(dot) : mask;
    const QString decPart = dot >= 0 ? mask.mid(dot + 1) : QString();
    int decimals = 0;
    // An optional '#' decimal counts like a '0', so "0.##" comes out as "0.00".
    for (QChar c : decPart)
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++decimals;
    int minInt = 0;
    for (QChar c : intPart)
        if (c == QLatin1Char('0'))
            ++minInt;
    QString f;
    // One zero is the plain units digit: "#,##0.00" gives "#,##0" plus ".00". Two or more ask for
    // padding, so "0000" stays "0000", and such a mask loses any grouping.
    if (minInt > 1)
        f = QString(minInt, QLatin1Char('0'));  // zero-padded codes
    else
        f = intPart.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        f += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return f;
}

// Excel's date serial: days since 30/12/1899, the time as the fraction.
double excelSerial(const QDate& d, const QTime& t = QTime(0, 0))
{
    // 01/01/2000 at noon gives 36526 days plus 43200000 / 86400000, that is 36526.5.
    return double(QDate(1899, 12, 30).daysTo(d)) + t.msecsSinceStartOfDay() / 86400000.0;
}

QString sheetName(const QString& wanted)
{
    QString s = wanted;
    // Excel refuses these characters in a sheet name, and names longer than 31 characters.
    // Trimming comes after the cut, so a blank left at the cut goes too.
    for (QChar bad : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
        s.replace(bad, QLatin1Char(' '));
    s = s.left(31).trimmed();
    return s.isEmpty() ? QStringLiteral("Planilha1") : s;
}

QString dateFormatForExcel(const QString& qtFormat)
{
    QString f = qtFormat;
    // "dd/MM/yyyy hh:mm" becomes "dd/mm/yyyy hh:mm"; Excel tells months from minutes by the hours
    // or seconds beside them.
    f.replace(QStringLiteral("MM"), QStringLiteral("mm"));  // Qt's month is Excel's mm in a date
    return f;
}

}  // namespace

QString writeXlsx(const Table& t, const Options& o, const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        return QStringLiteral("não foi possível criar o arquivo");
    const QByteArray name = sheetName(o.sheetName).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());

    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);

    // One format per column for its numbers, one for its dates, one for text
    // (all carrying the column's alignment).
    struct ColumnFormats {
        // The workbook owns these formats and frees them when it closes; the pointers are only
        // borrowed until then.
        lxw_format* number;
        lxw_format* date;
        lxw_format* dateTime;
        lxw_format* time;
        lxw_format* text;
    };
    QVector<ColumnFormats> formats;
    const QByteArray dateFmt = dateFormatForExcel(o.dateFormat).toUtf8();
    const QByteArray dateTimeFmt = dateFormatForExcel(dateTimeFormat(o)).toUtf8();
    const QByteArray timeFmt = o.timeFormat.toUtf8();
    for (const Column& c : t.columns) {
        uint8_t align = LXW_ALIGN_NONE;
        if (c.alignment & Qt::AlignRight)
            align = LXW_ALIGN_RIGHT;
        else if (c.alignment & Qt::AlignHCenter)
            align = LXW_ALIGN_CENTER;
        auto make = [&](const QByteArray& numFormat) {
            lxw_format* f = workbook_add_format(wb);
            if (!numFormat.isEmpty())
                format_set_num_format(f, numFormat.constData());
            if (align != LXW_ALIGN_NONE)
                format_set_align(f, align);
            return f;
        };
        // A 'y' marks the column's format as a date format. It then replaces the options' date
        // format and leaves numbers unformatted; otherwise the format is read as a number mask.
        const bool dateColumn = !c.format.isEmpty() && c.format.contains(QLatin1Char('y'));
        formats.append({make(dateColumn ? QByteArray() : excelNumberFormat(c.format).toUtf8()),
                        make(dateColumn ? dateFormatForExcel(c.format).toUtf8() : dateFmt), make(dateTimeFmt),
                        make(timeFmt), make(QByteArray())});
    }

    // The next free row, counted from 0, shared by the header, titles, values and closing lines.
    lxw_row_t row = 0;
    auto line = [&](const QString& text) { worksheet_write_string(ws, row++, 0, text.toUtf8().constData(), nullptr); };
    if (!o.header.isEmpty()) {
        worksheet_write_string(ws, row++, 0, o.header.toUtf8().constData(), bold);
        ++row;  // a blank line under the header
    }
    if (o.columnTitles) {
        for (int c = 0; c < t.columns.size(); ++c)
            worksheet_write_string(ws, row, lxw_col_t(c), t.columns[c].title.toUtf8().constData(), bold);
        ++row;
    }
    const int total = int(t.rows.size());
    int done = 0;
    for (const auto& values : t.rows) {
        for (int c = 0; c < t.columns.size(); ++c) {
            // A row shorter than the column list leaves its last cells empty.
            const QVariant v = c < values.size() ? values[c] : QVariant();
            const ColumnFormats& f = formats[c];
            const lxw_col_t col = lxw_col_t(c);
            // Nothing is written for a null, so the cell stays blank instead of showing zero.
            if (v.isNull() || !v.isValid()) {
                continue;
            } else if (isNumber(v)) {
                worksheet_write_number(ws, row, col, v.toDouble(), f.number);
            } else if (v.typeId() == QMetaType::QDate && v.toDate().isValid()) {
                worksheet_write_number(ws, row, col, excelSerial(v.toDate()), f.date);
            } else if (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid()) {
                const QDateTime dt = v.toDateTime();
                // A time of exactly midnight counts as no time, so the cell shows the date alone.
                worksheet_write_number(ws, row, col, excelSerial(dt.date(), dt.time()),
                                       dt.time() == QTime(0, 0) ? f.date : f.dateTime);
            } else if (v.typeId() == QMetaType::QTime) {
                worksheet_write_number(ws, row, col, v.toTime().msecsSinceStartOfDay() / 86400000.0, f.time);
            } else {
                // Whatever is left, an invalid date included, is written as the text the other
                // exports would print.
                const QString text = cellText(v, t.columns[c], o);
                if (!text.isEmpty())
                    worksheet_write_string(ws, row, col, text.toUtf8().constData(), f.text);
            }
        }
        ++row;
        if (o.progress)
            o.progress(++done, total);
    }
    if (!o.footer.isEmpty()) {
        // Leaves a blank row between the table and its footer. Without a footer the export date
        // comes right under the last row.
        ++row;
        line(o.footer);
    }
    if (o.exportDate)
        line(exportDateLine(o));

    if (!o.pageFooter.isEmpty())
        worksheet_set_footer(ws, o.pageFooter.toUtf8().constData());

    // Borrows the plain-text listing's widths, which formats every value of a column with no width
    // of its own.
    const QVector<int> widths = textWidths(t, o);
    // Two characters of slack and at least four in all: a width of 10 gives 12, a width of 1 gives
    // 4.
    for (int c = 0; c < t.columns.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(4, widths[c] + 2), nullptr);

    // The file is written here, so a bad path or a full disk shows up only now. The call also
    // frees the workbook with its sheet and formats, so nothing may use them afterwards.
    const lxw_error rc = workbook_close(wb);
    return rc == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(rc));
}

}  // namespace kit::xport::detail
