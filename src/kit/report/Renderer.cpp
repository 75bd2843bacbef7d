/*
 * Draws the items of a Document's pages through QPainter, and offers that as pictures, PNG and PDF
 * files and printed pages. Renderer::paint does the drawing for all of them: an outlet opens a
 * painter on its device, works out how many device pixels make a report pixel, and calls paint
 * page by page. Text is placed with widths measured at report resolution but drawn with fonts
 * sized for the device. A Renderer keeps both between pages, so the PDF and printer loops share
 * one for the whole run, and it refers to the document without owning it.
 */
#include "kit/report/Renderer.h"

#include "kit/report/Fonts.h"
#include "kit/report/Units.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <optional>
#include <vector>

namespace kit::report {

// Both caches are judged stale by the number of fonts, the device fonts by the resolution as well.
// Fonts added to the document are noticed; a font replaced in place under the same index is not.
struct Renderer::Impl {
    double dpi = 0;
    QVector<QFont> deviceFonts;  // the document's fonts sized for the device
    // The same fonts at report resolution, by the document's font index: the
    // widths the passes measured (a font is looked up once, not per text).
    std::vector<std::optional<TextWidths>> widths;
    const TextWidths& widthsOf(const Document& doc, int font)
    {
        if (widths.size() != size_t(doc.fonts.size()))
            widths = std::vector<std::optional<TextWidths>>(size_t(doc.fonts.size()));
        auto& w = widths[size_t(font)];
        // Measured on the first text that uses the font, then kept for the later pages.
        if (!w)
            w.emplace(printMetrics().widths(doc.fonts[font]));
        return *w;
    }
};

Renderer::Renderer(const Document& doc) : doc_(doc), d_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

namespace {

// QPageSize is given upright and the orientation turns it: a page 297 mm wide and 210 mm high
// becomes 210 x 297, landscape. The margins are zero because the items' coordinates already count
// from the paper's corner.
QPageLayout layoutFor(const Page& page)
{
    const double w = toMm(page.size.width());
    const double h = toMm(page.size.height());
    if (w > h)
        return QPageLayout(QPageSize(QSizeF(h, w), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                           QPageLayout::Landscape, QMarginsF());
    return QPageLayout(QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       QPageLayout::Portrait, QMarginsF());
}

}  // namespace

void Renderer::paint(QPainter& p, int index, double scale)
{
    if (index < 0 || index >= doc_.pages.size())
        return;
    const double dpi = p.device() ? p.device()->logicalDpiY() : kPixelsPerInch;
    if (dpi != d_->dpi || d_->deviceFonts.size() != doc_.fonts.size()) {
        d_->dpi = dpi;
        d_->deviceFonts.clear();
        // QPainter sizes a font for its own device; the painter is scaled
        // besides, so the point size is brought back to report pixels.
        for (const QFont& f : doc_.fonts) {
            QFont df = f;
            // On a device with twice kPixelsPerInch a 12 pt font becomes 6 pt, and a painter scale
            // of 2 brings it back to its size.
            df.setPointSizeF(f.pointSizeF() * kPixelsPerInch / dpi);
            d_->deviceFonts << df;
        }
    }
    const Page& page = doc_.pages[index];
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // What the painter was last given for text, so that runs of alike items skip the calls. -1 and
    // an invalid colour mean unknown: a case that changes the pen or restores the painter must set
    // them back, or later text could draw in the wrong style.
    int curFont = -1;
    QColor curColor;
    for (const Item& it : page.items) {
        switch (it.kind) {
        case ItemKind::Text: {
            if (it.font != curFont) {
                p.setFont(d_->deviceFonts[it.font]);
                curFont = it.font;
            }
            if (it.color != curColor || p.pen().style() != Qt::SolidLine) {
                p.setPen(QPen(it.color));
                curColor = it.color;
            }
            const TextWidths& widthOf = d_->widthsOf(doc_, it.font);
            const QFontMetricsF& fm = widthOf.metrics();
            if (it.clip) {
                p.save();
                p.setClipRect(it.rect, Qt::IntersectClip);
            }
            const int hAlign = it.align & Qt::AlignHorizontal_Mask;
            // Text is drawn from its baseline, one ascent below the top. With top 100, ascent 12
            // and line height 16 the lines stand at 112, 128 and 144.
            double baseline = it.rect.top() + fm.ascent();
            const double step = it.lineHeight > 0 ? it.lineHeight : fm.ascent() + fm.descent();
            auto drawLine = [&](const QString& line) {
                double x = it.rect.left();
                if (hAlign & (Qt::AlignRight | Qt::AlignHCenter)) {
                    const double w = widthOf(line);
                    x = (hAlign & Qt::AlignRight) ? it.rect.right() - w : it.rect.center().x() - w / 2;
                }
                p.drawText(QPointF(x, baseline), line);
                baseline += step;
            };
            if (it.text.contains(QLatin1Char('\n'))) {
                for (const QString& line : it.text.split(QLatin1Char('\n')))
                    drawLine(line);
            } else {
                drawLine(it.text);
            }
            if (it.clip) {
                p.restore();
                curFont = -1;
                curColor = QColor();
            }
            break;
        }
        case ItemKind::Line:
            // Qt draws a pen of width 0 as a hairline one pixel wide, so a line without width is
            // skipped here and a rectangle without one gets no pen.
            if (it.penWidth > 0) {
                p.setPen(QPen(it.color, it.penWidth, it.penStyle, Qt::FlatCap));
                p.drawLine(it.line());
                curColor = QColor();
            }
            break;
        case ItemKind::Rect:
            p.setPen(it.penWidth > 0 ? QPen(it.color, it.penWidth, it.penStyle, Qt::SquareCap, Qt::MiterJoin)
                                     : QPen(Qt::NoPen));
            p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
            p.drawRect(it.rect);
            p.setBrush(Qt::NoBrush);
            curColor = QColor();
            break;
        case ItemKind::Image: p.drawImage(it.rect, it.image); break;
        case ItemKind::Barcode:
            // Filled without an outline, so no pen width is added to the bars.
            for (const QRectF& bar : it.bars)
                p.fillRect(bar, Qt::black);
            break;
        case ItemKind::RichText:
            if (it.rich) {
                p.save();
                // The rich document draws from its own origin, so the painter moves to the item's
                // corner and the clip is given from there. ctx.clip tells the layout which part is
                // wanted; the painter itself cuts only when the item asks for it.
                p.translate(it.rect.topLeft());
                QAbstractTextDocumentLayout::PaintContext ctx;
                ctx.clip = QRectF(QPointF(0, 0), it.rect.size());
                if (it.clip)
                    p.setClipRect(ctx.clip, Qt::IntersectClip);
                it.rich->documentLayout()->draw(&p, ctx);
                p.restore();
                curFont = -1;
                curColor = QColor();
            }
            break;
        }
    }
    p.restore();
}

QImage renderPage(const Document& doc, int index, double dpi)
{
    if (index < 0 || index >= doc.pages.size())
        return {};
    const QSizeF s = doc.pages[index].size * (dpi / kPixelsPerInch);
    QImage img(s.toSize(), QImage::Format_RGB32);
    // Set before the painter opens, because paint() reads the image's resolution to size the
    // fonts. 150 dpi comes to 5906 dots per metre.
    const int dpm = qRound(dpi / kMmPerInch * 1000.0);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Renderer(doc).paint(p, index, dpi / kPixelsPerInch);
    p.end();
    return img;
}

bool savePng(const Document& doc, int index, const QString& path, double dpi)
{
    const QImage img = renderPage(doc, index, dpi);
    // The picture is null for an index outside the document, and no file is written then.
    return !img.isNull() && img.save(path, "PNG");
}

bool savePdf(const Document& doc, const QString& path, const PdfInfo& info)
{
    QPdfWriter writer(path);
    writer.setTitle(info.title.isEmpty() ? doc.title : info.title);
    writer.setCreator(info.creator.isEmpty() ? QCoreApplication::applicationName() : info.creator);
    writer.setResolution(1200);
    // begin() opens the first page, so its layout must be set before. For the later pages too the
    // layout comes ahead of newPage(), as it applies to the page about to start.
    if (!doc.pages.isEmpty())
        writer.setPageLayout(layoutFor(doc.pages.front()));
    QPainter p;
    if (!p.begin(&writer))
        return false;
    Renderer r(doc);
    for (int i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutFor(doc.pages[i]));
            writer.newPage();
        }
        r.paint(p, i, writer.resolution() / kPixelsPerInch);
    }
    return p.end();
}

bool printDocument(const Document& doc, QPrinter& printer, int from, int to)
{
    // Nothing to print counts as success, and no print job is started.
    if (doc.pages.isEmpty())
        return true;
    // Full page puts the origin at the paper's corner, where the items' coordinates start. The
    // layout comes from the document's first page, even when the range begins later, and serves
    // the whole job.
    printer.setFullPage(true);
    printer.setPageLayout(layoutFor(doc.pages.front()));
    // From 1-based pages to indexes: 2 to 3 gives 1 to 2, and an end past the last page is cut to
    // it.
    const int first = from > 0 ? from - 1 : 0;
    const int last = to > 0 ? std::min(to, doc.pageCount()) - 1 : doc.pageCount() - 1;
    QPainter p;
    if (!p.begin(&printer))
        return false;
    Renderer r(doc);
    for (int i = first; i <= last; ++i) {
        // begin() has already opened the first sheet; another here would put a blank one in front.
        if (i > first)
            printer.newPage();
        r.paint(p, i, printer.resolution() / kPixelsPerInch);
    }
    return p.end();
}

}  // namespace kit::report
