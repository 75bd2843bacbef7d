// The floor the print benchmarks measure a layout against: the texts, lines,
// frames (and pictures) of the layout's pages drawn straight with QPainter
// into a PDF, at the same places, in the same fonts, on as many pages.
#pragma once

#include "kit/report/Fonts.h"
#include "kit/report/PageModel.h"
#include "kit/report/Units.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <vector>

namespace benchfloor {

struct FloorItem {
    QPointF at;
    QRectF box;  // a wrapped text, or a picture's place
    int font = -1;
    QString text;
    int picture = -1;  // the n-th picture of the pages
    QFont richFont;    // a wrapped text's own font (a rich text's default font)
    // A line (from the box's top-left to its bottom-right corner) or a frame,
    // in black at its pen's width.
    enum class Shape { None, Line, Frame } shape = Shape::None;
    double penWidth = 0;
};
using FloorPages = std::vector<std::vector<FloorItem>>;

// What the floor draws of each page: every line of text, every rich text,
// every line and frame, every picture's place.
inline FloorPages floorPages(const kit::report::Document& doc, int* texts = nullptr, int* pictures = nullptr)
{
    kit::report::FontMetricsCache metrics;
    FloorPages pages;
    int nTexts = 0, nPictures = 0;
    for (const kit::report::Page& page : doc.pages) {
        auto& out = pages.emplace_back();
        for (const kit::report::Item& it : page.items) {
            if (it.kind == kit::report::ItemKind::Text) {
                const QFontMetricsF& fm = metrics.of(doc.fonts[it.font]);
                double y = it.rect.top() + fm.ascent();
                for (const QString& line : it.lines()) {
                    out.push_back({QPointF(it.rect.left(), y), QRectF(), it.font, line});
                    y += fm.ascent() + fm.descent();
                    ++nTexts;
                }
            } else if (it.kind == kit::report::ItemKind::RichText) {
                out.push_back({QPointF(), it.rect, -1, it.text, -1, it.rich ? it.rich->defaultFont() : doc.fonts[0]});
                ++nTexts;
            } else if (it.kind == kit::report::ItemKind::Image) {
                out.push_back({QPointF(), it.rect, -1, QString(), nPictures++});
            } else if (it.kind == kit::report::ItemKind::Line || it.kind == kit::report::ItemKind::Rect) {
                FloorItem shape;
                shape.box = it.rect;
                shape.shape = it.kind == kit::report::ItemKind::Line ? FloorItem::Shape::Line : FloorItem::Shape::Frame;
                shape.penWidth = it.penWidth;
                out.push_back(shape);
            }
        }
    }
    if (texts)
        *texts = nTexts;
    if (pictures)
        *pictures = nPictures;
    return pages;
}

// Draws the pages into a PDF; the n-th picture of the pages is
// pictures[n % pictures.size()].
inline void drawFloor(const QString& path, const kit::report::Document& doc, const FloorPages& pages,
                      const QVector<QImage>& pictures = {})
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter p(&writer);
    const double scale = writer.resolution() / kit::report::kPixelsPerInch;
    QVector<QFont> fonts;
    for (const QFont& f : doc.fonts) {
        QFont d = f;
        d.setPointSizeF(f.pointSizeF() * kit::report::kPixelsPerInch / writer.logicalDpiY());
        fonts << d;
    }
    p.scale(scale, scale);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        int cur = -1;
        for (const FloorItem& t : pages[i]) {
            if (t.shape != FloorItem::Shape::None) {
                p.setPen(t.penWidth > 0 ? QPen(Qt::black, t.penWidth) : QPen(Qt::NoPen));
                if (t.shape == FloorItem::Shape::Line)
                    p.drawLine(t.box.topLeft(), t.box.bottomRight());
                else
                    p.drawRect(t.box);
                p.setPen(QPen(Qt::black));
                continue;
            }
            if (t.picture >= 0) {
                if (!pictures.isEmpty())
                    p.drawImage(t.box, pictures[t.picture % pictures.size()]);
                continue;
            }
            if (t.box.isValid()) {
                QFont d = t.richFont;
                d.setPointSizeF(d.pointSizeF() * kit::report::kPixelsPerInch / writer.logicalDpiY());
                p.setFont(d);
                cur = -1;
                p.drawText(t.box, Qt::TextWordWrap, t.text);
                continue;
            }
            if (t.font != cur) {
                p.setFont(fonts[t.font]);
                cur = t.font;
            }
            p.drawText(t.at, t.text);
        }
    }
    p.end();
}

// The text items of the pages drawn at their rectangles, each in its font,
// on paper of the layout's size (the listings: no wrapped texts, no pictures).
inline void drawTexts(const kit::report::Document& doc, const QString& path, const QPageSize& size,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(size);
    writer.setPageOrientation(orientation);
    writer.setPageMargins(QMarginsF());
    QPainter p(&writer);
    const double scale = writer.resolution() / kit::report::kPixelsPerInch;
    p.scale(scale, scale);
    QVector<QFont> fonts;
    for (const QFont& font : doc.fonts) {
        QFont d = font;
        d.setPointSizeF(font.pointSizeF() * kit::report::kPixelsPerInch / writer.logicalDpiY());
        fonts << d;
    }
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const kit::report::Item& it : doc.pages[i].items) {
            if (it.kind != kit::report::ItemKind::Text)
                continue;
            p.setFont(fonts[it.font]);
            p.drawText(it.rect, int(it.align), it.text);
        }
    }
    p.end();
}

}  // namespace benchfloor
