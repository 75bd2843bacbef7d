#include "kit/report/Controls.h"

#include "kit/report/Code39.h"
#include "kit/report/ReportError.h"
#include "kit/report/RowSource.h"
#include "kit/report/RtfReader.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>
#include <limits>

namespace kit::report {

Control::~Control() = default;

namespace {
// A figure never prints smaller than this.
constexpr double kSmallestFigurePixels = 5;
}  // namespace

// ---- text ------------------------------------------------------------------

void TextControl::prepare(Canvas& canvas)
{
    const QString t = text(canvas);
    if (!cachedWidths_ || cachedFont_ != font || cachedCanvas_ != canvas.serial()) {
        cachedFont_ = font;
        cachedWidths_.emplace(canvas.metrics().widths(font));
        cachedCanvas_ = canvas.serial();
        cachedFontIndex_ = -1;
        const QFontMetricsF& fm = cachedWidths_->metrics();
        cachedLineHeight_ = fm.ascent() + fm.descent();
    }
    const TextWidths& widthOf = *cachedWidths_;
    lineHeight_ = cachedLineHeight_;
    box_ = rect;
    clip_ = false;
    wentOn_ = false;
    fitted_.reset();
    if (wordWrap) {
        // On a line of a list, lines that would run up to the next column
        // break short of it.
        if (room_ && room_->keepsFace) {
            box_.setLeft(std::max(rect.left(), room_->left));
            box_.setRight(std::min(rect.right(), room_->right));
        }
        lines_ = widthOf.wrapped(t, box_.width());
        const double textHeight = lines_.size() * lineHeight_;
        if (autoStretch && textHeight > rect.height())
            box_.setHeight(textHeight);
        else if (textHeight > rect.height() + 0.5)
            clip_ = true;
        return;
    }
    if (t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
        QString n = t;
        n.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        lines_ = n.split(QLatin1Char('\n'));
    } else {
        lines_ = QStringList{t};
    }
    double widest = 0;
    for (const QString& l : std::as_const(lines_))
        widest = std::max(widest, widthOf(l));
    constexpr double kInfinite = std::numeric_limits<double>::infinity();
    const Room room = room_ ? *room_ : Room{rect.left(), rect.right(), -kInfinite, kInfinite, false, false};
    if (widest > rect.width() + 0.5) {
        const bool figure = lines_.size() == 1 && isFigure(lines_.front());
        // A figure, and a caption that carries one, keeps to its box: it
        // prints whole there, smaller.
        if (figure || overflow == Overflow::Shrink) {
            fitInRoom(canvas, widest, rect.left(), rect.right(), true);
            return;
        }
        if (overflow != Overflow::Grow || !autoSize) {
            fitInRoom(canvas, widest, room.left, room.right, false);
            return;
        }
    }
    const double textHeight = lines_.size() * lineHeight_;
    if (autoSize) {
        // A caption takes the width it needs, up to the margins.
        if (alignment & Qt::AlignRight)
            box_.setLeft(rect.right() - widest);
        else if (alignment & Qt::AlignHCenter)
            box_.setLeft(rect.center().x() - widest / 2);
        box_.setWidth(widest);
        box_.setHeight(textHeight);
        if (box_.left() < room.leftMargin - 0.5 || box_.right() > room.rightMargin + 0.5)
            fitInRoom(canvas, widest, room.leftMargin, room.rightMargin, false);
        return;
    }
    if (autoStretch && textHeight > rect.height())
        box_.setHeight(textHeight);
    else if (textHeight > rect.height() + 0.5)
        clip_ = true;
}

// A single-line text wider than its box: it takes the room between `left`
// and `right` its alignment reaches (a figure: its box), then the largest
// face, in whole pixels
// as the layouts' sizes are, in which it fits there, down to its smallest;
// only then is it cut at the room's end (unless it prints `whole`). A
// smaller face keeps the baseline where the box's font puts it, so the text
// still reads on one line with its neighbours.
void TextControl::fitInRoom(Canvas& canvas, double widest, double left, double right, bool whole)
{
    double from = std::max(rect.left(), left), to = right;
    if (alignment & Qt::AlignRight) {
        from = left;
        to = std::min(rect.right(), right);
    } else if (alignment & Qt::AlignHCenter) {
        const double centre = rect.center().x();
        const double half = std::max(0.0, std::min(centre - left, right - centre));
        from = centre - half;
        to = centre + half;
    }
    const double room = std::max(0.0, to - from);
    const auto toPixels = [](double points) { return std::floor(points * kPixelsPerInch / 72.0 + 0.5); };
    const double pixels = toPixels(font.pointSizeF());
    const double smallestFace = whole ? kSmallestFigurePixels : toPixels(smallestPoints);
    // A value of a list line keeps the layout's own face where it goes on to
    // the next lines of its column. Where its band cannot grow it prints
    // smaller only if that keeps it whole; one that would run past its
    // column even in its smallest face is cut there in its own face, never
    // smaller and cut beside its neighbours.
    const bool keepsFace = !whole && room_ && room_->keepsFace;
    const double smallest = keepsFace && goesOn() ? pixels : smallestFace;
    QFont f = font;
    double w = widest;
    // Within its box a figure may graze the box by half a pixel, as it always
    // has; in the room beside it a text stops at the neighbour's edge.
    const double grace = whole ? 0.5 : 0.0;
    for (double px = pixels - 1; w > room + grace && px >= smallest; --px) {
        f.setPointSizeF(px * 72.0 / kPixelsPerInch);
        w = 0;
        for (const QString& l : std::as_const(lines_))
            w = std::max(w, canvas.metrics().width(f, l));
    }
    if (keepsFace && w > room + grace) {
        f = font;
        w = widest;
    }
    box_ = rect;
    if (f != font) {
        const QFontMetricsF& small = canvas.metrics().of(f);
        lineHeight_ = small.ascent() + small.descent();
        box_.moveTop(rect.top() + std::max(0.0, cachedWidths_->metrics().ascent() - small.ascent()));
        fitted_ = f;
    }
    box_.setHeight(lines_.size() * lineHeight_);
    if (w > room + grace && !whole) {
        if (goesOn()) {
            goOn(canvas, from, to, pixels, smallestFace);
            return;
        }
        box_.setLeft(from);
        box_.setRight(to);
        clip_ = true;
        return;
    }
    if (alignment & Qt::AlignRight)
        box_.setLeft(to - w);
    else if (alignment & Qt::AlignHCenter)
        box_.setLeft((from + to) / 2 - w / 2);
    else
        box_.setLeft(from);
    box_.setWidth(w);
}

// A text that does not fit its line even in its smallest face, where its
// band lets it: the lines it breaks into at its line's width (from `from` to
// `to`, as its alignment reaches), one under the other. It breaks at spaces,
// in its own face or, when one of its words is wider than the line there, in
// the largest face down to its smallest where every word fits ("BOLETO
// BANCARIO" is two lines, never "BANCARI" and "O"); only a word wider than
// the line even then is broken. The band plan moves down what stands under it.
void TextControl::goOn(Canvas& canvas, double from, double to, double pixels, double smallest)
{
    const double width = to - from;
    const QString text = lines_.join(QLatin1Char('\n'));
    QStringList words;
    for (const QString& line : text.split(QLatin1Char('\n')))
        words += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto widestWord = [&](const QFont& f) {
        double w = 0;
        for (const QString& word : std::as_const(words))
            w = std::max(w, canvas.metrics().width(f, word));
        return w;
    };
    QFont f = font;
    for (double px = pixels - 1; widestWord(f) > width && px >= smallest; --px)
        f.setPointSizeF(px * 72.0 / kPixelsPerInch);
    if (widestWord(f) > width)
        f = font;  // no face holds the word: the own face, the word broken
    if (f == font) {
        lines_ = cachedWidths_->wrapped(text, width);
        fitted_.reset();
        lineHeight_ = cachedLineHeight_;
    } else {
        lines_ = canvas.metrics().widths(f).wrapped(text, width);
        fitted_ = f;
        const QFontMetricsF& small = canvas.metrics().of(f);
        lineHeight_ = small.ascent() + small.descent();
    }
    box_ = QRectF(from, rect.top(), width, lines_.size() * lineHeight_);
    clip_ = false;
    wentOn_ = true;
}

double TextControl::bottom() const
{
    // The lines a value of a list's column goes on to come under the room
    // its design gives its first line, so what stands under it (the rule
    // that closes a line) keeps its distance.
    if (wentOn_ && room_ && room_->keepsFace)
        return std::max(box_.bottom(), rect.bottom() + (lines_.size() - 1) * lineHeight_);
    return autoStretch || wentOn_ ? std::max(rect.bottom(), box_.bottom()) : rect.bottom();
}

void TextControl::draw(Canvas& canvas, QPointF origin)
{
    if (background.isValid()) {
        Item bg;
        bg.kind = ItemKind::Rect;
        bg.name = name;
        bg.rect = (autoSize && !wordWrap ? box_ : QRectF(rect.topLeft(), QSizeF(rect.width(), box_.height())))
                      .translated(origin);
        bg.penWidth = 0;
        bg.fill = background;
        canvas.add(std::move(bg));
    }
    if ((lines_.size() == 1 && lines_.front().isEmpty()) || canvas.discards())
        return;
    if (cachedFontIndex_ < 0)
        cachedFontIndex_ = canvas.fontIndex(font);
    Item it;
    it.kind = ItemKind::Text;
    it.name = name;
    it.rect = box_.translated(origin);
    it.text = lines_.size() == 1 ? lines_.front() : lines_.join(QLatin1Char('\n'));
    it.font = fitted_ ? canvas.fontIndex(*fitted_) : cachedFontIndex_;
    it.align = int(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    it.lineHeight = lineHeight_;
    it.clip = clip_;
    it.color = color;
    canvas.add(std::move(it));
}

Memo::Memo(const QRectF& r, QStringList l) : TextControl(r), lines(std::move(l))
{
    autoSize = false;
    wordWrap = true;
}

void Memo::setText(const QString& t)
{
    QString n = t;
    n.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = n.split(QLatin1Char('\n'));
}

QString displayText(const QVariant& value, const QString& format)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (kit::text::Money::isHeldBy(value)) {
        const auto amount = kit::text::Money::fromVariant(value);
        return format.isEmpty() ? amount.toString() : kit::text::formatFloat(format, amount);
    }
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid() || d == kit::text::zeroDate())
            return {};
        return format.isEmpty() ? kit::text::formatDate(d) : d.toString(format);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid() || dt.date() == kit::text::zeroDate())
            return {};
        if (!format.isEmpty())
            return dt.toString(format);
        return dt.time() == QTime(0, 0) ? kit::text::formatDate(dt.date()) : kit::text::formatDateTime(dt);
    }
    case QMetaType::QTime:
        return format.isEmpty() ? kit::text::formatTime(value.toTime()) : value.toTime().toString(format);
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        if (!format.isEmpty())
            return kit::text::formatFloat(format, value.toDouble());
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        return value.toString();
    }
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    default: return value.toString();
    }
}

