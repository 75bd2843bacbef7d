// Every export format read back: a row with accents, a quote, a semicolon, a
// comma, a number and a date, and a row with empty cells, between the header
// and footer lines.
#include "support/ZipReader.h"

#include "kit/export/Export.h"
#include "kit/export/Writers.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace kit::xport;

// Exports one fixed table and reads the bytes back with small parsers written for the test, so
// that writer and reader share little code. fixture() and options() supply the input, a FormatCase
// picks the parser, and the resulting Grid is compared row by row with expected(). Xlsx, RTF and
// the clipboard have tests of their own, which check cells, markup or MIME data. The PrintTo
// overloads make GoogleTest show readable values on a mismatch, and they stay outside the unnamed
// namespace so that argument-dependent lookup finds them for Qt's types.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
// The type name comes first because the number 1234.5 and the text "1234.5" would otherwise print
// alike.
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << v.typeName() << ':' << v.toString().toStdString();
}

namespace {

using Grid = QVector<QVector<QVariant>>;

Table fixture()
{
    Table t;
    t.columns = {{"Nome", "NOME", 20, Qt::AlignLeft, {}},
                 {"Observação", "OBS", 20, Qt::AlignLeft, {}},
                 {"Endereço", "END", 12, Qt::AlignLeft, {}},
                 {"Valor", "VALOR", 10, Qt::AlignRight, "#,##0.00"},
                 {"Data", "DATA", 10, Qt::AlignLeft, {}}};
    // The second row holds both a null QVariant and an empty QString, and expected() wants the
    // same empty cell for each. The value -0.5 tests the sign and the zero before the decimal
    // comma.
    t.rows = {{QString::fromUtf8("Conceição & Cia"), QString::fromUtf8("Pedra \"Rara\"; ok"), "Rua A, 10", 1234.5,
               QDate(2024, 3, 5)},
              {QString::fromUtf8("Zé"), QVariant(), QString(), -0.5, QVariant()}};
    return t;
}

Options options()
{
    Options o;
    o.header = QString::fromUtf8("Relação de Clientes");
    o.footer = QString::fromUtf8("Fim da relação");
    o.exportDate = true;
    // A fixed moment in place of the clock, so that the export date line can be compared
    // literally.
    o.now = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    return o;
}

// What every format must give back; numbers either as the text the listing
// shows or as numbers.
Grid expected(bool numbersAsNumbers)
{
    // Formats that carry the shown text give "1.234,50" for 1234.5, the column's #,##0.00 with
    // Brazilian separators; DIF and SYLK give the number itself.
    auto n = [&](double v, const char* shown) { return numbersAsNumbers ? QVariant(v) : QVariant(QString(shown)); };
    return {{QString::fromUtf8("Relação de Clientes")},
            {"Nome", QString::fromUtf8("Observação"), QString::fromUtf8("Endereço"), "Valor", "Data"},
            {QString::fromUtf8("Conceição & Cia"), QString::fromUtf8("Pedra \"Rara\"; ok"), "Rua A, 10",
             n(1234.5, "1.234,50"), "05/03/2024"},
            {QString::fromUtf8("Zé"), "", "", n(-0.5, "-0,50"), ""},
            {QString::fromUtf8("Fim da relação")},
            {"Exportado em 05/03/2024 14:30"}};
}

QString withoutBom(const QByteArray& b)
{
    // EXPECT_TRUE records a failure but does not stop, and three bytes are cut either way. Without
    // the mark the first cell would therefore come out wrong as well.
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(b.mid(3));
}

QStringList lines(const QString& s)
{
    EXPECT_TRUE(s.endsWith("\r\n"));
    QStringList l = s.split("\r\n");
    // Splitting "a\r\nb\r\n" gives "a", "b" and an empty string after the last line end; that last
    // one is no line.
    l.removeLast();
    return l;
}

// Reads one character at a time with a single state, inside or outside quotes. A row is stored
// only at its CRLF, so a last line without one would be lost and the row count would differ.
Grid parseCsv(const QByteArray& bytes)
{
    const QString s = withoutBom(bytes);
    Grid g;
    QVector<QVariant> row;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: ""Rara"" gives "Rara" and the cell
            // goes on. The second quote is skipped, or it would end the quoted part. The semicolon
            // after it is still inside the quotes and so stays text.
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            row << cell;
            cell.clear();
        } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            row << cell;
            cell.clear();
            g << row;
            row.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return g;
}

