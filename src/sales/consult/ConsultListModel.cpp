/*
 * Adds the colours of returned orders to the data set's model and leaves every other role and cell
 * to the base class.
 */
#include "sales/consult/ConsultListModel.h"

#include <QBrush>

namespace sales::consult {

bool ConsultListModel::returnedOrderCell(const QModelIndex& index) const
{
    // Stays -1 when no column is CONTRATO, and then no cell is painted.
    int last = -1;  // the "CONTRATO" column closes the painted ones
    for (int c = 0; c < columns().size(); ++c)
        if (columns().at(c).field == QLatin1String("CONTRATO"))
            last = c;
    return index.column() <= last &&
           dataSet()->fieldAt(dataRow(index.row()), QStringLiteral("HIST_PGTO")).asString() == QLatin1String("1");
}

QVariant ConsultListModel::data(const QModelIndex& index, int role) const
{
    // The index is checked before the row is read, since returnedOrderCell looks up a field of
    // that row.
    if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && index.isValid() && index.row() < rowCount() &&
        returnedOrderCell(index))
        return QBrush(role == Qt::BackgroundRole ? QColor(Qt::red) : QColor(Qt::white));
    return DataSetModel::data(index, role);
}

}  // namespace sales::consult
