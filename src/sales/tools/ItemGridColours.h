// How the item grid of the sales form tells rows apart at a glance: each item
// kind has its colours, a negative entry (a credit line) is black with yellow
// text whatever its kind, and an item whose length was summed from measured
// pieces gets a lilac mark in its first column.
#pragma once

#include <QColor>
#include <QString>

namespace sales {

struct ItemCellColours {
    QColor background;
    QColor text;
    bool bold = false;
};

// The colours of one cell: `column` 0 is the product code; `soma` the item's
// composition text (SOMA); `selected` the grid's current cell.
ItemCellColours itemCellColours(double quantity, const QString& kind, const QString& soma, int column, bool selected);

}  // namespace sales
