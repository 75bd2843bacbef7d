// "Imprimir" of the payables report over 50,000 titles, whole and by stage
// (the listing with its scratch rows, the layout into a PDF), beside the
// floor: the bare report query read through, the same scratch rows inserted
// by one prepared statement in one transaction, the same texts drawn
// straight with QPainter into a PDF.
#include "BenchRun.h"
#include "reports/finance/payables/PayablesReport.h"
#include "reports/finance/payables/U_Relctap1.h"

#include "PdfFloor.h"

#include "kit/core/Memory.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Renderer.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

// Number of CONTASP rows. The smaller figure is the reduced size, and the rates per line are then
// not comparable with a full run.
const int kTitles = benchrun::sized(50000, 500);
constexpr int kAccounts = 150;
constexpr int kSuppliers = 500;
// The report's scratch rows are written under this user. The insert floor uses 99 instead, so its
// deletes never touch rows of the report.
constexpr int kBenchUser = 7;

using namespace reports::payables;

// The base class supplies the open database; this constructor only fills it, in one transaction
// committed at the end.
struct Fixture : benchsetup::ScratchDatabase {
    Fixture() : ScratchDatabase(QStringLiteral("pagar.fdb"))
    {
        kit::db::Transaction tr(db);
        kit::db::Query a(tr, QStringLiteral("insert into TABDES (CODIGO, PLCON, DESCRI, CL) values (:c, :p, :d, :cl)"));
        // Account codes run from 5010 (i = 1) to 6500 (i = 150). Every fifth account has CL set to
        // "X", 30 in all; the others have it null.
        for (int i = 1; i <= kAccounts; ++i)
            a.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("p"), QString::number(5000 + 10 * i))
                .bind(QStringLiteral("d"), QStringLiteral("DESPESA %1").arg(i))
                .bind(QStringLiteral("cl"), i % 5 == 0 ? QVariant(QStringLiteral("X")) : QVariant())
                .exec();
        kit::db::Query s(tr, QStringLiteral("insert into FORNECEDORES (CODIGO, RAZAO) values (:c, :r)"));
        for (int i = 1; i <= kSuppliers; ++i)
            s.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("r"), QStringLiteral("FORNECEDOR %1 LTDA").arg(i))
                .exec();
        kit::db::Query p(tr, QStringLiteral("insert into CONTASP (CODIGO, CODFOR, PLCON, DEBIT, CREDI, PRED, DTLAN, "
                                            "DTPAG, PC, PLCONH, NUMD, HIST1, PARC, FORPGTO) values (:c, :f, :p, :d, "
                                            ":cr, :pr, :dl, :dp, :pc, 'NORMAL', :n, :h, :pa, 'BOLETO')"));
        const QDate first(2024, 1, 1);
        // The values are derived from i alone, so every run works on the same data. Title 7 is
        // unpaid, due on 8 January, with a debit of 107 and a credit of 50; title 21 is paid, with
        // debit and credit both 121.
        for (int i = 1; i <= kTitles; ++i) {
            const bool paid = i % 3 == 0;
            // 2024 has 366 days and the offset stops at 364, so the due dates run from 1 January
            // to 30 December, all within the range year() asks for.
            const QDate due = first.addDays(i % 365);
            // Supplier and account numbers wrap within the rows inserted above: i = 149 gives
            // account 6500 and i = 150 gives 5010 again. An unpaid title binds a null that still
            // carries the date type.
            p.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("f"), QString::number(1 + i % kSuppliers))
                .bind(QStringLiteral("p"), QString::number(5000 + 10 * (1 + i % kAccounts)))
                .bind(QStringLiteral("d"), 100.0 + i % 700)
                .bind(QStringLiteral("cr"), paid ? 100.0 + i % 700 : (i % 7 == 0 ? 50.0 : 0.0))
                .bind(QStringLiteral("pr"), due)
                .bind(QStringLiteral("dl"), due.addDays(-20))
                .bind(QStringLiteral("dp"), paid ? QVariant(due) : QVariant(QMetaType(QMetaType::QDate)))
                .bind(QStringLiteral("pc"), paid ? QStringLiteral("1") : QStringLiteral("0"))
                .bind(QStringLiteral("n"), QStringLiteral("NF%1").arg(i))
                .bind(QStringLiteral("h"), QStringLiteral("COMPRA DE INSUMOS"))
                .bind(QStringLiteral("pa"), QStringLiteral("%1/12").arg(1 + i % 12))
                .exec();
        }
        tr.commit();
    }
};

