// The supplier workbook import of TF_ExcelKv against its floor: a generated
// 5,000-row workbook (half of its codes already in the catalogue, so half the
// rows update and half insert) from the file to the commit, reported in its
// three stages (reading the workbook, staging its rows, the import), beside
// the bare prepared inserts of the same 5,000 product rows in one
// transaction; and, in turns with it, beside a floor that reads the same file
// with a plain streaming reader and writes the same updates and inserts.
#include "CoreMain.h"
#include "purchasing/workbooks/SheetImport.h"
#include "purchasing/workbooks/WorkbookReader.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>
#include <zlib.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace purchasing::workbooks;

// The size of the whole fixture hangs on this one value: the sheet's rows, the seeded codes 2 to
// kRows and the bound reset() deletes above.
const int kRows = benchrun::sized(5000, 200);

// One scratch database and one workbook file shared by every benchmark here, so rows written by
// one benchmark are still there when the next begins.
struct WorkbookBase : benchsetup::ScratchDatabase {
    QString path;

    WorkbookBase() : ScratchDatabase(QStringLiteral("planilha.fdb"))
    {
        path = dir.filePath(QStringLiteral("fornecedor.xlsx"));
        lxw_workbook* wb = workbook_new(path.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        const char* heads[] = {"GRUPO", "COD", "DESCRICAO", "MARCA", "UN",  "FORN", "M2CX",  "PCCX",
                               "PESO",  "M2P", "CXP",       "KGP",   "NCM", "EAN",  "CUSTO", "FRETE"};
        // All sixteen heads are written, but the rows below fill only twelve columns: M2P, CXP,
        // KGP and FRETE stay without cells, so a reader has to place cells by their reference, not
        // by counting them.
        for (int c = 0; c < 16; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), heads[c], nullptr);
        // Row 0 holds the heads, so r is both the sheet row and the number in the code. Row 6, for
        // example, is F6, REVESTIMENTOS, PC, at a cost of 26.
        for (int r = 1; r <= kRows; ++r) {
            const QByteArray code = "F" + QByteArray::number(r);
            const QByteArray desc = "PORCELANATO " + QByteArray::number(r) + " ACETINADO 60X60";
            worksheet_write_string(ws, lxw_row_t(r), 0, r % 2 ? "PISOS" : "REVESTIMENTOS", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 1, code.constData(), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 2, desc.constData(), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 3, "MARCA X", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 4, r % 3 ? "M2" : "PC", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 5, "CERAMICA SUL", nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 6, 1.44, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 7, 4, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 8, 30.5, nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 12, "69072100", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 13, "7890000000000", nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 14, 20 + r % 50, nullptr);
        }
        // The library writes the file and frees the workbook here; before this call there is
        // nothing at `path` to read.
        workbook_close(wb);
        kit::db::Transaction tr(db);
        kit::db::Query p(tr, QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, C_FABRICANTE, UN, "
                                            "SALDO_M2) values (:c, '2', 'ANTIGO', :f, 'M2', 3)"));
        // Only even rows are seeded, with the same "F" code the sheet carries: with 5,000 rows,
        // 2,500 codes are found and the 2,500 odd ones are new.
        for (int r = 2; r <= kRows; r += 2)
            p.bind(QStringLiteral("c"), r).bind(QStringLiteral("f"), QStringLiteral("F%1").arg(r)).exec();
        // Codes drawn from the generator start far above kRows, which is how reset() tells added
        // rows from seeded ones.
        kit::db::execute(tr, QStringLiteral("set generator GEN_PRODUTOS_ID to 100000"));
        tr.commit();
    }

    // Back to the half catalogue: the rows the last run added go.
    void reset()
    {
        // Seeded rows keep whatever the last run updated in them; what matters is that their
        // C_FABRICANTE still matches, so the next run again splits into half updates and half
        // inserts.
        kit::db::Transaction tr(db);
        kit::db::execute(tr, QStringLiteral("delete from PRODUTOS where CODIGO > :k"), {{"k", kRows}});
        tr.commit();
    }

    ShapeOptions options() const
    {
        // The four percentages 12, 30, 3 and 5 add up to 50, so the floor's price comes out as
        // twice the cost plus freight.
        ShapeOptions o;
        o.calcular = true;
        o.st = 10;
        o.fretePorTon = 200;
        o.imposto = 12;
        o.ganho = 30;
        o.comissao = 3;
        o.desconto = 5;
        return o;
    }
};

