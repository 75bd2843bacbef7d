/*
 * Makes a grid's cells editable and gives the model a write function that moves to the row,
 * converts the text, posts and commits. The lambdas hold references to the model and the data set,
 * so the data set must live as long as the model can call them.
 */
#include "access/maintenance/CellEdits.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"

namespace admin::maintenance {

void typeIntoEveryCell(kit::ui::DbGrid& grid, kit::db::DataSetModel& model, kit::db::DataSet& ds)
{
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    auto write = [&model, &ds](int row, int column, const QString& typed) {
        return kit::ui::guarded([&] {
            const QString field = model.columns().at(column).field;
            ds.moveTo(row);
            // Converted before edit(), so a text the type refuses leaves no row in editing.
            const QVariant value = ds.typedValue(field, typed);
            ds.edit();
            try {
                ds.setValue(field, value);
                ds.post();
            } catch (...) {
                if (ds.isEditing())
                    ds.cancel();
                throw;
            }
            // After a refused commit the data set is refreshed, since the value posted to it was
            // not stored.
            if (!kit::ui::commitOrTell(ds.transaction(), kit::ui::KeepOpen::No))
                ds.refresh();
        });
    };
    // the grid's columns are the data set's fields, known once it opens:
    // every column the model has is typed into, after each reset too
    auto everyColumn = [&model, write] {
        QVector<int> columns;
        for (int c = 0; c < model.columnCount(); ++c)
            columns.append(c);
        model.setEditableColumns(columns, write);
    };
    everyColumn();
    QObject::connect(&model, &QAbstractItemModel::modelReset, &model, everyColumn);
}

}  // namespace admin::maintenance
