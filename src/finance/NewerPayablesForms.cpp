/*
 * Registers the cost-centre and payables forms in the newer style, and hands the shell a function
 * for searching the chart of accounts. Each launcher fetches the current context when it runs, so
 * nothing about the seat is fixed at program start.
 */
#include "finance/FinanceForms.h"

#include "finance/costcentres/untCentroCusto.h"
#include "finance/costcentres/untCentroCustoConta.h"
#include "finance/payablesc/untPagar.h"
#include "finance/payablesc/untPesqPlanoContas.h"

#include "kit/ui/FormLaunch.h"
#include "registers/pattern/RegisterContext.h"
#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"
#include "shell/Session.h"
#include "shell/routines/SearchChoices.h"

namespace finance {

namespace {

// The seat's day: the session's clock (tests set it), else the machine's.
QDate seatDay()
{
    if (shell::Session* s = shell::currentSession())
        return s->clock().date();
    return QDate::currentDate();
}

}  // namespace

void registerNewerPayablesForms()
{
    using namespace costcentres;
    shell::registerForm(QStringLiteral("frmCentroCusto"), shell::LaunchStyle::Newer, [](QWidget*) {
        return kit::ui::openNewer<TfrmCentroCusto>(registers::currentContext().database());
    });
    shell::registerForm(QStringLiteral("frmCentroCustoConta"), shell::LaunchStyle::Newer, [](QWidget*) {
        return kit::ui::openNewer<TfrmCentroCustoConta>(registers::currentContext().database());
    });
    shell::registerForm(QStringLiteral("frmPagar"), shell::LaunchStyle::Newer, [](QWidget*) {
        payablesc::PagarContext pc;
        pc.today = seatDay();
        // Any value but 0 counts as support mode; it is read at opening, together with the day,
        // and passed on in pc.
        pc.supportMode = shell::ModoSuporte != 0;
        return kit::ui::openNewer<payablesc::TfrmPagar>(registers::currentContext(), pc);
    });
    // This is a function and not a form: registering it opens nothing, and the database is looked
    // up only when a search is asked for.
    shell::registerAccountSearch([] { return payablesc::pesquisaPlanoContas(registers::currentContext().database()); });
}

}  // namespace finance
