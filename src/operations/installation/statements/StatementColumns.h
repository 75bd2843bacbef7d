// The columns of the installers' statements: a caption over each in the
// heading band and a cell under each in the detail band, right-aligned where
// they hold figures.
#pragma once

#include "kit/report/Band.h"

#include <QFont>
#include <initializer_list>
#include <span>

namespace operations::installation {

struct StatementColumn {
    double x, w;  // mm
    const char* title;
    bool right;
};

// The captions, `top` mm down the band.
void addColumnCaptions(kit::report::Band* band, std::span<const StatementColumn> cols, double top);

// The cells, each named after its column's caption, handed to `cells` in the
// order of the columns.
void addColumnCells(kit::report::Band* band, std::span<const StatementColumn> cols,
                    std::initializer_list<kit::report::Label**> cells, const QFont& font);

}  // namespace operations::installation
