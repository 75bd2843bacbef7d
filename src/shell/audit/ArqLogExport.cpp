/*
 * Builds an export table from the viewer's grid model and passes it to the export dialog, with
 * Xlsx given as the format to start from.
 */
#include "shell/audit/ArqLogExport.h"

#include "kit/db/DataSetModel.h"
#include "kit/export/Export.h"

namespace shell {

kit::xport::Options auditExportOptions()
{
    kit::xport::Options options;
    options.dateFormat = QStringLiteral("dd/MM/yyyy");
    return options;
}

void exportAuditGrid(const kit::db::DataSetModel& grid, QWidget* parent)
{
    kit::xport::exportWithDialog(kit::xport::Table::fromDataSetModel(grid), auditExportOptions(), parent,
                                 kit::xport::Format::Xlsx);
}

}  // namespace shell
