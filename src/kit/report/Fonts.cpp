/*
 * Sets up the report fonts, measures text on one fixed in-memory device and breaks it into lines.
 * FontMetricsCache keeps an entry per font, and the TextWidths it hands out points into that
 * entry, so a width or wrap worked out by one caller is found by the next. A TextWidths built
 * straight from metrics has no memo and measures every time. wrapText splits at line breaks and
 * leaves each paragraph to wrapParagraph, which fills lines greedily.
 */
#include "kit/report/Fonts.h"

#include "kit/report/Units.h"

#include <QImage>
#include <mutex>

namespace kit::report {

void installFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    });
}

QFont reportFont(double points, bool bold, bool italic, bool underline, const QString& family)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Unhinted advances scale with the size, so widths do not depend on the
    // device the page ends up on.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Kerning across a blank would escape wrapParagraph, which adds up the widths of words and
    // blanks measured apart.
    f.setKerning(false);
    return f;
}

QPaintDevice* referenceDevice()
{
    static QImage* device = [] {
        auto* img = new QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        // QImage takes whole dots per metre: 96 / 25.4 * 1000 is 3779.5, rounded to 3780.
        const int dpm = qRound(kPixelsPerInch / kMmPerInch * 1000.0);
        img->setDotsPerMeterX(dpm);
        img->setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

double TextWidths::operator()(const QString& text) const
{
    if (!memo_)
        return fm_.horizontalAdvance(text);
    const auto it = memo_->constFind(text);
    if (it != memo_->constEnd())
        return *it;
    const double w = fm_.horizontalAdvance(text);
    memo_->insert(text, w);
    return w;
}

QStringList TextWidths::wrapped(const QString& text, double width) const
{
    if (!wraps_)
        return wrapText(text, *this, width);
    // The width is compared exactly, so a column wider by a tiny fraction gets its own entry.
    const std::pair<double, QString> key(width, text);
    const auto it = wraps_->constFind(key);
    if (it != wraps_->constEnd())
        return *it;
    QStringList lines = wrapText(text, *this, width);
    wraps_->insert(key, lines);
    return lines;
}

FontMetricsCache::Entry& FontMetricsCache::entry(const QFont& font)
{
    auto it = index_.constFind(font);
    if (it != index_.constEnd())
        return entries_[size_t(*it)];
    // Entries are never removed or reordered, so the position kept in index_ stays right.
    entries_.push_back(Entry{QFontMetricsF(font, referenceDevice()), {}, {}});
    index_.insert(font, int(entries_.size() - 1));
    return entries_.back();
}

const QFontMetricsF& FontMetricsCache::of(const QFont& font)
{
    return entry(font).fm;
}

TextWidths FontMetricsCache::widths(const QFont& font)
{
    Entry& e = entry(font);
    return TextWidths(e.fm, &e.widths, &e.wraps);
}

void FontMetricsCache::forgetWidths()
{
    // Only the memos are emptied; the entries stay, so a TextWidths handed out earlier still
    // points to live ones.
    for (Entry& e : entries_) {
        e.widths.clear();
        e.wraps.clear();
    }
}

FontMetricsCache& printMetrics()
{
    static FontMetricsCache* metrics = new FontMetricsCache;
    return *metrics;
}

double FontMetricsCache::lineHeight(const QFont& font)
{
    const QFontMetricsF& fm = of(font);
    return fm.ascent() + fm.descent();
}

namespace {

// Appends to `out` the pieces of one paragraph (no line breaks inside).
void wrapParagraph(const QString& para, const TextWidths& widthOf, double width, QStringList& out)
{
    // An empty paragraph still gives one line, which keeps blank lines in the text.
    if (para.isEmpty() || widthOf(para) <= width) {
        out << para;
        return;
    }
    const QFontMetricsF& fm = widthOf.metrics();
    const double space = fm.horizontalAdvance(QLatin1Char(' '));
    QString line;
    double lineW = 0;
    const auto words = para.split(QLatin1Char(' '));
    for (const QString& word : words) {
        double w = widthOf(word);
        // With width 100, a blank of 4 and a line of 60, a word of 30 makes 94 and joins; a
        // further word of 10 would make 108 and starts a new line.
        const double add = line.isEmpty() ? w : lineW + space + w;
        // Blanks in a row split into empty words: inside a line they put their blank back, at its
        // start they vanish.
        if (add <= width || (line.isEmpty() && word.isEmpty())) {
            line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            lineW = add;
            continue;
        }
        if (!line.isEmpty()) {
            out << line;
            line.clear();
            lineW = 0;
        }
        // A word wider than the line is cut where it stops fitting.
        QString rest = word;
        while (!rest.isEmpty() && fm.horizontalAdvance(rest) > width) {
            // At least one character is taken even when none fits, or the loop would never end.
            // Ten characters of 10 each at width 35 give pieces of 3, 3 and 3, and the last one is
            // left over.
            int n = 1;
            while (n < rest.size() && fm.horizontalAdvance(rest.left(n + 1)) <= width)
                ++n;
            out << rest.left(n);
            rest = rest.mid(n);
        }
        // The leftover opens the next line, so following words can still join it.
        line = rest;
        lineW = widthOf(rest);
    }
    out << line;
}

}  // namespace

QStringList wrapText(const QString& text, const TextWidths& widthOf, double width)
{
    QStringList out;
    QString t = text;
    // Pairs go first; otherwise "\r\n" would turn into two breaks and add an empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const auto paras = t.split(QLatin1Char('\n'));
    for (const QString& p : paras)
        wrapParagraph(p, widthOf, width, out);
    return out;
}

}  // namespace kit::report
