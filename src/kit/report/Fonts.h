// Fonts of the layouts. The layouts name Arial (now and then Times New Roman
// or Courier New); the Liberation faces have the same advance widths, so text
// measured here breaks where the layouts expect it to.
//
// All measuring is done once, at report resolution (96 per inch) and without
// hinting, so a page laid out here looks the same in the preview, in a PDF
// and on any printer.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <utility>

class QPaintDevice;

namespace kit::report {

// Maps Arial, Times New Roman and Courier New to their Liberation twins.
// Safe to call more than once; Report calls it when it is built.
void installFontSubstitutes();

// A report font: Arial 10 unless told otherwise.
QFont reportFont(double points = 10, bool bold = false, bool italic = false, bool underline = false,
                 const QString& family = QStringLiteral("Arial"));

// The 96-per-inch device every measurement is taken on.
QPaintDevice* referenceDevice();

// The width of texts in one font. Measuring shapes the text, which is what a
// report's passes spend most of their time on; a print measures the same
// texts again and again (column titles, "R$", the second pass for "N de M"),
// so widths are remembered until the cache forgets them.
//
// The lines a text breaks into at a width are remembered the same way: the
// second pass of a print with "N de M" lays out the texts the first pass
// already broke, and takes its lines from there.
using WrapMemo = QHash<std::pair<double, QString>, QStringList>;
class TextWidths {
public:
    explicit TextWidths(const QFontMetricsF& fm, QHash<QString, double>* memo = nullptr, WrapMemo* wraps = nullptr)
        : fm_(fm), memo_(memo), wraps_(wraps)
    {}
    double operator()(const QString& text) const;
    const QFontMetricsF& metrics() const { return fm_; }
    // wrapText(text, *this, width), remembered.
    QStringList wrapped(const QString& text, double width) const;

private:
    const QFontMetricsF& fm_;
    QHash<QString, double>* memo_;
    WrapMemo* wraps_;
};

// Metrics of fonts, kept per font since a report uses only a handful.
class FontMetricsCache {
public:
    const QFontMetricsF& of(const QFont& font);
    // Remembered widths in the font, until forgetWidths().
    TextWidths widths(const QFont& font);
    double width(const QFont& font, const QString& text) { return widths(font)(text); }
    // Height of one line of text, as the layouts' TextHeight (ascent + descent).
    double lineHeight(const QFont& font);
    // Each print starts afresh, so the memory kept stays that of one print.
    void forgetWidths();

private:
    struct Entry {
        QFontMetricsF fm;
        QHash<QString, double> widths;
        WrapMemo wraps;
    };
    Entry& entry(const QFont& font);
    QHash<QFont, int> index_;
    std::deque<Entry> entries_;  // references stay valid as it grows
};

// The metrics the prints share: the passes that lay the pages out and the
// painting of those pages (preview, PDF, printer). A right-aligned text the
// pass measured is placed from the same remembered width when painted.
// Reports are laid out and painted on the program's main thread only.
FontMetricsCache& printMetrics();

// Breaks a text into the lines that fit `width`: at blanks where it can, in
// the middle of a word only when the word alone is wider than the line.
// Line breaks in the text are kept.
QStringList wrapText(const QString& text, const TextWidths& widthOf, double width);
inline QStringList wrapText(const QString& text, const QFontMetricsF& fm, double width)
{
    return wrapText(text, TextWidths(fm), width);
}

}  // namespace kit::report
