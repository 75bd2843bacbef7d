#include "shell/audit/ArqLogExport.h"

#include "kit/db/DataSetModel.h"
#include "kit/export/Export.h"

namespace shell {

void exportAuditGrid(const kit::db::DataSetModel& grid, QWidget* parent)
{
    kit::xport::Options options;
    options.dateFormat = QStringLiteral("dd/MM/yyyy");
    kit::xport::exportWithDialog(kit::xport::Table::fromDataSetModel(grid), options, parent, kit::xport::Format::Xlsx);
}

}  // namespace shell
