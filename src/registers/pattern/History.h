// History rows of the registers (HISTORICO), written in the register's own
// transaction: a change and the line that tells of it are committed together,
// so the history never tells of a save that did not happen.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace registers {

struct Context;

// Places the registers write under.
inline const QString kHistServicos = QStringLiteral("Cadastros - Grupos de Serviços");
inline const QString kHistFuncionarios = QStringLiteral("Cadastros Pessoais - Funcionários");
inline const QString kHistArquiteto = QStringLiteral("Cadastros Pessoais - Arquiteto");

// Appends one HISTORICO row (now, the context's user, place, text cut to
// 2000 characters) in `tr`, without committing. Throws kit::db::DbError.
void writeHistory(kit::db::Transaction& tr, const Context& ctx, const QString& place, const QString& text);

// The usual text of a row's history line: `what` + code + " - " + name + ".".
QString historyText(const QString& what, const QString& code, const QString& name);
// The text of a save by the register's mode: "1" (Incluir) told with
// `inserted`, "2" (Alterar) with `altered`; empty in any other mode.
QString savedHistoryText(const QString& cadastroModo, const QString& inserted, const QString& altered,
                         const QString& code, const QString& name);

}  // namespace registers
