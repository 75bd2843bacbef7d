#include "kit/ui/GridTitles.h"

#include <QHeaderView>
#include <QPointer>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace kit::ui {

namespace {

void widenToTitles(QTableView& grid)
{
    const QAbstractItemModel* model = grid.model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        if (const int needs = titleWidth(grid, c); grid.columnWidth(c) < needs)
            grid.setColumnWidth(c, needs);
}

}  // namespace

int titleWidth(const QTableView& grid, int column)
{
    const QHeaderView* header = grid.horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.orientation = Qt::Horizontal;
    opt.section = column;
    opt.text = grid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    opt.fontMetrics = header->fontMetrics();
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
}

int cellWidth(const QTableView& grid, const QString& text)
{
    if (text.isEmpty())
        return 0;
    QStyleOptionViewItem opt;
    opt.initFrom(grid.viewport());
    opt.font = grid.font();
    opt.fontMetrics = grid.fontMetrics();
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = text;
    // and the grid's line between the columns
    return grid.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), &grid).width() +
           (grid.showGrid() ? 1 : 0);
}

void readableTitles(QTableView& grid)
{
    // In bold, titles no longer fit the width they were given.
    grid.horizontalHeader()->setHighlightSections(false);
    widenToTitles(grid);
    QAbstractItemModel* model = grid.model();
    if (!model)
        return;
    // A table's own model goes after its header when the table is released,
    // and may still tell of a reset then: the header gone, nothing is fitted.
    const auto refit = [&grid, header = QPointer<QHeaderView>(grid.horizontalHeader())] {
        if (header)
            widenToTitles(grid);
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, &grid, refit);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, &grid, refit);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, &grid, refit);
}

}  // namespace kit::ui
