/*
 * Registers the dashboard with a launcher of its own, because the form is built from the database
 * and three rights rather than from a parent alone.
 */
#include "finance/FinanceForms.h"

#include "finance/dashboard/untDashboard.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"

namespace finance {

namespace {

// Positions of LIBERA that show the first three tabs.
constexpr int kFinanceiroRight = 192;
constexpr int kGastosRight = 193;
constexpr int kComercialRight = 194;

}  // namespace

void registerDashboardForms()
{
    shell::registerForm(QStringLiteral("frmDashboard"), shell::LaunchStyle::Newer, [](QWidget*) {
        // Read at each opening and not at registration, so the rights are those of the context
        // current at that moment.
        const registers::Context ctx = registers::currentContext();
        dashboard::DashboardContext dc;
        dc.financeiro = ctx.granted(kFinanceiroRight);
        dc.gastos = ctx.granted(kGastosRight);
        dc.comercial = ctx.granted(kComercialRight);
        return kit::ui::openNewer<dashboard::TfrmDashboard>(ctx.database(), dc);
    });
}

}  // namespace finance
