/*
 * Composes history lines and writes them in the caller's transaction, refusing a context without a
 * user code before anything is written. savedHistoryText picks the wording by mode and leaves the
 * composing to historyText.
 */
#include "registers/pattern/History.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Error.h"
#include "shell/HistoryRow.h"

namespace registers {

void writeHistory(kit::db::Transaction& tr, const Context& ctx, const QString& place, const QString& text)
{
    if (ctx.userCode.isEmpty())
        throw kit::db::DbError(QStringLiteral("Nenhum usuário na sessão: o histórico não pode ser gravado."));
    shell::writeHistoryRow(tr, ctx.userCode, place, text);
}

QString historyText(const QString& what, const QString& code, const QString& name)
{
    // No space is put after `what`, so it must bring its own: "Grupo ", "5" and "Tintas" give
    // "Grupo 5 - Tintas.".
    return what + code + QStringLiteral(" - ") + name + u'.';
}

QString savedHistoryText(const QString& cadastroModo, const QString& inserted, const QString& altered,
                         const QString& code, const QString& name)
{
    if (cadastroModo == QLatin1String("1"))
        return historyText(inserted, code, name);
    if (cadastroModo == QLatin1String("2"))
        return historyText(altered, code, name);
    return {};
}

}  // namespace registers
