// "Imprimir" of the receivables report over 100,000 instalments, stage by
// stage (special-client marks, payment-form summary and report lines, the
// detailed layout into a PDF) and whole, beside the floor: the bare report
// query read through, the same lines inserted by one prepared statement in
// one transaction, the same texts drawn straight with QPainter into a PDF.
// Then the summary shown after login over the same rows and 20,000 payables:
// what a user with the right to it waits for at login.
#include "BenchRun.h"
#include "finance/lists/ContasResumo.h"
#include "reports/receivables/ReceivablesPrint.h"
#include "reports/receivables/ReceivablesQuery.h"
#include "reports/receivables/SpecialMarks.h"
#include "reports/receivables/U_Ctarec1.h"

#include "PdfFloor.h"

#include "kit/core/Memory.h"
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

// The sizes set the ratios: at full size 100,000 instalments over 2,000 clients and 20,000 orders
// make 50 per client and 5 per order.
const int kInstalments = benchrun::sized(100000, 1000);
const int kClients = benchrun::sized(2000, 100);
const int kOrders = benchrun::sized(20000, 200);
// Instalments use form codes up to kForms + 2, so codes 21 and 22 have no row in TABDESH and the
// report also meets forms without a description.
constexpr int kForms = 20;
const int kPayables = benchrun::sized(20000, 200);
// The report lines are produced and read under this user; the insert floor writes under 99 to keep
// its rows apart.
constexpr int kBenchUser = 7;
// Due dates are this day plus 0 to 899 days, so they run from 1 January 2023 to 18 June 2025.
const QDate kFirstDue(2023, 1, 1);
// A fixed day inside the span of due dates, so the login summary has dates before and after it and
// does not change with the day of the run.
const QDate kToday(2024, 6, 15);

using namespace reports::receivables;

// Database shared by all benchmarks of this program, filled once with clients, payment forms,
// orders, instalments and payables in a single transaction.
struct Fixture : benchsetup::ScratchDatabase {
    Fixture() : ScratchDatabase(QStringLiteral("receber.fdb"))
    {
        kit::db::Transaction tr(db);
        kit::db::Query c(tr, QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, "
                                            "CLI_CPF, T_ESP) values (:n, 1, '2020-01-01', :nome, '', :e)"));
        // Each tenth client gets the T_ESP mark and the rest get NULL: 200 of 2,000 clients.
        for (int i = 1; i <= kClients; ++i)
            c.bind(QStringLiteral("n"), i)
                .bind(QStringLiteral("nome"), QStringLiteral("CLIENTE %1").arg(i))
                .bind(QStringLiteral("e"), i % 10 == 0 ? QVariant(QStringLiteral("X")) : QVariant())
                .exec();
        kit::db::Query f(tr, QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (:c, :d)"));
        for (int i = 1; i <= kForms; ++i)
            f.bind(QStringLiteral("c"), i).bind(QStringLiteral("d"), QStringLiteral("FORMA %1").arg(i)).exec();
        kit::db::Query m(tr, QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, VENDEDOR) values (:c, '2', :v)"));
        // The remainder spreads the orders over 15 seller names, VENDEDOR 0 to VENDEDOR 14.
        for (int i = 1; i <= kOrders; ++i)
            m.bind(QStringLiteral("c"), i).bind(QStringLiteral("v"), QStringLiteral("VENDEDOR %1").arg(i % 15)).exec();
        kit::db::Query r(tr,
                         QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, "
                                        "VALOR_PA, VALOR_PG, HIST_PGTO, FPGTO, SEQU, CARTORIO, JUROS, TARIFA) values "
                                        "(:c, :v, :cl, :n, :dl, :dv, :pa, :pg, :h, :f, :s, 0, 0, 1)"));
        for (int i = 1; i <= kInstalments; ++i) {
            // The number goes into C_CLIENTE and into the name, so an instalment's client name
            // agrees with the CLIENTES row of that code.
            const int client = 1 + i % kClients;
            const QDate due = kFirstDue.addDays(i % 900);
            // Since 900 is a multiple of 3, instalments due on the same day are either all settled
            // or all open: day offset 0 is settled, 1 and 2 are open. The amount also follows i %
            // 900, so it is the same for all of a day.
            const bool settled = i % 3 == 0;
            // A settled instalment is paid in full. HIST_PGTO tests settlement first: i = 150
            // divides by 3 and by 50 and gets '1', i = 50 gets '3' with nothing paid, i = 1 gets
            // '0'.
            r.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("v"), 1 + i % kOrders)
                .bind(QStringLiteral("cl"), client)
                .bind(QStringLiteral("n"), QStringLiteral("CLIENTE %1").arg(client))
                .bind(QStringLiteral("dl"), due.addDays(-30))
                .bind(QStringLiteral("dv"), due)
                .bind(QStringLiteral("pa"), 100.0 + i % 900)
                .bind(QStringLiteral("pg"), settled ? 100.0 + i % 900 : 0.0)
                .bind(QStringLiteral("h"),
                      settled ? QStringLiteral("1") : (i % 50 == 0 ? QStringLiteral("3") : QStringLiteral("0")))
                .bind(QStringLiteral("f"), QString::number(1 + i % (kForms + 2)))
                .bind(QStringLiteral("s"), 1 + i % 12)
                .exec();
        }
        kit::db::Query p(tr,
                         QStringLiteral("insert into CONTASP (CODIGO, DEBIT, CREDI, PRED, PC) values (:c, 100, :cr, "
                                        ":d, :pc)"));
        // Each fourth payable has 50 of its 100 in CREDI and each third has PC '1'. The two cycles
        // are independent, so all four combinations occur; i = 12 has both.
        for (int i = 1; i <= kPayables; ++i)
            p.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("cr"), i % 4 == 0 ? 50.0 : 0.0)
                .bind(QStringLiteral("d"), kFirstDue.addDays(i % 900))
                .bind(QStringLiteral("pc"), i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0"))
                .exec();
        tr.commit();
    }
};

