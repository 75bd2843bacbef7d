#include "reports/ReportsForms.h"

namespace reports {

void registerForms() {}

}  // namespace reports
