// The printed pages as data: every text, line, frame, picture and bar code a
// report put on each page, with its place in report pixels from the paper's
// top-left corner. The preview, the printer, the PDF and the PNG all paint
// from it, and tests read it instead of pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class QTextDocument;

namespace kit::report {

enum class ItemKind { Text, Line, Rect, Image, Barcode, RichText };

struct Item {
    ItemKind kind = ItemKind::Text;
    QRectF rect;
    QString name;  // the control that printed it (empty for band frames and fills)
    QString text;  // Text: the printed lines joined by '\n'; Barcode: the value; RichText: plain text

    // Text
    int font = -1;  // index into Document::fonts
    int align = Qt::AlignLeft | Qt::AlignTop;
    double lineHeight = 0;
    bool clip = false;  // the text is wider or taller than its box
    // Printed by a line of a list (a detail band's turn, or its child's): its
    // values stand in columns side by side.
    bool listLine = false;

    // Text colour, or the pen of a line or frame
    QColor color = Qt::black;
    double penWidth = 1.0;  // 0: no outline
    Qt::PenStyle penStyle = Qt::SolidLine;
    // Rect: fill (invalid: none)
    QColor fill;

    QImage image;                               // Image, already fitted to `rect` by the control's mode
    QVector<QRectF> bars;                       // Barcode: the dark bars, in page coordinates
    std::shared_ptr<const QTextDocument> rich;  // RichText, laid out at rect.width()

    QStringList lines() const { return text.split(QLatin1Char('\n')); }
    // Line: from the top-left to the bottom-right corner of `rect`.
    QLineF line() const { return QLineF(rect.topLeft(), rect.bottomRight()); }
};

struct Page {
    int number = 0;    // 1-based
    QSizeF size;       // report pixels
    QRectF printable;  // within the margins
    // Where the page footer printed (null: none): its place is kept on every
    // page at its height, so nothing of it goes on to more lines.
    QRectF footer;
    QVector<Item> items;

    // Every Text item's text, in printing order.
    QStringList texts() const;
    // The first text item whose text contains `needle` (nullptr when none).
    const Item* findText(const QString& needle) const;
    // The items a control printed on this page.
    QVector<const Item*> itemsNamed(const QString& name) const;
    QVector<const Item*> itemsOfKind(ItemKind kind) const;
};

struct Document {
    QString title;
    QVector<Page> pages;
    QVector<QFont> fonts;

    int pageCount() const { return int(pages.size()); }
    const QFont& fontOf(const Item& it) const { return fonts[it.font]; }
    // Every text of every page, page after page.
    QStringList allTexts() const;
    // A plain-text listing of every page for golden comparisons: one line per
    // item with its kind, place and size in millimetres, font and text.
    QString dump() const;
};

}  // namespace kit::report
