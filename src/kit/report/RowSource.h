// Where a detail band gets its rows. The engine walks a source by index and
// makes each row current before the band's handler runs, so handlers and
// data fields read "the current row" as the layouts always did.
//
// Two sources come with the kit: DataSetRows over a kit::db::DataSet (the
// data set's own cursor moves, so its detail data sets follow), and
// VariantRows over rows the layout builds itself.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace kit::db {
class DataSet;
}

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

// A data set's rows (those its filter lets through), in its order.
class DataSetRows : public RowSource {
public:
    explicit DataSetRows(kit::db::DataSet& ds) : ds_(ds) {}
    kit::db::DataSet& dataSet() const { return ds_; }

    int rowCount() const override;
    void moveTo(int row) override;
    int currentRow() const override;
    QVariant value(int row, const QString& field) const override;
    using RowSource::value;

private:
    kit::db::DataSet& ds_;
};

}  // namespace kit::report
