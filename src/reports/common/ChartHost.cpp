#include "reports/common/ChartHost.h"

#include <QChartView>
#include <QVBoxLayout>

namespace reports {

void showChart(QWidget* host, const kit::report::ChartSpec& spec)
{
    auto* layout = qobject_cast<QVBoxLayout*>(host->layout());
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (spec.categories.isEmpty())
        return;
    QChartView* view = kit::report::makeChartView(spec, host);
    view->setObjectName(QStringLiteral("ChartView"));
    layout->addWidget(view);
}

}  // namespace reports
