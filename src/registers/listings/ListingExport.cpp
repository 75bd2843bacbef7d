#include "registers/listings/ListingExport.h"

#include "kit/export/Export.h"

namespace registers {

bool exportListing(const kit::db::DataSet& rows, const QVector<QPair<QString, QString>>& columns, const QString& header,
                   const QString& footer, QWidget* parent)
{
    QVector<kit::xport::Column> cols;
    for (const auto& [field, title] : columns) {
        kit::xport::Column c;
        c.field = field;
        c.title = title;
        cols << c;
    }
    kit::xport::Options options;
    options.header = header;
    options.footer = footer;
    options.exportDate = true;
    return kit::xport::exportWithDialog(kit::xport::Table::fromDataSet(rows, cols), options, parent,
                                        kit::xport::Format::Xlsx);
}

}  // namespace registers