WorkbookBase& base()
{
    // Built on the first call and kept until the program ends. The benchmarks call base() before
    // their loops, so generating the file and seeding the table is never timed.
    static WorkbookBase b;
    return b;
}

void BM_ReadWorkbook(benchmark::State& st)
{
    auto& b = base();
    // Taking the size and passing it to DoNotOptimize gives the read a visible use, so the
    // compiler cannot drop it.
    for (auto _ : st)
        benchmark::DoNotOptimize(readWorkbook(b.path).size());
}

void BM_StageRows(benchmark::State& st)
{
    auto& b = base();
    // Read once outside the loop, so the time is that of staging alone.
    const Sheet sheet = readWorkbook(b.path);
    for (auto _ : st)
        stageSheet(b.db, Shape::Kv, sheet);
}

void BM_ImportStaged(benchmark::State& st)
{
    auto& b = base();
    // Staged once, before the loop: each pass then imports without paying for the read or the
    // staging.
    stageSheet(b.db, Shape::Kv, readWorkbook(b.path));
    for (auto _ : st) {
        // The clock stops for the reset. Without the reset, the second pass would find the codes
        // the first one added and only update.
        st.PauseTiming();
        b.reset();
        st.ResumeTiming();
        importStaged(b.db, Shape::Kv, b.options(), QDate(2024, 3, 5));
    }
}

void BM_FileToCommit(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        st.PauseTiming();
        b.reset();
        st.ResumeTiming();
        // The sheet goes straight from the reader to the staging, so this time holds all three
        // stages with nothing prepared beforehand.
        stageSheet(b.db, Shape::Kv, readWorkbook(b.path));
        importStaged(b.db, Shape::Kv, b.options(), QDate(2024, 3, 5));
    }
}

// The floor: the same 5,000 product rows as bare prepared inserts, one
// transaction.
void BM_FloorPreparedInserts(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        st.PauseTiming();
        {
            // The inner braces end this transaction before the timed one opens, and its delete and
            // commit stay off the clock.
            kit::db::Transaction tr(b.db);
            // This benchmark keeps to its own codes from 200001 up and clears the previous pass's
            // rows, so the same codes can be inserted again.
            kit::db::execute(tr, QStringLiteral("delete from PRODUTOS where CODIGO > 200000"));
            tr.commit();
        }
        st.ResumeTiming();
        kit::db::Transaction tr(b.db);
        // Built after the clock resumes, so opening the transaction and setting up the statement
        // count in the floor, once for all the rows.
        kit::db::Query q(
            tr, QStringLiteral("insert into PRODUTOS (CODIGO, GRUPO, C_FABRICANTE, DESCRICAO, MARCA, UN, FORNECEDOR, "
                               "NCM, EAN, CUSTO, PESO, UNM2, PC_CX, FRETE, VL_VENDA, GANHO, ICMS_D, COMISSAO1, "
                               "AD_DESCONTO, LINHA, ORIGEM) values (:c, :g, :f, :d, 'MARCA X', :u, 'CERAMICA SUL', "
                               "'69072100', '7890000000000', :cu, 30.5, 1.44, 4, 1.53, :v, 30, 12, 3, 5, '2', '1')"));
        // Only seven values change per row; the rest are literals in the statement, and cost and
        // price are simple stand-alone sums. Row 7 goes in as code 200007, PISOS, F7, M2, cost 29,
        // price 57.
        for (int r = 1; r <= kRows; ++r) {
            q.bind(QStringLiteral("c"), 200000 + r)
                .bind(QStringLiteral("g"), r % 2 ? QStringLiteral("PISOS") : QStringLiteral("REVESTIMENTOS"))
                .bind(QStringLiteral("f"), QStringLiteral("F%1").arg(r))
                .bind(QStringLiteral("d"), QStringLiteral("PORCELANATO %1 ACETINADO 60X60").arg(r))
                .bind(QStringLiteral("u"), r % 3 ? QStringLiteral("M2") : QStringLiteral("PC"))
                .bind(QStringLiteral("cu"), 22.0 + r % 50)
                .bind(QStringLiteral("v"), 50.0 + r % 50)
                .exec();
        }
        tr.commit();
    }
}

