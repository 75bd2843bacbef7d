// The things a band holds. Their properties are plain members: a band's
// before-print handler changes a caption, hides a line, moves or resizes a
// control, and the change stays until a handler changes it again (layouts
// rely on that: a decision taken in one band shows the next time another
// band prints).
//
// Geometry is in report pixels (see Units.h), relative to the band's
// top-left corner; `enabled` false prints nothing and keeps the place.
#pragma once

#include "kit/report/Canvas.h"
#include "kit/report/Fonts.h"
#include "kit/text/Money.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QTextDocument;

namespace kit::report {

class RowSource;

class Control {
public:
    explicit Control(const QRectF& r = {}) : rect(r) {}
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QString name;
    QRectF rect;
    bool enabled = true;
    // A control that stretches moves down what stands under it in its band
    // (the controls below its design bottom that share some of its width) by
    // as much as it grew, and stretches the frames and rules that span it.
    // Off where the layout places those itself.
    bool pushesBelow = true;

    // The engine's, for the turn being printed: how far the stretching
    // controls above moved this one down, and how far they stretched it (a
    // frame or a rule that spans one of them).
    double pushedDown = 0;
    double stretchedBy = 0;

    // Works out what the control will print and how far down it reaches; a
    // control that stretches may reach below its design rectangle.
    virtual void prepare(Canvas& canvas) { (void)canvas; }
    virtual double bottom() const { return rect.bottom(); }
    // Grows downwards with its content.
    virtual bool stretches() const { return false; }
    // Adds the control's items to the page, the band's corner at `origin`.
    virtual void draw(Canvas& canvas, QPointF origin) = 0;
};

// ---- text ------------------------------------------------------------------

class TextControl : public Control {
public:
    using Control::Control;

    QFont font = reportFont();
    QColor color = Qt::black;
    QColor background;  // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft;
    // A single-line text takes the width it needs (the right edge stays for
    // right-aligned text, the centre for centred text).
    bool autoSize = true;
    // Breaks the text into lines at the control's width.
    bool wordWrap = false;
    // The control grows downwards with its lines, and its band with it.
    bool autoStretch = false;
    // A single-line text wider than the box. A figure (an amount, a quantity,
    // a date) always prints whole, in the largest size that fits the box.
    // Any other text takes the width it needs (Grow, as autoSize does), is
    // cut at the box (Cut: a value read from a column, so a long description
    // never prints over the column beside it), or prints smaller like a
    // figure (Shrink: a caption that carries its amount, read whole).
    //
    // A cut value first takes the free width on its line (up to the next
    // control of its band, a rule, the side of a frame around it or the
    // printable margin: on its right, on its left when right-aligned, on both
    // sides when centred), then prints smaller, down to `smallestPoints`, and
    // only then is cut there. A figure or a shrinking caption takes the free
    // width too before it prints smaller. No text runs past the margin.
    //
    // Where its line ends at the band's side (the printable margin or the
    // band's frame) and not at a neighbour, a value that does not fit even in
    // its smallest face is not cut: it goes on to the next lines, in its own
    // face, wrapped at its line's width, and moves down what stands under
    // that line (BandPlan). So is a caption that would run past the margin.
    // Not in a band that cannot grow (of fixed height, a page footer, a
    // label on its stock): there it is cut.
    //
    // On a line of a list, a value a neighbour stops keeps its column in its
    // own face: it goes on within the column (BandPlan); where its band
    // cannot grow it prints smaller if that keeps it whole, else it is cut
    // there in its own face.
    enum class Overflow { Grow, Cut, Shrink };
    Overflow overflow = Overflow::Grow;
    // The smallest face a cut value prints in (a value whose size is fixed
    // sets its own size here).
    double smallestPoints = 6;
    // A value of a cell the layout draws beside others (a payment form in its
    // box, an instalment's form in its column), in band coordinates: a value
    // too long for its line even in its smallest face goes on to the next
    // lines within the cell rather than being cut, and moves down what stands
    // under it in the cell and everything under the cell, while what stands
    // beside the cell keeps its place (BandPlan). Where the band cannot grow
    // it is cut as any other.
    std::optional<QRectF> cell;

