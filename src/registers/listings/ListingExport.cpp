/*
 * Turns a listing's field and title pairs into export columns, keeping their order, and passes the
 * rows to the export dialog with fixed options.
 */
#include "registers/listings/ListingExport.h"

#include "kit/export/Export.h"

namespace registers {

kit::xport::Options listingExportOptions(const QString& header, const QString& footer)
{
    kit::xport::Options options;
    options.header = header;
    options.footer = footer;
    options.exportDate = true;
    // Day first with leading zeros: 5 March 2024 is written 05/03/2024.
    options.dateFormat = QStringLiteral("dd/MM/yyyy");
    options.timeFormat = QStringLiteral("hh:mm");
    options.progressWindow = true;
    return options;
}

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
    // Xlsx is the format the dialog is given to start with; its result is returned unchanged.
    return kit::xport::exportWithDialog(kit::xport::Table::fromDataSet(rows, cols),
                                        listingExportOptions(header, footer), parent, kit::xport::Format::Xlsx);
}

}  // namespace registers
