// "&Imprimir" of "Caixa Geral" for a year with CONTROLE position 28 on, to
// PDF, over 200,000 cash-book rows on 20 accounts and 150 expense codes (two
// years of rows: the year's opening balance reads the first), stage by stage
// and whole, beside the floor: the movement query read through and the same
// texts drawn straight with QPainter into a PDF.
#include "BenchRun.h"
#include "reports/finance/statement/AccountStatement.h"
#include "reports/finance/statement/U_Extcon1.h"

#include "PdfFloor.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Renderer.h"
#include "kit/report/Units.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

// Both sizes, 200,000 and 2,000, divide evenly by the 20 accounts, so each account gets the same
// number of rows, 10,000 or 100.
const int kRows = benchrun::sized(200000, 2000);
constexpr int kAccounts = 20;
constexpr int kExpenses = 150;
const QDate kFirstDay(2025, 1, 1);  // the rows run over 2025 and 2026
const QDate kFrom(2026, 1, 1);
const QDate kTo(2026, 12, 31);

using namespace reports::statement;

// Fills the scratch database once, in a single transaction: accounts and expense codes first, then
// the cash-book rows that refer to them, and last the balances worked out from those rows. All
// values come from the row number, so two runs of one size measure the same data.
struct Fixture : benchsetup::ScratchDatabase {
    Fixture() : ScratchDatabase(QStringLiteral("caixa.fdb"))
    {
        kit::db::Transaction tr(db);
        kit::db::Query a(tr, QStringLiteral("insert into CONTAS (CONTA, DESCRI, SALDO) values (:c, :d, 0)"));
        for (int i = 1; i <= kAccounts; ++i)
            a.bind(QStringLiteral("c"), QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')))
                .bind(QStringLiteral("d"), QStringLiteral("CONTA %1").arg(i))
                .exec();
        // Codes run from 5010 to 6500 in steps of 10. The payments below use the same formula, so
        // a change to one must be made to the other.
        kit::db::Query t(tr, QStringLiteral("insert into TABDES (CODIGO, DESCRI, PLCON) values (:c, :d, :p)"));
        for (int i = 1; i <= kExpenses; ++i)
            t.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("d"), QStringLiteral("DESPESA %1").arg(i))
                .bind(QStringLiteral("p"), QString::number(5000 + 10 * i))
                .exec();
        kit::db::Query c(tr,
                         QStringLiteral("insert into CAIXA (CODIGO, CONTA, DTLAN, CREDI, DEBIT, HIST, HIST1, PLCON, "
                                        "NUMD, N_CHEQUE, PARC) values (:c, :a, :d, :cr, :db, :h, :h1, :p, :n, :ch, "
                                        ":pa)"));
        // 730 days, counting both ends. The +1 lets the last row reach kTo.
        const int days = int(kFirstDay.daysTo(kTo)) + 1;
        // Dates rise with the row number and spread evenly over the two years. With 200,000 rows,
        // row 1 gets day offset 0, row 100,001 is the first of 2026 (100001 * 730 / 200001 = 365)
        // and row 200,000 gets offset 729, the last day. Dividing by kRows + 1 keeps the offset
        // below 730.
        for (int i = 1; i <= kRows; ++i) {
            // One row in three is a receipt, the others are payments, and just one of credit and
            // debit is above zero. Row 3 credits 153 to C04; row 4 debits 44 from C05.
            const bool receipt = i % 3 == 0;
            // The remainder plus one stays within the accounts made above: row 19 goes to C20, row
            // 20 to C01.
            c.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("a"), QStringLiteral("C%1").arg(1 + i % kAccounts, 2, 10, QLatin1Char('0')))
                .bind(QStringLiteral("d"), kFirstDay.addDays(qint64(i) * days / (kRows + 1)))
                .bind(QStringLiteral("cr"), receipt ? 150.0 + i % 700 : 0.0)
                .bind(QStringLiteral("db"), receipt ? 0.0 : 40.0 + i % 300)
                .bind(QStringLiteral("h"), receipt ? QStringLiteral("RECEBIMENTO PEDIDO %1").arg(i)
                                                   : QStringLiteral("PAGAMENTO FORNECEDOR %1").arg(i % 400))
                .bind(QStringLiteral("h1"), receipt ? QStringLiteral("CLIENTE %1").arg(i % 900)
                                                    : QStringLiteral("PAGAMENTO FORNECEDOR %1").arg(i % 400))
                .bind(QStringLiteral("p"),
                      receipt ? QStringLiteral("1010") : QString::number(5000 + 10 * (1 + i % kExpenses)))
                .bind(QStringLiteral("n"), QString::number(i % 10000))
                .bind(QStringLiteral("ch"), i % 7 == 0 ? QString::number(100000 + i) : QString())
                .bind(QStringLiteral("pa"), i % 5 == 0 ? QStringLiteral("1/3") : QString())
                .exec();
        }
        // Runs after the inserts and in their transaction, so the sums see every row. An account
        // without rows would get a null balance, which cannot happen here because the rows go
        // round all the accounts.
        kit::db::execute(tr, QStringLiteral("update CONTAS set SALDO = (select sum(CREDI) - sum(DEBIT) from CAIXA "
                                            "where CAIXA.CONTA = CONTAS.CONTA)"));
        tr.commit();
    }
};

