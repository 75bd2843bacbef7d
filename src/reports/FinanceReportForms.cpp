/*
 * Registers the payables listing and the revenue chart as modal forms. The contexts are read
 * inside the factories, so user, company and date belong to the moment of opening, not of
 * registration.
 */
#include "reports/ReportsForms.h"

#include "reports/common/ReportContext.h"
#include "reports/finance/chart/U_Fatura.h"
#include "reports/finance/payables/U_Relctap.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"

namespace reports {

namespace {

// Position 78 of CONTROLE1: payables carry a competence date.
constexpr int kCompetenciaSwitch = 78;

}  // namespace

void registerFinanceReportForms()
{
    shell::registerForm(QStringLiteral("TF_Relctap"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        const registers::Context ctx = registers::currentContext();
        const ReportContext rc = currentReportContext();
        payables::RelctapContext c;
        c.user = rc.user;
        c.company = rc.companyName;
        c.today = rc.today;
        // Both conditions are needed: at this company an ordinary user gets the form locked and a
        // master user does not; at any other company it stays unlocked.
        c.formLocked = ctx.companyIs(payables::kFirmaClassificacao) && !ctx.master;
        c.competencia = ctx.controle1On(kCompetenciaSwitch);
        return kit::ui::openModal<payables::TF_Relctap>(ctx.database(), c, owner);
    });
    shell::registerForm(QStringLiteral("TF_Fatura"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        const ReportContext rc = currentReportContext();
        return kit::ui::openModal<chart::TF_Fatura>(rc.database(), rc.user, owner);
    });
}

}  // namespace reports
