// The totals panel of the receivables report ("Processar"): open, overdue and
// received amounts of the instalments due in the period and of the whole
// table, with the estimated interest, CARTORIO and TARIFA. Only the two dates
// count; every other option of the form is left aside.
#pragma once

#include "kit/text/Money.h"

#include <QDate>

namespace kit::db {
class Database;
}

namespace reports::receivables {

struct ReceivablesTotals {
    kit::text::Money aVencerPeriodo;    // "A Vencer no Período:"
    kit::text::Money vencidasPeriodo;   // "Vencidas no Período:"
    kit::text::Money recebidasPeriodo;  // "Recebidas no Período"
    kit::text::Money totalAReceber;     // "Total A Receber"
    kit::text::Money totalAVencer;      // "Total a Vencer"
    kit::text::Money totalVencidas;     // "Total Vencidas"
    kit::text::Money totalRecebidas;    // "Total Recebidas"
    kit::text::Money totalGeral;        // "Total Geral"
    // The parts of the two totals, for the financial situation.
    kit::text::Money jurosPeriodo;     // "Juros no Período"
    kit::text::Money cartorioPeriodo;  // "Cartório no Período"
    kit::text::Money tarifasPeriodo;   // "Tarifas no Período"
    kit::text::Money multasPeriodo;    // "Multas no Período" (in neither total)
    kit::text::Money totalJuros;       // "Total de Juros"
    kit::text::Money totalCartorio;    // "Total em Cartório"
    kit::text::Money totalTarifas;     // "Total de Tarifas"
    kit::text::Money totalMultas;      // "Total de Multas"
};

// `juros`: PARAM.JUROS, interest in percent per day late.
ReceivablesTotals computeReceivablesTotals(kit::db::Database& db, const QDate& from, const QDate& to,
                                           const QDate& today, double juros);

// PARAM.JUROS of the parameter row (0 when none).
double parametroJuros(kit::db::Database& db);

}  // namespace reports::receivables
