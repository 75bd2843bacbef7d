// A grid model over a DataSet: the columns a form shows, with titles, widths,
// display formats and alignment; whole rows; a row-colour hook. The grid has
// the rows the data set has read; more are read as it scrolls down to them
// (canFetchMore / fetchMore), and a row's picture or memo is read when the
// row is shown.
#pragma once

#include "kit/db/DataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <exception>
#include <functional>
#include <utility>

namespace kit::db {

struct GridColumn {
    QString field;
    QString title;
    int width = 0;   // pixels; 0 lets the view decide
    QString format;  // FormatFloat pattern for numbers, or "dd/MM/yyyy"
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color;       // the column's own text colour (invalid: the row's)
    bool bold = false;  // the column's text in bold
    QColor background;  // the column's own background (invalid: the row's)
};

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataSet* ds, QObject* parent = nullptr);

    void setColumns(const QVector<GridColumn>& cols);
    // Every field of the data set as a column, titled by its name.
    void setAllColumns();
    const QVector<GridColumn>& columns() const { return cols_; }
    DataSet* dataSet() const { return ds_; }

    using RowColorFn = std::function<std::optional<QColor>(const DataSet&, int row)>;
    void setRowBackground(RowColorFn fn) { background_ = std::move(fn); }
    void setRowForeground(RowColorFn fn) { foreground_ = std::move(fn); }
    void setSortable(bool on) { sortable_ = on; }
    // The one column the user may type into (the grid's edit triggers
    // permitting): `write` gets the row and the typed text, writes it itself
    // and says whether it took it.
    using CellWriteFn = std::function<bool(int row, const QString& typed)>;
    void setEditableColumn(int column, CellWriteFn write)
    {
        setEditableColumns({column},
                           [w = std::move(write)](int row, int, const QString& typed) { return w(row, typed); });
    }
    // Several columns the user may type into; `write` gets the column too.
    // No columns: nothing editable.
    using CellWriteAtFn = std::function<bool(int row, int column, const QString& typed)>;
    void setEditableColumns(QVector<int> columns, CellWriteAtFn write)
    {
        editColumns_ = std::move(columns);
        write_ = std::move(write);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The rows last to first: the data set's first row at the bottom, the
    // rows it reads later coming in at the top (a list read newest first and
    // shown oldest first, standing on its newest row without reading the
    // rest). The view then never asks for more rows at its bottom; the grid
    // reads them as its top comes into view (DbGrid).
    void setReversed(bool on);
    bool reversed() const { return reversed_; }
    // The data set's row that a row of the view shows, and the other way.
    int dataRow(int viewRow) const { return reversed_ ? rows_ - 1 - viewRow : viewRow; }
    int viewRow(int dataRow) const { return dataRow < 0 ? -1 : reversed_ ? rows_ - 1 - dataRow : dataRow; }

    // The text a cell shows (format applied); `row` is the data set's.
    QString displayText(int row, int column) const;

    // A read the view asked for (more rows, a row's blob) failed: the grid
    // shows it (readFailed, queued) instead of Qt's own code unwinding.
    std::exception_ptr takeFailure() { return std::exchange(failure_, nullptr); }

Q_SIGNALS:
    void readFailed();

private:
    void failed() const;
    void fetched(int first, int last);

    DataSet* ds_;
    int rows_ = 0;  // rows the view was told about
    mutable std::exception_ptr failure_;
    QVector<GridColumn> cols_;
    RowColorFn background_, foreground_;
    bool sortable_ = false;
    bool reversed_ = false;
    bool editable(const QModelIndex& index) const;

    QVector<int> editColumns_;
    CellWriteAtFn write_;
};

}  // namespace kit::db
