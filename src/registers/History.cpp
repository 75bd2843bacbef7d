/*
 * Passes a history entry on to the shell's writer under the context's user code, and throws before
 * writing when that code is empty.
 */
#include "registers/History.h"

#include "registers/RegisterContext.h"

#include "kit/db/Error.h"
#include "shell/HistoryRow.h"

namespace registers {

void writeHistory(kit::db::Transaction& tr, const Context& ctx, const QString& place, const QString& text)
{
    if (ctx.userCode.isEmpty())
        throw kit::db::DbError(QStringLiteral("Nenhum usuário na sessão: o histórico não pode ser gravado."));
    shell::writeHistoryRow(tr, ctx.userCode, place, text);
}

}  // namespace registers
