/*
 * Shows computed rows as fixed text cells, one item per column, formatted when the rows are set.
 */
#include "reports/common/RowsModel.h"

#include "kit/report/Controls.h"

namespace reports {

RowsModel::RowsModel(QVector<RowsColumn> columns, QObject* parent)
    : QStandardItemModel(parent), columns_(std::move(columns))
{
    // The columns must exist before their titles: setHeaderData refuses a section out of range.
    setColumnCount(int(columns_.size()));
    for (int c = 0; c < columns_.size(); ++c)
        setHeaderData(c, Qt::Horizontal, columns_[c].title);
}

void RowsModel::setRows(const QVector<QVariantMap>& rows)
{
    // Removes only the rows; clear() would drop the column titles too.
    removeRows(0, rowCount());
    for (const QVariantMap& r : rows) {
        QList<QStandardItem*> items;
        for (const RowsColumn& c : columns_) {
            auto* it = new QStandardItem(kit::report::displayText(r.value(c.field), c.format));
            it->setEditable(false);
            if (c.right)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << it;
        }
        appendRow(items);
    }
}

}  // namespace reports
