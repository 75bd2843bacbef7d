/*
 * Presents a DataSet's fetched rows to Qt views as a table, with the formats, colours and editable
 * cells chosen for each column. The model copies no values: a cell is read from the set when the
 * view asks for it, and only the row count last announced, rows_, is kept here. Signals from the
 * set move that count, either by a full reset or by inserting a fetched batch. Every row the view
 * names passes through dataRow() before it reaches the set, and rows the set names pass through
 * viewRow() on the way back, so a reversed list needs no other storage.
 */
#include "kit/db/DataSetModel.h"

#include <QFont>

#include "kit/text/Format.h"

#include <QBrush>
#include <QSize>

namespace kit::db {

// `ds` is used at once and through a plain pointer afterwards, so it must not be null and must
// outlive the model's use.
DataSetModel::DataSetModel(DataSet* ds, QObject* parent) : QAbstractTableModel(parent), ds_(ds)
{
    // The set may already be open, and its signals tell only of later changes.
    rows_ = ds_->fetchedCount();
    connect(ds_, &DataSet::rowsChanged, this, [this] {
        beginResetModel();
        rows_ = ds_->fetchedCount();
        endResetModel();
    });
    connect(ds_, &DataSet::rowsFetched, this, &DataSetModel::fetched);
    // The set's row is turned into the view's row; one beyond the announced count is ignored,
    // since the view has no index for it.
    connect(ds_, &DataSet::rowValueChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(viewRow(row), 0), index(viewRow(row), columnCount() - 1));
    });
}

void DataSetModel::setColumns(const QVector<GridColumn>& cols)
{
    beginResetModel();
    cols_ = cols;
    endResetModel();
}

// Field names are taken once, at the call; a set whose fields change later needs another call.
void DataSetModel::setAllColumns()
{
    QVector<GridColumn> cols;
    for (const QString& f : ds_->fieldNames()) {
        GridColumn c;
        c.field = f;
        c.title = f;
        cols << c;
    }
    setColumns(cols);
}

void DataSetModel::setReversed(bool on)
{
    // A needless reset would cost the view its selection.
    if (on == reversed_)
        return;
    beginResetModel();
    reversed_ = on;
    endResetModel();
}

// Keeps rows_ in step with a batch: with 50 rows shown, a batch 50 to 249 fits and is inserted, at
// view rows 0 to 199 when reversed, where the set's row 0 then moves from view row 49 to 249.
void DataSetModel::fetched(int first, int last)
{
    if (first != rows_) {
        // rows the view did not follow: it starts again from the set
        beginResetModel();
        rows_ = ds_->fetchedCount();
        endResetModel();
        return;
    }
    // reversed, the rows read come in above those shown
    if (reversed_)
        beginInsertRows(QModelIndex(), 0, last - first);
    else
        beginInsertRows(QModelIndex(), first, last);
    // Changed between begin and end, as Qt requires; dataRow() and viewRow() count from it too.
    rows_ = last + 1;
    endInsertRows();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    // A kept failure stops the view from asking again until takeFailure() clears it.
    return !parent.isValid() && !reversed_ && !failure_ && ds_->isActive() && ds_->canFetchMore();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !ds_->isActive())
        return;
    try {
        // rows_ is not touched here; it follows when the set's rowsFetched signal reaches
        // fetched().
        ds_->fetchMore();
    } catch (...) {
        failed();
    }
}

// Must be called inside a catch block, where current_exception() holds the error. A later failure
// replaces the kept one, but no second signal is queued until the first is taken.
void DataSetModel::failed() const
{
    // Called from the view's own code (painting, scrolling): the failure is
    // kept and told once the view has finished.
    const bool first = !failure_;
    failure_ = std::current_exception();
    if (first)
        QMetaObject::invokeMethod(
            const_cast<DataSetModel*>(this), [this] { Q_EMIT const_cast<DataSetModel*>(this)->readFailed(); },
            Qt::QueuedConnection);
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cols_.size());
}

QString DataSetModel::displayText(int row, int column) const
{
    const GridColumn& c = cols_.at(column);
    if (!ds_->hasField(c.field))
        return {};
    const Field f = ds_->fieldAt(row, c.field);
    if (f.isNull())
        return {};
    const QVariant& v = f.value();
    // Tested ahead of the type switch, whose default branch would ignore the column's format.
    if (kit::text::Money::isHeldBy(v))  // an amount a form set: shown exactly
        return kit::text::formatFloat(c.format.isEmpty() ? QStringLiteral("0.##") : c.format, f.money());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return c.format.isEmpty() ? kit::text::formatFloat(QStringLiteral("0.##"), v.toDouble())
                                  : kit::text::formatFloat(c.format, v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong: return c.format.isEmpty() ? v.toString() : kit::text::formatFloat(c.format, v.toDouble());
    case QMetaType::QDate:
        return c.format.isEmpty() ? kit::text::formatDate(v.toDate()) : v.toDate().toString(c.format);
    case QMetaType::QDateTime: return c.format.isEmpty() ? f.asString() : v.toDateTime().toString(c.format);
    default: return f.asString();
    }
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: try { return displayText(dataRow(index.row()), index.column());
        } catch (...) {
            failed();
            return {};
        }
    case Qt::EditRole:
        // The editable column starts its editor from what the cell shows.
        if (editable(index))
            return data(index, Qt::DisplayRole);
        return {};
    case Qt::TextAlignmentRole: return QVariant::fromValue(cols_.at(index.column()).alignment);
    case Qt::BackgroundRole:
        // The column's own colour wins over the row hook, which is given the set's row; the text
        // colour below follows the same order.
        if (cols_.at(index.column()).background.isValid())
            return QBrush(cols_.at(index.column()).background);
        if (background_)
            if (auto c = background_(*ds_, dataRow(index.row())))
                return QBrush(*c);
        return {};
    case Qt::ForegroundRole:
        if (cols_.at(index.column()).color.isValid())
            return QBrush(cols_.at(index.column()).color);
        if (foreground_)
            if (auto c = foreground_(*ds_, dataRow(index.row())))
                return QBrush(*c);
        return {};
    case Qt::FontRole:
        if (cols_.at(index.column()).bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default: return {};
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable(index))
        f |= Qt::ItemIsEditable;
    return f;
}

// The single test behind the editable flag, the edit role and setData(), so the three agree;
// without a write function no cell qualifies.
bool DataSetModel::editable(const QModelIndex& index) const
{
    return index.isValid() && write_ && editColumns_.contains(index.column());
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !editable(index))
        return false;
    // The callback does the storing; when it declines, the view is told the edit was not taken.
    if (!write_(dataRow(index.row()), index.column(), value.toString()))
        return false;
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= cols_.size())
        return {};
    if (role == Qt::DisplayRole)
        return cols_.at(section).title;
    if (role == Qt::SizeHintRole && cols_.at(section).width > 0)
        return QSize(cols_.at(section).width, 20);
    return {};
}

// Sorts the set itself, not just this view, so its other users see the new order, and rows still
// unread are read first.
void DataSetModel::sort(int column, Qt::SortOrder order)
{
    if (!sortable_ || column < 0 || column >= cols_.size())
        return;
    ds_->sortBy(cols_.at(column).field, order == Qt::AscendingOrder);
}

}  // namespace kit::db
