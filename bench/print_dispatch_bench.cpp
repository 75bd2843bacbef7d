// What "&Imprimir" costs for a 100-item document in five rooms: the whole
// print through the dispatch (work tables, printed lines, for an order its
// down payment and twelve instalments, the main layout made in both passes
// and written to a PDF, the summary's product lines), for the order
// (TF_Impevenda) and the budget of model 1 (TF_Impedido), each beside its
// floor: the same texts drawn straight with QPainter into a PDF. The pieces
// (the work tables alone, the lines alone, the layout's passes, the PDF of
// pages already made) show where the time goes.
#include "BenchRun.h"
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/dispatch/PrintedLines.h"
#include "printing/layouts/SalesPrintContext.h"
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"
#include "sales/form/ScratchTables.h"

#include "kit/core/Memory.h"
#include "kit/db/DataSet.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"
#include "kit/report/Preview.h"
#include "kit/report/Renderer.h"
#include "kit/report/RowSource.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"
#include "schema/Schema.h"

#include "Laps.h"
#include "PdfFloor.h"
#include "WorkRowsFloor.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kDispatchUser = 7;
// The floor writes its rows as another seat: each side deletes, and its
// reads sweep, rows of its own.
constexpr int kFloorUser = 8;
constexpr int kDispatchItems = 100;
constexpr int kDispatchOrder = 50;

struct DispatchBase : benchsetup::ScratchDatabase {
    DispatchBase() : ScratchDatabase(QStringLiteral("impressao.fdb"))
    {
        kit::db::Transaction tr(db);
        const auto kind = [](int product) { return QString::fromLatin1(benchsetup::kKinds[product % 5]); };
        benchsetup::insertProducts(tr, {10, QStringLiteral("GRANITO, PRETO SAO GABRIEL %1"), kind, {}});
        benchsetup::insertSeatItems(
            tr, {kDispatchUser, kDispatchItems, [](int i) { return 1 + i % 10; },
                 [&kind](int, int product) { return kind(product); }, QStringLiteral("GRANITO, PRETO SAO GABRIEL %1"),
                 QStringLiteral("POLIDO"), QStringLiteral("M2"), 1.5});
        benchsetup::insertOrderInstalments(tr, kDispatchOrder);
        tr.commit();
        sales::ScratchTables(formTr, kDispatchUser).openItems(formItems, sales::ItemOrder::ByRoom);
    }

    // The items as the sales form holds them open while the seller works:
    // the print copies its rows from there.
    kit::db::Transaction formTr{db};
    kit::db::DataSet formItems{formTr};
};

DispatchBase& dispatchBase()
{
    static DispatchBase b;
    return b;
}

void BM_DispatchTablesAndLines(benchmark::State& st)
{
    auto& b = dispatchBase();
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        printing::PrintWorkTables tables(tr, kDispatchUser);
        const QVector<QVariantMap> items = printing::PrintWorkTables::itemsOf(b.formItems);
        benchmark::DoNotOptimize(tables.buildRooms(items));
        tables.clearLines();
        tables.writeLines(printing::buildPrintedLines(items, {}));
        tables.buildInstalments(kDispatchOrder, kit::text::Money());
        tr.commit();
        tables.buildProducts(items);
        tr.commit();
    }
}

void BM_PrintedLinesOnly(benchmark::State& st)
{
    auto& b = dispatchBase();
    const QVector<QVariantMap> items = printing::PrintWorkTables::itemsOf(b.formItems);
    const printing::LineOptions sets{.box6 = true, .box5 = true, .box4 = true, .model = 4};
    for (auto _ : st) {
        std::vector<printing::PrintedLine> lines = printing::buildPrintedLines(items, sets);
        printing::moveSetTotals(lines);
        benchmark::DoNotOptimize(lines);
    }
}

