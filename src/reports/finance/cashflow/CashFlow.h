// "Fluxo de Caixa": the open receivables and payables falling due day by day
// over a period, from the balance of every account, ending with a final
// balance that also counts the titles overdue before the period. The days
// and their lines are kept in memory, so the sales form's scratch items of
// the same user (a document open on another seat) stay as they are.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace kit::db {
class Database;
}

namespace reports::cashflow {

using kit::text::Money;

enum class LineKind { Receber = 1, Pagar = 2 };

// The titles of one kind due on one day, summed.
struct CashFlowLine {
    LineKind kind = LineKind::Receber;
    QString descricao;  // "Contas a Receber" / "Contas a Pagar"
    Money valor;
    Money saldo;  // the day's receivable less payable amount so far
};

struct CashFlowDay {
    QDate data;
    QVector<CashFlowLine> lines;  // the receivables line first
    Money saldoDoDia;             // the running balance after the day
};

struct CashFlowData {
    Money saldoContas;    // SALDO of every account, active or not
    Money receberAntes;   // open receivables due before the period, less their CARTORIO
    Money pagarVencidas;  // open payables due before the period
    Money totalReceber;   // the period's receivables
    Money totalPagar;     // the period's payables
    QVector<CashFlowDay> days;

    Money saldoPeriodo() const { return totalReceber - totalPagar; }
    Money saldoFinal() const { return saldoContas + saldoPeriodo() + receberAntes - pagarVencidas; }
};

// A receivable whose payment form is marked PLCONH stays out; one whose form
// is not found counts.
CashFlowData runCashFlow(kit::db::Database& db, const QDate& from, const QDate& to);

}  // namespace reports::cashflow
