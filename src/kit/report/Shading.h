// Listing lines that alternate their background: the band's first line of a
// run prints in `first`, the next in `second`, and so on. A run starts with
// each pass of the report (so a second printing starts as the first did)
// and, with restartEachGroup, at each header of the band's groups and each
// run of a sub-detail. Only lines that print count; a handler may still
// paint a line of its own colour after the shading chose one.
//
//   detail->shading = kit::report::Shading{};                           // white, then light grey
//   detail->shading = kit::report::Shading{QColor(0xE8, 0xE8, 0xE8), Qt::white};  // grey first
#pragma once

#include <QColor>

namespace kit::report {

struct Shading {
    QColor first = Qt::white;
    QColor second = QColor(0xEE, 0xEE, 0xEE);
    bool restartEachGroup = false;
};

}  // namespace kit::report
