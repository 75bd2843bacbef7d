// What "&Imprimir" costs for the vsn firm's order (TF_Impevenda_vsn): 100
// items in five rooms with the products' pictures, over a register of 5,000
// products and the work rows of 20 other seats, through the dispatch (work
// tables, printed lines, down payment and twelve instalments, the layout
// written to a PDF, the summary's product lines), beside its
// floor: the same texts and the decoded pictures drawn straight with
// QPainter into a PDF. The pieces (the layout's passes alone, the PDF of
// pages already made) show where the time goes.
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/dispatch/PrintedLines.h"
#include "printing/layouts/SalesPrintContext.h"
#include "printing/layouts/customer/U_Impevenda_vsn.h"

#include "kit/core/Memory.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"
#include "kit/report/Preview.h"
#include "kit/report/Renderer.h"
#include "kit/report/Units.h"
#include "schema/Schema.h"

#include "PdfFloor.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kVsnUser = 7;
constexpr int kVsnItems = 100;
constexpr int kVsnProducts = 5000;
constexpr int kVsnPictured = 40;  // the products the order sells, each with its photo
constexpr int kVsnOtherSeats = 20;
constexpr int kVsnOrder = 50;

// A product photo as the register keeps it: a JPEG of 480 x 360.
QByteArray vsnPhoto(int n)
{
    QImage img(480, 360, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(60 + n * 4 % 160, 90, 120 + n * 7 % 120));
    for (int i = 0; i < 40; ++i)
        p.fillRect(QRect((i * 37 + n * 11) % 480, (i * 53 + n * 5) % 360, 30, 8), QColor(200, 200, 190, 90));
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 85);
    return bytes;
}

struct VsnBase : benchsetup::ScratchDatabase {
    // The rooms and items of one seat, as the sales form keeps them.
    static void seatRows(kit::db::Transaction& tr, int user, int items)
    {
        benchsetup::insertSeatItems(tr, {user,
                                         items,
                                         [](int i) { return 1 + (i * 7) % kVsnPictured; },
                                         [](int i, int) { return QString::fromLatin1(benchsetup::kKinds[i % 5]); },
                                         QStringLiteral("GRANITO PRETO SAO GABRIEL %1"),
                                         QStringLiteral("POLIDO 2 CM"),
                                         QStringLiteral(""),
                                         {}});
        for (int r = 0; r < 5; ++r)
            kit::db::execute(tr,
                             QStringLiteral("insert into X_HIST_AMBIENTE (CODIGO, AMBIENTE, TEXTO, USUARIO) values "
                                            "(gen_id(GEN_X_HIST_AMBIENTE_ID, 1), :a, :t, :u)"),
                             {{QStringLiteral("a"), QString::fromLatin1(benchsetup::kRooms[r])},
                              {QStringLiteral("t"), QStringLiteral("Bancada com frontão de 10 cm.\nCuba embutida.")},
                              {QStringLiteral("u"), user}});
    }

    VsnBase() : ScratchDatabase(QStringLiteral("vsn.fdb"))
    {
        kit::db::Transaction tr(db);
        benchsetup::insertProducts(
            tr, {kVsnProducts, QStringLiteral("GRANITO PRETO SAO GABRIEL %1"), [](int) { return QStringLiteral("1"); },
                 [](int p) { return p <= kVsnPictured ? QVariant(vsnPhoto(p)) : QVariant(); }});
        seatRows(tr, kVsnUser, kVsnItems);
        // The other seats' work rows, rooms, printed lines and plans included.
        for (int s = 1; s <= kVsnOtherSeats; ++s) {
            const int user = kVsnUser + s;
            seatRows(tr, user, kVsnItems);
            for (int r = 0; r < 5; ++r)
                kit::db::execute(
                    tr,
                    QStringLiteral("insert into X_AMBIENTE (COD1, NOME, USUARIO) values "
                                   "(gen_id(GEN_X_AMBIENTE_ID, 1), :n, :u)"),
                    {{QStringLiteral("n"), QString::fromLatin1(benchsetup::kRooms[r])}, {QStringLiteral("u"), user}});
            for (int i = 1; i <= 12; ++i)
                kit::db::execute(tr,
                                 QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, FPGTO, "
                                                "USUARIO) values (gen_id(GEN_X_PARCETEMP_ID, 1), :p, :v, 500, "
                                                "'BOLETO', :u)"),
                                 {{QStringLiteral("p"), QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))},
                                  {QStringLiteral("v"), QDate(2026, 1, 10).addMonths(i)},
                                  {QStringLiteral("u"), user}});
        }
        benchsetup::insertOrderInstalments(tr, kVsnOrder);
        tr.commit();
        // The other seats have printed too.
        for (int s = 1; s <= kVsnOtherSeats; ++s) {
            printing::PrintWorkTables tables(tr, kVsnUser + s);
            tables.clearLines();
            tables.writeLines(printing::buildPrintedLines(tables.items(), {}));
            tr.commit();
        }
    }
};

