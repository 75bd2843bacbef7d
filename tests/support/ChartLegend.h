// The legend of a chart as it shows: a legend lays its entries out, and
// tells which it shows, only once the chart stands in a scene at a size.
#pragma once

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QStringList>

namespace testsupport {

inline QStringList shownLegend(QChart& chart)
{
    QGraphicsScene scene;
    const bool borrowed = chart.scene() == nullptr;
    if (borrowed)
        scene.addItem(&chart);
    chart.setGeometry(QRectF(0, 0, 1200, 600));
    QCoreApplication::processEvents();
    QStringList out;
    for (QLegendMarker* m : chart.legend()->markers())
        if (m->isVisible())
            out << m->label();
    if (borrowed)
        scene.removeItem(&chart);
    return out;
}

}  // namespace testsupport
