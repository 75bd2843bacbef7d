// A read-only grid model over rows a report computed (column, title, mask).
#pragma once

#include <QStandardItemModel>
#include <QVariantMap>
#include <QVector>

namespace reports {

struct RowsColumn {
    QString field;
    QString title;
    QString format;  // FormatFloat mask, or a date format
    bool right = false;
};

class RowsModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit RowsModel(QVector<RowsColumn> columns, QObject* parent = nullptr);
    void setRows(const QVector<QVariantMap>& rows);

private:
    QVector<RowsColumn> columns_;
};

}  // namespace reports
