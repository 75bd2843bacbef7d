// A form's chart area: the chart view of the last "Processar" fills it.
#pragma once

#include "kit/report/Charts.h"

class QWidget;

namespace reports {

// Replaces what `host` shows with a chart view of `spec`; an empty spec
// (no category) leaves the area empty.
void showChart(QWidget* host, const kit::report::ChartSpec& spec);

}  // namespace reports
