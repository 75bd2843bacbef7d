#include "kit/report/BandPlan.h"

#include "kit/report/Band.h"

#include <algorithm>

namespace kit::report {

namespace {

// Less than half a pixel is the same place.
constexpr double kSame = 0.5;

// How far short of the next column a value of a list line stops, so the two
// never read as one ("…ALBUQUERQUE I341").
constexpr double kColumnGap = 3;

bool sharesHeight(const QRectF& a, const QRectF& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kSame;
}

bool sharesWidth(const QRectF& a, const QRectF& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > kSame;
}

// The vertical edges a control sets on its line: its sides, and for a rule
// or a frame both edges of each stroke (a text inside a frame stops at its
// side's inner edge, one beside it at the outer edge).
void edgesOf(const Control& c, std::vector<double>& out)
{
    out.clear();
    const QRectF& r = c.rect;
    if (auto* s = dynamic_cast<const Shape*>(&c)) {
        const double pen = s->penWidth / 2;
        if (s->kind == Shape::Kind::VertLine) {
            out = {r.center().x() - pen, r.center().x() + pen};
            return;
        }
        if (s->kind == Shape::Kind::Rectangle && pen > 0) {
            out = {r.left() - pen, r.left() + pen, r.right() - pen, r.right() + pen};
            return;
        }
    }
    out = {r.left(), r.right()};
}

// Where a control stands on the paper for its neighbours: a rule is its
// stroke, anything else its rectangle.
QRectF footprint(const Control& c)
{
    if (auto* s = dynamic_cast<const Shape*>(&c)) {
        const QRectF& r = s->rect;
        if (s->kind == Shape::Kind::VertLine)
            return QRectF(r.center().x(), r.top(), 0, r.height());
        if (s->kind == Shape::Kind::HorzLine)
            return QRectF(r.left(), r.center().y() - 0.5, r.width(), 1);
    }
    return c.rect;
}

bool spansStretch(const Control& c)
{
    auto* s = dynamic_cast<const Shape*>(&c);
    return s && s->kind != Shape::Kind::HorzLine;
}

// Whether something whose footprint is `f` stands on the line of a text of
// box `r` (a rule of no height on it counts).
bool onTheLineOf(const QRectF& r, const QRectF& f)
{
    return sharesHeight(r, f.height() > 0 ? f : f.adjusted(0, -kSame, 0, kSame));
}

bool isFrame(const Control& c)
{
    auto* s = dynamic_cast<const Shape*>(&c);
    return s && s->kind == Shape::Kind::Rectangle;
}

// Whether the frame `f` stands around a text's box `r`: the text's line ends
// at its side, and the frame stretches with the text.
bool encloses(const QRectF& f, const QRectF& r)
{
    return f.left() <= r.left() + kSame && f.right() >= r.right() - kSame && f.top() <= r.top() + kSame &&
           f.bottom() >= r.bottom() - kSame;
}

// Whether a text too long for its line, even in its smallest face, goes on to
// the next lines rather than being cut: only where the line ends, on the side
// the text runs over, at the band's side or at the side of a frame around it
// (`leftEdge`, `rightEdge`), never at a neighbour's place. A figure or a
// caption that carries one prints smaller in its box, and a memo wraps by
// itself.
bool goesOn(const TextControl& t, double roomLeft, double roomRight, bool leftEdge, bool rightEdge)
{
    if (t.wordWrap || t.overflow == TextControl::Overflow::Shrink)
        return false;
    // A value of a cell goes on within it, beside whatever neighbour.
    if (t.cell)
        return true;
    // A caption that takes the width it needs stops only at the margins.
    if (t.overflow == TextControl::Overflow::Grow && t.autoSize)
        return true;
    if (t.alignment & Qt::AlignRight)
        return leftEdge;
    if (t.alignment & Qt::AlignHCenter) {
        // A centred text keeps its centre: the nearer end of its line stops it.
        const double centre = t.rect.center().x();
        const double toLeft = centre - roomLeft, toRight = roomRight - centre;
        if (toLeft < toRight - kSame)
            return leftEdge;
        if (toRight < toLeft - kSame)
            return rightEdge;
        return leftEdge || rightEdge;
    }
    return rightEdge;
}

}  // namespace

bool BandPlan::sameDesign(const Band& band, double left, double right, bool grows, bool list) const
{
    const auto& controls = band.controls();
    if (!planned_ || left != left_ || right != right_ || grows != grows_ || list != list_ ||
        controls.size() != seen_.size())
        return false;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        const Seen& s = seen_[i];
        if (s.control != &c || s.enabled != c.enabled || s.rect != c.rect)
            return false;
    }
    return true;
}

