// "Salvar em Excel" of the client and architect listings: the export dialog
// (Excel proposed) over the listed rows, with the list's columns and titles,
// a header and a footer line and the export date.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include "kit/export/Table.h"

class QWidget;

namespace kit::db {
class DataSet;
}

namespace registers {

// The header and footer lines, the export date, a progress window.
kit::xport::Options listingExportOptions(const QString& header, const QString& footer);
// false when the user cancelled or the export failed (the user was told).
bool exportListing(const kit::db::DataSet& rows, const QVector<QPair<QString, QString>>& columns, const QString& header,
                   const QString& footer, QWidget* parent);

}  // namespace registers