bool isFigure(const QString& text)
{
    static const QRegularExpression figure(
        QStringLiteral("^\\s*[-+(]?\\s*(R\\$\\s*)?[-+]?\\d[\\d.,/:\\s]*%?\\)?\\s*$"));
    return figure.match(text).hasMatch();
}

QString DataText::text(Canvas&) const
{
    return source ? displayText(source->value(field), format) : QString();
}

MoneySum::MoneySum(const QRectF& r, const RowSource* src, QString fieldName, QString displayFormat)
    : TextControl(r), source(src), field(std::move(fieldName)), format(std::move(displayFormat))
{
    alignment = Qt::AlignRight;
}

void MoneySum::addCurrentRow()
{
    if (!source)
        return;
    total_ += amount ? amount(*source) : kit::text::Money::fromVariant(source->value(field));
}

QString MoneySum::text(Canvas&) const
{
    return format.isEmpty() ? total_.toString() : kit::text::formatFloat(format, total_);
}

QString SysData::text(Canvas& canvas) const
{
    QString v;
    switch (kind) {
    case Kind::Date: v = kit::text::formatDate(canvas.printed.date()); break;
    case Kind::Time: v = kit::text::formatTime(canvas.printed.time()); break;
    case Kind::DateTime: v = kit::text::formatDateTime(canvas.printed); break;
    case Kind::PageNumber: v = QString::number(canvas.pageNumber); break;
    case Kind::PageCount: v = QString::number(canvas.pageCount); break;
    case Kind::PageNofM: v = QStringLiteral("%1 de %2").arg(canvas.pageNumber).arg(canvas.pageCount); break;
    }
    return prefix + v;
}