    virtual QString text(Canvas& canvas) const = 0;

    void prepare(Canvas& canvas) override;
    double bottom() const override;
    bool stretches() const override { return autoStretch || goesOn(); }
    void draw(Canvas& canvas, QPointF origin) override;

    // What the last prepare() worked out.
    const QStringList& preparedLines() const { return lines_; }

    // The engine's: the free width on the control's line, from its band's
    // design, the printable margins (band coordinates), and whether a text
    // too long for that line goes on to the next lines rather than being cut.
    // None: its own box.
    // A value that `keepsFace` (one of a list line in its column) goes on in
    // its own face; where it cannot go on it prints smaller only if that
    // keeps it whole, else it is cut in its own face. A memo that keeps its
    // face wraps within the room.
    void setRoom(double left, double right, double leftMargin, double rightMargin, bool goesOn = false,
                 bool keepsFace = false)
    {
        room_ = {left, right, leftMargin, rightMargin, goesOn, keepsFace};
    }
    bool goesOn() const { return room_ && room_->goesOn; }

private:
    struct Room {
        double left, right, leftMargin, rightMargin;
        bool goesOn;
        bool keepsFace;
    };
    void fitInRoom(Canvas& canvas, double widest, double left, double right, bool whole);
    void goOn(Canvas& canvas, double from, double to, double pixels, double smallest);
    std::optional<Room> room_;
    QStringList lines_;
    QRectF box_;
    double lineHeight_ = 0;
    bool clip_ = false;
    bool wentOn_ = false;  // this turn's text took more than its line
    // The smaller face a text too wide for its box prints in (none: `font`).
    std::optional<QFont> fitted_;
    // What the font looked up last time (a font copy shares its data, so
    // comparing with an unchanged font is cheap).
    QFont cachedFont_;
    std::optional<TextWidths> cachedWidths_;
    quint64 cachedCanvas_ = 0;
    int cachedFontIndex_ = -1;
    double cachedLineHeight_ = 0;
};

class Label : public TextControl {
public:
    Label(const QRectF& r, QString text = {}) : TextControl(r), caption(std::move(text)) {}
    QString caption;
    QString text(Canvas&) const override { return caption; }
};

// Several lines of text; wraps at the control's width. With autoStretch it
// grows, without it the text is cut at the box.
class Memo : public TextControl {
public:
    explicit Memo(const QRectF& r, QStringList l = {});
    QStringList lines;
    void setText(const QString& t);
    QString text(Canvas&) const override { return lines.join(QLatin1Char('\n')); }
};

// A column of the current row of a source, shown with a display format:
// a FormatFloat mask for numbers ("#,##0.00"), a date format ("dd/MM/yyyy",
// the default for dates). NULL prints nothing.
class DataText : public TextControl {
public:
    DataText(const QRectF& r, const RowSource* src, QString fieldName, QString displayFormat = {})
        : TextControl(r), source(src), field(std::move(fieldName)), format(std::move(displayFormat))
    {
        overflow = Overflow::Cut;
    }
    const RowSource* source;
    QString field;
    QString format;
    QString text(Canvas&) const override;
};

// How a value reads on paper under a display format (the rule DataText uses).
QString displayText(const QVariant& value, const QString& format);

// A figure on paper: an amount, a quantity, a percentage, a date or a time
// ("1.234,56", "-0,50", "R$ 10,00", "12%", "05/03/2024 09:07"). These are
// never cut: a figure too wide for its box is printed smaller.
bool isFigure(const QString& text);

// A sum of an amount over the rows the report walks, exact however many
// rows there are: in a group footer the group's total, in the summary the
// report's, in the page footer the page's.
//
//   QRBand9->add<MoneySum>(QRectF(500, 2, 90, 16), &rows_, "VALOR");
//
// Every row of `source` counts, whether or not its detail band printed (a
// summary listing disables its detail band). The sum starts again after its
// band's turn; with resetAfterPrint off it runs on (a total carried over the
// pages). Handlers read it with total().
class MoneySum : public TextControl {
public:
    MoneySum(const QRectF& r, const RowSource* src, QString fieldName,
             QString displayFormat = QStringLiteral("#,##0.00"));
    const RowSource* source;
    QString field;
    // Instead of a field: the amount of the current row (quantity x price ...).
    std::function<kit::text::Money(const RowSource& rows)> amount;
    QString format;
    bool resetAfterPrint = true;