// The floor's reader: the zip's directory, each part inflated in chunks and
// scanned as it arrives (complete elements only, the rest carried to the
// next chunk), no XML parser, no text per cell kept beyond the row.
namespace plainxlsx {

quint32 le(const char* p, int bytes)
{
    // Starts at the highest byte and shifts down to the lowest: the bytes 34 12 (hex) give 0x1234.
    // The cast to uchar keeps a byte of 0x80 or more from being sign-extended; four bytes is the
    // most that fits.
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | quint32(uchar(p[i]));
    return v;
}

// Inflates the part `name` of the zip in `data`, handing each chunk (with
// what the last call left unread) to `scan`, which returns how much it used.
template <class Scan>
void inflatePart(const QByteArray& data, std::string_view name, Scan&& scan)
{
    const char* d = data.constData();
    // The zip's end record takes 22 bytes and may be followed by a comment, so the search for its
    // signature starts 22 bytes from the end and walks backwards.
    qint64 end = data.size() - 22;
    while (end > 0 && le(d + end, 4) != 0x06054b50)
        --end;
    // The end record gives where the directory starts (offset 16) and how many entries it has
    // (offset 10).
    qint64 at = le(d + end + 16, 4);
    const int count = int(le(d + end + 10, 2));
    for (int k = 0; k < count; ++k) {
        const int nameLen = int(le(d + at + 28, 2));
        if (std::string_view(d + at + 46, size_t(nameLen)) == name) {
            // The directory entry gives the place of the local header and the compressed size; the
            // size is taken from here because a local header may leave it at zero when it was
            // written as a stream.
            const qint64 lh = le(d + at + 42, 4);
            const quint32 compressed = le(d + at + 20, 4);
            // The data follows the local header's 30 fixed bytes, its name and its extra field.
            // Both lengths are read from the local header itself, since its extra field may differ
            // in length from the directory's.
            const qint64 start = lh + 30 + le(d + lh + 26, 2) + le(d + lh + 28, 2);
            z_stream zs{};
            // Negative window bits tell zlib to expect raw deflate data, which is what a zip
            // holds, without a zlib header or checksum.
            inflateInit2(&zs, -MAX_WBITS);
            // zlib declares its input pointer non-const but only reads through it. The whole
            // compressed part is given at once; only the output comes in chunks.
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d + start));
            zs.avail_in = compressed;
            std::string buf;
            char chunk[65536];
            int rc = Z_OK;
            while (rc == Z_OK) {
                zs.next_out = reinterpret_cast<Bytef*>(chunk);
                zs.avail_out = sizeof chunk;
                rc = inflate(&zs, Z_NO_FLUSH);
                buf.append(chunk, sizeof chunk - zs.avail_out);
                // The used front is dropped after the scan returns, so views handed to it are good
                // only during the call. If 60,000 of 65,536 bytes were used, the other 5,536 begin
                // the next buffer.
                buf.erase(0, scan(std::string_view(buf), rc == Z_STREAM_END));
            }
            inflateEnd(&zs);
            return;
        }
        // The next entry lies past this one's 46 fixed bytes, name, extra field and comment. If no
        // name matches, the walk ends and `scan` is never called.
        at += 46 + nameLen + le(d + at + 30, 2) + le(d + at + 32, 2);
    }
}

std::string_view between(std::string_view s, std::string_view open, std::string_view close, size_t& from)
{
    // With "<v>12</v>" and `from` at 0 this returns "12" and moves `from` to 9, just past the
    // closing mark. When `open` is not found the result is empty and `from` stays put.
    const size_t a = s.find(open, from);
    if (a == s.npos)
        return {};
    const size_t b = s.find(close, a + open.size());
    from = b + close.size();
    return s.substr(a + open.size(), b - a - open.size());
}

