// What "&Imprimir" costs before a layout opens: a 100-item order in five
// rooms with a down payment and twelve instalments, its work tables filled
// (rooms, printed lines, instalments, product lines and kinds) and committed,
// beside the floor: the same texts drawn straight with QPainter into a PDF.
// The lines alone (no database) are measured too.
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/dispatch/PrintedLines.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"
#include "schema/Schema.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

constexpr int kDispatchUser = 7;
constexpr int kDispatchItems = 100;
constexpr int kDispatchOrder = 50;
const char* const kDispatchRooms[] = {"Cozinha", "Banho Social", "Lavanderia", "Sala", "Varanda Gourmet"};

struct DispatchBase {
    QTemporaryDir dir;
    kit::db::Database db;

    DispatchBase()
    {
        const QString path = dir.filePath(QStringLiteral("impressao.fdb"));
        schema::createDatabase(path, QString(), false);
        db.open(path, QString());
        kit::db::Transaction tr(db);
        const char* kinds[] = {"1", "2", "3", "1", "4"};
        for (int p = 1; p <= 10; ++p)
            kit::db::execute(tr,
                             QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA) values "
                                            "(:c, :l, :d, 'M2', 500)"),
                             {{QStringLiteral("c"), p},
                              {QStringLiteral("l"), QString::fromLatin1(kinds[p % 5])},
                              {QStringLiteral("d"), QStringLiteral("GRANITO, PRETO SAO GABRIEL %1").arg(p)}});
        for (int i = 0; i < kDispatchItems; ++i) {
            const int product = 1 + i % 10;
            kit::db::execute(
                tr,
                QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, COD2, AMBIENTE, DESCRICAO, DESCRICAO1, "
                               "COD_PRODUTO, LINHA, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, UM, UN, PRECO_UNIT, "
                               "TOTAL_VISTA, ID_FRETE) values (gen_id(GEN_X_MOVITEMP_ID, 1), :u, :n, :a, :d, "
                               "'POLIDO', :p, :l, 2, 1.2, 0.6, 1.44, 'M2', 'M2', 500, 720, 1.5)"),
                {{QStringLiteral("u"), kDispatchUser},
                 {QStringLiteral("n"), i + 1},
                 {QStringLiteral("a"), QString::fromLatin1(kDispatchRooms[i / 20])},
                 {QStringLiteral("d"), QStringLiteral("GRANITO, PRETO SAO GABRIEL %1").arg(product)},
                 {QStringLiteral("p"), QString::number(product)},
                 {QStringLiteral("l"), QString::fromLatin1(kinds[product % 5])}});
        }
        kit::db::execute(tr, QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (1, 'BOLETO')"));
        for (int s = 0; s <= 12; ++s)
            kit::db::execute(tr,
                             QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, SEQU, VALOR_PA, DTVEN, FPGTO) "
                                            "values (:c, :v, :s, :x, :d, '1')"),
                             {{QStringLiteral("c"), s + 1},
                              {QStringLiteral("v"), kDispatchOrder},
                              {QStringLiteral("s"), s},
                              {QStringLiteral("x"), s == 0 ? 1000.0 : 500.0},
                              {QStringLiteral("d"), QDate(2026, 1, 10).addMonths(s)}});
        tr.commit();
    }
};

DispatchBase& dispatchBase()
{
    static DispatchBase b;
    return b;
}

// The texts the order prints: rooms, each line's text and total, the
// instalments.
QStringList printedTexts(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    printing::PrintWorkTables tables(tr, kDispatchUser);
    const QVector<QVariantMap> items = tables.items();
    QStringList texts;
    for (const char* room : kDispatchRooms)
        texts << QString::fromLatin1(room);
    for (const printing::PrintedLine& l : printing::buildPrintedLines(items, {}))
        texts << l.text << kit::text::money(l.total);
    for (int s = 1; s <= 12; ++s)
        texts << QStringLiteral("%1/12  10/%2/2026  500,00  BOLETO").arg(s, 2, 10, QChar(u'0')).arg(s);
    return texts;
}

void BM_DispatchTablesAndLines(benchmark::State& st)
{
    auto& b = dispatchBase();
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        printing::PrintWorkTables tables(tr, kDispatchUser);
        const QVector<QVariantMap> items = tables.items();
        benchmark::DoNotOptimize(tables.buildRooms(items));
        tables.clearLines();
        tables.writeLines(printing::buildPrintedLines(items, {}));
        tr.commit();
        tables.buildInstalments(kDispatchOrder, kit::text::Money());
        tr.commit();
        tables.buildProducts(items);
        tr.commit();
    }
}

void BM_PrintedLinesOnly(benchmark::State& st)
{
    auto& b = dispatchBase();
    kit::db::Transaction tr(b.db);
    const QVector<QVariantMap> items = printing::PrintWorkTables(tr, kDispatchUser).items();
    const printing::LineOptions sets{.box6 = true, .box5 = true, .box4 = true, .model = 4};
    for (auto _ : st) {
        std::vector<printing::PrintedLine> lines = printing::buildPrintedLines(items, sets);
        printing::moveSetTotals(lines);
        benchmark::DoNotOptimize(lines);
    }
}

void BM_DispatchQPainterFloor(benchmark::State& st)
{
    auto& b = dispatchBase();
    const QStringList texts = printedTexts(b.db);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piso.pdf"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    for (auto _ : st) {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter p(&writer);
        const double scale = writer.resolution() / kit::report::kPixelsPerInch;
        QFont device = font;
        device.setPointSizeF(10.0 * kit::report::kPixelsPerInch / writer.logicalDpiY());
        p.scale(scale, scale);
        p.setFont(device);
        double y = 40;
        for (const QString& t : texts) {
            if (y > 1050) {
                writer.newPage();
                y = 40;
            }
            p.drawText(QPointF(40, y), t);
            y += 18;
        }
        p.end();
    }
    st.counters["texts"] = double(texts.size());
}

}  // namespace

BENCHMARK(BM_DispatchTablesAndLines)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_PrintedLinesOnly)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_DispatchQPainterFloor)->Unit(benchmark::kMillisecond)->MinTime(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
