// The result grid of the comparison (DBGrid2 over the user's X_MOVDIA lines):
// each line coloured by its class CD1, the selected cell left to the grid.
#pragma once

#include "kit/db/DataSetModel.h"

#include <QColor>
#include <optional>

namespace operations::serviceorders {

struct ComparisonCellStyle {
    QColor background;
    QColor text;
};

// The colours of a cell of `column` (0-based) on a line of class `cd1`; none:
// the grid's own.
std::optional<ComparisonCellStyle> comparisonCellStyle(const QString& cd1, int column);

class ComparisonGridModel : public kit::db::DataSetModel {
public:
    using kit::db::DataSetModel::DataSetModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace operations::serviceorders
