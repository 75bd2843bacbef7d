// Where a detail band gets its rows. The engine walks a source by index and
// makes each row current before the band's handler runs, so handlers and
// data fields read "the current row" as the layouts always did.
//
// Two sources come with the kit: VariantRows over rows the layout builds
// itself (or reads with a query of its own), and DataSetRows, a copy of a
// form's data set taken when the layout is made. A report never walks a
// form's data set itself: moving its cursor would post a row the user is
// editing, write it without the form's question and keep it locked.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace kit::report {

class RowSource {
public:
    virtual ~RowSource() = default;
    // Called before the rows are walked: at the start of every pass for the
    // report's detail, and for a sub-detail each time its master row prints.
    virtual void reset() {}
    virtual int rowCount() const = 0;
    // Makes a row current.
    virtual void moveTo(int row) = 0;
    virtual int currentRow() const = 0;
    // A value of any row, without moving (group keys look one row ahead).
    virtual QVariant value(int row, const QString& field) const = 0;
    QVariant value(const QString& field) const { return value(currentRow(), field); }
};

// Rows held in memory. A filter, evaluated at each reset(), turns it into
// the detail of some other source (the items of the current room).
class VariantRows : public RowSource {
public:
    VariantRows() = default;
    explicit VariantRows(QVector<QVariantMap> rows) : all_(std::move(rows)) { reset(); }

    void setRows(QVector<QVariantMap> rows)
    {
        all_ = std::move(rows);
        reset();
    }
    void append(const QVariantMap& row);
    const QVector<QVariantMap>& allRows() const { return all_; }
    using Filter = std::function<bool(const QVariantMap&)>;
    void setFilter(Filter f)
    {
        filter_ = std::move(f);
        reset();
    }

    void reset() override;
    int rowCount() const override;
    void moveTo(int row) override { cur_ = row; }
    int currentRow() const override { return cur_; }
    QVariant value(int row, const QString& field) const override;
    using RowSource::value;

private:
    QVector<QVariantMap> all_;
    QVector<int> view_;  // indices of the rows that passed the filter at reset()
    Filter filter_;
    int cur_ = 0;
};

// The rows of a data set (those its filter lets through, in its order) as
// they stand when the layout is made: read by index, so the form's cursor
// stays where it is and a row being edited is copied with what was typed,
// neither posted nor cancelled. Field names are matched without case, as the
// data set matches them; a name the set lacks stops the report with a
// ReportError, as the data set would refuse it. A copy does not follow a
// master/detail link: a sub-detail is a VariantRows filtered on the master's
// current row (setFilter).
class DataSetRows : public VariantRows {
public:
    explicit DataSetRows(const kit::db::DataSet& ds);

    // The saved rows only, for a list printed while a row is typed
    // ("Incluir", "Alterar"): a row being added is left out, one being
    // altered is copied as it was read.
    void keepSavedRowsOnly(const kit::db::DataSet& ds);

    QVariant value(int row, const QString& field) const override;
    using RowSource::value;

private:
    QStringList names_;  // in capitals
};

// One row of a data set, by index, as name -> value (names in capitals);
// empty when the set is closed or has no such row.
QVariantMap rowOf(const kit::db::DataSet& ds, int row);
// Every row of a data set, as DataSetRows copies them.
QVector<QVariantMap> rowsOf(const kit::db::DataSet& ds);
// Every row with only the named columns (matched without case); a name the
// set lacks is left out. A memo not named is not read.
QVector<QVariantMap> rowsOf(const kit::db::DataSet& ds, const QStringList& columns);
// A query of the report's own: its rows, read at once through `tr`, with the
// parameters bound by name. No form's data set is involved.
QVector<QVariantMap> queryRows(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params = {});
// The rows of a query over a list of keys of any length: `sql` holds its
// lowest place marker (%1) where the list goes (`... where C_VENDA in (%1)`).
// The database takes at most 1,500 values in one list, so the keys are bound
// some at a time, in ascending order, duplicates dropped, and each batch's
// rows are appended in turn: a query ordered by the key first stays ordered.
QVector<QVariantMap> queryRowsByKeys(kit::db::Transaction& tr, const QString& sql, QList<qint64> keys, int batch = 200);

}  // namespace kit::report