void BandPlan::update(const Band& band, double left, double right, bool mayGrow, bool list)
{
    // A handler may fix the band's height (paper whose heading is printed).
    const bool grows = mayGrow && !band.fixedHeight;
    if (sameDesign(band, left, right, grows, list))
        return;
    left_ = left;
    right_ = right;
    grows_ = grows;
    list_ = list;
    planned_ = true;
    seen_.clear();
    for (const auto& c : band.controls())
        seen_.push_back({c.get(), c->rect, c->enabled});
    workOut(band);
}

void BandPlan::workOut(const Band& band)
{
    const auto& controls = band.controls();
    const int n = int(controls.size());
    feet_.assign(static_cast<size_t>(n), QRectF());
    std::vector<std::vector<double>> edges(static_cast<size_t>(n));
    std::vector<char> frames(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        feet_[size_t(i)] = footprint(*controls[size_t(i)]);
        edgesOf(*controls[size_t(i)], edges[size_t(i)]);
        frames[size_t(i)] = isFrame(*controls[size_t(i)]);
    }
    // A band framed on a side stops its texts at the frame's inner edge.
    const double pen = band.frame.width / 2;
    const double leftBound = left_ + (band.frame.left ? pen : 0.0);
    const double rightBound = right_ - (band.frame.right ? pen : 0.0);

    // The room of each text on its line.
    rooms_.assign(static_cast<size_t>(n), {0.0, 0.0});
    columns_.assign(static_cast<size_t>(n), std::nullopt);
    for (int i = 0; i < n; ++i) {
        auto* t = dynamic_cast<TextControl*>(controls[size_t(i)].get());
        if (!t || !t->enabled)
            continue;
        const QRectF& r = t->rect;
        double roomLeft = leftBound, roomRight = rightBound;
        // Whether the line ends at the band's side or at the side of a frame
        // around the text (none of a neighbour's place lies beyond it).
        bool leftFree = true, rightFree = true;
        // Where the column of a neighbour on its left ends.
        double columnLeft = leftBound;
        for (int j = 0; j < n; ++j) {
            const Control& o = *controls[size_t(j)];
            const QRectF& f = feet_[size_t(j)];
            if (j == i || !o.enabled || !onTheLineOf(r, f))
                continue;
            // A control that ends within the text's box (a caption whose box
            // runs under the value beside it) stands on its other side and
            // does not close the room the text reaches past its box.
            const auto [lowest, highest] = std::minmax_element(edges[size_t(j)].begin(), edges[size_t(j)].end());
            const bool closesRight = *highest > r.right() + kSame, closesLeft = *lowest < r.left() - kSame;
            const bool around = frames[size_t(j)] && encloses(o.rect, r);
            // A frame the text starts in is its own (a label on its stock):
            // the side of it the text runs past is no neighbour's column.
            const bool startsIn = frames[size_t(j)] && o.rect.left() <= r.left() + kSame;
            for (const double edge : edges[size_t(j)]) {
                if (closesRight && edge > r.left() + kSame && edge < roomRight) {
                    roomRight = edge;
                    rightFree = around;
                }
                if (closesLeft && edge < r.right() - kSame && edge > roomLeft) {
                    roomLeft = edge;
                    leftFree = around;
                }
                if (closesLeft && edge < r.right() - kSame && edge > columnLeft &&
                    !(startsIn && edge > r.left() + kSame))
                    columnLeft = edge;
            }
        }
        // Where a neighbour's column begins on its right.
        const double columnRight = roomRight;
        // The design's own box is the least a text has; the margins the most.
        roomRight = std::min(std::max(roomRight, r.right()), rightBound);
        roomLeft = std::max(std::min(roomLeft, r.left()), leftBound);
        // A value of a list line that its neighbour stops (on the side it
        // runs over) stands in a column.
        const bool inColumn = list_ && !t->wordWrap && t->overflow != TextControl::Overflow::Shrink &&
                              !goesOn(*t, roomLeft, roomRight, leftFree, rightFree);
        // On a line of a list a value keeps its column: it stops a gap short
        // of its neighbour's, even where its own box runs up to it or under it.
        if (list_ && !rightFree)
            roomRight = std::max(std::min(roomRight, columnRight - kColumnGap), r.left());
        if (list_ && !leftFree)
            roomLeft = std::min(std::max(roomLeft, columnLeft + kColumnGap), r.right());
        if (inColumn)
            columns_[size_t(i)] = QRectF(QPointF(roomLeft, r.top()), QPointF(roomRight, r.bottom()));
        // A value of a cell keeps to it.
        if (t->cell) {
            roomLeft = std::max(roomLeft, std::min(t->cell->left(), r.left()));
            roomRight = std::min(roomRight, std::max(t->cell->right(), r.right()));
        }
        rooms_[size_t(i)] = {roomLeft, roomRight};
        // A value of a list line in a column prints in the layout's own face
        // (a smaller one beside the full size of its neighbours reads as
        // another line): too long for its column, it goes on to the next
        // lines within it; where the band cannot grow it prints smaller only
        // if that keeps it whole there (TextControl). A memo of a list line
        // wraps within its column.
        t->setRoom(roomLeft, roomRight, leftBound, rightBound,
                   grows_ && (inColumn || goesOn(*t, roomLeft, roomRight, leftFree, rightFree)),
                   inColumn || (list_ && t->wordWrap));
    }

    // Who pushes whom. A value that may go on is planned the first time it
    // does (most never do, and a row's design may change at every row).
    stretchers_.clear();
    for (int i = 0; i < n; ++i) {
        const Control& s = *controls[size_t(i)];
        if (!s.enabled || !s.stretches() || !s.pushesBelow)
            continue;
        if (auto* t = dynamic_cast<const TextControl*>(&s); t && !t->autoStretch) {
            stretchers_.push_back({i, {}, {}, true, false});
            continue;
        }
        Stretcher st{i, {}, {}, false, true};
        plan(band, st, s.rect);
        if (!st.pushes.empty() || !st.stretches.empty())
            stretchers_.push_back(std::move(st));
    }
    std::sort(stretchers_.begin(), stretchers_.end(), [&](const Stretcher& a, const Stretcher& b) {
        return controls[size_t(a.index)]->rect.top() < controls[size_t(b.index)]->rect.top();
    });
}