// No quoting is undone here: each tab separates two cells, and quotes and semicolons are plain
// text.
Grid parseTab(const QByteArray& bytes)
{
    Grid g;
    for (const QString& l : lines(withoutBom(bytes))) {
        QVector<QVariant> row;
        for (const QString& c : l.split('\t'))
            row << c;
        g << row;
    }
    return g;
}

// Fixed columns: 20, 20, 12, 10 (right-aligned), 10, one blank apart.
Grid parseText(const QByteArray& bytes)
{
    const QStringList l = lines(withoutBom(bytes));
    Grid g;
    const int widths[] = {20, 20, 12, 10, 10};
    for (int i = 0; i < l.size(); ++i) {
        // These lines hold one running text each and are kept whole, as cutting them at the column
        // positions would split it.
        if (i == 0 || i >= l.size() - 2) {  // header, footer and date lines
            g.append({l[i]});
            continue;
        }
        QVector<QVariant> row;
        int at = 0;
        for (int w : widths) {
            // mid() past the end of the line returns an empty string, so a line that stops early
            // still yields five cells.
            const QString cell = l[i].mid(at, w);
            if (w == 10 && at == 54) {
                EXPECT_TRUE(cell.isEmpty() || cell.endsWith(cell.trimmed())) << l[i].toStdString();
            }
            row << cell.trimmed();
            // The extra one steps over the blank between columns: the second column starts at 21.
            at += w + 1;
        }
        g << row;
    }
    return g;
}

// The text is taken by selecting from the first to the last cursor position of the cell. In an
// empty cell the two are the same, which gives an empty string.
QString cellText(QTextTable* t, int r, int c)
{
    QTextTableCell cell = t->cellAt(r, c);
    QTextCursor cur = cell.firstCursorPosition();
    cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}

// Qt's own rich text reader takes the HTML apart, so the test depends on the table and paragraphs
// it finds and not on the exact markup.
Grid parseHtml(const QByteArray& bytes)
{
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(bytes));
    Grid g;
    QStringList paras;
    QTextTable* table = nullptr;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(f)))
            break;
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the null table is left by the return below.
    EXPECT_NE(table, nullptr);
    if (!table)
        return g;
    // The paragraphs around the table: the header before, footer and date after.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty() && !table->cellAt(b.position()).isValid())
            paras << b.text().trimmed();
    // value() returns an empty string for a missing paragraph, so a wrong count shows up as
    // differing rows and not as an index out of range.
    EXPECT_EQ(paras.size(), 3);
    g.append({paras.value(0)});
    for (int r = 0; r < table->rows(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < table->columns(); ++c)
            row << cellText(table, r, c);
        g << row;
    }
    g.append({paras.value(1)});
    g.append({paras.value(2)});
    return g;
}

Grid parseDif(const QByteArray& bytes)
{
    const QStringList l = lines(detail::fromCp1252(bytes));
    Grid g;
    // The DATA heading takes three lines; after it every entry is a pair of lines, which is why
    // the loop steps by two.
    int i = l.indexOf("DATA") + 3;
    while (i + 1 < l.size()) {
        if (l[i] == "-1,0" && l[i + 1] == "BOT") {
            g << QVector<QVariant>();
            i += 2;
        } else if (l[i] == "-1,0" && l[i + 1] == "EOD") {
            // A number stands after "0," with V on the next line: "0,1234.5" gives 1234.5.
            break;
        } else if (l[i].startsWith("0,") && l[i + 1] == "V") {
            g.last() << l[i].mid(2).toDouble();
            i += 2;
        } else if (l[i] == "1,0") {
            // The outer quotes are cut off first, then each doubled quote inside becomes one.
            QString s = l[i + 1].mid(1, l[i + 1].size() - 2);
            g.last() << s.replace("\"\"", "\"");
            i += 2;
        } else {
            ADD_FAILURE() << "unexpected DIF line " << l[i].toStdString();
            break;
        }
    }
    // Every tuple is as wide as the table: the one-cell lines (header, footer)
    // come back padded with empty strings.
    for (auto& row : g) {
        // Only a row that is empty from its second cell on is cut to one cell. The row of "Zé"
        // keeps its width because its fourth cell holds -0.5.
        bool padding = true;
        for (int c = 1; c < row.size(); ++c)
            padding = padding && row[c] == QVariant(QString());
        if (padding)
            row.resize(1);
    }
    return g;
}

