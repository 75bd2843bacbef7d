/*
 * Copies data set rows into memory as name-to-value maps and serves them to a report by index. The
 * free functions read a set, or run a query in a set of their own, and build the maps from one
 * column plan worked out up front. VariantRows holds the maps and shows them through a list of
 * indices that passed its filter, so row numbers seen by callers are positions in that list.
 * DataSetRows fills itself from the same functions and adds the check on field names.
 */
#include "kit/report/RowSource.h"

#include "kit/db/DataSet.h"
#include "kit/report/ReportError.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kit::report {

// Rebuilds the view from scratch, so a filter that depends on outside state, such as a master's
// current row, is evaluated afresh. The cursor returns to 0 even when no row passes.
void VariantRows::reset()
{
    view_.clear();
    for (int i = 0; i < all_.size(); ++i)
        if (!filter_ || filter_(all_[i]))
            view_.append(i);
    cur_ = 0;
}

// The filter is applied to the new row alone; earlier rows keep their last result and the cursor
// stays put.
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

// `row` counts filtered rows: with view_ = {2, 5}, row 1 reads all_[5]. moveTo() checks nothing,
// so an index outside the view ends here as an invalid QVariant.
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

// The columns a row copy takes, in key order: every row is built by
// appending at the end of its map, without a search per column. A name twice
// in the set keeps its last column, as inserting one after the other would.
using ColumnOrder = std::vector<std::pair<QString, int>>;

ColumnOrder columnOrder(const QStringList& names, const QStringList& wanted = {})
{
    ColumnOrder order;
    for (int c = 0; c < names.size(); ++c)
        if (wanted.isEmpty() || wanted.contains(names[c], Qt::CaseInsensitive))
            order.emplace_back(names[c], c);
    // The sort must be stable: names B, A, B become (A,1), (B,0), (B,2), and the loop below then
    // keeps (B,2), the later column.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ColumnOrder unique;
    for (auto& column : order) {
        if (!unique.empty() && unique.back().first == column.first)
            unique.back() = std::move(column);
        else
            unique.push_back(std::move(column));
    }
    return unique;
}

QVariantMap rowByIndexOf(const kit::db::DataSet& ds, const ColumnOrder& columns, int row)
{
    QVariantMap out;
    for (const auto& [name, c] : columns)
        out.insert(out.cend(), name, ds.fieldAt(row, c).value());
    return out;
}

QVector<QVariantMap> rowsIn(const kit::db::DataSet& ds, const ColumnOrder& columns)
{
    QVector<QVariantMap> out;
    const int n = ds.isActive() ? ds.recordCount() : 0;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << rowByIndexOf(ds, columns, i);
    return out;
}

}  // namespace

QVariantMap rowOf(const kit::db::DataSet& ds, int row)
{
    if (!ds.hasRow(row))
        return {};
    return rowByIndexOf(ds, columnOrder(upperFieldNamesOf(ds)), row);
}

QVector<QVariantMap> rowsOf(const kit::db::DataSet& ds)
{
    if (!ds.isActive() || ds.recordCount() == 0)
        return {};
    return rowsIn(ds, columnOrder(upperFieldNamesOf(ds)));
}

QVector<QVariantMap> rowsOf(const kit::db::DataSet& ds, const QStringList& columns)
{
    if (!ds.isActive() || ds.recordCount() == 0)
        return {};
    // An empty `columns` list selects every column, not none.
    return rowsIn(ds, columnOrder(upperFieldNamesOf(ds), columns));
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

QVector<QVariantMap> queryRowsByKeys(kit::db::Transaction& tr, const QString& sql, QList<qint64> keys, int batch)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // The lower bound matters too: a batch of 0 would never advance the loop below.
    batch = std::clamp(batch, 1, 1500);
    QVector<QVariantMap> rows;
    // 450 keys in batches of 200 give queries of 200, 200 and 50; with no keys nothing is run.
    for (qsizetype from = 0; from < keys.size(); from += batch) {
        const qsizetype count = std::min<qsizetype>(batch, keys.size() - from);
        QStringList marks;
        QVariantMap params;
        for (qsizetype i = 0; i < count; ++i) {
            const QString name = QStringLiteral("k%1").arg(i);
            marks << u':' + name;
            params.insert(name, keys[from + i]);
        }
        rows += queryRows(tr, sql.arg(marks.join(u',')), params);
    }
    return rows;
}

DataSetRows::DataSetRows(const kit::db::DataSet& ds) : VariantRows(rowsOf(ds))
{
    if (ds.isActive())
        names_ = upperFieldNamesOf(ds);
}

// recNo() serves as an index into the copy, so `ds` must be the set this was built from, with its
// rows still in the same order.
void DataSetRows::keepSavedRowsOnly(const kit::db::DataSet& ds)
{
    const int typed = ds.recNo();
    if (!ds.isEditing() || typed < 0 || typed >= allRows().size())
        return;
    QVector<QVariantMap> rows = allRows();
    if (ds.state() == kit::db::DataSet::State::Insert) {
        rows.removeAt(typed);
    } else {
        for (auto it = rows[typed].begin(); it != rows[typed].end(); ++it)
            if (ds.columnInfo(it.key()))
                it.value() = ds.oldValue(it.key());
    }
    // Goes through setRows() so that the view is rebuilt to match the changed rows.
    setRows(std::move(rows));
}

QVariant DataSetRows::value(int row, const QString& field) const
{
    // Map keys are case-sensitive and stored in capitals, hence the conversion. A filter receives
    // the maps directly and must use capitals itself.
    const QString name = field.toUpper();
    // A closed set has no rows and names nothing: every value is empty.
    if (!names_.isEmpty() && !names_.contains(name))
        throw ReportError(QStringLiteral("Campo '%1' não encontrado.").arg(field));
    return VariantRows::value(row, name);
}

}  // namespace kit::report