// What a stretching control moves: the controls under its design bottom
// within `across`, and the frames and vertical rules spanning that bottom.
void BandPlan::plan(const Band& band, Stretcher& st, const QRectF& across) const
{
    const auto& controls = band.controls();
    const double bottom = controls[size_t(st.index)]->rect.bottom();
    for (int j = 0; j < int(controls.size()); ++j) {
        const Control& o = *controls[size_t(j)];
        if (j == st.index || !o.enabled || !sharesWidth(across, feet_[size_t(j)].adjusted(-kSame, 0, kSame, 0)))
            continue;
        if (feet_[size_t(j)].top() >= bottom - kSame)
            st.pushes.push_back(j);
        else if (spansStretch(o) && o.rect.bottom() >= bottom - kSame)
            st.stretches.push_back(j);
    }
    st.planned = true;
}

// A value that goes on moves what stands under it. Aligned to a side (an
// address, a complement), it stands in a row of captions and values: its
// row moves whole, under the width it prints in and that of every control on
// its line. Centred (a name over or under its signature rule), it stands in a
// column of its own and moves what stands under the width it prints in.
void BandPlan::planLine(const Band& band, Stretcher& st) const
{
    const auto& controls = band.controls();
    const auto* t = static_cast<const TextControl*>(controls[size_t(st.index)].get());
    const QRectF& r = t->rect;
    if (t->cell) {
        planCell(band, st, *t->cell);
        return;
    }
    // A value of a list line goes on within its column as in a cell.
    if (const auto& column = columns_[size_t(st.index)]) {
        planCell(band, st, *column);
        return;
    }
    const auto [roomLeft, roomRight] = rooms_[size_t(st.index)];
    QRectF across(QPointF(std::min(r.left(), roomLeft), r.top()), QPointF(std::max(r.right(), roomRight), r.bottom()));
    if (t->alignment & Qt::AlignHCenter) {
        const double half = std::max(r.width() / 2, std::min(r.center().x() - roomLeft, roomRight - r.center().x()));
        across.setLeft(r.center().x() - half);
        across.setRight(r.center().x() + half);
    } else {
        for (int j = 0; j < int(controls.size()); ++j)
            if (j != st.index && controls[size_t(j)]->enabled && onTheLineOf(r, feet_[size_t(j)])) {
                across.setLeft(std::min(across.left(), feet_[size_t(j)].left()));
                across.setRight(std::max(across.right(), feet_[size_t(j)].right()));
            }
    }
    plan(band, st, across);
}

