// The export of a report's computed rows: the listed columns of each row, a
// header and a footer line with the window's title, the export date and a
// progress window.
#pragma once

#include "kit/export/Table.h"

#include <QVariantMap>
#include <QVector>

namespace reports {

kit::xport::Table rowsTable(const QVector<kit::xport::Column>& columns, const QVector<QVariantMap>& rows);

kit::xport::Options rowsExportOptions(const QString& title);

}  // namespace reports
