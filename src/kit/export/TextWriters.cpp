// Delimited and plain-text exports. They are written in UTF-8 with a byte
// order mark (so spreadsheets take the accents right) and CR LF line ends.
#include "kit/export/Writers.h"

namespace kit::xport::detail {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

QString csvField(const QString& s, QChar sep)
{
    if (s.contains(sep) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n'))
        || s.contains(QLatin1Char('\r')) || s.startsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char(' '))) {
        QString q = s;
        q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + q + QLatin1Char('"');
    }
    return s;
}

QString tabField(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

// Header, titles, rows, footer and export date through one field writer.
template <class Field>
QByteArray delimited(const Table& t, const Options& o, const QString& sep, Field field)
{
    QString out;
    auto line = [&](const QStringList& cells) {
        QStringList f;
        for (const QString& c : cells)
            f << field(c);
        out += f.join(sep) + QStringLiteral("\r\n");
    };
    if (!o.header.isEmpty())
        line({o.header});
    if (o.columnTitles) {
        QStringList titles;
        for (const Column& c : t.columns)
            titles << c.title;
        line(titles);
    }
    for (const auto& row : t.rows) {
        QStringList cells;
        for (int c = 0; c < t.columns.size(); ++c)
            cells << cellText(c < row.size() ? row[c] : QVariant(), t.columns[c], o);
        line(cells);
    }
    if (!o.footer.isEmpty())
        line({o.footer});
    if (o.exportDate)
        line({exportDateLine(o)});
    return kBom + out.toUtf8();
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
    QString out;
    auto line = [&](const QStringList& cells) {
        QStringList f;
        for (int c = 0; c < cells.size(); ++c) {
            const QString s = tabField(cells[c]).left(widths[c]);
            f << ((t.columns[c].alignment & Qt::AlignRight) ? s.rightJustified(widths[c]) : s.leftJustified(widths[c]));
        }
        QString l = f.join(QLatin1Char(' '));
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        out += l + QStringLiteral("\r\n");
    };
    if (!o.header.isEmpty())
        out += o.header + QStringLiteral("\r\n");
    if (o.columnTitles) {
        QStringList titles;
        for (const Column& c : t.columns)
            titles << c.title;
        line(titles);
    }
    for (const auto& row : t.rows) {
        QStringList cells;
        for (int c = 0; c < t.columns.size(); ++c)
            cells << cellText(c < row.size() ? row[c] : QVariant(), t.columns[c], o);
        line(cells);
    }
    if (!o.footer.isEmpty())
        out += o.footer + QStringLiteral("\r\n");
    if (o.exportDate)
        out += exportDateLine(o) + QStringLiteral("\r\n");
    return kBom + out.toUtf8();
}

}  // namespace kit::xport::detail
