// The two plain spreadsheet interchange formats, DIF and SYLK. Numbers are
// numbers (decimal point), everything else is text as the export shows it;
// both are read in the Windows code page, so they are written in it.
#include "kit/export/Writers.h"

namespace kit::xport::detail {

namespace {

QString number(double v)
{
    return QString::number(v, 'g', 15);
}

// The lines of an export as rows of cells: header, titles, values, footer.
QVector<QVector<QVariant>> grid(const Table& t, const Options& o)
{
    QVector<QVector<QVariant>> g;
    if (!o.header.isEmpty())
        g.append({o.header});
    if (o.columnTitles) {
        QVector<QVariant> titles;
        for (const Column& c : t.columns)
            titles << c.title;
        g << titles;
    }
    for (const auto& row : t.rows) {
        QVector<QVariant> cells;
        for (int c = 0; c < t.columns.size(); ++c) {
            const QVariant v = c < row.size() ? row[c] : QVariant();
            cells << (isNumber(v) ? v : QVariant(cellText(v, t.columns[c], o)));
        }
        g << cells;
    }
    if (!o.footer.isEmpty())
        g.append({o.footer});
    if (o.exportDate)
        g.append({exportDateLine(o)});
    return g;
}

}  // namespace

QByteArray writeDif(const Table& t, const Options& o)
{
    const auto g = grid(t, o);
    int width = int(t.columns.size());
    for (const auto& r : g)
        width = std::max(width, int(r.size()));
    QString d;
    auto add = [&d](const QString& l) { d += l + QStringLiteral("\r\n"); };
    add(QStringLiteral("TABLE"));
    add(QStringLiteral("0,1"));
    add(QStringLiteral("\"") + o.sheetName + QStringLiteral("\""));
    add(QStringLiteral("VECTORS"));
    add(QStringLiteral("0,%1").arg(width));
    add(QStringLiteral("\"\""));
    add(QStringLiteral("TUPLES"));
    add(QStringLiteral("0,%1").arg(g.size()));
    add(QStringLiteral("\"\""));
    add(QStringLiteral("DATA"));
    add(QStringLiteral("0,0"));
    add(QStringLiteral("\"\""));
    for (const auto& row : g) {
        add(QStringLiteral("-1,0"));
        add(QStringLiteral("BOT"));
        for (int c = 0; c < width; ++c) {
            const QVariant v = c < row.size() ? row[c] : QVariant(QString());
            if (isNumber(v)) {
                add(QStringLiteral("0,") + number(v.toDouble()));
                add(QStringLiteral("V"));
            } else {
                QString s = v.toString();
                s.replace(QLatin1Char('"'), QStringLiteral("\"\""))
                    .replace(QLatin1Char('\n'), QLatin1Char(' '))
                    .remove(QLatin1Char('\r'));
                add(QStringLiteral("1,0"));
                add(QLatin1Char('"') + s + QLatin1Char('"'));
            }
        }
    }
    add(QStringLiteral("-1,0"));
    add(QStringLiteral("EOD"));
    return toCp1252(d);
}

QByteArray writeSylk(const Table& t, const Options& o)
{
    const auto g = grid(t, o);
    QString s = QStringLiteral("ID;PWXL;N;E\r\n");
    for (int r = 0; r < g.size(); ++r) {
        for (int c = 0; c < g[r].size(); ++c) {
            const QVariant& v = g[r][c];
            QString value;
            if (isNumber(v)) {
                value = number(v.toDouble());
            } else {
                QString text = v.toString();
                if (text.isEmpty())
                    continue;
                // Inside a record a ';' is doubled; the text runs from the first
                // quote to the last, so quotes inside it stay as they are.
                text.replace(QLatin1Char(';'), QStringLiteral(";;"));
                text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
                value = QLatin1Char('"') + text + QLatin1Char('"');
            }
            s += QStringLiteral("C;Y%1;X%2;K%3\r\n").arg(r + 1).arg(c + 1).arg(value);
        }
    }
    s += QStringLiteral("E\r\n");
    return toCp1252(s);
}

}  // namespace kit::xport::detail
