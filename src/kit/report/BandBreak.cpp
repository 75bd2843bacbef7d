#include "kit/report/BandBreak.h"

#include <cmath>

namespace kit::report {

namespace {

constexpr double kGrace = 0.01;

bool across(const Item& it, double y)
{
    return it.rect.top() < y - kGrace && it.rect.bottom() > y + kGrace;
}

// A text broken between its lines: how many of its lines stand above `y`.
int linesAbove(const Item& it, double y, double step)
{
    if (it.kind != ItemKind::Text || step <= 0)
        return 0;
    return std::min(int(std::floor((y - it.rect.top() + kGrace) / step)), int(it.lines().size()));
}

// The place at or above `y` where nothing that cannot be divided is cut.
double settle(const QVector<Item>& items, double y, const std::function<double(const Item&)>& lineStep)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (const Item& it : items) {
            if (!across(it, y) || it.kind == ItemKind::Line || it.kind == ItemKind::Rect)
                continue;
            const double step = it.kind == ItemKind::Text ? lineStep(it) : 0;
            const int above = linesAbove(it, y, step);
            if (it.kind == ItemKind::Text && above == it.lines().size())
                continue;  // its last line ends above the break: only its empty box is cut
            const double to = it.rect.top() + above * step;
            if (to < y - kGrace) {
                y = to;
                moved = true;
            }
        }
    }
    return y;
}

}  // namespace

BandPieces breakBand(QVector<Item> items, double top, double bottom, const std::function<double(const Item&)>& lineStep)
{
    BandPieces out;
    double y = settle(items, bottom, lineStep);
    const bool nothingFits = y <= top + kGrace;
    if (nothingFits)
        y = bottom;
    out.breakAt = y;
    out.nothingFits = nothingFits;
    for (Item& it : items) {
        if (it.rect.bottom() <= y + kGrace) {
            out.here.append(std::move(it));
            continue;
        }
        if (it.rect.top() >= y - kGrace) {
            out.rest.append(std::move(it));
            continue;
        }
        switch (it.kind) {
        case ItemKind::Line:
        case ItemKind::Rect: {
            // A vertical rule or a frame: its part above the break here, the
            // rest on the next page. A horizontal rule never spans a break.
            Item below = it;
            it.rect.setBottom(y);
            below.rect.setTop(y);
            out.here.append(std::move(it));
            out.rest.append(std::move(below));
            break;
        }
        case ItemKind::Text: {
            const double step = lineStep(it);
            const int above = linesAbove(it, y, step);
            if (above <= 0) {
                out.here.append(std::move(it));  // only when nothing fits
                break;
            }
            const QStringList lines = it.lines();
            Item below = it;
            it.text = lines.mid(0, above).join(QLatin1Char('\n'));
            it.rect.setBottom(it.rect.top() + above * step);
            below.text = lines.mid(above).join(QLatin1Char('\n'));
            below.rect.setTop(it.rect.bottom());
            out.here.append(std::move(it));
            if (!below.text.isEmpty())
                out.rest.append(std::move(below));
            break;
        }
        default: out.here.append(std::move(it)); break;
        }
    }
    return out;
}

}  // namespace kit::report