// Only the C records, the cells, are read; other records are skipped once the first and the last
// have been checked. The text is Windows-1252, as in DIF, not UTF-8.
Grid parseSylk(const QByteArray& bytes)
{
    const QStringList l = lines(detail::fromCp1252(bytes));
    EXPECT_TRUE(l.front().startsWith("ID;"));
    EXPECT_EQ(l.back(), "E");
    Grid g;
    for (const QString& rec : l) {
        if (!rec.startsWith("C;"))
            continue;
        // Fields split at single ';' (a doubled one is part of the text).
        QStringList fields;
        QString cur;
        for (int i = 0; i < rec.size(); ++i) {
            // A doubled semicolon is reduced to one and the field goes on: "a;;b" stays a single
            // field, a;b.
            if (rec[i] == ';' && i + 1 < rec.size() && rec[i + 1] == ';') {
                cur += ';';
                ++i;
            } else if (rec[i] == ';') {
                fields << cur;
                cur.clear();
            } else
                cur += rec[i];
        }
        fields << cur;
        int y = 0, x = 0;
        QVariant v;
        for (const QString& f : fields) {
            if (f.startsWith('Y'))
                y = f.mid(1).toInt();
            else if (f.startsWith('X'))
                x = f.mid(1).toInt();
            else if (f.startsWith("K\""))
                v = f.mid(2, f.size() - 3);
            else if (f.startsWith('K'))
                v = f.mid(1).toDouble();
        }
        // Y and X count from 1. Rows and cells that have no record are filled in as empty, so that
        // the value lands in its column. This needs a Y of at least 1 in each record and the cells
        // of a row in ascending order.
        while (g.size() < y)
            g << QVector<QVariant>();
        while (g[y - 1].size() < x - 1)
            g[y - 1] << QString();
        g[y - 1] << v;
    }
    // Empty cells at the end of a row are added up to the five columns of the fixture. One-cell
    // rows are the header and footer lines and stay as they are.
    for (auto& row : g)
        while (row.size() < 5 && row.size() > 1)
            row << QString();
    return g;
}

// One row of the parameter table: the format, the function that reads it back, and whether numbers
// are expected as doubles or as the text shown. name becomes the suffix of the test name, so it
// may hold only letters, digits and underscores.
struct FormatCase {
    const char* name;
    Format format;
    Grid (*parse)(const QByteArray&);
    bool numbersAsNumbers;
};

class RoundTrip : public ::testing::TestWithParam<FormatCase> {};

}  // namespace