    kit::text::Money total() const { return total_; }
    // The engine's: adds the source's current row; starts again.
    void addCurrentRow();
    void reset() { total_ = {}; }
    QString text(Canvas&) const override;

private:
    kit::text::Money total_;
};

// Print date, time and page numbers, after an optional prefix.
class SysData : public TextControl {
public:
    enum class Kind { Date, Time, DateTime, PageNumber, PageCount, PageNofM };
    SysData(const QRectF& r, Kind k, QString prefixText = {}) : TextControl(r), kind(k), prefix(std::move(prefixText))
    {}
    Kind kind;
    QString prefix;
    bool needsPageCount() const { return kind == Kind::PageCount || kind == Kind::PageNofM; }
    QString text(Canvas& canvas) const override;
};

// ---- pictures and shapes ---------------------------------------------------

class Image : public Control {
public:
    using Control::Control;
    QImage picture;
    bool stretch = true;      // fill the box
    bool keepAspect = false;  // when stretching, keep the picture's proportions
    bool center = false;      // centred in the box

    // A picture that cannot be read leaves the box empty; nothing is said,
    // as the shop's layouts expect of a missing logo.
    bool loadFile(const QString& path);
    bool loadData(const QByteArray& bytes);
    void clear() { picture = QImage(); }

    void draw(Canvas& canvas, QPointF origin) override;
};

class Shape : public Control {
public:
    enum class Kind { HorzLine, VertLine, Rectangle };
    Shape(const QRectF& r, Kind k) : Control(r), kind(k) {}
    Kind kind;
    QColor pen = Qt::black;
    double penWidth = 1.0;  // 0: no outline
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor brush;  // fill of a rectangle; invalid: none
    void draw(Canvas& canvas, QPointF origin) override;
};

// ---- bar code ----------------------------------------------------------------

// Code 39 without check character and without the text under the bars. The
// bars start `margin` pixels in from the box's left and top. A value whose
// bars do not fit the box is refused (ReportError), never cut.
class Barcode : public Control {
public:
    Barcode(const QRectF& r, QString v = {}) : Control(r), value(std::move(v)) {}
    QString value;
    double narrow = 1.0;     // width of a narrow element, report pixels
    double barHeight = 0.0;  // 0: down to the box's bottom
    double margin = 2.0;
    void draw(Canvas& canvas, QPointF origin) override;
};

// ---- rich text ------------------------------------------------------------

// Formatted text: from RTF (the document texts), HTML or plain lines.
class RichText : public Control {
public:
    explicit RichText(const QRectF& r);
    ~RichText() override;

    QFont font = reportFont(8);  // the text's base font
    bool autoStretch = false;

    void setRtf(const QByteArray& rtf);
    // A memo column as read (RTF, else plain lines).
    void setRtf(const QString& rtf);
    void setHtml(const QString& html);
    void setPlainText(const QString& text);
    void setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }
    void clear() { setPlainText(QString()); }
    QString plainText() const;

    void prepare(Canvas& canvas) override;
    double bottom() const override;
    bool stretches() const override { return autoStretch; }
    void draw(Canvas& canvas, QPointF origin) override;

private:
    // What the text was last set from: setting the same again (a layout's
    // start handler sets its texts at every pass) keeps the laid-out copy.
    enum class Source { None, Rtf, Html, Plain };
    bool sameSource(Source kind, const QString& text, const QByteArray& bytes = {}) const;
    void changed(Source kind, const QString& text, const QByteArray& bytes = {});
    Source source_ = Source::None;
    QString sourceText_;
    QByteArray sourceBytes_;
    std::shared_ptr<QTextDocument> doc_;
    std::shared_ptr<const QTextDocument> snapshot_;  // shared by the pages until the text changes
    QFont snapshotFont_;
    double snapshotWidth_ = -1;
    double height_ = 0;
};

}  // namespace kit::report
