// What "&Imprimir" costs for the vsn firm's order (TF_Impevenda_vsn): 100
// items in five rooms with the products' pictures, over a register of 5,000
// products and the work rows of 20 other seats, through the dispatch (work
// tables, printed lines, down payment and twelve instalments, the layout
// written to a PDF, the summary's product lines), beside its
// floor: the same texts and the decoded pictures drawn straight with
// QPainter into a PDF. The pieces (the layout's passes alone, the PDF of
// pages already made) show where the time goes.
#include "BenchRun.h"
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/dispatch/PrintedLines.h"
#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/SalesPrintContext.h"
#include "printing/layouts/customer/U_Impevenda_vsn.h"

#include "kit/core/Memory.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"
#include "kit/report/Preview.h"
#include "kit/report/PrintPicture.h"
#include "kit/report/Renderer.h"
#include "kit/report/RowSource.h"
#include "kit/report/Units.h"
#include "schema/Schema.h"

#include "Laps.h"
#include "PdfFloor.h"
#include "WorkRowsFloor.h"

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
const int kVsnProducts = benchrun::sized(5000, 200);
constexpr int kVsnPictured = 40;  // the products the order sells, each with its photo
const int kVsnOtherSeats = benchrun::sized(20, 2);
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

    // The other seats' work rows, rooms, printed lines and plans included:
    // they have printed too.
    static void otherSeats(kit::db::Database& db)
    {
        kit::db::Transaction tr(db);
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
        tr.commit();
        for (int s = 1; s <= kVsnOtherSeats; ++s) {
            printing::PrintWorkTables tables(tr, kVsnUser + s);
            tables.clearLines();
            tables.writeLines(printing::buildPrintedLines(tables.items(), {}));
            tr.commit();
        }
    }

    VsnBase() : ScratchDatabase(QStringLiteral("vsn.fdb"))
    {
        kit::db::Transaction tr(db);
        benchsetup::insertProducts(
            tr, {kVsnProducts, QStringLiteral("GRANITO PRETO SAO GABRIEL %1"), [](int) { return QStringLiteral("1"); },
                 [](int p) { return p <= kVsnPictured ? QVariant(vsnPhoto(p)) : QVariant(); }});
        seatRows(tr, kVsnUser, kVsnItems);
        benchsetup::insertOrderInstalments(tr, kVsnOrder);
        tr.commit();
        otherSeats(db);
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

// The dispatch's first part: rooms, printed lines and instalments
// committed; the items returned.
QVector<QVariantMap> fillForLayout(kit::db::Transaction& tr, printing::PrintWorkTables& tables)
{
    const QVector<QVariantMap> items = tables.items();
    tables.buildRooms(items);
    tables.clearLines();
    tables.writeLines(printing::buildPrintedLines(items, {.model = 1}));
    tr.commit();
    tables.buildInstalments(kVsnOrder, kit::text::Money());
    tr.commit();
    return items;
}

// "&Imprimir" for the order, in the dispatch's order: rooms, printed lines
// and instalments committed, the layout (both passes) into a PDF, the
// summary's product lines.
kit::report::Document vsnThroughDispatch(kit::db::Database& db, const printing::layouts::SalesPrintContext& c,
                                         const QString& pdf, benchfloor::Laps* stages = nullptr)
{
    if (stages)
        stages->start();
    const auto lap = [stages](const char* stage) {
        if (stages)
            stages->lap(stage);
    };
    kit::db::Transaction tr(db);
    printing::PrintWorkTables tables(tr, kVsnUser);
    const QVector<QVariantMap> items = fillForLayout(tr, tables);
    lap("tables");
    std::optional<kit::report::Document> doc;
    {
        // one pass: the layout prints no page count
        printing::layouts::TF_Impevenda_vsn layout(c);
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

void BM_VsnThroughDispatch(benchmark::State& st)
{
    auto& b = vsnBase();
    const printing::layouts::SalesPrintContext c = vsnContext(b.db);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pedido.pdf"));
    benchfloor::Laps stages;
    int pages = 0, pictures = 0;
    for (auto _ : st) {
        const kit::report::Document doc = vsnThroughDispatch(b.db, c, pdf, &stages);
        pages = doc.pageCount();
        pictures = 0;
        for (const auto& p : doc.pages)
            pictures += int(p.itemsOfKind(kit::report::ItemKind::Image).size());
    }
    st.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
    st.counters["pages"] = pages;
    st.counters["pictures"] = pictures;
    stages.report(st);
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

// Every work row the print writes, in the order it writes them: the rooms,
// the printed lines, the instalments, then the summary's product lines and
// the kinds that replace the rooms.
std::vector<benchfloor::WorkRows> vsnWorkRows()
{
    auto& b = vsnBase();
    kit::db::Transaction tr(b.db);
    printing::PrintWorkTables tables(tr, kVsnUser);
    const QVector<QVariantMap> items = fillForLayout(tr, tables);
    std::vector<benchfloor::WorkRows> out;
    for (const char* t : {"X_AMBIENTE", "X_MOVITEMP2", "X_PARCETEMP"})
        out.push_back(benchfloor::workRowsOf(tr, QString::fromLatin1(t), kVsnUser));
    tables.buildProducts(items);
    tr.commit();
    for (const char* t : {"X_MOVITEMP1", "X_AMBIENTE"})
        out.push_back(benchfloor::workRowsOf(tr, QString::fromLatin1(t), kVsnUser));
    return out;
}

// The floor's picture and text part: every text the order prints and every
// product picture, the pictures decoded from the register's JPEGs (once
// each, at the size they print), drawn with QPainter into a PDF at the same
// places, in the same fonts, on as many pages.
struct VsnFloor {
    kit::report::Document doc = vsnDocument();
    QVector<QByteArray> photos;  // as the register holds them
    QSize printed;
    int texts = 0, pictures = 0;
    benchfloor::FloorPages pages = benchfloor::floorPages(doc, &texts, &pictures);

    VsnFloor()
    {
        kit::db::Transaction tr(vsnBase().db);
        for (int p = 1; p <= kVsnPictured; ++p)
            photos << kit::db::scalar(tr, QStringLiteral("select IMAGEM from PRODUTOS where CODIGO = :c"),
                                      {{QStringLiteral("c"), p}})
                          .toByteArray();
        for (const auto& page : doc.pages)
            for (const auto* it : page.itemsOfKind(kit::report::ItemKind::Image))
                printed = (it->rect.size() * 3).toSize();
    }

    void draw(const QString& path) const
    {
        QVector<QImage> decoded;
        for (const QByteArray& photo : photos) {
            QBuffer buffer;
            buffer.setData(photo);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            reader.setScaledSize(reader.size().scaled(printed, Qt::KeepAspectRatioByExpanding));
            decoded << reader.read();
        }
        benchfloor::drawFloor(path, doc, pages, decoded);
    }
};

void BM_VsnQPainterFloor(benchmark::State& st)
{
    const VsnFloor floor;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piso.pdf"));
    for (auto _ : st)
        floor.draw(path);
    st.counters["texts"] = floor.texts;
    st.counters["pictures"] = floor.pictures;
    st.counters["pages"] = floor.doc.pageCount();
}

// The floor's own database, holding the other seats' rows as the print's
// does: the floor writes as one more seat, and each side's deleted work rows
// are swept by its own next statements, as when each runs alone.
const int kVsnFloorUser = kVsnUser + kVsnOtherSeats + 1;

struct VsnFloorBase : benchsetup::ScratchDatabase {
    VsnFloorBase() : ScratchDatabase(QStringLiteral("piso.fdb")) { VsnBase::otherSeats(db); }
};

VsnFloorBase& vsnFloorBase()
{
    static VsnFloorBase b;
    return b;
}

// The print and its floor (the work rows written, the pictures decoded, the
// pages drawn) in turns: their times, the ratio, the print's stages.
void BM_VsnBesideFloor(benchmark::State& st)
{
    auto& b = vsnBase();
    const printing::layouts::SalesPrintContext c = vsnContext(b.db);
    const VsnFloor floor;
    const std::vector<benchfloor::WorkRows> rows = vsnWorkRows();
    auto& floorDb = vsnFloorBase().db;
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("pedido.pdf"));
    const QString floorPdf = dir.filePath(QStringLiteral("piso.pdf"));
    benchfloor::Laps stages;
    benchfloor::besideFloor(
        st, [&] { vsnThroughDispatch(b.db, c, ours, &stages); },
        [&] { benchfloor::writeWorkRowsFloor(floorDb, rows, kVsnFloorUser); }, [&] { floor.draw(floorPdf); });
    st.counters["work_rows"] = benchfloor::rowCount(rows);
    stages.report(st);
}

// The layout's pass taken apart, in turns: the whole pass of a new layout
// (work rows, products, pictures, bands); the same layout's next pass (the
// bands alone: rows and products are kept); and what the first pass reads,
// as it reads it, in one read: the work rows, the products' rows with their
// pictures; then the pictures decoded at print size, side by side.
void BM_VsnPassPieces(benchmark::State& st)
{
    auto& b = vsnBase();
    const printing::layouts::SalesPrintContext c = vsnContext(b.db);
    vsnDocument();
    const auto& mi = printing::layouts::customer::info(printing::layouts::customer::Member::VsnOrder);
    benchfloor::Laps laps;
    for (auto _ : st) {
        laps.start();
        printing::layouts::TF_Impevenda_vsn layout(c);
        benchmark::DoNotOptimize(layout.generate());
        laps.lap("pass");
        benchmark::DoNotOptimize(layout.generate());
        laps.lap("bands");
        QVector<QVariantMap> products;
        {
            kit::db::Transaction tr(b.db, kit::db::EndAction::Rollback);
            const kit::db::Transaction::ReadTogether reading(tr);
            using printing::layouts::userRows;
            benchmark::DoNotOptimize(userRows(tr, QStringLiteral("X_AMBIENTE"), kVsnUser,
                                              mi.roomsByName ? QStringLiteral("NOME, COD1") : QStringLiteral("COD1"),
                                              QStringLiteral("COD1, NOME")));
            const QVector<QVariantMap> items =
                userRows(tr, QStringLiteral("X_MOVITEMP2"), kVsnUser, QStringLiteral("AMBIENTE, COD1"),
                         QStringLiteral("COD1, COD2, AMBIENTE, USUARIO, COD_PRODUTO, DESCRICAO, DESCRICAO1, QTDE, "
                                        "QTDE_M2, COMPRIMENTO, LARGURA, PRECO_UNIT, TOTAL_VISTA, UM, UN, LINHA, "
                                        "QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E"));
            benchmark::DoNotOptimize(userRows(tr, QStringLiteral("X_HIST_AMBIENTE"), kVsnUser,
                                              QStringLiteral("AMBIENTE, CODIGO"), QStringLiteral("AMBIENTE, TEXTO")));
            benchmark::DoNotOptimize(userRows(tr, QStringLiteral("X_PARCETEMP"), kVsnUser,
                                              QStringLiteral("PARCELA, COD1"),
                                              QStringLiteral("PARCELA, VENCIMENTO, VALOR, FPGTO")));
            laps.lap("rows");
            QList<qint64> codes;
            for (const QVariantMap& i : items)
                codes << i.value(QStringLiteral("COD_PRODUTO")).toString().trimmed().toLongLong();
            products = kit::report::queryRowsByKeys(
                tr, QStringLiteral("select CODIGO, DESCRICAO, LINHA, IMAGEM from PRODUTOS where CODIGO in (%1)"), codes,
                50);
        }
        laps.lap("blobs");
        QList<QByteArray> photos;
        for (const QVariantMap& r : std::as_const(products))
            photos << r.value(QStringLiteral("IMAGEM")).toByteArray();
        benchmark::DoNotOptimize(kit::report::picturesAtPrintSize(
            photos, layout.controlAs<kit::report::Image>(QStringLiteral("QRImage1"))->rect.size()));
        laps.lap("decode");
    }
    laps.report(st);
}

// The work tables' part taken apart, statement group by group: the items
// read from the sales form's table, the rooms, the old printed lines
// deleted, the new ones written, the commit, the instalments and their
// commit.
void BM_VsnTablesPieces(benchmark::State& st)
{
    auto& b = vsnBase();
    benchfloor::Laps laps;
    for (auto _ : st) {
        laps.start();
        kit::db::Transaction tr(b.db);
        printing::PrintWorkTables tables(tr, kVsnUser);
        const QVector<QVariantMap> items = tables.items();
        laps.lap("items");
        tables.buildRooms(items);
        laps.lap("rooms");
        tables.clearLines();
        laps.lap("clear");
        tables.writeLines(printing::buildPrintedLines(items, {.model = 1}));
        laps.lap("lines");
        tr.commit();
        laps.lap("commit");
        tables.buildInstalments(kVsnOrder, kit::text::Money());
        tr.commit();
        laps.lap("instalments");
    }
    laps.report(st);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    kit::core::keepFreedMemory();
    QApplication app(argc, argv);
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("BM_VsnThroughDispatch", BM_VsnThroughDispatch)
        ->Unit(ms)
        ->MinTime(benchrun::seconds(3));
    benchmark::RegisterBenchmark("BM_VsnQPainterFloor", BM_VsnQPainterFloor)->Unit(ms)->MinTime(benchrun::seconds(3));
    benchmark::RegisterBenchmark("BM_VsnBesideFloor", BM_VsnBesideFloor)->Unit(ms)->MinTime(benchrun::seconds(4));
    benchmark::RegisterBenchmark("BM_VsnPassPieces", BM_VsnPassPieces)->Unit(ms)->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_VsnTablesPieces", BM_VsnTablesPieces)->Unit(ms)->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_VsnPasses", BM_VsnPasses)->Unit(ms)->MinTime(benchrun::seconds(2));
    benchmark::RegisterBenchmark("BM_VsnPdfOnly", BM_VsnPdfOnly)->Unit(ms)->MinTime(benchrun::seconds(2));
    return benchrun::run(argc, argv);
}