// A value that goes on within its cell moves what stands under it in the
// cell, and everything under the cell across the band, which grows by as
// much; what stands beside the cell keeps its place. The frames and rules
// spanning its bottom within the cell, or the cell's bottom, stretch.
void BandPlan::planCell(const Band& band, Stretcher& st, const QRectF& cell) const
{
    const auto& controls = band.controls();
    const double bottom = controls[size_t(st.index)]->rect.bottom();
    for (int j = 0; j < int(controls.size()); ++j) {
        const Control& o = *controls[size_t(j)];
        const QRectF& f = feet_[size_t(j)];
        if (j == st.index || !o.enabled)
            continue;
        const bool inCell = sharesWidth(cell, f.adjusted(-kSame, 0, kSame, 0));
        const bool underCell = f.top() >= cell.bottom() - kSame;
        if (underCell || (inCell && f.top() >= bottom - kSame))
            st.pushes.push_back(j);
        else if (spansStretch(o) && ((inCell && o.rect.bottom() >= bottom - kSame) ||
                                     (f.top() < cell.bottom() && o.rect.bottom() >= cell.bottom() - kSame)))
            st.stretches.push_back(j);
    }
    st.planned = true;
}

double BandPlan::push(const Band& band, double height)
{
    const auto& controls = band.controls();
    const auto clear = [&] {
        if (pushedLastTurn_)
            for (const auto& c : controls)
                c->pushedDown = c->stretchedBy = 0;
        pushedLastTurn_ = false;
    };
    if (stretchers_.empty() || band.fixedHeight) {
        clear();
        return height;
    }
    const auto grown = [&](const Stretcher& s) {
        const Control& c = *controls[size_t(s.index)];
        return std::max(0.0, c.bottom() - c.rect.bottom());
    };
    bool grew = false;
    for (const Stretcher& s : stretchers_)
        grew = grew || grown(s) > 0.01;
    if (!grew) {
        clear();
        return height;
    }
    for (Stretcher& s : stretchers_)
        if (!s.planned && grown(s) > 0.01)
            planLine(band, s);
    offset_.assign(controls.size(), 0.0);
    stretch_.assign(controls.size(), 0.0);
    for (const Stretcher& s : stretchers_) {
        const double reach = offset_[size_t(s.index)] + grown(s);
        for (int p : s.pushes)
            offset_[size_t(p)] = std::max(offset_[size_t(p)], reach);
    }
    for (const Stretcher& s : stretchers_) {
        const double reach = offset_[size_t(s.index)] + grown(s);
        for (int f : s.stretches)
            stretch_[size_t(f)] = std::max(stretch_[size_t(f)], reach - offset_[size_t(f)]);
    }
    double moved = 0;
    // The lines a value went on to are lines the band gains: what its design
    // leaves under that value stays under them.
    for (const Stretcher& s : stretchers_)
        if (s.line)
            moved = std::max(moved, offset_[size_t(s.index)] + grown(s));
    for (size_t i = 0; i < controls.size(); ++i) {
        Control& c = *controls[i];
        c.pushedDown = offset_[i];
        c.stretchedBy = stretch_[i];
        if (!c.enabled)
            continue;
        moved = std::max(moved, offset_[i]);
        height = std::max(height, c.bottom() + offset_[i] + stretch_[i]);
    }
    pushedLastTurn_ = true;
    // What stood under the pushed controls keeps its place below them.
    return std::max(height, band.height + moved);
}

}  // namespace kit::report