// Seeding happens on the first call, which each benchmark makes before its loop, so it stays out
// of the times.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One month of due dates, every condition: some 3,300 lines, about 70 pages.
ReceivablesOptions month()
{
    // The period is given twice, as dates and as text; the two must be changed together. All
    // report benchmarks take their options from here, which keeps their times comparable.
    ReceivablesOptions o;
    o.from = QDate(2024, 3, 1);
    o.to = QDate(2024, 3, 31);
    o.fromText = QStringLiteral("01/03/2024");
    o.toText = QStringLiteral("31/03/2024");
    o.condition = Condition::Todas;
    return o;
}

// The marks are refreshed and committed in each iteration, so the commit is part of this stage's
// time.
void BM_Print_Marks(benchmark::State& st)
{
    Fixture& f = fixture();
    for (auto _ : st) {
        kit::db::Transaction tr(f.db);
        benchmark::DoNotOptimize(refreshSpecialMarks(tr, month()));
        tr.commit();
    }
}

// Keeps just the row count of the last run for the counter; each run has the same options and
// data.
void BM_Print_SummaryAndLines(benchmark::State& st)
{
    Fixture& f = fixture();
    int rows = 0;
    for (auto _ : st)
        rows = int(runReceivablesPrint(f.db, month(), kBenchUser)->rows.size());
    st.counters["lines"] = rows;
}

// The report data is fetched once before the loop, so only layout and PDF writing are timed. A new
// layout object is built each time, and the same file is written over.
void BM_Print_LayoutToPdf(benchmark::State& st)
{
    Fixture& f = fixture();
    const auto data = runReceivablesPrint(f.db, month(), kBenchUser);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : st) {
        TF_Ctarec1 layout(month(), *data, {}, true);
        // Held in a variable because it is used twice, for saving and for the page count.
        const auto doc = layout.generate();
        kit::report::savePdf(doc, dir.filePath(QStringLiteral("ctarec.pdf")));
        pages = doc.pageCount();
    }
    st.counters["pages"] = pages;
}

// Here the data is fetched inside the loop, unlike in BM_Print_LayoutToPdf, so one iteration goes
// from the database to the finished PDF.
void BM_Print_Whole(benchmark::State& st)
{
    Fixture& f = fixture();
    QTemporaryDir dir;
    for (auto _ : st) {
        const auto data = runReceivablesPrint(f.db, month(), kBenchUser);
        TF_Ctarec1 layout(month(), *data, {}, true);
        kit::report::savePdf(layout.generate(), dir.filePath(QStringLiteral("ctarec.pdf")));
    }
}

// ---- the floor ---------------------------------------------------------------

void BM_Floor_QueryReadThrough(benchmark::State& st)
{
    Fixture& f = fixture();
    // The statement's text is built once, outside the loop; preparing it, binding and stepping
    // through the rows are timed. No field is read, which makes this a lower bound for the query.
    const BoundStatement s = reportStatement(month());
    int n = 0;
    for (auto _ : st) {
        kit::db::Transaction tr(f.db);
        kit::db::Query q(tr, s.sql);
        q.bindAll(s.params);
        // Reset in each iteration, so the counter shows the rows of one pass and not their sum.
        n = 0;
        for (q.open(); !q.eof(); q.next())
            ++n;
    }
    st.counters["rows"] = n;
}