QString unescaped(std::string_view t)
{
    QString s = QString::fromUtf8(t.data(), qsizetype(t.size()));
    // Most texts have no ampersand and skip the five passes. "&amp;" is replaced last, so that
    // "&amp;lt;" ends as the text "&lt;" and not as "<".
    if (s.contains(QLatin1Char('&')))
        s.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// Hands each complete `open`...`close` span of the chunk `s` to `take`;
// returns how much of `s` was used (the rest waits for the next chunk).
template <class Take>
size_t eachComplete(std::string_view s, std::string_view open, std::string_view close, Take&& take)
{
    size_t used = 0;
    for (;;) {
        const size_t a = s.find(open, used);
        const size_t b = a == s.npos ? s.npos : s.find(close, a);
        // An opened but unfinished element is kept from its opening mark; with none open, all
        // after the last close is kept, since it may hold half a mark. "<si>A</si><si>B" returns
        // 10 and leaves "<si>B".
        if (b == s.npos)
            return a == s.npos ? used : a;
        take(s.substr(a, b - a));
        used = b + close.size();
    }
}

// The texts of sharedStrings.xml (single runs, as a supplier's sheet has).
std::vector<QString> sharedStrings(const QByteArray& zip)
{
    std::vector<QString> out;
    inflatePart(zip, "xl/sharedStrings.xml", [&](std::string_view s, bool) {
        return eachComplete(s, "<si>", "</si>", [&](std::string_view si) {
            // Searching for "<t" and then for ">" accepts the tag with attributes too, such as one
            // that preserves spaces.
            const size_t t = si.find("<t");
            const size_t gt = si.find('>', t);
            const size_t te = si.find("</t>", gt);
            // A cell refers to its text by position, so one entry is added for each item, in file
            // order, even when the text is empty.
            out.push_back(unescaped(si.substr(gt + 1, te - gt - 1)));
        });
    });
    return out;
}

// Each row of the first sheet after the first, as its cells' texts by
// column, handed to `row`.
template <class Row>
void rows(const QByteArray& zip, const std::vector<QString>& strings, Row&& row)
{
    QString cells[16];
    inflatePart(zip, "xl/worksheets/sheet1.xml", [&](std::string_view s, bool) {
        return eachComplete(s, "<row ", "</row>", [&](std::string_view r) {
            // The same sixteen strings serve every row. Without the clearing, a column that has no
            // cell in this row would show the previous row's text.
            for (QString& c : cells)
                c.clear();
            size_t at = 0;
            while ((at = r.find("<c r=\"", at)) != r.npos) {
                at += 6;
                int col = 0;
                // Reads the column letters as a number in base 26 counted from 1: A is 1, P is 16,
                // AA is 27. The digits of the row number end the loop.
                while (r[at] >= 'A' && r[at] <= 'Z')
                    col = col * 26 + (r[at++] - 'A' + 1);
                const size_t close = r.find("</c>", at);
                const std::string_view c = r.substr(at, close - at);
                size_t from = 0;
                const std::string_view v = between(c, "<v>", "</v>", from);
                // A cell marked t="s" holds an index into the shared strings; other cells hold
                // their value as text. So B2 with the value 17 puts strings[17] in cells[1].
                // Columns past the sixteenth are skipped.
                if (col >= 1 && col <= 16)
                    cells[col - 1] = c.find("t=\"s\"") != c.npos ? strings[size_t(std::atoi(std::string(v).c_str()))]
                                                                 : QString::fromLatin1(v.data(), qsizetype(v.size()));
                at = close;
            }
            // The heads are row 1. The closing quote in the pattern keeps rows 10, 11 or 100 from
            // being taken for it.
            if (!r.starts_with("<row r=\"1\""))
                row(cells);
        });
    });
}

}  // namespace plainxlsx

