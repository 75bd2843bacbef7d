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

// Metrics of fonts, kept per font since a report uses only a handful.
class FontMetricsCache {
public:
    const QFontMetricsF& of(const QFont& font);
    double width(const QFont& font, const QString& text) { return of(font).horizontalAdvance(text); }
    // Height of one line of text, as the layouts' TextHeight (ascent + descent).
    double lineHeight(const QFont& font);

private:
    QHash<QFont, int> index_;
    std::deque<QFontMetricsF> metrics_;  // references stay valid as it grows
};

// Breaks a text into the lines that fit `width`: at blanks where it can, in
// the middle of a word only when the word alone is wider than the line.
// Line breaks in the text are kept.
QStringList wrapText(const QString& text, const QFontMetricsF& fm, double width);

}  // namespace kit::report
