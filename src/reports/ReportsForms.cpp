#include "reports/ReportsForms.h"

#include "reports/receivables/U_Ctarec.h"

#include "registers/RegisterContext.h"
#include "shell/FormRegistry.h"
#include "shell/Session.h"

namespace reports {

namespace {

// The seat's day: the session's clock (tests set it), else the machine's.
QDate seatToday()
{
    if (shell::Session* s = shell::currentSession())
        return s->clock().date();
    return QDate::currentDate();
}

}  // namespace

void registerForms()
{
    shell::registerForm(QStringLiteral("TF_Ctarec"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        const registers::Context ctx = registers::currentContext();
        return kit::ui::openModal<receivables::TF_Ctarec>(
            ctx.database(), receivables::CtarecContext{ctx.userCode.toInt(), seatToday()}, owner);
    });
}

}  // namespace reports