// The floor: the same file read by the plain reader, and the same updates
// (codes already in the catalogue) and inserts written with two statements
// prepared once, in one transaction.
void floorFileToCommit(kit::db::Database& db, const QString& path, const ShapeOptions& o, const QDate& today)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray zip = f.readAll();
    // Read before the rows, because their text cells are only indexes into this list.
    const std::vector<QString> strings = plainxlsx::sharedStrings(zip);
    kit::db::Transaction tr(db);
    QHash<QString, int> existing;
    {
        // One select loads the whole catalogue as manufacturer code to CODIGO, in place of a
        // lookup per row. If a code appears twice, the one read last stays.
        kit::db::Query q(tr,
                         QStringLiteral("select CODIGO, C_FABRICANTE from PRODUTOS where C_FABRICANTE is not null"));
        for (q.open(); !q.eof(); q.next())
            existing.insert(q.field(1).asString(), q.field(0).asInt());
    }
    // This list builds the update's assignments, the insert's columns and its parameters, so a
    // column added here also needs a bind below. The split relies on the exact ", " separator.
    const QString cols = QStringLiteral(
        "GRUPO, C_FABRICANTE, DESCRICAO, MARCA, UN, EAN, NCM, FORNECEDOR, PESO, CUSTO, "
        "UNM2, PC_CX, FRETE, ICMS_D, GANHO, GANHO_LIQ, COMISSAO1, AD_DESCONTO, VL_VENDA");
    QString sets;
    for (const QString& c : cols.split(QStringLiteral(", ")))
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + c + QStringLiteral(" = :") + c;
    kit::db::Query up(tr, QStringLiteral("update PRODUTOS set ") + sets + QStringLiteral(" where CODIGO = :CODIGO"));
    // The expression puts a colon before each whole name, turning "GRUPO, C_FABRICANTE" into
    // ":GRUPO, :C_FABRICANTE"; underscores and digits count as part of a word.
    kit::db::Query ins(
        tr,
        QStringLiteral("insert into PRODUTOS (CODIGO, ") + cols +
            QStringLiteral(", DTCAD, LINHA, ORIGEM, ORI, SALDO, SALDO_M2, SALDO_MINIMO, CUSTO_FIXO, CUSTO_PRODUCAO, "
                           "CUSTO_INSUMOS, ICMS_C, OUTROS, IPI, POLIMENTO, PERDA) values (next value for "
                           "GEN_PRODUTOS_ID, ") +
            QString(cols).replace(QRegularExpression(QStringLiteral("(\\w+)")), QStringLiteral(":\\1")) +
            QStringLiteral(", :DTCAD, '2', '1', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
    // The price divides by 100 less this sum, so it has to stay below 100; options() gives 50.
    const double sum = o.imposto + o.ganho + o.comissao + o.desconto;
    // An empty cell, or one that is not a number, counts as 0.
    const auto num = [](const QString& t) { return t.toDouble(); };
    plainxlsx::rows(zip, strings, [&](const QString* c) {
        const double k = num(c[14]), peso = num(c[8]), m2cx = num(c[6]), pccx = num(c[7]);
        const double custo = k + k * o.st / 100;
        const double per = c[4] == QLatin1String("M2") ? m2cx : pccx;
        // Weight per unit is rounded to two places before the rate applies, and the 10 and 100
        // together divide by 1000. For M2, 30.5 / 1.44 gives 21.18, and at 200 the freight is
        // 4.24; for PC, 30.5 / 4 gives 7.63 and 1.53. A zero divisor gives no freight.
        const double frete = per == 0 ? 0 : std::round(std::round(peso / per * 100) / 100 * o.fretePorTon / 10) / 100;
        const auto it = existing.constFind(c[1]);
        kit::db::Query& q = it != existing.cend() ? up : ins;
        // The two statements share every parameter but these: only the update names CODIGO, and
        // only the insert takes DTCAD.
        if (it != existing.cend())
            q.bind(QStringLiteral("CODIGO"), *it);
        else
            q.bind(QStringLiteral("DTCAD"), today);
        // A cost of 20 in an M2 row is bound as 22 with the 10 percent added, and its price is
        // (4.24 + 22) * 100 / 50 = 52.48.
        q.bind(QStringLiteral("GRUPO"), c[0])
            .bind(QStringLiteral("C_FABRICANTE"), c[1])
            .bind(QStringLiteral("DESCRICAO"), c[2])
            .bind(QStringLiteral("MARCA"), c[3])
            .bind(QStringLiteral("UN"), c[4])
            .bind(QStringLiteral("FORNECEDOR"), c[5])
            .bind(QStringLiteral("EAN"), c[13])
            .bind(QStringLiteral("NCM"), c[12].left(10))
            .bind(QStringLiteral("PESO"), peso)
            .bind(QStringLiteral("CUSTO"), custo)
            .bind(QStringLiteral("UNM2"), m2cx)
            .bind(QStringLiteral("PC_CX"), qint64(std::llround(pccx)))
            .bind(QStringLiteral("FRETE"), frete)
            .bind(QStringLiteral("ICMS_D"), o.imposto)
            .bind(QStringLiteral("GANHO"), o.ganho)
            .bind(QStringLiteral("GANHO_LIQ"), o.ganho)
            .bind(QStringLiteral("COMISSAO1"), o.comissao)
            .bind(QStringLiteral("AD_DESCONTO"), o.desconto)
            .bind(QStringLiteral("VL_VENDA"), (frete + custo) * 100 / (100 - sum))
            .exec();
    });
    tr.commit();
}

// The whole import and its floor in turns, iteration by iteration, each from
// the same half catalogue, so a slower minute of the machine weighs on both
// alike: their times, the ratio and our three stages.
void BM_FileToCommitBesideFloor(benchmark::State& st)
{
    auto& b = base();
    // The benchmark's own time per iteration covers both sides and the resets, so each side is
    // timed by this clock and reported through counters.
    QElapsedTimer clock;
    double oursMs = 0, floorMs = 0, readMs = 0, stageMs = 0, importMs = 0;
    for (auto _ : st) {
        b.reset();
        clock.start();
        const Sheet sheet = readWorkbook(b.path);
        const double read = double(clock.nsecsElapsed()) / 1e6;
        stageSheet(b.db, Shape::Kv, sheet);
        // The clock is not restarted between stages, so each reading is a running total: readings
        // of 40, 100 and 400 mean 40 for reading, 60 for staging and 300 for the import.
        const double staged = double(clock.nsecsElapsed()) / 1e6;
        importStaged(b.db, Shape::Kv, b.options(), QDate(2024, 3, 5));
        const double whole = double(clock.nsecsElapsed()) / 1e6;
        oursMs += whole;
        readMs += read;
        stageMs += staged - read;
        importMs += whole - staged;
        // The import has just added the odd codes; without this reset the floor would find every
        // code and insert nothing.
        b.reset();
        clock.start();
        floorFileToCommit(b.db, b.path, b.options(), QDate(2024, 3, 5));
        floorMs += double(clock.nsecsElapsed()) / 1e6;
    }
    const double n = double(st.iterations());
    st.counters["ours_ms"] = oursMs / n;
    st.counters["floor_ms"] = floorMs / n;
    // Taken from the totals, as the number of iterations cancels out; a ratio of 2 means the
    // import took twice the floor's time.
    st.counters["ratio"] = oursMs / floorMs;
    st.counters["read_ms"] = readMs / n;
    st.counters["stage_ms"] = stageMs / n;
    st.counters["import_ms"] = importMs / n;
}

}  // namespace

// Each repetition is a full run, and only the statistics over them are printed, not the single
// runs.
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->Repetitions(benchrun::times(5))->ReportAggregatesOnly(true);
BENCHMARK(BM_StageRows)->Unit(benchmark::kMillisecond)->Repetitions(benchrun::times(5))->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportStaged)->Unit(benchmark::kMillisecond)->Repetitions(benchrun::times(5))->ReportAggregatesOnly(true);
BENCHMARK(BM_FileToCommit)->Unit(benchmark::kMillisecond)->Repetitions(benchrun::times(5))->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorPreparedInserts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(benchrun::times(5))
    ->ReportAggregatesOnly(true);
// Runs for a minimum time instead of in repetitions: the comparison is made inside each iteration,
// and the counters average over all of them.
BENCHMARK(BM_FileToCommitBesideFloor)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(4));

MARMORARIA_BENCHMARK_MAIN()
