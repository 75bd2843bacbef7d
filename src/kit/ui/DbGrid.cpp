#include "kit/ui/DbGrid.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FailureText.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include "kit/text/Format.h"

#include <firebird/Interface.h>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <utility>

namespace kit::ui {

using kit::db::DataSet;
using kit::db::DataSetModel;

QWidget* DbGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    const auto* model = qobject_cast<const DataSetModel*>(index.model());
    if (!line || !model || !model->dataSet() || index.column() >= model->columns().size())
        return editor;
    const kit::db::ColumnInfo* info = model->dataSet()->columnInfo(model->columns().at(index.column()).field);
    if (info && info->charLength > 0)
        line->setMaxLength(info->charLength);
    return editor;
}

DbGrid::DbGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new DbGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Titles stay in their normal weight on the selected row's columns: in
    // bold they no longer fit the width they were given.
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            Q_EMIT rowActivated(model_ ? model_->dataRow(i.row()) : i.row());
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DbGrid::readAtTopLater);
}

void DbGrid::setDataSetModel(DataSetModel* model)
{
    for (const auto& c : std::as_const(connections_))
        disconnect(c);
    connections_.clear();
    model_ = model;
    setModel(model);
    if (!model)
        return;
    // After a reset or a change of rows the view forgets its current row:
    // put it back on the cursor. A move of the cursor moves the view.
    connections_ << connect(model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        followCursor();
    });
    connections_ << connect(model, &QAbstractItemModel::rowsInserted, this, &DbGrid::followCursor);
    connections_ << connect(model, &QAbstractItemModel::rowsRemoved, this, &DbGrid::followCursor);
    // More rows or a row's picture could not be read while the grid drew or
    // scrolled: shown here, once the view's own code is done.
    connections_ << connect(model, &DataSetModel::readFailed, this, [model] {
        if (const std::exception_ptr failure = model->takeFailure()) {
            try {
                std::rethrow_exception(failure);
            } catch (...) {
                showCurrentFailure();
            }
        }
    });
    if (DataSet* ds = model->dataSet())
        connections_ << connect(ds, &DataSet::scrolled, this, &DbGrid::followCursor);
    applyColumnWidths();
    followCursor();
}

namespace {

// The widest value a column of this kind shows: a date (of a timestamp too,
// whose rows hold days), an amount of nine integer digits in the column's
// pattern. Other columns keep the width they were given.
QString widestValue(const kit::db::GridColumn& col, const kit::db::ColumnInfo* info)
{
    const QDateTime lastDay(QDate(2028, 12, 28), QTime(23, 58, 58));
    const bool numberPattern = col.format.contains(u'0') || col.format.contains(u'#');
    const bool datePattern = !numberPattern && !col.format.isEmpty();
    const int type = info ? info->sqlType & ~1 : 0;
    if (type == SQL_TYPE_DATE || type == SQL_TIMESTAMP || datePattern)
        return datePattern ? lastDay.toString(col.format) : kit::text::formatDate(lastDay.date());
    if (numberPattern && col.format.section(u'.', 1).size() == 2)
        return kit::text::formatFloat(col.format, 999999999.99);
    return {};
}

}  // namespace

// Each column at least as wide as its title and its widest value, where the
// width the form gives cannot hold them.
void DbGrid::applyColumnWidths()
{
    if (!model_)
        return;
    const auto& cols = model_->columns();
    const DataSet* ds = model_->dataSet();
    for (int i = 0; i < cols.size(); ++i) {
        const int given = cols[i].width > 0 ? cols[i].width : columnWidth(i);
        const kit::db::ColumnInfo* info = ds ? ds->columnInfo(cols[i].field) : nullptr;
        const int needs = qMax(titleWidth(*this, i), cellWidth(*this, widestValue(cols[i], info)));
        setColumnWidth(i, qMax(given, needs));
    }
}

void DbGrid::followCursor()
{
    if (!model_ || syncing_ || !model_->dataSet())
        return;
    const int row = model_->dataSet()->isActive() ? model_->viewRow(model_->dataSet()->recNo()) : -1;
    if (row == currentIndex().row())
        return;
    const bool was = std::exchange(syncing_, true);
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
    } else {
        const int col = qMax(0, currentIndex().column());
        setCurrentIndex(model_->index(row, col));
        scrollTo(currentIndex());
    }
    syncing_ = was;
}

void DbGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (syncing_ || !model_ || !current.isValid() || !model_->dataSet())
        return;
    DataSet* ds = model_->dataSet();
    const int row = model_->dataRow(current.row());
    if (!ds->isActive() || row == ds->recNo())
        return;
    QString failure;
    {
        const bool was = std::exchange(syncing_, true);
        try {
            ds->moveTo(row);
        } catch (const kit::db::DbError& e) {
            failure = e.message();
            if (failure.isEmpty())
                failure = failureTextOfKind(std::current_exception());
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            if (failure.isEmpty())
                failure = failureTextOfKind(std::current_exception());
        }
        syncing_ = was;
    }
    if (!failure.isEmpty()) {
        // The cursor could not leave its row (a post refused): the grid goes
        // back to it.
        followCursor();
        prompts().error(failure);
        return;
    }
    // The user made this row current (a press tells it once it is done).
    if (!pressing_)
        Q_EMIT rowChosen();
}

void DbGrid::mousePressEvent(QMouseEvent* e)
{
    // Either button: the right one makes the row current before the pop-up
    // menu opens over it.
    const bool was = std::exchange(pressing_, true);
    QTableView::mousePressEvent(e);
    pressing_ = was;
    if (!was && indexAt(e->position().toPoint()).isValid() && currentIndex().isValid())
        Q_EMIT rowChosen();
}

void DbGrid::keyPressEvent(QKeyEvent* e)
{
    if (!isEnterKey(e)) {
        QTableView::keyPressEvent(e);
        return;
    }
    if (state() == EditingState) {
        // Enter typed in a cell's editor: its delegate keeps the value and
        // closes it (closeEditor goes on to the next row); the form does
        // not move on.
        e->accept();
        return;
    }
    if (enterChooses_ && currentIndex().isValid()) {
        Q_EMIT rowActivated(model_ ? model_->dataRow(currentIndex().row()) : currentIndex().row());
        e->accept();
        return;
    }
    // The form's navigator takes it and moves on.
    e->ignore();
}

void DbGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex at = currentIndex();
    QTableView::closeEditor(editor, hint);
    // An editor is submitted so on Enter alone: the user goes on down the
    // column, as the old grids did.
    if (hint != QAbstractItemDelegate::SubmitModelCache || !at.isValid())
        return;
    const QModelIndex next = at.sibling(at.row() + 1, at.column());
    if (next.isValid())
        setCurrentIndex(next);
}

void DbGrid::updateGeometries()
{
    QTableView::updateGeometries();
    readAtTopLater();
}

// Once the view has settled (scrolled, laid out after new rows), so that a
// grid opening on its bottom row reads nothing more.
void DbGrid::readAtTopLater()
{
    if (readAtTopPending_ || !model_ || !model_->reversed())
        return;
    readAtTopPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            readAtTopPending_ = false;
            readAtTop();
        },
        Qt::QueuedConnection);
}

// A grid showing its rows last to first reads the data set's next rows when
// its top row comes into view; the rows on the screen stay where they were.
void DbGrid::readAtTop()
{
    if (!model_ || !model_->reversed())
        return;
    DataSet* ds = model_->dataSet();
    if (!ds || !ds->isActive() || !ds->canFetchMore())
        return;
    const int before = model_->rowCount();
    if (before > 0 && !viewport()->rect().intersects(visualRect(model_->index(0, 0))))
        return;
    model_->fetchMore({});
    const int added = model_->rowCount() - before;
    if (added > 0 && before > 0) {
        // the scroll range takes in the new rows first
        QTableView::updateGeometries();
        scrollTo(model_->index(added, qMax(0, currentIndex().column())), QAbstractItemView::PositionAtTop);
    }
}

void DbGrid::keyReleaseEvent(QKeyEvent* e)
{
    QTableView::keyReleaseEvent(e);
    if (!e->isAutoRepeat())
        Q_EMIT keyReleased(e->key());
}

}  // namespace kit::ui
