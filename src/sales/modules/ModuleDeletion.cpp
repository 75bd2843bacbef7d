/*
 * Removes a module's MODULO row and its MODULO1 rows and appends an audit entry, all inside one
 * transaction. The work runs in a lambda handed to writeOrTell, which reports a missing header
 * through `gone`. That flag is examined before `written`, because leaving the lambda early raises
 * no error.
 */
#include "sales/modules/ModuleDeletion.h"

#include "sales/modules/ModuleTexts.h"

#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace sales::modules {

ModuleDeletionResult ModuleDeletion::remove(int code, const QString& description, const QDateTime& now)
{
    kit::db::Transaction tr(ctx_.database());
    bool gone = false;
    const bool written = kit::ui::writeOrTell(
        tr,
        [&] {
            // The header first: its count tells whether the module was still
            // there for this seat to delete; nothing else is written if not.
            if (kit::db::execute(tr, QStringLiteral("delete from MODULO where CODIGO = :c"),
                                 {{QStringLiteral("c"), code}}) == 0) {
                gone = true;
                return;
            }
            // The items point at their module through N_VENDAS, which holds the header's CODIGO.
            kit::db::execute(tr, QStringLiteral("delete from MODULO1 where N_VENDAS = :c"),
                             {{QStringLiteral("c"), code}});
            // Text and entry take their date from the same `now`, so a deletion around midnight
            // cannot carry two different days.
            const QString today = now.date().toString(QStringLiteral("dd/MM/yyyy"));
            shell::appendAuditEntry(tr, {ctx_.userCode, ctx_.userName}, shell::audit::kExclusaoModulos,
                                    QStringLiteral(" - EXCLUSÃO DO MODULO N° ") + QString::number(code) +
                                        QLatin1Char('-') + description + QStringLiteral("   EM ") + today,
                                    now);
        },
        kit::ui::KeepOpen::No, kErroExclusao);
    if (gone) {
        kit::ui::prompts().information(kModuloJaExcluido);
        return ModuleDeletionResult::AlreadyGone;
    }
    return written ? ModuleDeletionResult::Deleted : ModuleDeletionResult::NotDeleted;
}

}  // namespace sales::modules