// What the budget and order layouts find of the sales form: the shop, its
// parameter record with every switch off, the client, the seller and the
// document's boxes; no logo in the program folder.
printing::layouts::SalesPrintContext dispatchContext(kit::db::Database& db, bool order)
{
    printing::layouts::SalesPrintContext c =
        benchsetup::salesPrintContext(db, kDispatchUser, kDispatchOrder, order,
                                      {{QStringLiteral("NOME"), QStringLiteral("MARMORARIA MODELO")},
                                       {QStringLiteral("CNPJ"), QStringLiteral("90.000.001/0001-01")},
                                       {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS PEDRAS")},
                                       {QStringLiteral("NLOCAL"), QStringLiteral("100")},
                                       {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                                       {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                                       {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                                       {QStringLiteral("CEP"), QStringLiteral("13000-000")},
                                       {QStringLiteral("EMAIL"), QStringLiteral("contato@modelo.com.br")},
                                       {QStringLiteral("SITE"), QStringLiteral("www.modelo.com.br")},
                                       {QStringLiteral("TELEFONE"), QStringLiteral("(19) 3333-4444")}},
                                      QStringLiteral("pedro@modelo.com.br"));
    // The order prints the merged lines (model box "4"); the budget of
    // model 1 the items as typed.
    c.CheckBox16 = order;
    return c;
}

// The dispatch's first part: the items copied from the form, rooms, printed
// lines and for an order its instalments, committed together; the items
// returned.
QVector<QVariantMap> fillForLayout(kit::db::Transaction& tr, printing::PrintWorkTables& tables,
                                   const printing::layouts::SalesPrintContext& context, bool order)
{
    const QVector<QVariantMap> items = printing::PrintWorkTables::itemsOf(dispatchBase().formItems);
    tables.buildRooms(items);
    tables.clearLines();
    const printing::LineOptions options{.box4 = context.CheckBox16, .model = 1};
    std::vector<printing::PrintedLine> lines = printing::buildPrintedLines(items, options);
    if (options.movesSetTotals())
        printing::moveSetTotals(lines);
    tables.writeLines(lines);
    if (order)
        tables.buildInstalments(kDispatchOrder, kit::text::Money());
    tr.commit();
    return items;
}

// The print of "&Imprimir" for a budget of model 1 (TF_Impedido) or an order
// (TF_Impevenda), in the dispatch's order: the work tables for the layout,
// the main layout (both passes, as for "N de M") into a PDF, then the
// summary's product lines. Returns the layout's pages.
template <class Layout>
kit::report::Document printThroughDispatch(kit::db::Database& db, const printing::layouts::SalesPrintContext& context,
                                           bool order, const QString& pdf, benchfloor::Laps* stages = nullptr)
{
    if (stages)
        stages->start();
    const auto lap = [stages](const char* stage) {
        if (stages)
            stages->lap(stage);
    };
    kit::db::Transaction tr(db);
    printing::PrintWorkTables tables(tr, kDispatchUser);
    const QVector<QVariantMap> items = fillForLayout(tr, tables, context, order);
    lap("tables");
    std::optional<kit::report::Document> doc;
    {
        Layout layout(context);
        layout.twoPass = true;
        // what exportPdf does, keeping the pages
        doc = kit::report::generateOrTell(layout);
        lap("passes");
        if (!doc || !kit::report::savePdf(*doc, pdf))
            throw std::runtime_error("o PDF não foi gravado");
    }
    lap("pdf");
    tables.buildProducts(items);
    tr.commit();
    lap("products");
    return std::move(*doc);
}

template <class Layout>
void BM_PrintThroughDispatch(benchmark::State& st, bool order)
{
    auto& b = dispatchBase();
    const printing::layouts::SalesPrintContext context = dispatchContext(b.db, order);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("impressao.pdf"));
    benchfloor::Laps stages;
    int pages = 0;
    for (auto _ : st)
        pages = printThroughDispatch<Layout>(b.db, context, order, pdf, &stages).pageCount();
    st.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
    st.counters["pages"] = pages;
    stages.report(st);
}

// The layout's pages once, as the print makes them.
template <class Layout>
kit::report::Document dispatchDocument(bool order)
{
    auto& b = dispatchBase();
    QTemporaryDir dir;
    return printThroughDispatch<Layout>(b.db, dispatchContext(b.db, order), order,
                                        dir.filePath(QStringLiteral("x.pdf")));
}

// The pieces of the print, to see where the time goes: the layout's two
// passes alone over the tables as the dispatch leaves them, and the PDF of
// pages already made.
// The layout's context, the work tables filled as the dispatch leaves them.
printing::layouts::SalesPrintContext filledContext(bool order)
{
    auto& b = dispatchBase();
    printing::layouts::SalesPrintContext context = dispatchContext(b.db, order);
    kit::db::Transaction tr(b.db);
    printing::PrintWorkTables tables(tr, kDispatchUser);
    fillForLayout(tr, tables, context, order);
    return context;
}

template <class Layout>
void BM_LayoutPasses(benchmark::State& st, bool order)
{
    const printing::layouts::SalesPrintContext context = filledContext(order);
    for (auto _ : st) {
        Layout layout(context);
        layout.twoPass = true;
        benchmark::DoNotOptimize(layout.generate());
    }
}

// The passes alone, the work rows already read (a layout reads them on its
// first pass only): one pass, or both as for "N de M".
template <class Layout>
void BM_LayoutPassesWarm(benchmark::State& st, bool order)
{
    Layout layout(filledContext(order));
    layout.twoPass = st.range(0) != 0;
    benchmark::DoNotOptimize(layout.generate());
    for (auto _ : st)
        benchmark::DoNotOptimize(layout.generate());
}

template <class Layout>
void BM_LayoutPdfOnly(benchmark::State& st, bool order)
{
    const kit::report::Document doc = dispatchDocument<Layout>(order);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("paginas.pdf"));
    for (auto _ : st)
        kit::report::savePdf(doc, pdf);
    st.counters["pages"] = doc.pageCount();
}

// Every work row the print writes, in the order it writes them: the rooms,
// the printed lines, an order's instalments, then the summary's product
// lines and the kinds that replace the rooms.
std::vector<benchfloor::WorkRows> printedWorkRows(bool order)
{
    auto& b = dispatchBase();
    const printing::layouts::SalesPrintContext context = dispatchContext(b.db, order);
    kit::db::Transaction tr(b.db);
    printing::PrintWorkTables tables(tr, kDispatchUser);
    const QVector<QVariantMap> items = fillForLayout(tr, tables, context, order);
    std::vector<benchfloor::WorkRows> out;
    out.push_back(benchfloor::workRowsOf(tr, QStringLiteral("X_AMBIENTE"), kDispatchUser));
    out.push_back(benchfloor::workRowsOf(tr, QStringLiteral("X_MOVITEMP2"), kDispatchUser));
    if (order)
        out.push_back(benchfloor::workRowsOf(tr, QStringLiteral("X_PARCETEMP"), kDispatchUser));
    tables.buildProducts(items);
    tr.commit();
    out.push_back(benchfloor::workRowsOf(tr, QStringLiteral("X_MOVITEMP1"), kDispatchUser));
    out.push_back(benchfloor::workRowsOf(tr, QStringLiteral("X_AMBIENTE"), kDispatchUser));
    tr.commit();
    return out;
}

// The floor: the work rows the print must leave (written as above), and
// every text the layout prints (its labels, memos and the conditions text)
// drawn straight with QPainter into a PDF, at the same places, in the same
// fonts, on as many pages.
template <class Layout>
void BM_QPainterFloor(benchmark::State& st, bool order)
{
    const kit::report::Document doc = dispatchDocument<Layout>(order);
    const std::vector<benchfloor::WorkRows> rows = printedWorkRows(order);
    int texts = 0;
    const benchfloor::FloorPages pages = benchfloor::floorPages(doc, &texts);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piso.pdf"));
    auto& b = dispatchBase();
    benchfloor::Laps laps;
    for (auto _ : st) {
        laps.start();
        benchfloor::writeWorkRowsFloor(b.db, rows, kFloorUser);
        laps.lap("rows");
        benchfloor::drawFloor(path, doc, pages);
        laps.lap("pdf");
    }
    st.counters["texts"] = texts;
    st.counters["pages"] = doc.pageCount();
    st.counters["work_rows"] = benchfloor::rowCount(rows);
    laps.report(st);
}

// The floor's own database in the paired run: each side's deleted work rows
// are swept by its own next statements, as when each runs alone.
benchsetup::ScratchDatabase& floorBase()
{
    static benchsetup::ScratchDatabase b(QStringLiteral("piso.fdb"));
    return b;
}

// The print and its floor in turns: their times, the ratio, the stages.
template <class Layout>
void BM_PrintBesideFloor(benchmark::State& st, bool order)
{
    auto& b = dispatchBase();
    const printing::layouts::SalesPrintContext context = dispatchContext(b.db, order);
    const kit::report::Document doc = dispatchDocument<Layout>(order);
    const std::vector<benchfloor::WorkRows> rows = printedWorkRows(order);
    const benchfloor::FloorPages pages = benchfloor::floorPages(doc);
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("impressao.pdf"));
    const QString floor = dir.filePath(QStringLiteral("piso.pdf"));
    benchfloor::Laps stages;
    benchfloor::besideFloor(
        st, [&] { printThroughDispatch<Layout>(b.db, context, order, ours, &stages); },
        [&] { benchfloor::writeWorkRowsFloor(floorBase().db, rows, kFloorUser); },
        [&] { benchfloor::drawFloor(floor, doc, pages); });
    stages.report(st);
}

}  // namespace

