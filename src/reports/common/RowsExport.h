// The export of a report's computed rows (the export dialog, Excel proposed):
// the listed columns of each row, a header and a footer line with the
// window's title and the export date.
#pragma once

#include "kit/export/Table.h"

#include <QVariantMap>
#include <QVector>

class QWidget;

namespace reports {

kit::xport::Table rowsTable(const QVector<kit::xport::Column>& columns, const QVector<QVariantMap>& rows);

// false when the user cancelled or the export failed (the user was told).
bool exportRows(const QVector<kit::xport::Column>& columns, const QVector<QVariantMap>& rows, const QString& title,
                QWidget* parent);

}  // namespace reports
