#include "finance/FinanceForms.h"

#include "finance/lists/untContasResumo.h"
#include "finance/lists/untReceber.h"
#include "finance/receivables/OpenRecebimento.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"
#include "shell/Session.h"

namespace finance {

namespace {

// The seat's day: the session's clock (tests set it), else the machine's.
QDate seatToday()
{
    if (shell::Session* s = shell::currentSession())
        return s->clock().date();
    return QDate::currentDate();
}

// Position 44 of CONTROLE1: receiving needs today's cash day open.
constexpr int kCashDaySwitch = 44;
// Position 123 of LIBERA: instalments with a printed boleto or duplicata are
// not received at the cash desk.
constexpr int kPrintedDocumentRight = 123;

}  // namespace

void registerListForms()
{
    shell::registerForm(QStringLiteral("frmContasResumo"), shell::LaunchStyle::Newer, [](QWidget*) {
        const registers::Context ctx = registers::currentContext();
        return kit::ui::openNewer<lists::TfrmContasResumo>(ctx.database(), seatToday());
    });
    shell::registerForm(QStringLiteral("frmReceber"), shell::LaunchStyle::Newer, [](QWidget*) {
        const registers::Context ctx = registers::currentContext();
        lists::ReceberContext rc;
        rc.today = seatToday();
        rc.cashDaySwitch = ctx.controle1On(kCashDaySwitch);
        rc.printedRight = ctx.granted(kPrintedDocumentRight);
        // receiving goes through the cash desk's one settlement
        rc.openCollection = [](QWidget* owner, int order) { receivables::openRecebimento(owner, order); };
        return kit::ui::openNewer<lists::TfrmReceber>(ctx.database(), rc);
    });
}

}  // namespace finance
