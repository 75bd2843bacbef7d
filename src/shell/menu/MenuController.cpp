/*
 * Carries out a click on a menu entry or button, looked up by name in the menu table. activate()
 * puts the rights gate and the three moments for setting caller codes around the work itself;
 * special() handles entries that need more than one fixed form. Forms and window changes go
 * through the MenuHost, while the caller codes are variables that the table entries point to.
 * Starting the backup program stands apart and needs no host.
 */
#include "shell/menu/MenuController.h"

#include "kit/ui/Prompts.h"
#include "shell/routines/SeatSettings.h"

#include <QProcess>

namespace shell::menu {

namespace {

// Compared as plain text, punctuation included, so the company record must hold the CNPJ in this
// same form.
const QString kDreGrouped = QStringLiteral("90.000.034/0001-34");
const QString kModelDA = QStringLiteral("90.000.031/0001-31");

}  // namespace

void MenuController::activate(const QString& name)
{
    const Entry* e = findEntry(name);
    if (!e)
        return;
    switch (e->action) {
    case Action::SubMenu:
    case Action::NoHandler:
    case Action::Nothing: return;
    case Action::Form:
    case Action::TestOnly:
    case Action::Special: break;
    }

    // These codes are set even when the gate then refuses.
    setCodes(*e, When::BeforeGate);
    if (!e->gate.passes(host_.rights())) {
        // A refusal ends here, so the codes for after the grant and after the release are left
        // alone.
        refuse(e->refusal);
        return;
    }
    setCodes(*e, When::AfterGrant);

    // A TestOnly entry fits neither branch: it passes the gate and sets its codes but opens
    // nothing.
    if (e->action == Action::Form)
        host_.openForm(e->form);
    else if (e->action == Action::Special)
        special(*e);

    // openForm() returns from a modal form only once it is released, so these codes cannot disturb
    // the form while it is open.
    setCodes(*e, When::AfterRelease);
}

void MenuController::setCodes(const Entry& e, When when)
{
    // The sets run in table order; if two write the same code at the same moment, the later one
    // wins.
    for (const CallerSet& s : e.sets)
        if (s.when == when)
            *s.code = s.value;
}

void MenuController::special(const Entry& e)
{
    // Asked for at each click, so the choice of form follows the records as the host gives them
    // then.
    const Installation inst = host_.installation();
    switch (e.special) {
    case Special::SalesButton:
        // The button stays disabled until openForm() returns, so it cannot be clicked again
        // meanwhile.
        host_.setButtonEnabled(e.name, false);
        host_.setBusy(true);
        // The indicator goes once the sales form is shown; when the form is
        // not in this version, before its placeholder message.
        if (!host_.formAvailable(QStringLiteral("TF_Vendas")))
            host_.setBusy(false);
        host_.openForm(QStringLiteral("TF_Vendas"));
        host_.setBusy(false);
        host_.setButtonEnabled(e.name, true);
        break;
    case Special::ProductsButton: host_.openForm(QStringLiteral("TF_Pespro")); break;
    case Special::ProductionOrder: productionOrder(); break;
    case Special::DeliveryOrder: deliveryOrder(); break;
    case Special::MeasurementAgenda:
        // A limMed of 1 or more opens TF_Medicao; 0 or a negative value opens TF_Medicao_01.
        host_.openForm(inst.limMed > 0 ? QStringLiteral("TF_Medicao") : QStringLiteral("TF_Medicao_01"));
        break;
    case Special::IncomeStatement:
        host_.openForm(inst.cnpj == kDreGrouped ? QStringLiteral("TF_Result_dreg") : QStringLiteral("TF_Result_dre"));
        break;
    case Special::SpreadsheetImport: spreadsheetImports(); break;
    case Special::Backup: startBackupProgram(); break;
    case Special::ClientDebits: break;  // the caller code is all it does
    case Special::Messages:
        // A message goes from the logged-in user: nobody may send one
        // before a login.
        if (!host_.loggedIn()) {
            // The rights gate has already let the click through; the login is a separate
            // condition, refused with the standard message.
            refuse(Refusal::Standard);
            break;
        }
        host_.openMessages(e.name);
        break;
    case Special::Exit:
        // Asks first, unlike ExitNow, which closes at once.
        if (kit::ui::prompts().confirm(QStringLiteral("Tem certeza que deseja sair do sistema?")))
            host_.closeMainWindow();
        break;
    case Special::ExitNow: host_.closeMainWindow(); break;
    case Special::SupportMode: host_.toggleSupportMode(); break;
    case Special::None: break;
    }
}

void MenuController::productionOrder()
{
    // The service-order model of the installation picks the editor; any
    // other value opens nothing.
    const Installation inst = host_.installation();
    // The value is text and must match exactly. "1" and "2" share a branch where the CNPJ picks
    // between two editors; "0" and "3" ignore the CNPJ.
    if (inst.entrega == QLatin1String("0"))
        host_.openForm(QStringLiteral("TF_Ordprod"));
    else if (inst.entrega == QLatin1String("1") || inst.entrega == QLatin1String("2"))
        host_.openForm(inst.cnpj == kModelDA ? QStringLiteral("TF_Vendas_rmd") : QStringLiteral("TF_Vendas_rm"));
    else if (inst.entrega == QLatin1String("3"))
        host_.openForm(QStringLiteral("TF_Vendas_and"));
}

void MenuController::deliveryOrder()
{
    // Every value but "0", an empty one included, gets the message, whereas productionOrder()
    // stays silent for a value it does not know.
    if (host_.installation().entrega == QLatin1String("0"))
        host_.openForm(QStringLiteral("TF_Ordentr"));
    else
        kit::ui::prompts().information(QStringLiteral("Seu sistema não esta parametrizado para esta operação"));
}

void MenuController::spreadsheetImports()
{
    // The firm's own import first, then the general one for everybody.
    const QString cnpj = host_.installation().cnpj;
    // These tests are not an else chain with the last call: a firm that matches gets its own form
    // and, when openForm() returns, TF_Excels as well.
    if (cnpj == QLatin1String("90.000.033/0001-33"))
        host_.openForm(QStringLiteral("TF_Excel"));
    if (cnpj == QLatin1String("90.000.009/0001-09"))
        host_.openForm(QStringLiteral("TF_ExcelKv"));
    if (cnpj == QLatin1String("90.000.032/0001-32"))
        host_.openForm(QStringLiteral("TF_ExcelQD"));
    host_.openForm(QStringLiteral("TF_Excels"));
}

void startBackupProgram()
{
    // A setting of blanks only counts as not configured.
    const QString program = seat::text(seat::kBackupProgram).trimmed();
    if (program.isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("O programa de backup não está configurado."));
        return;
    }
    // The whole setting is taken as the program's path, so spaces in it do no harm, but arguments
    // written after it would be read as part of the path.
    if (!QProcess::startDetached(program, {}))
        kit::ui::prompts().warning(QStringLiteral("Não foi possível iniciar o programa de backup: ") + program);
}

}  // namespace shell::menu
