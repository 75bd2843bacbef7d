// Delimited and plain-text exports. They are written in UTF-8 with a byte
// order mark (so spreadsheets take the accents right) and CR LF line ends.
#include "kit/export/Writers.h"

namespace kit::xport::detail {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

QString csvField(const QString& s, QChar sep)
{
    if (s.contains(sep) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
        s.contains(QLatin1Char('\r')) || s.startsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char(' '))) {
        QString q = s;
        q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + q + QLatin1Char('"');
    }
    return s;
}

QString tabField(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

// Header, titles, rows, footer and export date through one field writer.
// The lines of every text export in their order: the header, the column
// titles, one line per row, the footer and the export date. `cells` makes a
// line of cells, `text` a line of free text; both return it without its end.
template <class Cells, class Text>
QByteArray textLines(const Table& t, const Options& o, Cells cells, Text text)
{
    QString out;
    auto add = [&out](const QString& l) { out += l + QStringLiteral("\r\n"); };
    if (!o.header.isEmpty())
        add(text(o.header));
    if (o.columnTitles) {
        QStringList titles;
        for (const Column& c : t.columns)
            titles << c.title;
        add(cells(titles));
    }
    for (const auto& row : t.rows) {
        QStringList line;
        for (int c = 0; c < t.columns.size(); ++c)
            line << cellText(c < row.size() ? row[c] : QVariant(), t.columns[c], o);
        add(cells(line));
    }
    if (!o.footer.isEmpty())
        add(text(o.footer));
    if (o.exportDate)
        add(text(exportDateLine(o)));
    return kBom + out.toUtf8();
}

template <class Field>
QByteArray delimited(const Table& t, const Options& o, const QString& sep, Field field)
{
    auto cells = [&](const QStringList& values) {
        QStringList f;
        for (const QString& v : values)
            f << field(v);
        return f.join(sep);
    };
    // a free line is one field of its own, quoted like any cell
    return textLines(t, o, cells, [&](const QString& l) { return field(l); });
}

}  // namespace

QByteArray writeCsv(const Table& t, const Options& o)
{
    const QChar sep = o.csvSeparator;
    return delimited(t, o, QString(sep), [sep](const QString& s) { return csvField(s, sep); });
}

QByteArray writeTab(const Table& t, const Options& o)
{
    return delimited(t, o, QStringLiteral("\t"), [](const QString& s) { return tabField(s); });
}

QVector<int> textWidths(const Table& t, const Options& o)
{
    QVector<int> w;
    for (int c = 0; c < t.columns.size(); ++c) {
        const Column& col = t.columns[c];
        if (col.width > 0) {
            w << col.width;
            continue;
        }
        int n = o.columnTitles ? int(col.title.size()) : 0;
        for (const auto& row : t.rows)
            n = std::max(n, int(tabField(cellText(c < row.size() ? row[c] : QVariant(), col, o)).size()));
        w << n;
    }
    return w;
}

QByteArray writeText(const Table& t, const Options& o)
{
    const QVector<int> widths = textWidths(t, o);
    auto cells = [&](const QStringList& values) {
        QStringList f;
        for (int c = 0; c < values.size(); ++c) {
            const QString v = tabField(values[c]).left(widths[c]);
            f << ((t.columns[c].alignment & Qt::AlignRight) ? v.rightJustified(widths[c]) : v.leftJustified(widths[c]));
        }
        QString l = f.join(QLatin1Char(' '));
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        return l;
    };
    return textLines(t, o, cells, [](const QString& l) { return l; });
}

}  // namespace kit::xport::detail
