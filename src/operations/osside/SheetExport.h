// A spreadsheet handed to the desktop: the table written as an Excel file
// of a unique name in the temporary folder and opened with the program the
// desktop associates with it.
#pragma once

#include "kit/export/Table.h"

#include <QString>

namespace operations::osside {

// Returns the file written.
QString exportAndOpen(const kit::xport::Table& table, const kit::xport::Options& options, const QString& baseName);

}  // namespace operations::osside
