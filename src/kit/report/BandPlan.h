// What a band's design gives its controls, worked out once per design: the
// handlers may move, resize, hide or show controls between turns, and the
// plan is worked out again only when they did, never row by row.
//
// - The room of each text: the free width on its line, up to the nearest
//   vertical edge of something else of the band standing on that line
//   (another control's side, a vertical rule, the side of a frame around the
//   text) or the printable margin. It is read from the design rectangles, not
//   from what printed, so a neighbour that is empty in this row still keeps
//   its place.
// - Pushing: a control that stretches moves down the controls whose top is
//   at or below its design bottom and that share some of its width, by as
//   much as it grew this turn, and stretches the frames and vertical rules
//   that span its bottom. The moves are the turn's own (Control::pushedDown,
//   Control::stretchedBy); no rectangle changes, so rows never add them up.
//   A band of fixed height pushes nothing.
// - Going on: a value too long for its line even in its smallest face, whose
//   line ends at the band's side (the printable margin or the band's frame)
//   rather than at a neighbour, goes on to the next lines of its band when
//   the band can grow, and moves down what stands under it: aligned to a
//   side, under its whole line (the captions and values beside it included),
//   so the rows of a block keep together; centred (a signature's name), under
//   the width it prints in. A value stopped by a neighbour keeps to its
//   column and is cut there, as the shop's listings always printed them,
//   unless the layout gives it a cell (TextControl::cell): then it goes on
//   within the cell, moving what stands under it there and everything under
//   the cell, and what stands beside the cell keeps its place.
// - A line of a list: a value its neighbour stops keeps its column, a gap
//   short of the neighbour's, in its own face; it goes on within the column
//   as in a cell. Where the band cannot grow it prints smaller if that keeps
//   it whole in the column, else it is cut there in its own face.
#pragma once

#include <QRectF>
#include <optional>
#include <utility>
#include <vector>

namespace kit::report {

class Band;
class Control;

class BandPlan {
public:
    // Brings the plan up to the band's design; `left` and `right` are the
    // printable margins in the band's coordinates. A band that `mayGrow` (not
    // of fixed height, nor a page footer whose place every page keeps, nor a
    // label on its stock) lets its values go on to the next lines. A line of
    // a `list` keeps each value in its column (see workOut).
    void update(const Band& band, double left, double right, bool mayGrow = true, bool list = false);
    // After the band's controls are prepared: moves and stretches them by
    // how far the stretching ones grew this turn. Returns the band's height,
    // `height` being what its controls' bottoms ask for.
    double push(const Band& band, double height);

private:
    struct Seen {
        const Control* control;
        QRectF rect;
        bool enabled;
    };
    bool sameDesign(const Band& band, double left, double right, bool grows, bool list) const;
    void workOut(const Band& band);

    std::vector<Seen> seen_;
    double left_ = 0, right_ = 0;
    bool grows_ = false;
    bool list_ = false;
    bool planned_ = false;

    // Pushing, by index into the band's controls.
    struct Stretcher {
        int index;
        std::vector<int> pushes;     // controls under it (under its line, for a value that goes on)
        std::vector<int> stretches;  // frames and rules spanning its bottom
        bool line;                   // a value that goes on: the band gains its lines
        bool planned;                // the two lists are worked out
    };
    void plan(const Band& band, Stretcher& st, const QRectF& across) const;
    void planLine(const Band& band, Stretcher& st) const;
    void planCell(const Band& band, Stretcher& st, const QRectF& cell) const;
    std::vector<Stretcher> stretchers_;  // top first
    // The design's footprints and the room of each text on its line.
    std::vector<QRectF> feet_;
    std::vector<std::pair<double, double>> rooms_;
    // A value of a list line standing between neighbours: its column.
    std::vector<std::optional<QRectF>> columns_;
    std::vector<double> offset_, stretch_;
    bool pushedLastTurn_ = false;
};

}  // namespace kit::report
