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
const char* const kVsnRooms[] = {"Cozinha", "Banho Social", "Lavanderia", "Sala", "Varanda Gourmet"};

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

struct VsnBase {
    QTemporaryDir dir;
    kit::db::Database db;

    // The rooms and items of one seat, as the sales form keeps them.
    static void seatRows(kit::db::Transaction& tr, int user, int items)
    {
        const char* kinds[] = {"1", "2", "3", "1", "4"};
        for (int i = 0; i < items; ++i) {
            const int product = 1 + (i * 7) % kVsnPictured;
            kit::db::execute(
                tr,
                QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, COD2, AMBIENTE, DESCRICAO, DESCRICAO1, "
                               "COD_PRODUTO, LINHA, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, UM, UN, PRECO_UNIT, "
                               "TOTAL_VISTA) values (gen_id(GEN_X_MOVITEMP_ID, 1), :u, :n, :a, :d, 'POLIDO 2 CM', "
                               ":p, :l, 2, 1.2, 0.6, 1.44, 'M2', '', 500, 720)"),
                {{QStringLiteral("u"), user},
                 {QStringLiteral("n"), i + 1},
                 {QStringLiteral("a"), QString::fromLatin1(kVsnRooms[i * 5 / items])},
                 {QStringLiteral("d"), QStringLiteral("GRANITO PRETO SAO GABRIEL %1").arg(product)},
                 {QStringLiteral("p"), QString::number(product)},
                 {QStringLiteral("l"), QString::fromLatin1(kinds[i % 5])}});
        }
        for (int r = 0; r < 5; ++r)
            kit::db::execute(tr,
                             QStringLiteral("insert into X_HIST_AMBIENTE (CODIGO, AMBIENTE, TEXTO, USUARIO) values "
                                            "(gen_id(GEN_X_HIST_AMBIENTE_ID, 1), :a, :t, :u)"),
                             {{QStringLiteral("a"), QString::fromLatin1(kVsnRooms[r])},
                              {QStringLiteral("t"), QStringLiteral("Bancada com frontão de 10 cm.\nCuba embutida.")},
                              {QStringLiteral("u"), user}});
    }

    VsnBase()
    {
        const QString path = dir.filePath(QStringLiteral("vsn.fdb"));
        schema::createDatabase(path, QString(), false);
        db.open(path, QString());
        kit::db::Transaction tr(db);
        for (int p = 1; p <= kVsnProducts; ++p)
            kit::db::execute(tr,
                             QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, IMAGEM) "
                                            "values (:c, '1', :d, 'M2', 500, :i)"),
                             {{QStringLiteral("c"), p},
                              {QStringLiteral("d"), QStringLiteral("GRANITO PRETO SAO GABRIEL %1").arg(p)},
                              {QStringLiteral("i"), p <= kVsnPictured ? QVariant(vsnPhoto(p)) : QVariant()}});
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
                    {{QStringLiteral("n"), QString::fromLatin1(kVsnRooms[r])}, {QStringLiteral("u"), user}});
            for (int i = 1; i <= 12; ++i)
                kit::db::execute(tr,
                                 QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, FPGTO, "
                                                "USUARIO) values (gen_id(GEN_X_PARCETEMP_ID, 1), :p, :v, 500, "
                                                "'BOLETO', :u)"),
                                 {{QStringLiteral("p"), QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))},
                                  {QStringLiteral("v"), QDate(2026, 1, 10).addMonths(i)},
                                  {QStringLiteral("u"), user}});
        }
        kit::db::execute(tr, QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (1, 'BOLETO')"));
        for (int s = 0; s <= 12; ++s)
            kit::db::execute(tr,
                             QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, SEQU, VALOR_PA, DTVEN, FPGTO) "
                                            "values (:c, :v, :s, :x, :d, '1')"),
                             {{QStringLiteral("c"), s + 1},
                              {QStringLiteral("v"), kVsnOrder},
                              {QStringLiteral("s"), s},
                              {QStringLiteral("x"), s == 0 ? 1000.0 : 500.0},
                              {QStringLiteral("d"), QDate(2026, 1, 10).addMonths(s)}});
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
    printing::layouts::SalesPrintContext c;
    c.db = &db;
    c.user = kVsnUser;
    c.programFolder = QStringLiteral("/pasta-sem-logo");
    c.empresa = {{QStringLiteral("NOME"), QStringLiteral("MARMORARIA VSN")},
                 {QStringLiteral("CNPJ"), QStringLiteral("90.000.024/0001-24")},
                 {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS PEDRAS, 100")},
                 {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                 {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                 {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                 {QStringLiteral("CEP"), QStringLiteral("13000-000")},
                 {QStringLiteral("EMAIL"), QStringLiteral("contato@vsn.com.br")},
                 {QStringLiteral("TELEFONE"), QStringLiteral("(19) 3333-4444")}};
    c.param = {{QStringLiteral("CONTROLE"), QString(50, u'F')},
               {QStringLiteral("CONTROLE1"), QString(80, u'F')},
               {QStringLiteral("NVIAS"), 0},
               {QStringLiteral("DIAS_ENTREGA"), 10},
               {QStringLiteral("N_DIAS_LIM"), 1}};
    c.header = {{QStringLiteral("DATA"), QDate(2026, 3, 2)},
                {QStringLiteral("OBRA"), QStringLiteral("RESIDENCIA SOUZA")},
                {QStringLiteral("ENDERECO"), QStringLiteral("AV. BRASIL, 50")},
                {QStringLiteral("BAIRRO"), QStringLiteral("JARDIM")},
                {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                {QStringLiteral("UF"), QStringLiteral("SP")},
                {QStringLiteral("USUARIO"), QStringLiteral("MARIA")},
                {QStringLiteral("CONTRATO"), 321}};
    c.cliente = {{QStringLiteral("CLI_NOME"), QStringLiteral("ANA SOUZA")},
                 {QStringLiteral("CLI_CPF"), QStringLiteral("529.982.247-25")},
                 {QStringLiteral("CLI_ENDERECO"), QStringLiteral("RUA DO GRANITO")},
                 {QStringLiteral("CLI_NUM"), QStringLiteral("12")},
                 {QStringLiteral("CLI_BAIRRO"), QStringLiteral("JARDIM")},
                 {QStringLiteral("CLI_CIDADE"), QStringLiteral("CAMPINAS")},
                 {QStringLiteral("CLI_UF"), QStringLiteral("SP")},
                 {QStringLiteral("CLI_TELEFONE"), QStringLiteral("(19) 3232-1010")},
                 {QStringLiteral("CLI_TIPO"), 1}};
    c.arquiteto = {{QStringLiteral("DESCRICAO"), QStringLiteral("CLARA")},
                   {QStringLiteral("CELULAR"), QStringLiteral("(19) 99999-1111")}};
    c.vendedor = {{QStringLiteral("NOME"), QStringLiteral("PEDRO")},
                  {QStringLiteral("EMAIL"), QStringLiteral("pedro@vsn.com.br")},
                  {QStringLiteral("CELULAR"), QStringLiteral("(19) 98888-0000")}};
    c.formasPgto = {{QStringLiteral("1"), QStringLiteral("BOLETO")}};
    c.primeiraReceber = {{QStringLiteral("TIPO"), QStringLiteral("1")}, {QStringLiteral("FPGTO"), 1}};
    c.RadioButton1 = false;
    c.RadioButton2 = true;
    c.Edit1 = QString::number(kVsnOrder);
    c.MaskEdit1 = QStringLiteral("02/03/2026");
    c.Edit2 = QStringLiteral("ANA SOUZA");
    c.Edit16 = QStringLiteral("20");
    c.DBLookupComboBox1 = QStringLiteral("PEDRO");
    c.DBLookupComboBox2 = QStringLiteral("CLARA");
    c.Memo1 = QStringLiteral("Entrada de R$ 1.000,00 e 12 parcelas de R$ 500,00 no boleto.");
    c.RealEdit10 = c.RealEdit11 = 72000;
    c.RealEdit15 = 1000;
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
