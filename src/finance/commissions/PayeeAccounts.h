// The two running accounts of the people who bring sales: the sellers'
// commissions (COMISSOES, payee in FUNCIONARIOS) and the architects' RT
// (COMIARQ, payee in ARQUITETO). One layout, so every writer picks the table
// by the kind of payee and writes the same columns.
#pragma once

#include "kit/db/Cuts.h"

#include <QString>

namespace finance::commissions {

enum class Payee { Seller, Architect };

// Row kinds of both tables.
inline const QString kTipoPagamento = QStringLiteral("0");
inline const QString kTipoCredito = QStringLiteral("1");
inline const QString kTipoGanho = QStringLiteral("2");

inline QString accountTable(Payee p)
{
    return p == Payee::Seller ? QStringLiteral("COMISSOES") : QStringLiteral("COMIARQ");
}

// The payee's name in the account's VENDEDOR: thirty characters, as the
// commission papers fix it; an architect's forty is cut there on purpose
// (the account's ARQUITETO keeps it whole).
inline QString payeeNameInAccount(Payee p, const QString& name)
{
    return kit::db::shapedCut(name, 30, p == Payee::Seller ? "COMISSOES" : "COMIARQ", "VENDEDOR");
}

inline QString accountGenerator(Payee p)
{
    return p == Payee::Seller ? QStringLiteral("GEN_COMISSOES_ID") : QStringLiteral("GEN_COMIARQ_ID");
}

}  // namespace finance::commissions
