/*
 * Builds the cash flow in three steps: the opening figures come from the account statement's
 * functions, the open titles are summed per due day, and the days are then walked in date order to
 * carry the balance forward. Receivables and payables meet in one map keyed by date, so a day
 * appears once whichever kind it has.
 */
#include "reports/finance/cashflow/CashFlow.h"

#include "reports/finance/statement/AccountStatement.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QMap>
#include <QSet>

namespace reports::cashflow {

CashFlowData runCashFlow(kit::db::Database& db, const QDate& from, const QDate& to)
{
    kit::db::Transaction tr(db);
    CashFlowData d;
    const statement::StatementFigures f = statement::statementFigures(tr, from, to);
    d.receberAntes = f.receberAntes;
    d.pagarVencidas = f.pagarVencidas;
    d.saldoContas = statement::saldoDasContas(tr);

    // the payment forms left out of the cash flow
    QSet<QString> leftOut;
    {
        // A null or blank PLCONH leaves the payment form in the cash flow.
        kit::db::Query q(tr, QStringLiteral("select CODIGO from TABDESH where trim(coalesce(PLCONH, '')) <> ''"));
        for (q.open(); !q.eof(); q.next())
            leftOut.insert(q.field(0).asString());
    }
    // per day: receivables, payables
    QMap<QDate, std::pair<std::optional<Money>, std::optional<Money>>> byDay;
    {
        kit::db::Query q(tr, QStringLiteral("select DTVEN, VALOR_PA, VALOR_PG, FPGTO from CONTASR "
                                            "where DTVEN >= :f and DTVEN <= :l and HIST_PGTO <> '1'"));
        q.bind(QStringLiteral("f"), from).bind(QStringLiteral("l"), to);
        for (q.open(); !q.eof(); q.next()) {
            if (leftOut.contains(q.field(3).asString().trimmed()))
                continue;
            // The optional tells a day without receivables from one whose open amounts add up to
            // zero: the first gets no line, the second still gets one.
            auto& rec = byDay[q.field(0).asDate()].first;
            rec = rec.value_or(Money()) + q.field(1).money() - q.field(2).money();
        }
    }
    {
        kit::db::Query q(tr, QStringLiteral("select PRED, DEBIT, CREDI from CONTASP "
                                            "where PRED >= :f and PRED <= :l and PC <> '1'"));
        q.bind(QStringLiteral("f"), from).bind(QStringLiteral("l"), to);
        for (q.open(); !q.eof(); q.next()) {
            auto& pay = byDay[q.field(0).asDate()].second;
            pay = pay.value_or(Money()) + q.field(1).money() - q.field(2).money();
        }
    }

    // QMap iterates by ascending date, which the running balance depends on. From 1000.00, a day
    // with 300.00 to receive and 120.00 to pay gets line balances of 300.00 and 180.00, and a
    // closing balance of 1180.00.
    Money running = d.saldoContas;
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
        CashFlowDay day;
        day.data = it.key();
        Money dayBalance;
        if (it->first) {
            dayBalance += *it->first;
            d.totalReceber += *it->first;
            day.lines.push_back({LineKind::Receber, QStringLiteral("Contas a Receber"), *it->first, dayBalance});
        }
        if (it->second) {
            dayBalance -= *it->second;
            d.totalPagar += *it->second;
            day.lines.push_back({LineKind::Pagar, QStringLiteral("Contas a Pagar"), *it->second, dayBalance});
        }
        running += dayBalance;
        day.saldoDoDia = running;
        d.days.push_back(std::move(day));
    }
    return d;
}

}  // namespace reports::cashflow