// ---- pictures and shapes ---------------------------------------------------

bool Image::loadFile(const QString& path)
{
    QImage img;
    if (!QFile::exists(path) || !img.load(path)) {
        picture = QImage();
        return false;
    }
    picture = img;
    return true;
}

bool Image::loadData(const QByteArray& bytes)
{
    QImage img;
    if (bytes.isEmpty() || !img.loadFromData(bytes)) {
        picture = QImage();
        return false;
    }
    picture = img;
    return true;
}

void Image::draw(Canvas& canvas, QPointF origin)
{
    if (picture.isNull())
        return;
    const QRectF box = rect.translated(origin);
    QRectF target = box;
    QImage img = picture;
    if (stretch && keepAspect) {
        QSizeF s = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        target = QRectF(box.topLeft(), s);
        if (center)
            target.moveCenter(box.center());
    } else if (!stretch) {
        target = QRectF(box.topLeft(), QSizeF(picture.size()));
        if (center)
            target.moveCenter(box.center());
        const QRectF visible = target.intersected(box);
        if (visible != target) {
            // A picture bigger than its box is cut at the box.
            const QRect src = visible.translated(-target.topLeft()).toAlignedRect();
            img = picture.copy(src);
            target = visible;
        }
    }
    Item it;
    it.kind = ItemKind::Image;
    it.name = name;
    it.rect = target;
    it.image = img;
    canvas.add(std::move(it));
}

