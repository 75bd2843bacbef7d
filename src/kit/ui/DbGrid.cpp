#include "kit/ui/DbGrid.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QKeyEvent>
#include <utility>

namespace kit::ui {

using kit::db::DataSet;
using kit::db::DataSetModel;

DbGrid::DbGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            Q_EMIT rowActivated(i.row());
    });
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

void DbGrid::applyColumnWidths()
{
    if (!model_)
        return;
    const auto& cols = model_->columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].width > 0)
            setColumnWidth(i, cols[i].width);
}

void DbGrid::followCursor()
{
    if (!model_ || syncing_ || !model_->dataSet())
        return;
    const int row = model_->dataSet()->isActive() ? model_->dataSet()->recNo() : -1;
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
    if (!ds->isActive() || current.row() == ds->recNo())
        return;
    QString failure;
    {
        const bool was = std::exchange(syncing_, true);
        try {
            ds->moveTo(current.row());
        } catch (const kit::db::DbError& e) {
            failure = e.message();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        syncing_ = was;
    }
    if (!failure.isEmpty()) {
        // The cursor could not leave its row (a post refused): the grid goes
        // back to it.
        followCursor();
        prompts().error(failure);
    }
}

void DbGrid::keyPressEvent(QKeyEvent* e)
{
    if (isEnterKey(e) && currentIndex().isValid()) {
        Q_EMIT rowActivated(currentIndex().row());
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void DbGrid::keyReleaseEvent(QKeyEvent* e)
{
    QTableView::keyReleaseEvent(e);
    if (!e->isAutoRepeat())
        Q_EMIT keyReleased(e->key());
}

}  // namespace kit::ui
