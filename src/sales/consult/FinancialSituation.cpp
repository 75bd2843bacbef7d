/*
 * Rebuilds one user's X_PAREC rows from a client's receivables in CONTASR and adds up the totals
 * on the way. Deleting the old rows, reading the receivables and inserting the new ones share a
 * single transaction, so a failure at any row rolls back to the rows the user had before. The
 * totals are returned only after the commit.
 */
#include "sales/consult/FinancialSituation.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace sales::consult {

using kit::text::Money;

SituationTotals processSituation(kit::db::Database& db, const SituationRequest& r)
{
    bool numeric = false;
    // An empty or non-numeric code is refused before the transaction starts, so the user's
    // existing rows stay untouched.
    const int client = r.client.trimmed().toInt(&numeric);
    if (!numeric)
        throw kit::db::DbError(kSemCliente);
    kit::db::Transaction tr(db);
    SituationTotals t;
    try {
        kit::db::execute(tr, QStringLiteral("delete from X_PAREC where USUARIO = :u"), {{QStringLiteral("u"), r.user}});
        QString sql = QStringLiteral(
            "select C_VENDA, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, DTPGTO, HIST_PGTO, "
            "JUROS, CARTORIO from CONTASR where C_CLIENTE = :c");
        // The condition and its bind further down hang on the same flag; :v must be bound exactly
        // when it is in the text.
        if (r.onlyDocument)
            sql += QStringLiteral(" and C_VENDA = :v");
        sql += QStringLiteral(" order by C_VENDA, DTVEN, CODIGO");
        kit::db::Query q(tr, sql);
        q.bind(QStringLiteral("c"), client);
        if (r.onlyDocument)
            q.bind(QStringLiteral("v"), r.document);
        kit::db::Query insert(
            tr, QStringLiteral("insert into X_PAREC (CODIGO, CLIENTE, PEDIDO, DATA, VCTO, PARCELA, JUROS, DESCONTO, "
                               "VL_PAGO, VL_PAGAR, DT_PGTO, USUARIO) values (gen_id(GEN_X_PAREC_ID, 1), :cliente, "
                               ":pedido, :data, :vcto, :parcela, :juros, :desconto, :pago, :pagar, :dtpgto, :u)"));
        for (q.open(); !q.eof(); q.next()) {
            const QDate due = q.field(QStringLiteral("DTVEN")).asDate();
            // A receivable not yet due gives a negative day count, which is raised to 0, and one
            // without a due date also counts as 0 days late.
            const qint64 late = due.isValid() ? qMax<qint64>(0, due.daysTo(r.today)) : 0;
            const Money pa = q.field(QStringLiteral("VALOR_PA")).money();
            const Money pg = q.field(QStringLiteral("VALOR_PG")).money();
            const Money cartorio = q.field(QStringLiteral("CARTORIO")).money();
            const QString hist = q.field(QStringLiteral("HIST_PGTO")).asString();
            // Without daily interest both stay null variants, so the row stores null rather than
            // zero for JUROS and DESCONTO.
            QVariant juros, desconto;
            Money pagar;
            if (!r.dailyInterest) {
                if (hist == QLatin1String("0"))
                    pagar = pa - pg;
            } else {
                Money j;
                // HIST_PGTO "1" keeps the interest stored with the receivable; otherwise it is
                // worked out on the open part. With 200 due, 50 paid, CARTORIO 10, 10 days late
                // and a rate of 0.1, that is 1% of 140, or 1.40, and the amount to pay below
                // becomes 1.40 + 200 - 10 - 50 = 141.40.
                if (hist == QLatin1String("1"))
                    j = q.field(QStringLiteral("JUROS")).money();
                else
                    j = (pa - pg - cartorio).percent(double(late) * r.rate, kit::text::kCents);
                juros = j;
                desconto = cartorio;
                t.desconto += cartorio;
                t.juros += j;
                if (hist == QLatin1String("0"))
                    pagar = j + pa - cartorio - pg;
            }
            t.parcela += pa;
            t.pagamento += pg;
            t.aberto += pagar;
            // The same prepared insert serves each receivable, so all its parameters are bound
            // again every time. The payment date is passed on only when something was paid, else
            // it goes in as null.
            insert.bind(QStringLiteral("cliente"), q.value(QStringLiteral("CLIENTE")))
                .bind(QStringLiteral("pedido"), q.value(QStringLiteral("C_VENDA")))
                .bind(QStringLiteral("data"), q.value(QStringLiteral("DTLAN")))
                .bind(QStringLiteral("vcto"), q.value(QStringLiteral("DTVEN")))
                .bind(QStringLiteral("parcela"), pa)
                .bind(QStringLiteral("juros"), juros)
                .bind(QStringLiteral("desconto"), desconto)
                .bind(QStringLiteral("pago"), pg)
                .bind(QStringLiteral("pagar"), pagar)
                .bind(QStringLiteral("dtpgto"), pg > Money(0) ? q.value(QStringLiteral("DTPGTO")) : QVariant())
                .bind(QStringLiteral("u"), r.user);
            insert.exec();
            ++t.rows;
        }
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
    return t;
}

}  // namespace sales::consult