TEST_P(RoundTrip, ReadsBackWhatWasExported)
{
    const FormatCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.") + extension(c.format));
    exportTo(fixture(), c.format, path, options());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Grid got = c.parse(f.readAll());
    const Grid want = expected(c.numbersAsNumbers);
    // The sizes must agree before the loop, which indexes got by the rows of want.
    ASSERT_EQ(got.size(), want.size());
    for (int r = 0; r < want.size(); ++r)
        EXPECT_EQ(got[r], want[r]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(FormatCase{"Csv", Format::Csv, parseCsv, false},
                                           FormatCase{"Tab", Format::Tab, parseTab, false},
                                           FormatCase{"Text", Format::Text, parseText, false},
                                           FormatCase{"Html", Format::Html, parseHtml, false},
                                           FormatCase{"Dif", Format::Dif, parseDif, true},
                                           FormatCase{"Sylk", Format::Sylk, parseSylk, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(RoundTripXlsx, NumbersAndDatesStayNumbersWithTheirFormats)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lista.xlsx");
    exportTo(fixture(), Format::Xlsx, path, options());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const testsupport::Sheet s = testsupport::readFirstSheet(f.readAll());
    // Header, a blank line, titles, rows, a blank line, footer, export date.
    const QMap<QString, QString> want = {
        {"A1", QString::fromUtf8("Relação de Clientes")},
        {"A3", "Nome"},
        {"B3", QString::fromUtf8("Observação")},
        {"C3", QString::fromUtf8("Endereço")},
        {"D3", "Valor"},
        {"E3", "Data"},
        {"A4", QString::fromUtf8("Conceição & Cia")},
        {"B4", QString::fromUtf8("Pedra \"Rara\"; ok")},
        {"C4", "Rua A, 10"},
        {"D4", "1234.5"},
        {"E4", "45356"},
        {"A5", QString::fromUtf8("Zé")},
        {"D5", "-0.5"},
        {"A7", QString::fromUtf8("Fim da relação")},
        {"A8", "Exportado em 05/03/2024 14:30"},
    };
    // The whole map is compared, so the empty cells B5, C5 and E5 must be absent and not stored as
    // empty text. The date in E4 is Excel's day number: 1 January 2024 is 45292, and 5 March comes
    // 64 days later, 45356.
    EXPECT_EQ(s.cells, want);
    EXPECT_EQ(s.formats.value("D4"), "#,##0.00");
    EXPECT_EQ(s.formats.value("E4"), "dd/mm/yyyy");
    // The column's characters and a margin (Excel stores a little more).
    EXPECT_NEAR(s.columnWidths.value(0), 22, 1);
    EXPECT_NEAR(s.columnWidths.value(3), 12, 1);
}

TEST(RoundTripXlsx, TheDateTimeFormatThePageNumberFooterAndTheProgressOfEachRow)
{
    Table t;
    t.columns = {{"Lançado", "DTLAN", 20, Qt::AlignLeft, {}}};
    t.rows = {{QDateTime(QDate(2024, 3, 5), QTime(14, 30))}, {QDateTime(QDate(2024, 3, 6), QTime(8, 5))}};
    Options o = options();
    o.dateTimeFormat = QStringLiteral("hh:mm dd/MM/yyyy");
    o.pageFooter = QStringLiteral("&P");
    QList<std::pair<int, int>> steps;
    // Called with the rows done and the total; two rows must give exactly (1, 2) and (2, 2).
    o.progress = [&](int done, int total) { steps.append({done, total}); };
    QTemporaryDir dir;
    const QString path = dir.filePath("lista.xlsx");
    exportTo(t, Format::Xlsx, path, o);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const testsupport::Sheet s = testsupport::readFirstSheet(f.readAll());
    // The cell format takes the month in small letters, as Excel writes it, while the option uses
    // Qt's MM.
    EXPECT_EQ(s.formats.value("A4"), "hh:mm dd/mm/yyyy");
    EXPECT_EQ(s.pageFooter, "&P");
    // Row 8 follows from the layout: header 1, titles 3, data 4 and 5, footer 7. The export date
    // line uses the chosen date and time format too.
    EXPECT_EQ(s.cells.value("A8"), "Exportado em 14:30 05/03/2024");
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    // the text formats write the same date and time
    EXPECT_TRUE(render(t, Format::Csv, o).contains("08:05 06/03/2024"));
}

TEST(RoundTripRtf, CellsEscapedAndAlignedInATableOfTheTitlesAndRows)
{
    const QByteArray rtf = render(fixture(), Format::Rtf, options());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Groups must close as often as they open. Escaped braces are text, so they are taken out of
    // both counts.
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    for (const char* piece :
         {"Concei\\u231\\'e7\\u227\\'e3o & Cia", "Pedra \"Rara\"; ok", "Rua A, 10", "\\qr 1.234,50\\cell",
          "\\ql 05/03/2024\\cell", "\\b Observa\\u231\\'e7\\u227\\'e3o\\b0\\cell",
          "\\b Rela\\u231\\'e7\\u227\\'e3o de Clientes\\b0\\par", "Fim da rela\\u231\\'e7\\u227\\'e3o\\par",
          "Z\\u233\\'e9\\cell"})
        EXPECT_TRUE(rtf.contains(piece)) << piece;
    // One row of titles and two of data.
    EXPECT_EQ(rtf.count("\\row"), 3);
    // Three rows of five cells, the empty ones included: a row short of a cell would shift its
    // columns.
    EXPECT_EQ(rtf.count("\\cell\r\n"), 15);
    // "Word" writes the same document.
    EXPECT_EQ(render(fixture(), Format::Doc, options()), rtf);
}

TEST(RoundTripClipboard, TabsAsTextAndTheTableAsHtml)
{
    copyToClipboard(fixture(), options());
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    // The clipboard text is the tab format without the three bytes of the UTF-8 mark, which
    // belongs only in a file.
    QByteArray tab = render(fixture(), Format::Tab, options());
    EXPECT_EQ(m->text(), QString::fromUtf8(tab.mid(3)));
    EXPECT_EQ(parseHtml(m->html().toUtf8()), expected(false));
}
