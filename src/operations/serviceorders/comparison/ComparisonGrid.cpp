/*
 * Maps a line's class to a background and text colour and paints the comparison grid with it. The
 * model answers the two colour roles itself and leaves every other role, and any cell without a
 * style, to the base data set model.
 */
#include "operations/serviceorders/comparison/ComparisonGrid.h"

#include <QBrush>

namespace operations::serviceorders {

// Classes are compared as exact text, so an empty or unknown class gives nullopt.
std::optional<ComparisonCellStyle> comparisonCellStyle(const QString& cd1, int column)
{
    const QColor white(Qt::white), black(Qt::black);
    if (cd1 == QLatin1String("1"))
        return ComparisonCellStyle{QColor(64, 128, 128), white};
    if (cd1 == QLatin1String("2"))
        return ComparisonCellStyle{QColor(182, 218, 218), black};
    if (cd1 == QLatin1String("3"))
        return ComparisonCellStyle{QColor(228, 241, 241), black};
    if (cd1 == QLatin1String("4"))
        return ComparisonCellStyle{QColor(214, 214, 171), black};
    if (cd1 == QLatin1String("5"))
        return ComparisonCellStyle{QColor(Qt::darkBlue), white};
    // Class "6" marks the O.S. cells only (fourth to seventh column).
    if (cd1 == QLatin1String("6"))
        return column >= 3 && column <= 6 ? std::optional(ComparisonCellStyle{QColor(234, 213, 213), black})
                                          : std::nullopt;
    if (cd1 == QLatin1String("7"))
        return ComparisonCellStyle{QColor(0, 138, 0), white};
    if (cd1 == QLatin1String("8"))
        return ComparisonCellStyle{QColor(Qt::yellow), black};
    return std::nullopt;
}

QVariant ComparisonGridModel::data(const QModelIndex& index, int role) const
{
    // The row and data set are checked before the field is read, because fieldAt needs an existing
    // row.
    if ((role != Qt::BackgroundRole && role != Qt::ForegroundRole) || !index.isValid() || index.row() >= rowCount() ||
        !dataSet())
        return kit::db::DataSetModel::data(index, role);
    // Trimmed so that blanks around the stored class do not prevent a match.
    const QString cd1 = dataSet()->fieldAt(index.row(), QStringLiteral("CD1")).asString().trimmed();
    const auto style = comparisonCellStyle(cd1, index.column());
    if (!style)
        return kit::db::DataSetModel::data(index, role);
    return QBrush(role == Qt::BackgroundRole ? style->background : style->text);
}

}  // namespace operations::serviceorders
