/*
 * Hands the drawing to the report kit and adds nothing itself.
 */
#include "reports/common/ChartHost.h"

namespace reports {

void showChart(QWidget* host, const kit::report::ChartSpec& spec)
{
    kit::report::showChartIn(host, spec);
}

}  // namespace reports
