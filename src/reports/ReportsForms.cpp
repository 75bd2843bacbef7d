/*
 * Fills the form registry for the reports area. registerForms() adds the receivables and sales
 * forms itself and then calls the four finance functions, so a single call covers them all. Forms
 * that fit the common pattern go through registerReport(); two are registered by hand, because
 * they are opened with other arguments or in another style.
 */
#include "reports/ReportsForms.h"

#include "reports/receivables/U_Ctarec.h"
#include "reports/sales/U_Proven.h"
#include "reports/sales/U_RelMatv.h"
#include "reports/sales/U_Relarqui.h"
#include "reports/sales/U_Relcomi.h"
#include "reports/sales/U_Relmov.h"
#include "reports/sales/U_Relobra.h"
#include "reports/sales/U_Relven.h"
#include "reports/sales/U_Relvenda.h"
#include "reports/sales/U_Relvendam.h"
#include "reports/sales/U_Relvenp.h"
#include "reports/sales/U_Totalpc.h"
#include "reports/sales/U_Vencli.h"
#include "reports/sales/U_Vendia.h"
#include "reports/sales/untRelChapasVendidas.h"

#include "reports/common/RegisterReport.h"
#include "reports/common/ReportContext.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"
#include "shell/Session.h"

namespace reports {

namespace {

// The seat's day: the session's clock (tests set it), else the machine's.
QDate seatToday()
{
    // Asked anew at each call, so a form opened after midnight gets the new day.
    if (shell::Session* s = shell::currentSession())
        return s->clock().date();
    return QDate::currentDate();
}

}  // namespace

void registerForms()
{
    // Written out because this form takes a context of its own, with the user code as a number;
    // toInt() gives 0 for a code that is not numeric. The lambda builds that context when it is
    // run, so user and day are current.
    shell::registerForm(QStringLiteral("TF_Ctarec"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        const registers::Context ctx = registers::currentContext();
        return kit::ui::openModal<receivables::TF_Ctarec>(
            ctx.database(), receivables::CtarecContext{ctx.userCode.toInt(), seatToday()}, owner);
    });
    registerReport<sales::TF_Relven>(QStringLiteral("TF_Relven"));
    registerReport<sales::TF_Vencli>(QStringLiteral("TF_Vencli"));
    registerReport<sales::TF_Relcomi>(QStringLiteral("TF_Relcomi"));
    registerReport<sales::TF_Relarqui>(QStringLiteral("TF_Relarqui"));
    registerReport<sales::TF_Relvenda>(QStringLiteral("TF_Relvenda"));
    registerReport<sales::TF_Proven>(QStringLiteral("TF_Proven"));
    registerReport<sales::TF_Vendia>(QStringLiteral("TF_Vendia"));
    registerReport<sales::TF_RelMatv>(QStringLiteral("TF_RelMatv"));
    registerReport<sales::TF_Relmov>(QStringLiteral("TF_Relmov"));
    registerReport<sales::TF_Totalpc>(QStringLiteral("TF_Totalpc"));
    registerReport<sales::TF_Relvenp>(QStringLiteral("TF_Relvenp"));
    registerReport<sales::TF_Relvendam>(QStringLiteral("TF_Relvendam"));
    registerReport<sales::TF_Relobra>(QStringLiteral("TF_Relobra"));
    // The owner is ignored here, as openNewer() is given just the report context.
    shell::registerForm(QStringLiteral("frmRelChapasVendidas"), shell::LaunchStyle::Newer, [](QWidget*) {
        return kit::ui::openNewer<sales::TfrmRelChapasVendidas>(currentReportContext());
    });
    // A new finance group must have its function called here, or its forms stay out of the
    // registry.
    registerFinanceReportForms();
    registerDreForms();
    registerFinanceListingForms();
    registerStatementForms();
}

}  // namespace reports
