// "Relação de Adiantamentos": which client advances are listed (with a
// balance left, without one, all of them) and the write-off of what is left
// of one ("Ajustar Saldo"): the advance's used amount and its "ACERTO DE
// SALDO" movement land together, in one transaction, or not at all.
#pragma once

#include "finance/ledger/OneAction.h"
#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace kit::db {
class Database;
}

namespace finance::advances {

enum class AdvanceState { ComSaldo, SemSaldo, Todos };

inline const QString kAcertoDeSaldo = QStringLiteral("ACERTO DE SALDO");
inline const QString kAjusteInvalido =
    QStringLiteral("Valor do Ajuste Inválido: informe um valor diferente de zero, até o saldo do adiantamento");

// The listing of the state, ordered by client and code.
QString advanceListSql(AdvanceState state);
// One advance by its code (bound as :c, an integer), within the state.
QString advanceCodeSql(AdvanceState state);
// Advances whose client's name contains :N (upper case, "%" around), within
// the state; not ordered.
QString advanceNameSql(AdvanceState state);
// The movements of advance :c.
inline const QString kAdvanceMovesSql =
    QStringLiteral("select * from CONTASA1 where C_VENDA = :c order by C_VENDA, CODIGO");

// Adds `amount` to the advance's VALOR_PG and writes its CONTASA1 movement
// dated `date` (a negative amount, for an advance used beyond its value,
// lowers VALOR_PG and is kept as a negative DEBIT). `usedAsRead` is VALOR_PG
// as the write-off panel read it: an advance used or written off meanwhile
// (on another seat, at the cash desk) has another balance than the one
// proposed, and the write-off is refused rather than given twice. The
// amount may be less than the balance, never 0, of the other sign or beyond
// it: a write-off never gives an advance back a balance to be used again at
// the cash desk, nor marks it used beyond its value. Messages
// through the kit's prompts; nothing is written unless both rows are.
ledger::ActionEnd writeOffBalance(kit::db::Database& db, int advance, const QDate& date, const kit::text::Money& amount,
                                  const QVariant& usedAsRead);

}  // namespace finance::advances