void Shape::draw(Canvas& canvas, QPointF origin)
{
    const QRectF box = rect.adjusted(0, 0, 0, stretchedBy).translated(origin);
    Item it;
    it.name = name;
    it.color = pen;
    it.penWidth = penWidth;
    it.penStyle = penStyle;
    switch (kind) {
    case Kind::HorzLine:
        it.kind = ItemKind::Line;
        it.rect = QRectF(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        break;
    case Kind::VertLine:
        it.kind = ItemKind::Line;
        it.rect = QRectF(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
        break;
    case Kind::Rectangle:
        it.kind = ItemKind::Rect;
        it.rect = box;
        it.fill = brush;
        break;
    }
    canvas.add(std::move(it));
}

// ---- bar code --------------------------------------------------------------

void Barcode::draw(Canvas& canvas, QPointF origin)
{
    if (value.isEmpty())
        return;
    QString error;
    const auto modules = code39Modules(value, &error);
    if (!modules)
        throw ReportError(error);
    const double width = double(modules->size()) * narrow;
    if (margin + width > rect.width() + 1e-6)
        throw ReportError(QStringLiteral("O código \"%1\" é longo demais para a etiqueta: "
                                         "o código de barras sairia cortado e não seria lido.")
                              .arg(value));
    const QRectF box = rect.translated(origin);
    const double top = box.top() + margin;
    const double height = barHeight > 0 ? std::min(barHeight, box.bottom() - top) : box.bottom() - top;
    Item it;
    it.kind = ItemKind::Barcode;
    it.name = name;
    it.rect = box;
    it.text = value.toUpper();
    size_t i = 0;
    while (i < modules->size()) {
        if (!(*modules)[i]) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < modules->size() && (*modules)[j])
            ++j;
        it.bars.append(QRectF(box.left() + margin + double(i) * narrow, top, double(j - i) * narrow, height));
        i = j;
    }
    canvas.add(std::move(it));
}

// ---- rich text ---------------------------------------------------------------

RichText::RichText(const QRectF& r) : Control(r), doc_(std::make_shared<QTextDocument>()) {}

RichText::~RichText() = default;

bool RichText::sameSource(Source kind, const QString& text, const QByteArray& bytes) const
{
    return source_ == kind && sourceText_ == text && sourceBytes_ == bytes;
}

void RichText::changed(Source kind, const QString& text, const QByteArray& bytes)
{
    source_ = kind;
    sourceText_ = text;
    sourceBytes_ = bytes;
    snapshot_.reset();
}

void RichText::setRtf(const QByteArray& rtf)
{
    if (sameSource(Source::Rtf, {}, rtf))
        return;
    readRtf(rtf, *doc_);
    changed(Source::Rtf, {}, rtf);
}

void RichText::setRtf(const QString& rtf)
{
    if (sameSource(Source::Rtf, rtf))
        return;
    readRtf(rtf, *doc_);
    changed(Source::Rtf, rtf);
}

void RichText::setHtml(const QString& html)
{
    if (sameSource(Source::Html, html))
        return;
    doc_->setHtml(html);
    changed(Source::Html, html);
}

void RichText::setPlainText(const QString& text)
{
    if (sameSource(Source::Plain, text))
        return;
    doc_->setPlainText(text);
    changed(Source::Plain, text);
}

QString RichText::plainText() const
{
    return doc_->toPlainText();
}

void RichText::prepare(Canvas&)
{
    if (!snapshot_ || snapshotFont_ != font || snapshotWidth_ != rect.width()) {
        std::shared_ptr<QTextDocument> copy(doc_->clone());
        // No page size until everything is set: the copy is laid out once,
        // by setTextWidth, on the report's device, font and margin.
        copy->setPageSize(QSizeF(0, 0));
        copy->documentLayout()->setPaintDevice(referenceDevice());
        copy->setDefaultFont(font);
        copy->setDocumentMargin(0);
        copy->setTextWidth(rect.width());
        height_ = copy->size().height();
        snapshot_ = copy;
        snapshotFont_ = font;
        snapshotWidth_ = rect.width();
    }
}

double RichText::bottom() const
{
    return autoStretch ? std::max(rect.bottom(), rect.top() + height_) : rect.bottom();
}

void RichText::draw(Canvas& canvas, QPointF origin)
{
    if (!snapshot_ || snapshot_->isEmpty())
        return;
    Item it;
    it.kind = ItemKind::RichText;
    it.name = name;
    it.rect = QRectF(rect.topLeft() + origin,
                     QSizeF(rect.width(), autoStretch ? std::max(rect.height(), height_) : rect.height()));
    it.clip = height_ > it.rect.height() + 0.5;
    it.text = snapshot_->toPlainText();
    it.rich = snapshot_;
    canvas.add(std::move(it));
}

}  // namespace kit::report
