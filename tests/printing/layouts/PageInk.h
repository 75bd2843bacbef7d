// Where the texts of a printed page stand, for the tests that check that no
// text prints over a rule, a frame or another text.
#pragma once

#include "kit/report/Fonts.h"
#include "kit/report/PageModel.h"

#include <QStringList>
#include <QVector>
#include <algorithm>

namespace layouttest {

using kit::report::Document;
using kit::report::Item;
using kit::report::ItemKind;
using kit::report::Page;

// The strokes of a page: every line, and the four sides of every outlined
// frame, each as the band of paper its pen covers.
inline QVector<QRectF> strokesOf(const Page& page)
{
    QVector<QRectF> out;
    const auto stroke = [&out](QPointF a, QPointF b, double pen) {
        out << QRectF(a, b).normalized().adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
    };
    for (const Item& it : page.items) {
        if (it.penWidth <= 0)
            continue;
        if (it.kind == ItemKind::Line) {
            stroke(it.rect.topLeft(), it.rect.bottomRight(), it.penWidth);
        } else if (it.kind == ItemKind::Rect) {
            const QRectF& r = it.rect;
            stroke(r.topLeft(), r.topRight(), it.penWidth);
            stroke(r.bottomLeft(), r.bottomRight(), it.penWidth);
            stroke(r.topLeft(), r.bottomLeft(), it.penWidth);
            stroke(r.topRight(), r.bottomRight(), it.penWidth);
        }
    }
    return out;
}

// Where each printed line of a text stands: its width in its font from the
// first to the last mark (blanks around it take no ink), one line high,
// placed as the control aligns it; cut at the box where the text is cut.
// Where a line of `whole` width starts in its item, by the item's alignment.
inline double lineLeft(const Item& it, double whole)
{
    if (it.align & Qt::AlignRight)
        return it.rect.right() - whole;
    if (it.align & Qt::AlignHCenter)
        return it.rect.center().x() - whole / 2;
    return it.rect.left();
}

inline QVector<QRectF> inkOf(const Document& doc, const Item& it)
{
    QVector<QRectF> out;
    const QFont& font = doc.fontOf(it);
    kit::report::FontMetricsCache& m = kit::report::printMetrics();
    const double step = it.lineHeight > 0 ? it.lineHeight : m.lineHeight(font);
    double top = it.rect.top();
    for (const QString& line : it.lines()) {
        const double whole = m.width(font, line);
        const double x = lineLeft(it, whole);
        const QString marks = line.trimmed();
        if (!marks.isEmpty()) {
            const double lead = m.width(font, line.left(line.indexOf(marks)));
            QRectF ink(x + lead, top, m.width(font, marks), step);
            if (it.clip)
                ink &= it.rect;
            if (!ink.isEmpty())
                out << ink;
        }
        top += step;
    }
    return out;
}

// The texts a stroke runs through, by the control that printed them.
inline QStringList textsOnStrokes(const Document& doc)
{
    QStringList out;
    for (const Page& page : doc.pages) {
        const QVector<QRectF> strokes = strokesOf(page);
        const auto touches = [&](const Item& it) {
            for (const QRectF& ink : inkOf(doc, it))
                for (const QRectF& s : strokes)
                    if (ink.intersects(s))
                        return true;
            return false;
        };
        for (const Item& it : page.items)
            if (it.kind == ItemKind::Text && touches(it))
                out << QStringLiteral("%1 \"%2\" p%3").arg(it.name, it.text).arg(page.number);
    }
    return out;
}

// A text as a failure names it: control, text and where its box stands.
inline QString placed(const Item& it)
{
    return QStringLiteral("%1 \"%2\" [%3,%4 %5x%6]")
        .arg(it.name, it.text)
        .arg(qRound(it.rect.left()))
        .arg(qRound(it.rect.top()))
        .arg(qRound(it.rect.width()))
        .arg(qRound(it.rect.height()));
}

// The pairs of texts whose ink comes closer than `apart` pixels side by side
// on the same line of a page (a negative `apart`: ink running that far into
// the other's), among the texts `among` takes. The lines of a band sit one
// line height apart: ink that shares less than a pixel of height is on
// another line.
template <class Among>
QStringList textsCloserThan(const Document& doc, double apart, Among among)
{
    QStringList out;
    for (const Page& page : doc.pages) {
        QVector<std::pair<const Item*, QVector<QRectF>>> inks;
        for (const Item& it : page.items)
            if (it.kind == ItemKind::Text && among(it))
                inks.append({&it, inkOf(doc, it)});
        for (int a = 0; a < inks.size(); ++a)
            for (int b = a + 1; b < inks.size(); ++b) {
                const auto meets = [&] {
                    for (const QRectF& x : inks[a].second)
                        for (const QRectF& y : inks[b].second) {
                            const double across = std::min(x.right(), y.right()) - std::max(x.left(), y.left());
                            const double high = std::min(x.bottom(), y.bottom()) - std::max(x.top(), y.top());
                            if (across > -apart && high > 1)
                                return true;
                        }
                    return false;
                };
                if (meets())
                    out << QStringLiteral("%1 over %2 p%3")
                               .arg(placed(*inks[a].first), placed(*inks[b].first))
                               .arg(page.number);
            }
    }
    return out;
}

// The pairs of texts whose ink meets on a page: a value printed over its
// neighbour. Ink that only grazes (less than a pixel either way) is not
// counted.
inline QStringList textsOverTexts(const Document& doc)
{
    return textsCloserThan(doc, -1, [](const Item&) { return true; });
}

// The pairs of values on a line of a list whose ink meets or touches (less
// than half a pixel apart): a value run up against the next column reads as
// one with it ("…ALBUQUERQUE I341").
inline QStringList valuesTouchingOnListLines(const Document& doc)
{
    return textsCloserThan(doc, 0.5, [](const Item& it) { return it.listLine; });
}

// The items a printer could not reach: any closer than 5 mm to a side of
// the paper (a value run past the margin, a rule drawn too long).
inline QStringList itemsOffThePaper(const Document& doc)
{
    const double edge = 5 * 96 / 25.4;
    QStringList out;
    for (const Page& page : doc.pages)
        for (const Item& it : page.items)
            if (it.rect.left() < edge || it.rect.right() > page.size.width() - edge)
                out << QStringLiteral("%1 \"%2\" p%3").arg(it.name, it.text).arg(page.number);
    return out;
}

// Where a page's texts may print: within its report's margins (a page made
// outside a report knows none and is held to what a printer reaches, 5 mm
// from each side).
inline QRectF printableOf(const Page& page)
{
    if (page.printable.isValid())
        return page.printable;
    const double edge = 5 * 96 / 25.4;
    return QRectF(QPointF(edge, edge), page.size - QSizeF(2 * edge, 2 * edge));
}

// The texts whose ink runs past the page's left, right or bottom margin (a
// pixel of grace for the pen).
inline QStringList textsPastTheMargins(const Document& doc)
{
    QStringList out;
    for (const Page& page : doc.pages) {
        const QRectF area = printableOf(page);
        const auto past = [&area](const QRectF& r) {
            return r.left() < area.left() - 1 || r.right() > area.right() + 1 || r.bottom() > area.bottom() + 1;
        };
        for (const Item& it : page.items) {
            bool out_ = false;
            if (it.kind == ItemKind::Text)
                for (const QRectF& ink : inkOf(doc, it))
                    out_ = out_ || past(ink);
            else if (it.kind == ItemKind::RichText)
                out_ = past(it.rect);
            if (out_)
                out << QStringLiteral("%1 p%2").arg(placed(it)).arg(page.number);
        }
    }
    return out;
}

// The values cut at the side of the page: a cut text whose line runs past
// its box where that box ends at the printable margin, outside the page
// footer (whose place every page keeps at its height). Where its band can grow
// such a value goes on to the next lines instead; `byDesign` names the
// controls whose layout keeps them to one line there.
inline QStringList valuesCutAtTheMargin(const Document& doc, const QStringList& byDesign = {})
{
    QStringList out;
    kit::report::FontMetricsCache& m = kit::report::printMetrics();
    for (const Page& page : doc.pages) {
        const QRectF area = printableOf(page);
        for (const Item& it : page.items) {
            if (it.kind != ItemKind::Text || !it.clip || byDesign.contains(it.name) || page.footer.contains(it.rect))
                continue;
            const QFont& font = doc.fontOf(it);
            bool cut = false;
            for (const QString& line : it.lines()) {
                const double whole = m.width(font, line);
                const double x = lineLeft(it, whole);
                const bool pastRight = x + whole > it.rect.right() + 1 && it.rect.right() >= area.right() - 1;
                const bool pastLeft = x < it.rect.left() - 1 && it.rect.left() <= area.left() + 1;
                cut = cut || pastRight || pastLeft;
            }
            if (cut)
                out << QStringLiteral("%1 p%2").arg(placed(it)).arg(page.number);
        }
    }
    return out;
}

// The values cut though the paper beside them was free: a cut text whose
// hidden part, on the side its line runs past its box, would have met no
// other text, rule, frame, picture or neighbour's column and stayed within
// the margins.
inline QStringList valuesCutBesideRoom(const Document& doc)
{
    QStringList out;
    kit::report::FontMetricsCache& m = kit::report::printMetrics();
    for (const Page& page : doc.pages) {
        const QRectF area = printableOf(page);
        QVector<std::pair<const Item*, QRectF>> taken;
        for (const QRectF& s : strokesOf(page))
            taken.append({nullptr, s});
        for (const Item& it : page.items) {
            if (it.kind == ItemKind::Text)
                for (const QRectF& ink : inkOf(doc, it))
                    taken.append({&it, ink});
            else if (it.kind == ItemKind::Image || it.kind == ItemKind::Barcode || it.kind == ItemKind::RichText)
                taken.append({&it, it.rect});
        }
        const auto free = [&](const Item& self, const QRectF& part) {
            if (part.left() < area.left() - 1 || part.right() > area.right() + 1)
                return false;
            for (const auto& [item, r] : taken) {
                const QRectF both = part & r;
                if (item != &self && both.width() > 0.5 && both.height() > 0.5)
                    return false;
            }
            return true;
        };
        // A value's room ends at the box of a neighbour of its band even
        // where that neighbour printed less, or nothing, in this row: the
        // boxes of the values printed beside another row of the same control
        // on this page keep their columns.
        const auto columnsBeside = [&page](const Item& self) {
            QVector<std::pair<double, double>> columns;
            if (self.name.isEmpty())
                return columns;
            for (const Item& a : page.items) {
                if (a.kind != ItemKind::Text || a.name != self.name)
                    continue;
                for (const Item& b : page.items)
                    if (b.kind == ItemKind::Text && !b.name.isEmpty() && b.name != self.name &&
                        std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top()) > 0.5)
                        columns.append({b.rect.left(), b.rect.right()});
            }
            return columns;
        };
        for (const Item& it : page.items) {
            if (it.kind != ItemKind::Text || !it.clip)
                continue;
            const auto columns = columnsBeside(it);
            const auto inNoColumn = [&columns](const QRectF& part) {
                for (const auto& [l, r] : columns)
                    if (std::min(r, part.right()) - std::max(l, part.left()) > 0.5)
                        return false;
                return true;
            };
            const QFont& font = doc.fontOf(it);
            const double step = it.lineHeight > 0 ? it.lineHeight : m.lineHeight(font);
            double top = it.rect.top();
            bool cut = false;
            // A centred line keeps its centre: it is cut with room to spare
            // only when both its sides had it.
            const bool centred = it.align & Qt::AlignHCenter;
            for (const QString& line : it.lines()) {
                const double whole = m.width(font, line);
                const double x = lineLeft(it, whole);
                // The hidden parts, a pixel in from the line's top and bottom
                // so a neighbour line that only grazes does not count.
                const double y0 = top + 1, y1 = top + step - 1;
                const bool leftHidden = x<it.rect.left() - 1, rightHidden = x + whole> it.rect.right() + 1;
                const QRectF leftPart(QPointF(x, y0), QPointF(it.rect.left(), y1));
                const QRectF rightPart(QPointF(it.rect.right(), y0), QPointF(x + whole, y1));
                const bool leftFree = leftHidden && free(it, leftPart) && inNoColumn(leftPart);
                const bool rightFree = rightHidden && free(it, rightPart) && inNoColumn(rightPart);
                cut = cut || (centred ? leftFree && rightFree : leftFree || rightFree);
                top += step;
            }
            if (cut)
                out << QStringLiteral("%1 p%2").arg(placed(it)).arg(page.number);
        }
    }
    return out;
}

}  // namespace layouttest
