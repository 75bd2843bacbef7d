/*
 * Checks a typed password against the stored hash and switches the global ModoSuporte. Turning it
 * off is immediate; turning it on goes through a modal dialog, whose outcome is read back from the
 * flag itself.
 */
#include "shell/check/SupportMode.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "shell/CallerCodes.h"
#include "shell/Passwords.h"
#include "shell/check/untLogin.h"

namespace shell {

bool supportPasswordMatches(kit::db::Database& db, const QString& typed)
{
    kit::db::Transaction tr(db);
    const QString hash = kit::db::scalar(tr, QStringLiteral("select SENHAMASTER from PARAM")).toString();
    tr.commit();
    if (!verifyPassword(hash, typed))
        return false;
    // The where clause names the hash just read, so a password changed in the meantime is not
    // overwritten.
    refreshHash(db, hash, typed, QStringLiteral("update PARAM set SENHAMASTER = :h where SENHAMASTER = :velho"));
    return true;
}

void toggleSupportMode(kit::db::Database& db)
{
    if (ModoSuporte == 1) {
        ModoSuporte = 0;
        kit::ui::prompts().warning(QStringLiteral("Modo Suporte Desativado..."));
        return;
    }
    TfrmLogin frmLogin(db);
    kit::ui::execModal(frmLogin);
    if (ModoSuporte == 1)
        kit::ui::prompts().warning(QStringLiteral("Modo Suporte Ativado..."));
}

}  // namespace shell
