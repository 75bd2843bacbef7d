#include "sales/modules/ModuleDeletion.h"

#include "sales/modules/ModuleTexts.h"

#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace sales::modules {

bool ModuleDeletion::remove(int code, const QString& description, const QDateTime& now)
{
    if (!kit::ui::prompts().confirm(kConfirmaExclusaoModulo))
        return false;
    kit::db::Transaction tr(ctx_.database());
    return kit::ui::writeOrTell(
        tr,
        [&] {
            const QString today = now.date().toString(QStringLiteral("dd/MM/yyyy"));
            shell::appendAuditEntry(tr, {ctx_.userCode, ctx_.userName}, shell::audit::kExclusaoModulos,
                                    QStringLiteral(" - EXCLUSÃO DO MODULO N° ") + QString::number(code) +
                                        QLatin1Char('-') + description + QStringLiteral("   EM ") + today,
                                    now);
            kit::db::execute(tr, QStringLiteral("delete from MODULO1 where N_VENDAS = :c"),
                             {{QStringLiteral("c"), code}});
            kit::db::execute(tr, QStringLiteral("delete from MODULO where CODIGO = :c"), {{QStringLiteral("c"), code}});
        },
        kit::ui::KeepOpen::No, kErroExclusao);
}

}  // namespace sales::modules
