// An older report form, opened modal over the session's report context: how
// most report forms join the form registry.
#pragma once

#include "reports/common/ReportContext.h"

#include "kit/ui/FormLaunch.h"
#include "shell/FormRegistry.h"

namespace reports {

template <class F>
void registerReport(const QString& name)
{
    shell::registerForm(name, shell::LaunchStyle::Modal,
                        [](QWidget* owner) { return kit::ui::openModal<F>(currentReportContext(), owner); });
}

}  // namespace reports
