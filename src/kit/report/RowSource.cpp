#include "kit/report/RowSource.h"

#include "kit/db/DataSet.h"
#include "kit/report/ReportError.h"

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

namespace {

// The set's column names as the rows are keyed, taken once for all its rows.
QStringList upperFieldNamesOf(const kit::db::DataSet& ds)
{
    QStringList names = ds.fieldNames();
    for (QString& name : names)
        name = name.toUpper();
    return names;
}

QVariantMap rowByIndexOf(const kit::db::DataSet& ds, const QStringList& names, int row)
{
    QVariantMap out;
    for (int c = 0; c < names.size(); ++c)
        out.insert(names[c], ds.fieldAt(row, c).value());
    return out;
}

}  // namespace

QVariantMap rowOf(const kit::db::DataSet& ds, int row)
{
    if (!ds.hasRow(row))
        return {};
    return rowByIndexOf(ds, upperFieldNamesOf(ds), row);
}

QVector<QVariantMap> rowsOf(const kit::db::DataSet& ds)
{
    QVector<QVariantMap> out;
    const int n = ds.isActive() ? ds.recordCount() : 0;
    if (n == 0)
        return out;
    const QStringList names = upperFieldNamesOf(ds);
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << rowByIndexOf(ds, names, i);
    return out;
}

QVector<QVariantMap> queryRows(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    kit::db::DataSet own(tr);
    own.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        own.bind(it.key(), it.value());
    own.open();
    return rowsOf(own);
}

DataSetRows::DataSetRows(const kit::db::DataSet& ds) : VariantRows(rowsOf(ds))
{
    if (ds.isActive())
        names_ = upperFieldNamesOf(ds);
}

QVariant DataSetRows::value(int row, const QString& field) const
{
    const QString name = field.toUpper();
    // A closed set has no rows and names nothing: every value is empty.
    if (!names_.isEmpty() && !names_.contains(name))
        throw ReportError(QStringLiteral("Campo '%1' não encontrado.").arg(field));
    return VariantRows::value(row, name);
}

}  // namespace kit::report
