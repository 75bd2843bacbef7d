// HTML and RTF exports: a table with the column titles, between the header
// and footer lines. RTF is also what the "Word" choice writes: word
// processors open it as a document.
#include "kit/export/Writers.h"

namespace kit::xport::detail {

namespace {

// Left, or no horizontal alignment, gets no attribute and so the browser's default.
QString htmlAlign(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return QStringLiteral(" align=\"right\"");
    if (a & Qt::AlignHCenter)
        return QStringLiteral(" align=\"center\"");
    return {};
}

QString htmlText(const QString& s)
{
    // Escaping has to come first; done after, it would turn the "<br/>" put in below into visible
    // text.
    QString e = s.toHtmlEscaped();
    e.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return e;
}

// RTF text: braces and backslashes escaped, what is beyond ASCII as \uN with
// a Windows-1252 fallback for readers that do not know \u.
QString rtfText(const QString& s)
{
    QString out;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            // The blank ends the control word and isn't shown; without it the next letters would
            // be read as part of the word.
            out += QStringLiteral("\\line ");
        } else if (u == '\r') {
        } else if (u < 0x80) {
            out += c;
        } else {
            // One unit in gives one byte out, '?' at worst, so index 0 exists.
            const QByteArray fallback = toCp1252(QString(c));
            out += QStringLiteral("\\u%1\\'%2").arg(qint16(u)).arg(uchar(fallback[0]), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

}  // namespace

// Builds the page as one string in reading order. The charset named in the head has to agree with
// the toUtf8() at the end.
QByteArray writeHtml(const Table& t, const Options& o)
{
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\"/>\r\n<title>") +
         htmlText(o.header) + QStringLiteral("</title>\r\n</head>\r\n<body>\r\n");
    if (!o.header.isEmpty())
        h += QStringLiteral("<p>") + htmlText(o.header) + QStringLiteral("</p>\r\n");
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n");
    if (o.columnTitles) {
        h += QStringLiteral("<tr>");
        for (const Column& c : t.columns)
            h += QStringLiteral("<th") + htmlAlign(c.alignment) + QLatin1Char('>') + htmlText(c.title) +
                 QStringLiteral("</th>");
        h += QStringLiteral("</tr>\r\n");
    }
    for (const auto& row : t.rows) {
        h += QStringLiteral("<tr>");
        // Goes by the columns, not by the row's length: a short row is filled up with empty cells
        // and surplus values are left out, which keeps the grid even.
        for (int c = 0; c < t.columns.size(); ++c)
            h += QStringLiteral("<td") + htmlAlign(t.columns[c].alignment) + QLatin1Char('>') +
                 htmlText(cellText(c < row.size() ? row[c] : QVariant(), t.columns[c], o)) + QStringLiteral("</td>");
        h += QStringLiteral("</tr>\r\n");
    }
    h += QStringLiteral("</table>\r\n");
    if (!o.footer.isEmpty())
        h += QStringLiteral("<p>") + htmlText(o.footer) + QStringLiteral("</p>\r\n");
    if (o.exportDate)
        h += QStringLiteral("<p>") + htmlText(exportDateLine(o)) + QStringLiteral("</p>\r\n");
    h += QStringLiteral("</body>\r\n</html>\r\n");
    return h.toUtf8();
}

// Adds to one string throughout. The row definition is made once, before any row, and repeated in
// front of each, as RTF keeps the cell layout with the row and not with the table.
QByteArray writeRtf(const Table& t, const Options& o)
{
    const QVector<int> widths = textWidths(t, o);
    QString r =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\uc1\\f0\\fs20\r\n");
    if (!o.header.isEmpty())
        r += QStringLiteral("\\pard\\b ") + rtfText(o.header) + QStringLiteral("\\b0\\par\r\n");
    // Cell edges in twips: about 120 a character, never narrower than an inch.
    QString rowDef = QStringLiteral("\\trowd\\trgaph70");
    // \cellx takes the right edge of a cell and not its width, so the widths add up. Columns of 5
    // and 20 characters need 840 and 2640; the first is raised to 1440, and the edges are 1440 and
    // 4080.
    int edge = 0;
    for (int c = 0; c < t.columns.size(); ++c) {
        edge += std::max(1440, (widths[c] + 2) * 120);
        rowDef += QStringLiteral("\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx%1").arg(edge);
    }
    auto align = [](Qt::Alignment a) {
        if (a & Qt::AlignRight)
            return QStringLiteral("\\qr");
        if (a & Qt::AlignHCenter)
            return QStringLiteral("\\qc");
        return QStringLiteral("\\ql");
    };
    // Expects one cell for each column: the index also picks the column's alignment, and the
    // number of \cell marks has to match the \cellx edges in rowDef. Both calls below build their
    // lists from t.columns.
    auto row = [&](const QStringList& cells, bool bold) {
        r += rowDef + QStringLiteral("\r\n");
        for (int c = 0; c < cells.size(); ++c)
            r += QStringLiteral("\\pard\\intbl") + align(t.columns[c].alignment) +
                 (bold ? QStringLiteral("\\b ") : QStringLiteral(" ")) + rtfText(cells[c]) +
                 (bold ? QStringLiteral("\\b0") : QString()) + QStringLiteral("\\cell\r\n");
        r += QStringLiteral("\\row\r\n");
    };
    if (o.columnTitles) {
        QStringList titles;
        for (const Column& c : t.columns)
            titles << c.title;
        row(titles, true);
    }
    for (const auto& values : t.rows) {
        QStringList cells;
        // A missing value becomes an empty cell, so the row still has its full number of \cell
        // marks.
        for (int c = 0; c < t.columns.size(); ++c)
            cells << cellText(c < values.size() ? values[c] : QVariant(), t.columns[c], o);
        row(cells, false);
    }
    // Resets the paragraph settings, so the lines that follow stand outside the table.
    r += QStringLiteral("\\pard\r\n");
    if (!o.footer.isEmpty())
        r += rtfText(o.footer) + QStringLiteral("\\par\r\n");
    if (o.exportDate)
        r += rtfText(exportDateLine(o)) + QStringLiteral("\\par\r\n");
    r += QStringLiteral("}\r\n");
    return r.toLatin1();  // everything beyond ASCII is escaped
}

}  // namespace kit::xport::detail