Fixture& fixture()
{
    // Built on the first call and shared by all benchmarks here. They call it before their timed
    // loop, so filling the tables is not measured.
    static Fixture f;
    return f;
}

// A whole year by due date, every title: 50,000 lines under 150 accounts.
PayablesOptions year()
{
    PayablesOptions o;
    // The dates are given twice, as values and as text; change both together.
    o.from = QDate(2024, 1, 1);
    o.to = QDate(2024, 12, 31);
    o.fromText = QStringLiteral("01/01/2024");
    o.toText = QStringLiteral("31/12/2024");
    o.status = Status::Todas;
    return o;
}

PayablesListing listing(kit::db::Database& db)
{
    // The scratch rows are written and committed here, so a benchmark that calls this inside its
    // loop also times the commit. The listing is used by callers after the transaction has ended.
    kit::db::Transaction tr(db);
    PayablesListing l = writePayablesReport(tr, year(), kBenchUser);
    tr.commit();
    return l;
}

void BM_Print_Listing(benchmark::State& st)
{
    Fixture& f = fixture();
    int lines = 0;
    // Only the size is kept; the counter shows the lines of the last pass, which are the same in
    // each since the titles do not change.
    for (auto _ : st)
        lines = int(listing(f.db).lines.size());
    st.counters["lines"] = lines;
}

void BM_Print_LayoutToPdf(benchmark::State& st)
{
    Fixture& f = fixture();
    // The listing is made once, outside the timing, so the loop measures only the layout and the
    // PDF.
    const PayablesListing l = listing(f.db);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : st) {
        // A new layout for each pass, so that none starts with pages or state left by the one
        // before. The PDF goes to the same path every time.
        TF_Relctap1 layout(year(), l, QStringLiteral("MARMORARIA"));
        const auto doc = layout.generate();
        kit::report::savePdf(doc, dir.filePath(QStringLiteral("relctap.pdf")));
        pages = doc.pageCount();
    }
    st.counters["pages"] = pages;
}

void BM_Print_Whole(benchmark::State& st)
{
    Fixture& f = fixture();
    QTemporaryDir dir;
    for (auto _ : st) {
        // Here the listing is inside the loop, unlike in the layout benchmark, so one pass covers
        // everything from the query to the file on disk.
        const PayablesListing l = listing(f.db);
        TF_Relctap1 layout(year(), l, QStringLiteral("MARMORARIA"));
        kit::report::savePdf(layout.generate(), dir.filePath(QStringLiteral("relctap.pdf")));
    }
}

// ---- the floor ---------------------------------------------------------------

void BM_Floor_QueryReadThrough(benchmark::State& st)
{
    Fixture& f = fixture();
    // Building the SQL text is left out of the timing; creating the query, binding its values and
    // reading the rows are in it.
    const BoundStatement s = *payablesStatement(year());
    int n = 0;
    for (auto _ : st) {
        kit::db::Transaction tr(f.db);
        kit::db::Query q(tr, s.sql);
        q.bindAll(s.params);
        // Reset in each pass, so that the counter shows the rows of one reading and not the sum of
        // all.
        n = 0;
        // Rows are only stepped over and counted; no field is asked for its value.
        for (q.open(); !q.eof(); q.next())
            ++n;
    }
    st.counters["rows"] = n;
}

