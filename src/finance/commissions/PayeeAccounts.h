// The two running accounts of the people who bring sales: the sellers'
// commissions (COMISSOES, payee in FUNCIONARIOS) and the architects' RT
// (COMIARQ, payee in ARQUITETO). One layout, so every writer picks the table
// by the kind of payee and writes the same columns.
#pragma once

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

inline QString accountGenerator(Payee p)
{
    return p == Payee::Seller ? QStringLiteral("GEN_COMISSOES_ID") : QStringLiteral("GEN_COMIARQ_ID");
}

}  // namespace finance::commissions