BENCHMARK(BM_DispatchTablesAndLines)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(3));
BENCHMARK(BM_PrintedLinesOnly)->Unit(benchmark::kMicrosecond)->MinTime(benchrun::seconds(2));
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // as the program does at start
    kit::core::keepFreedMemory();
    QApplication app(argc, argv);
    using printing::layouts::TF_Impedido;
    using printing::layouts::TF_Impevenda;
    // The whole print beside its floor, order and budget; then its pieces.
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("BM_PrintThroughDispatch/TF_Impevenda", BM_PrintThroughDispatch<TF_Impevenda>, true)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(3));
    benchmark::RegisterBenchmark("BM_QPainterFloor/TF_Impevenda", BM_QPainterFloor<TF_Impevenda>, true)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(3));
    benchmark::RegisterBenchmark("BM_PrintThroughDispatch/TF_Impedido", BM_PrintThroughDispatch<TF_Impedido>, false)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(3));
    benchmark::RegisterBenchmark("BM_QPainterFloor/TF_Impedido", BM_QPainterFloor<TF_Impedido>, false)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(3));
    benchmark::RegisterBenchmark("BM_PrintBesideFloor/TF_Impevenda", BM_PrintBesideFloor<TF_Impevenda>, true)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(4));
    benchmark::RegisterBenchmark("BM_PrintBesideFloor/TF_Impedido", BM_PrintBesideFloor<TF_Impedido>, false)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(4));
    benchmark::RegisterBenchmark("BM_LayoutPasses/TF_Impevenda", BM_LayoutPasses<TF_Impevenda>, true)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_LayoutPassesWarm/TF_Impevenda", BM_LayoutPassesWarm<TF_Impevenda>, true)
        ->Arg(0)
        ->Arg(1)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_LayoutPdfOnly/TF_Impevenda", BM_LayoutPdfOnly<TF_Impevenda>, true)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_LayoutPasses/TF_Impedido", BM_LayoutPasses<TF_Impedido>, false)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_LayoutPassesWarm/TF_Impedido", BM_LayoutPassesWarm<TF_Impedido>, false)
        ->Arg(0)
        ->Arg(1)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_LayoutPdfOnly/TF_Impedido", BM_LayoutPdfOnly<TF_Impedido>, false)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(2));
    return benchrun::run(argc, argv);
}
