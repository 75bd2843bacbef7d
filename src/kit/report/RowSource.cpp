#include "kit/report/RowSource.h"

#include "kit/db/DataSet.h"

namespace kit::report {

void VariantRows::reset()
{
    view_.clear();
    for (int i = 0; i < all_.size(); ++i)
        if (!filter_ || filter_(all_[i]))
            view_.append(i);
    cur_ = 0;
}

void VariantRows::append(const QVariantMap& row)
{
    all_.append(row);
    if (!filter_ || filter_(row))
        view_.append(int(all_.size() - 1));
}

int VariantRows::rowCount() const
{
    return int(view_.size());
}

QVariant VariantRows::value(int row, const QString& field) const
{
    if (row < 0 || row >= view_.size())
        return {};
    return all_[view_[row]].value(field);
}

int DataSetRows::rowCount() const
{
    return ds_.isActive() ? ds_.recordCount() : 0;
}

void DataSetRows::moveTo(int row)
{
    if (ds_.recNo() != row)
        ds_.moveTo(row);
}

int DataSetRows::currentRow() const
{
    return ds_.recNo();
}

QVariant DataSetRows::value(int row, const QString& field) const
{
    if (!ds_.isActive() || row < 0 || row >= ds_.recordCount())
        return {};
    if (row == ds_.recNo())
        return ds_.value(field);
    return ds_.fieldAt(row, field).value();
}

}  // namespace kit::report
