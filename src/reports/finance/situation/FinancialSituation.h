// "Situação Financeira": what is to be received and paid in a period and
// overall, the accounts' balance and the two results. The receivables'
// sums are those of the receivables report's totals panel; "A Vencer" and
// "Total a Vencer" count here only the open rows due from today on.
#pragma once

#include "kit/text/Money.h"

#include <QDate>

namespace kit::db {
class Database;
}

namespace reports::situation {

using kit::text::Money;

struct SituationFigures {
    // receivables, "Por Período"
    Money rAVencerPeriodo, rVencidasPeriodo, rJurosPeriodo, rCartorioPeriodo, rTarifasPeriodo, rMultasPeriodo,
        rRecebidasPeriodo, rTotalAReceber;
    // receivables, "Geral"
    Money rTotalAVencer, rTotalVencidas, rTotalJuros, rTotalCartorio, rTotalTarifas, rTotalMultas, rTotalRecebidas,
        rTotalGeral;
    // payables, "Por Período"
    Money pAVencerPeriodo, pVencidasPeriodo, pPagasPeriodo, pTotalAPagar;
    // payables, "Geral"
    Money pTotalAVencer, pTotalVencidas, pTotalPagas, pTotalGeral;
    Money saldoContas;  // "Saldo das Contas:"

    // receber a vencer + receber vencidas - pagar a vencer - pagar vencidas + saldo
    Money resultadoPeriodo() const
    {
        return rAVencerPeriodo + rVencidasPeriodo - pAVencerPeriodo - pVencidasPeriodo + saldoContas;
    }
    Money resultadoGeral() const
    {
        return rTotalAVencer + rTotalVencidas - pTotalAVencer - pTotalVencidas + saldoContas;
    }
};

// `juros`: PARAM.JUROS, percent per day late.
SituationFigures computeSituation(kit::db::Database& db, const QDate& from, const QDate& to, const QDate& today,
                                  double juros);

}  // namespace reports::situation
