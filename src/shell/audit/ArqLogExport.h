// The export of the audit-log viewer's grid ("Relação de Usuário p/Excel"):
// its two columns, DATA and USUÁRIO, in the format the user picks (Excel
// first), dates as dd/MM/yyyy.
#pragma once

class QWidget;

namespace kit::db {
class DataSetModel;
}

namespace shell {

void exportAuditGrid(const kit::db::DataSetModel& grid, QWidget* parent);

}  // namespace shell