void BM_Floor_PreparedInsert(benchmark::State& st)
{
    Fixture& f = fixture();
    // The lines are read for kBenchUser, and the fixture inserts none itself; the printing
    // benchmarks, registered ahead of this one, run for that same user. The `lines` counter shows
    // how many were found.
    const auto lines = userReportLines(f.db, kBenchUser);
    for (auto _ : st) {
        kit::db::Transaction tr(f.db);
        // Clears only this floor's own rows from the previous iteration.
        kit::db::execute(tr, QStringLiteral("delete from X_RELCTAR where USUARIO = 99"));
        // Parameters `:a` to `:k` follow the column order, with the literal 99 for USUARIO between
        // `:h` and `:i`: twelve columns, eleven parameters. Moving a column means moving its
        // letter.
        kit::db::Query q(tr,
                         QStringLiteral("insert into X_RELCTAR (C_VENDA, CLIENTE, DT_VENDA, DT_VENCIMENTO, "
                                        "DT_PAGAMENTO, VL_PARCELA, VL_PAGO, ABERTO, USUARIO, FPGTO, VENDEDOR, OBRA) "
                                        "values (:a, :b, :c, :d, :e, :f, :g, :h, 99, :i, :j, :k)"));
        // The lines are already in memory, so no reading is timed here. A key missing from a line
        // would give an invalid QVariant, not an error.
        for (const QVariantMap& l : lines)
            q.bind(QStringLiteral("a"), l.value(QStringLiteral("C_VENDA")))
                .bind(QStringLiteral("b"), l.value(QStringLiteral("CLIENTE")))
                .bind(QStringLiteral("c"), l.value(QStringLiteral("DT_VENDA")))
                .bind(QStringLiteral("d"), l.value(QStringLiteral("DT_VENCIMENTO")))
                .bind(QStringLiteral("e"), l.value(QStringLiteral("DT_PAGAMENTO")))
                .bind(QStringLiteral("f"), l.value(QStringLiteral("VL_PARCELA")))
                .bind(QStringLiteral("g"), l.value(QStringLiteral("VL_PAGO")))
                .bind(QStringLiteral("h"), l.value(QStringLiteral("ABERTO")))
                .bind(QStringLiteral("i"), l.value(QStringLiteral("FPGTO")))
                .bind(QStringLiteral("j"), l.value(QStringLiteral("VENDEDOR")))
                .bind(QStringLiteral("k"), l.value(QStringLiteral("OBRA")))
                .exec();
        tr.commit();
    }
    st.counters["lines"] = double(lines.size());
}

// Query and layout are done before the loop; only drawing the finished document's texts into the
// PDF is timed.
void BM_Floor_QPainterPdf(benchmark::State& st)
{
    Fixture& f = fixture();
    const auto data = runReceivablesPrint(f.db, month(), kBenchUser);
    TF_Ctarec1 layout(month(), *data, {}, true);
    const kit::report::Document doc = layout.generate();
    QTemporaryDir dir;
    for (auto _ : st)
        benchfloor::drawTexts(doc, dir.filePath(QStringLiteral("piso.pdf")), QPageSize(QPageSize::Letter),
                              QPageLayout::Landscape);
    st.counters["pages"] = doc.pageCount();
}

// ---- login --------------------------------------------------------------------

void BM_Login_Summary(benchmark::State& st)
{
    // The reference day is passed in, so the same rows always fall on the same side of it.
    Fixture& f = fixture();
    for (auto _ : st)
        benchmark::DoNotOptimize(finance::lists::readContasResumo(f.db, kToday));
}

}  // namespace

// MinTime makes the library repeat a benchmark until the given time is filled, which steadies the
// results of the slow ones.
BENCHMARK(BM_Print_Marks)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Print_SummaryAndLines)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Print_LayoutToPdf)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Print_Whole)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Floor_QueryReadThrough)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Floor_PreparedInsert)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Floor_QPainterPdf)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));
BENCHMARK(BM_Login_Summary)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(2));

// Written out because the layout and painting benchmarks need a QApplication, which must exist
// before they run and stay alive until they end.
int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, as that is when Qt picks its platform
    // plugin. An empty value counts as unset and becomes `offscreen`, so no display is needed; any
    // other value is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    kit::core::keepFreedMemory();
    QApplication app(argc, argv);
    return benchrun::run(argc, argv);
}
