/*
 * Picks the colours of an item's cell from its verdict and column, or nothing where the grid's own
 * drawing applies.
 */
#include "operations/osside/QualityColours.h"

#include "kit/ui/Colours.h"

namespace operations::osside {

std::optional<QualityCellStyle> qualityCellStyle(const QString& marca, int column)
{
    // "P" to "COMENTÁRIO": the first eleven columns.
    if (column < 0 || column > 10)
        return std::nullopt;
    // An item without a verdict gets fixed colours too, unlike an unknown marking, which falls
    // through to nullopt.
    if (marca.isEmpty())
        return QualityCellStyle{QColor(Qt::white), QColor(Qt::black)};
    if (marca == kAprovado)
        return QualityCellStyle{kit::ui::colour::green, QColor(Qt::yellow)};
    if (marca == kNaoAprovado)
        return QualityCellStyle{QColor(Qt::red), QColor(Qt::white)};
    return std::nullopt;
}

}  // namespace operations::osside
