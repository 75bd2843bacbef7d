/*
 * Adds up CONTASR in one pass, in code rather than in SQL, into two sets of running sums.
 * HIST_PGTO decides which amounts a row gives, and its due date whether it also reaches the
 * period's set. Interest is computed here from the daily rate the caller passes in, which
 * parametroJuros reads beforehand in a transaction of its own.
 */
#include "reports/receivables/ReceivablesTotals.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace reports::receivables {

using kit::text::Money;

namespace {

// Sums of one column of the panel. overdue is a part of open, so the two must not be added
// together.
struct TotalsPart {
    Money open;
    Money overdue;
    Money interest;
    Money cartorio;
    Money tarifa;
    Money multa;
    Money received;
};

}  // namespace

ReceivablesTotals computeReceivablesTotals(kit::db::Database& db, const QDate& from, const QDate& to,
                                           const QDate& today, double juros)
{
    // One read of the table serves both columns: a row of the period counts
    // in both, any other in the general one only.
    kit::db::Transaction tr(db);
    kit::db::Query q(
        tr, QStringLiteral("select DTVEN, HIST_PGTO, VALOR_PA, VALOR_PG, CARTORIO, TARIFA, MULTA from CONTASR"));
    TotalsPart period;
    TotalsPart all;
    for (q.open(); !q.eof(); q.next()) {
        // Fields are read by position: the indexes follow the select list and must move with it.
        const QDate due = q.field(0).asDate();
        // Both ends count; a row without a valid due date reaches the general sums only.
        const bool inPeriod = due.isValid() && due >= from && due <= to;
        const QString hist = q.field(1).asString();
        const bool isNull = q.field(1).isNull();
        const Money cartorio = q.field(4).money();
        const Money tarifa = q.field(5).money();
        const Money multa = q.field(6).money();
        Money open;
        Money overdue;
        Money interest;
        Money received;
        // a row with no state is neither open nor settled
        const bool isOpen = !isNull && hist != QLatin1String("1");
        if (isOpen) {
            open = q.field(2).money() - q.field(3).money();
            // Due on the 10th and today the 13th gives 3; due today gives 0, which is not late.
            const qint64 late = due.isValid() ? due.daysTo(today) : 0;
            if (late > 0) {
                overdue = open;
                // Simple interest: 1000.00 open, 3 days late at 0.1 a day, is 0.3 percent, or
                // 3.00.
                interest = open.percent(juros * double(late), kit::text::kMoneyPlaces);
            }
        } else if (!isNull && hist == QLatin1String("1")) {
            received = q.field(3).money();
        }
        for (TotalsPart* p : {&all, inPeriod ? &period : nullptr}) {
            if (!p)
                continue;
            p->open += open;
            p->overdue += overdue;
            p->interest += interest;
            p->cartorio += cartorio;
            p->tarifa += tarifa;
            p->multa += multa;
            p->received += received;
        }
    }
    ReceivablesTotals t;
    t.aVencerPeriodo = period.open;
    t.vencidasPeriodo = period.overdue;
    t.recebidasPeriodo = period.received;
    // Overdue amounts are already inside open, so they are not added again.
    t.totalAReceber = period.open + period.interest + period.cartorio + period.tarifa;
    t.totalAVencer = all.open;
    t.totalVencidas = all.overdue;
    t.totalRecebidas = all.received;
    t.totalGeral = all.open + all.interest + all.cartorio + all.tarifa;
    t.jurosPeriodo = period.interest;
    t.cartorioPeriodo = period.cartorio;
    t.tarifasPeriodo = period.tarifa;
    t.multasPeriodo = period.multa;
    t.totalJuros = all.interest;
    t.totalCartorio = all.cartorio;
    t.totalTarifas = all.tarifa;
    t.totalMultas = all.multa;
    return t;
}

double parametroJuros(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    return kit::db::scalar(tr, QStringLiteral("select first 1 JUROS from PARAM")).toDouble();
}

}  // namespace reports::receivables
