// A date typed into a grid cell of a list of service orders (the model D.A.
// search, the progress board): parsed first, then held in the list's row
// until the cursor leaves it, when the row is written with only the dates
// changed. A text that is no date is refused with its message.
#pragma once

#include <QString>

namespace kit::db {
class DataSet;
}

namespace operations::serviceorders {

bool typeDateInto(kit::db::DataSet& list, int row, const QString& field, const QString& typed);

}  // namespace operations::serviceorders
