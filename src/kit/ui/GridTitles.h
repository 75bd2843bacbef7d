// A grid's titles read whole, for any table of the program (the data grids
// do it themselves, `DbGrid`; report lists and sheets call it once their
// model is set): the titles keep their weight on the selected row's columns,
// and a column is at least as wide as its title, now and whenever the titles
// or columns change.
//
//   ui->DBGrid1->setModel(model_.get());
//   kit::ui::readableTitles(*ui->DBGrid1);
#pragma once

#include <QString>

class QTableView;

namespace kit::ui {

void readableTitles(QTableView& grid);

// The width a column's title needs in the header's normal weight.
int titleWidth(const QTableView& grid, int column);
// The width a cell of the grid needs to show `text` whole (0 for none).
int cellWidth(const QTableView& grid, const QString& text);

}  // namespace kit::ui
