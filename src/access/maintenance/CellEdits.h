// The correction grids, where support staff type into any cell of a row: the
// text goes into the column as its type reads it, and the row is written and
// committed at once (one correction, one transaction), over the row as it was
// read. A text of the wrong kind or a refused write is shown and changes
// nothing.
#pragma once

namespace kit::db {
class DataSet;
class DataSetModel;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace admin::maintenance {

void typeIntoEveryCell(kit::ui::DbGrid& grid, kit::db::DataSetModel& model, kit::db::DataSet& ds);

}  // namespace admin::maintenance
