// Mouse clicks as the user makes them: pressed and released on the widget,
// so a disabled one takes none.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

namespace uitest {

// A left click on a grid's cell.
inline void clickCell(QAbstractItemView* grid, const QModelIndex& cell)
{
    const QPointF at = grid->visualRect(cell).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
}

}  // namespace uitest