VsnBase& vsnBase()
{
    static VsnBase b;
    return b;
}

// The firm's order as the sales form shows it: pictures ticked, every
// switch off, the client, the seller, the architect and the job site.
printing::layouts::SalesPrintContext vsnContext(kit::db::Database& db)
{
    printing::layouts::SalesPrintContext c =
        benchsetup::salesPrintContext(db, kVsnUser, kVsnOrder, true,
                                      {{QStringLiteral("NOME"), QStringLiteral("MARMORARIA VSN")},
                                       {QStringLiteral("CNPJ"), QStringLiteral("90.000.024/0001-24")},
                                       {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS PEDRAS, 100")},
                                       {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                                       {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                                       {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                                       {QStringLiteral("CEP"), QStringLiteral("13000-000")},
                                       {QStringLiteral("EMAIL"), QStringLiteral("contato@vsn.com.br")},
                                       {QStringLiteral("TELEFONE"), QStringLiteral("(19) 3333-4444")}},
                                      QStringLiteral("pedro@vsn.com.br"));
    c.cliente.insert(QStringLiteral("CLI_NUM"), QStringLiteral("12"));
    c.arquiteto = {{QStringLiteral("DESCRICAO"), QStringLiteral("CLARA")},
                   {QStringLiteral("CELULAR"), QStringLiteral("(19) 99999-1111")}};
    c.vendedor.insert(QStringLiteral("CELULAR"), QStringLiteral("(19) 98888-0000"));
    c.primeiraReceber = {{QStringLiteral("TIPO"), QStringLiteral("1")}, {QStringLiteral("FPGTO"), 1}};
    c.DBLookupComboBox2 = QStringLiteral("CLARA");
    c.CheckBox1 = true;
    return c;
}

struct VsnStages {
    double tables = 0, passes = 0, pdf = 0, products = 0;
};

// "&Imprimir" for the order, in the dispatch's order: rooms, printed lines
// and instalments committed, the layout (both passes) into a PDF, the
// summary's product lines.
kit::report::Document vsnThroughDispatch(kit::db::Database& db, const printing::layouts::SalesPrintContext& c,
                                         const QString& pdf, VsnStages* stages = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    const auto lap = [&clock, stages](double VsnStages::*stage) {
        if (stages)
            stages->*stage += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
    };
    kit::db::Transaction tr(db);
    printing::PrintWorkTables tables(tr, kVsnUser);
    const QVector<QVariantMap> items = tables.items();
    tables.buildRooms(items);
    tables.clearLines();
    tables.writeLines(printing::buildPrintedLines(items, {.model = 1}));
    tr.commit();
    tables.buildInstalments(kVsnOrder, kit::text::Money());
    tr.commit();
    lap(&VsnStages::tables);
    std::optional<kit::report::Document> doc;
    {
        // one pass: the layout prints no page count
        printing::layouts::TF_Impevenda_vsn layout(c);
        doc = kit::report::generateOrTell(layout);
        lap(&VsnStages::passes);
        if (!doc || !kit::report::savePdf(*doc, pdf))
            throw std::runtime_error("o PDF não foi gravado");
    }
    lap(&VsnStages::pdf);
    tables.buildProducts(items);
    tr.commit();
    lap(&VsnStages::products);
    return std::move(*doc);
}

void BM_VsnThroughDispatch(benchmark::State& st)
{
    auto& b = vsnBase();
    const printing::layouts::SalesPrintContext c = vsnContext(b.db);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pedido.pdf"));
    VsnStages stages;
    int pages = 0, pictures = 0;
    for (auto _ : st) {
        const kit::report::Document doc = vsnThroughDispatch(b.db, c, pdf, &stages);
        pages = doc.pageCount();
        pictures = 0;
        for (const auto& p : doc.pages)
            pictures += int(p.itemsOfKind(kit::report::ItemKind::Image).size());
    }
    const double n = double(st.iterations());
    st.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
    st.counters["pages"] = pages;
    st.counters["pictures"] = pictures;
    st.counters["tables_ms"] = stages.tables / n;
    st.counters["passes_ms"] = stages.passes / n;
    st.counters["pdf_ms"] = stages.pdf / n;
    st.counters["products_ms"] = stages.products / n;
}

kit::report::Document vsnDocument()
{
    auto& b = vsnBase();
    QTemporaryDir dir;
    return vsnThroughDispatch(b.db, vsnContext(b.db), dir.filePath(QStringLiteral("x.pdf")));
}

void BM_VsnPasses(benchmark::State& st)
{
    auto& b = vsnBase();
    const printing::layouts::SalesPrintContext c = vsnContext(b.db);
    vsnDocument();
    for (auto _ : st) {
        printing::layouts::TF_Impevenda_vsn layout(c);
        benchmark::DoNotOptimize(layout.generate());
    }
}

void BM_VsnPdfOnly(benchmark::State& st)
{
    const kit::report::Document doc = vsnDocument();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("paginas.pdf"));
    for (auto _ : st)
        kit::report::savePdf(doc, pdf);
}

// The floor: every text the order prints and every product picture, the
// pictures decoded from the register's JPEGs (once each, at the size they
// print), drawn with QPainter into a PDF at the same places, in the same
// fonts, on as many pages.
void BM_VsnQPainterFloor(benchmark::State& st)
{
    auto& b = vsnBase();
    const kit::report::Document doc = vsnDocument();
    // The pictures as the register holds them.
    QVector<QByteArray> photos;
    {
        kit::db::Transaction tr(b.db);
        for (int p = 1; p <= kVsnPictured; ++p)
            photos << kit::db::scalar(tr, QStringLiteral("select IMAGEM from PRODUTOS where CODIGO = :c"),
                                      {{QStringLiteral("c"), p}})
                          .toByteArray();
    }
    int texts = 0, pictures = 0;
    const benchfloor::FloorPages pages = benchfloor::floorPages(doc, &texts, &pictures);
    QSize printed;
    for (const auto& page : doc.pages)
        for (const auto* it : page.itemsOfKind(kit::report::ItemKind::Image))
            printed = (it->rect.size() * 3).toSize();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piso.pdf"));
    for (auto _ : st) {
        QVector<QImage> decoded;
        for (const QByteArray& photo : std::as_const(photos)) {
            QBuffer buffer;
            buffer.setData(photo);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            reader.setScaledSize(reader.size().scaled(printed, Qt::KeepAspectRatioByExpanding));
            decoded << reader.read();
        }
        benchfloor::drawFloor(path, doc, pages, decoded);
    }
    st.counters["texts"] = texts;
    st.counters["pictures"] = pictures;
    st.counters["pages"] = doc.pageCount();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    kit::core::keepFreedMemory();
    QApplication app(argc, argv);
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("BM_VsnThroughDispatch", BM_VsnThroughDispatch)->Unit(ms)->MinTime(3);
    benchmark::RegisterBenchmark("BM_VsnQPainterFloor", BM_VsnQPainterFloor)->Unit(ms)->MinTime(3);
    benchmark::RegisterBenchmark("BM_VsnPasses", BM_VsnPasses)->Unit(ms)->MinTime(2);
    benchmark::RegisterBenchmark("BM_VsnPdfOnly", BM_VsnPdfOnly)->Unit(ms)->MinTime(2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