// The database is built on the first call and shared by all the benchmarks. Each one calls this
// before its timed loop, so the filling is never measured, whichever benchmark runs first.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The period and the two flags must agree with print() below, which gives the layout the same
// choices, with the dates as text.
StatementOptions year()
{
    StatementOptions o;
    o.from = kFrom;
    o.to = kTo;
    o.caixaGeral = true;
    o.saldoNaData = true;
    return o;
}

ExtconPrint print()
{
    ExtconPrint p;
    p.company = QStringLiteral("MARMORARIA");
    p.fromText = QStringLiteral("01/01/2026");
    p.toText = QStringLiteral("31/12/2026");
    p.caixaGeral = true;
    p.saldoNaData = true;
    return p;
}

// Times the query stage alone, with no layout. The counter holds the movements of the last
// iteration.
void BM_Print_Statement(benchmark::State& st)
{
    Fixture& f = fixture();
    int lines = 0;
    for (auto _ : st)
        lines = int(runStatement(f.db, year()).movements.size());
    st.counters["lines"] = lines;
}

// The statement is read once outside the loop. Each iteration makes a new layout, generates its
// pages and overwrites the same PDF, so building the layout object is timed too.
void BM_Print_LayoutToPdf(benchmark::State& st)
{
    Fixture& f = fixture();
    const StatementData data = runStatement(f.db, year());
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : st) {
        TF_Extcon1 layout(data, print());
        const auto doc = layout.generate();
        kit::report::savePdf(doc, dir.filePath(QStringLiteral("extrato.pdf")));
        pages = doc.pageCount();
    }
    st.counters["pages"] = pages;
}

// Repeats both stages in every iteration, reading the data anew, to be set against BM_Floor_Whole.
void BM_Print_Whole(benchmark::State& st)
{
    Fixture& f = fixture();
    QTemporaryDir dir;
    for (auto _ : st) {
        const StatementData data = runStatement(f.db, year());
        TF_Extcon1 layout(data, print());
        kit::report::savePdf(layout.generate(), dir.filePath(QStringLiteral("extrato.pdf")));
    }
}

// ---- the floor ---------------------------------------------------------------

int readMovements(kit::db::Database& db)
{
    // Each call opens its own transaction, so its start and end are part of the floor's time.
    kit::db::Transaction tr(db);
    kit::db::Query q(tr,
                     QStringLiteral("select * from CAIXA where DTLAN >= :f and DTLAN <= :l order by DTLAN, CODIGO"));
    // Both bounds are inclusive and leave out the rows of 2025: of 200,000 rows, 100,000 are read.
    q.bind(QStringLiteral("f"), kFrom).bind(QStringLiteral("l"), kTo);
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

void drawTexts(const kit::report::Document& doc, const QString& path)
{
    benchfloor::drawTexts(doc, path, QPageSize(QPageSize::Letter));
}

void BM_Floor_QueryReadThrough(benchmark::State& st)
{
    Fixture& f = fixture();
    int n = 0;
    for (auto _ : st)
        n = readMovements(f.db);
    st.counters["rows"] = n;
}

// The document is laid out before the loop, so only drawing its texts and writing the PDF are
// timed. The page counter is that of the laid-out document.
void BM_Floor_QPainterPdf(benchmark::State& st)
{
    Fixture& f = fixture();
    const StatementData data = runStatement(f.db, year());
    TF_Extcon1 layout(data, print());
    const kit::report::Document doc = layout.generate();
    QTemporaryDir dir;
    for (auto _ : st)
        drawTexts(doc, dir.filePath(QStringLiteral("piso.pdf")));
    st.counters["pages"] = doc.pageCount();
}

void BM_Floor_Whole(benchmark::State& st)
{
    Fixture& f = fixture();
    const StatementData data = runStatement(f.db, year());
    TF_Extcon1 layout(data, print());
    const kit::report::Document doc = layout.generate();
    QTemporaryDir dir;
    for (auto _ : st) {
        // The count is not used for the drawing; DoNotOptimize keeps the compiler from treating it
        // as unused.
        benchmark::DoNotOptimize(readMovements(f.db));
        drawTexts(doc, dir.filePath(QStringLiteral("piso.pdf")));
    }
}

}  // namespace

// Fixed iteration counts stop the library from calling a benchmark again and again to find a
// count, which would repeat the setup before its loop.
BENCHMARK(BM_Print_Statement)->Unit(benchmark::kMillisecond)->Iterations(benchrun::times(3));
BENCHMARK(BM_Print_LayoutToPdf)->Unit(benchmark::kMillisecond)->Iterations(benchrun::times(2));
BENCHMARK(BM_Print_Whole)->Unit(benchmark::kMillisecond)->Iterations(benchrun::times(2));
BENCHMARK(BM_Floor_QueryReadThrough)->Unit(benchmark::kMillisecond)->Iterations(benchrun::times(3));
BENCHMARK(BM_Floor_QPainterPdf)->Unit(benchmark::kMillisecond)->Iterations(benchrun::times(2));
BENCHMARK(BM_Floor_Whole)->Unit(benchmark::kMillisecond)->Iterations(benchrun::times(2));

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchrun::run(argc, argv);
}
