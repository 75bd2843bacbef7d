// The page model on paper: text lands inside the box the page model gives it
// at any resolution, PDFs carry their title and creator, and the plain-text
// dump is stable for golden comparisons.
#include "ReportFixtures.h"

#include "kit/report/Renderer.h"
#include "kit/report/Report.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

using namespace kit::report;
using namespace reporttest;

namespace {

// The smallest rectangle holding the dark pixels of a picture.
QRect inkBox(const QImage& img)
{
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(line[x]) < 128) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

Document oneText(const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft, double width = 300)
{
    Report r;
    r.page = PageSetup::custom(120, 40, 5);
    r.setDetail(nullptr, 60);
    auto* l = r.detail().detail->addLabel(QRectF(10, 10, width, 30), text, font);
    l->name = "texto";
    l->autoSize = false;
    l->alignment = align;
    return r.generate();
}

}  // namespace

TEST(Output, TextLandsInItsBoxAtEveryResolution)
{
    for (double dpi : {96.0, 150.0, 300.0}) {
        for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
            const Document doc = oneText("MARMORE", reportFont(20, true), align);
            const Item& it = *doc.pages[0].itemsNamed("texto").front();
            const QRect ink = inkBox(renderPage(doc, 0, dpi));
            ASSERT_FALSE(ink.isNull()) << dpi;
            const double s = dpi / 96.0;
            const double width = FontMetricsCache().width(reportFont(20, true), "MARMORE");
            double left = it.rect.left();
            if (align == Qt::AlignRight)
                left = it.rect.right() - width;
            if (align == Qt::AlignHCenter)
                left = it.rect.center().x() - width / 2;
            // Capitals: ink starts at the pen position (less a glyph's side
            // bearing) and ends near its advance.
            EXPECT_NEAR(ink.left() / s, left, 3) << dpi << " " << int(align);
            EXPECT_NEAR((ink.right() + 1) / s, left + width, 3) << dpi << " " << int(align);
            EXPECT_GE(ink.top() / s, it.rect.top() - 1) << dpi;
            EXPECT_LE((ink.bottom() + 1) / s, it.rect.top() + it.lineHeight + 1) << dpi;
        }
    }
}

TEST(Output, TextWiderThanItsBoxIsCutAtTheBox)
{
    // A neighbour right after the box leaves the text no room beside it.
    Report r;
    r.page = PageSetup::custom(120, 40, 5);
    r.setDetail(nullptr, 60);
    auto* l = r.detail().detail->addLabel(QRectF(10, 10, 60, 30), "Texto comprido demais para a caixa", reportFont(12));
    l->name = "texto";
    l->autoSize = false;
    r.detail().detail->addLabel(QRectF(70, 10, 30, 30), QString());
    const Document doc = r.generate();
    const Item& it = *doc.pages[0].itemsNamed("texto").front();
    ASSERT_TRUE(it.clip);
    const QRect ink = inkBox(renderPage(doc, 0, 96));
    EXPECT_LE(ink.right(), it.rect.right() + 1);
}

TEST(Output, ArialIsMeasuredWithLiberationSans)
{
    const QFont f = reportFont(10);
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    // Arial's advance widths: 'W' is 0.944 em, 'i' 0.222 em. Sizes snap to
    // whole report pixels as on the 96-per-inch screen the layouts were drawn
    // on: 10 points is a 13-pixel em there.
    FontMetricsCache m;
    EXPECT_NEAR(m.width(f, "W"), 0.944 * 13, 0.05);
    EXPECT_NEAR(m.width(f, "i"), 0.222 * 13, 0.05);
}

TEST(Output, PdfCarriesTitleCreatorAndEveryPage)
{
    QVector<QVariantMap> data(100, QVariantMap{{"N", "linha"}});
    VariantRows rows(data);
    Report r;
    r.title = "Relação de Clientes";
    auto* d = r.setDetail(&rows, 25);
    d->add<DataText>(QRectF(0, 0, 200, 16), &rows, "N");
    const Document doc = r.generate();
    ASSERT_EQ(doc.pageCount(), 3);

    QTemporaryDir dir;
    const QString path = dir.filePath("lista.pdf");
    ASSERT_TRUE(savePdf(doc, path, {QString(), "Marmoraria"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // Document information strings are UTF-16 with a byte-order mark.
    auto utf16 = [](const QString& s) {
        QByteArray b("\xFE\xFF");
        for (QChar c : s)
            b += char(c.unicode() >> 8), b += char(c.unicode() & 0xFF);
        return b;
    };
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const QByteArray title = QByteArray("/Title (") + utf16("Relação de Clientes") + ')';
    const QByteArray creator = QByteArray("/Creator (") + utf16("Marmoraria") + ')';
    EXPECT_TRUE(pdf.contains(title));
    EXPECT_TRUE(pdf.contains(creator));
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 3);
}

TEST(Output, DumpListsEveryItemWithPlaceFontAndText)
{
    VariantRows rows(QVector<QVariantMap>{{{"NOME", "Granito \"Preto\""}, {"VALOR", 1234.5}}});
    Report r;
    r.page = PageSetup::custom(100, 50, 5);
    r.setPrintDateTime(kPrinted);
    auto* d = r.setDetail(&rows, 20);
    d->add<DataText>(QRectF(0, 0, 150, 16), &rows, "NOME")->name = "nome";
    auto* v = d->add<DataText>(QRectF(200, 0, 100, 16), &rows, "VALOR", "#,##0.00");
    v->name = "valor";
    v->alignment = Qt::AlignRight;
    v->font = reportFont(8, true);
    d->addLine(QRectF(0, 18, 300, 2));
    r.addBand(BandKind::PageFooter, 16)->add<SysData>(QRectF(0, 0, 100, 14), SysData::Kind::Date, "Impresso em ");
    const QStringList lines = r.generate().dump().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "== página 1 de 1 (100.0x50.0 mm)");
    EXPECT_TRUE(lines[1].startsWith("texto  5.0 5.0 ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("Arial 10 L \"Granito \"Preto\"\"  [nome]")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith("Arial 8 B R \"1.234,50\"  [valor]")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "linha  5.0 10.0 79.4x0.0 pena 1");
    EXPECT_TRUE(lines[4].endsWith("\"Impresso em 05/03/2024\"")) << lines[4].toStdString();
}
