// The export of the audit-log viewer's grid ("Relação de Usuário p/Excel"):
// its two columns, DATA and USUÁRIO, in the format the user picks (Excel
// first), dates as dd/MM/yyyy.
#pragma once

#include "kit/export/Table.h"

class QWidget;

namespace kit::db {
class DataSetModel;
}

namespace shell {

// Dates as dd/MM/yyyy.
kit::xport::Options auditExportOptions();
void exportAuditGrid(const kit::db::DataSetModel& grid, QWidget* parent);

}  // namespace shell
