/*
 * Fills one SituationFigures for a period and overall. The receivable half is taken from
 * computeReceivablesTotals and rearranged, the payable half is added up row by row from CONTASP,
 * and the accounts' balance is read last through the same transaction as the payables. The two
 * results are not stored: the struct derives them from these fields when asked.
 */
#include "reports/finance/situation/FinancialSituation.h"

#include "reports/finance/statement/AccountStatement.h"
#include "reports/receivables/ReceivablesTotals.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace reports::situation {

SituationFigures computeSituation(kit::db::Database& db, const QDate& from, const QDate& to, const QDate& today,
                                  double juros)
{
    SituationFigures s;
    const receivables::ReceivablesTotals r = receivables::computeReceivablesTotals(db, from, to, today, juros);
    // the totals panel's open amounts count every open row; here only those
    // due from today on
    s.rAVencerPeriodo = r.aVencerPeriodo - r.vencidasPeriodo;
    s.rVencidasPeriodo = r.vencidasPeriodo;
    s.rJurosPeriodo = r.jurosPeriodo;
    s.rCartorioPeriodo = r.cartorioPeriodo;
    s.rTarifasPeriodo = r.tarifasPeriodo;
    s.rMultasPeriodo = r.multasPeriodo;
    s.rRecebidasPeriodo = r.recebidasPeriodo;
    s.rTotalAReceber = r.totalAReceber;
    s.rTotalAVencer = r.totalAVencer - r.totalVencidas;
    s.rTotalVencidas = r.totalVencidas;
    s.rTotalJuros = r.totalJuros;
    s.rTotalCartorio = r.totalCartorio;
    s.rTotalTarifas = r.totalTarifas;
    s.rTotalMultas = r.totalMultas;
    s.rTotalRecebidas = r.totalRecebidas;
    s.rTotalGeral = r.totalGeral;

    // The payables in one read: open ones by their due date, settled ones by
    // their payment date. No charges of the payables enter these totals.
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("select PRED, DTPAG, PC, DEBIT, CREDI from CONTASP"));
    for (q.open(); !q.eof(); q.next()) {
        const bool nullPc = q.field(2).isNull();
        const QString pc = q.field(2).asString();
        if (nullPc)
            continue;  // neither open nor paid
        // A settled row counts with CREDI, the amount paid. It enters the overall total even
        // without a payment date, but the period's total only with a valid date from `from` to
        // `to`, both included.
        if (pc == QLatin1String("1")) {
            const Money credi = q.field(4).money();
            s.pTotalPagas += credi;
            const QDate paid = q.field(1).asDate();
            if (paid.isValid() && paid >= from && paid <= to)
                s.pPagasPeriodo += credi;
            continue;
        }
        // What is left of a partly paid row: DEBIT 100.00 with CREDI 30.00 leaves 70.00 open.
        const Money open = q.field(3).money() - q.field(4).money();
        const QDate due = q.field(0).asDate();
        const bool inPeriod = due.isValid() && due >= from && due <= to;
        const bool overdue = due.isValid() && due < today;
        const bool ahead = due.isValid() && due >= today;
        // Added before the date tests, so a row without a valid due date still counts here, though
        // in none of the overdue, ahead or period sums.
        s.pTotalGeral += open;
        if (overdue)
            s.pTotalVencidas += open;
        if (ahead)
            s.pTotalAVencer += open;
        // Within the period a row is either overdue or ahead, so pTotalAPagar equals
        // pVencidasPeriodo plus pAVencerPeriodo. A row due today is ahead.
        if (inPeriod) {
            s.pTotalAPagar += open;
            if (overdue)
                s.pVencidasPeriodo += open;
            else
                s.pAVencerPeriodo += open;
        }
    }
    s.saldoContas = statement::saldoDasContas(tr);
    return s;
}

}  // namespace reports::situation
