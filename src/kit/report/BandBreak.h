// A band taller than the room left on its page (a memo of many lines, a long
// list of observations) goes on over the next pages instead of printing past
// the bottom margin. The band is broken between two printed lines of its
// texts, never through one; a picture, a barcode, a rich text or a one-line
// text moves on whole; frames, fills and vertical rules break in two.
#pragma once

#include "kit/report/PageModel.h"

#include <functional>

namespace kit::report {

struct BandPieces {
    QVector<Item> here;  // what prints on this page, above `breakAt`
    QVector<Item> rest;  // what goes on to the next page, still where it was drawn
    double breakAt = 0;
    bool nothingFits = false;  // the first line or picture is taller than the room
};

// Breaks the items of a band at the lowest place at or above `bottom` that
// cuts through no line of text and no picture. `top` is where its first text
// may start on this page: when nothing would fit between it and such a place
// (a picture taller than the page), the break stays at `bottom` and what no
// break can divide prints whole here.
// `lineStep` gives the distance between two printed lines of a text item.
BandPieces breakBand(QVector<Item> items, double top, double bottom,
                     const std::function<double(const Item&)>& lineStep);

}  // namespace kit::report