// The same lines and spreadsheet rows the run writes, by one prepared insert
// each, in one transaction.
void BM_Floor_PreparedInsert(benchmark::State& st)
{
    Fixture& f = fixture();
    // Supplies the rows to insert. It runs before the loop, so the cost of the report's query
    // stays out of this floor.
    const PayablesListing l = listing(f.db);
    for (auto _ : st) {
        kit::db::Transaction tr(f.db);
        // Clears what the previous pass left, so the tables do not grow from one pass to the next.
        // These deletes are part of the measured time.
        kit::db::execute(tr, QStringLiteral("delete from X_RECTEMP where USUARIO = 99"));
        kit::db::execute(tr, QStringLiteral("delete from X_RELCTAP where USUARIO = 99"));
        // The key comes from the generator inside the statement, which saves a separate round trip
        // to fetch it for each row.
        kit::db::Query q(tr, QStringLiteral("insert into X_RECTEMP (COD1, CODIGO, C_VENDA, C_CLIENTE, DTLAN, DTVEN, "
                                            "VALOR_PA, VALOR_PG, DTPGTO, HIST1, FORNEC, TIPO, PARC, FORFPGTO, USUARIO) "
                                            "values (gen_id(GEN_X_RECTEMP_ID, 1), :a, :b, :c, :d, :e, :f, :g, :h, :i, "
                                            ":j, :k, :l, :m, 99)"));
        kit::db::Query x(tr, QStringLiteral("insert into X_RELCTAP (CODIGO, TITULO, FORNEC, DTPGTO, VALOR_PA, "
                                            "VALOR_PG, VALOR_SD, USUARIO) values (gen_id(GEN_X_RELCTAP_ID, 1), :a, :b, "
                                            ":c, :d, :e, :f, 99)"));
        // Two inserts for each line: 50,000 lines make 100,000 inserts. A column missing from the
        // map yields an invalid QVariant, which is bound as it is.
        for (const QVariantMap& r : l.lines) {
            q.bind(QStringLiteral("a"), r.value(QStringLiteral("CODIGO")))
                .bind(QStringLiteral("b"), r.value(QStringLiteral("C_VENDA")))
                .bind(QStringLiteral("c"), r.value(QStringLiteral("C_CLIENTE")))
                .bind(QStringLiteral("d"), r.value(QStringLiteral("DTLAN")))
                .bind(QStringLiteral("e"), r.value(QStringLiteral("DTVEN")))
                .bind(QStringLiteral("f"), r.value(QStringLiteral("VALOR_PA")))
                .bind(QStringLiteral("g"), r.value(QStringLiteral("VALOR_PG")))
                .bind(QStringLiteral("h"), r.value(QStringLiteral("DTPGTO")))
                .bind(QStringLiteral("i"), r.value(QStringLiteral("HIST1")))
                .bind(QStringLiteral("j"), r.value(QStringLiteral("FORNEC")))
                .bind(QStringLiteral("k"), r.value(QStringLiteral("TIPO")))
                .bind(QStringLiteral("l"), r.value(QStringLiteral("PARC")))
                .bind(QStringLiteral("m"), r.value(QStringLiteral("FORFPGTO")))
                .exec();
            // FORNEC fills both text columns and VALOR_PA is used again for VALOR_SD. The figures
            // differ from a real spreadsheet row, but what is timed is the writing of a row with
            // these columns.
            x.bind(QStringLiteral("a"), r.value(QStringLiteral("FORNEC")))
                .bind(QStringLiteral("b"), r.value(QStringLiteral("FORNEC")))
                .bind(QStringLiteral("c"), QString())
                .bind(QStringLiteral("d"), r.value(QStringLiteral("VALOR_PA")))
                .bind(QStringLiteral("e"), r.value(QStringLiteral("VALOR_PG")))
                .bind(QStringLiteral("f"), r.value(QStringLiteral("VALOR_PA")))
                .exec();
        }
        // The commit is timed too, as it is in listing().
        tr.commit();
    }
    st.counters["lines"] = double(l.lines.size());
}

void BM_Floor_QPainterPdf(benchmark::State& st)
{
    Fixture& f = fixture();
    // Listing, layout and the gathering of the texts all happen before the loop, which then times
    // only the drawing of those pages into a PDF.
    TF_Relctap1 layout(year(), listing(f.db), QStringLiteral("MARMORARIA"));
    const kit::report::Document doc = layout.generate();
    int texts = 0;
    const benchfloor::FloorPages pages = benchfloor::floorPages(doc, &texts);
    QTemporaryDir dir;
    for (auto _ : st)
        benchfloor::drawFloor(dir.filePath(QStringLiteral("piso.pdf")), doc, pages);
    st.counters["pages"] = doc.pageCount();
    st.counters["texts"] = texts;
}

}  // namespace

// The first benchmark to run also fills the database, so there is a wait before its first result;
// with a filter on the command line that may be a different one.
BENCHMARK(BM_Print_Listing)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Print_LayoutToPdf)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Print_Whole)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Floor_QueryReadThrough)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Floor_PreparedInsert)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Floor_QPainterPdf)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed. A value already
    // set in the environment is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    kit::core::keepFreedMemory();
    // Fonts and text drawing need a GUI application object, so a QCoreApplication would not do,
    // and it must exist before any benchmark runs.
    QApplication app(argc, argv);
    return benchrun::run(argc, argv);
}
