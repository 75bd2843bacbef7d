/*
 * Answers the menu from live state: rights, login state and records are read from the session at
 * each call, so nothing here goes stale. Forms open through the registry, and an action whose
 * function was not set does nothing.
 */
#include "shell/menu/SessionMenuHost.h"

#include "shell/FormRegistry.h"
#include "shell/Session.h"

namespace shell::menu {

Installation installationOf(const Session& s)
{
    Installation inst;
    const kit::db::DataSet& p = s.Qy_Param;
    // With no parameter row open, the texts stay empty and both limits 0; the CNPJ is still filled
    // in.
    if (p.isActive() && !p.isEmpty()) {
        inst.controle = p.field(QStringLiteral("CONTROLE")).asString();
        inst.controle1 = p.field(QStringLiteral("CONTROLE1")).asString();
        inst.entrega = p.field(QStringLiteral("ENTREGA")).asString();
        inst.limMed = p.field(QStringLiteral("LIM_MED")).asInt();
        inst.limMedr = p.field(QStringLiteral("LIM_MEDR")).asInt();
    }
    inst.cnpj = s.companyCnpj();
    return inst;
}

Rights SessionMenuHost::rights() const
{
    return session_.rights();
}

bool SessionMenuHost::formAvailable(const QString& form) const
{
    return isFormRegistered(form);
}

bool SessionMenuHost::loggedIn() const
{
    return session_.state() == SessionState::LoggedIn;
}

void SessionMenuHost::openForm(const QString& form)
{
    // The qualifier is needed: without it the name finds this one-argument method, not the
    // registry's function.
    shell::openForm(form, owner_);
}

void SessionMenuHost::setButtonEnabled(const QString& button, bool enabled)
{
    if (buttonEnabled)
        buttonEnabled(button, enabled);
}

void SessionMenuHost::setBusy(bool on)
{
    if (busy)
        busy(on);
}

void SessionMenuHost::openMessages(const QString& openedBy)
{
    if (messages)
        messages(openedBy);
}

void SessionMenuHost::toggleSupportMode()
{
    if (supportMode)
        supportMode();
}

void SessionMenuHost::closeMainWindow()
{
    if (close)
        close();
}

}  // namespace shell::menu
