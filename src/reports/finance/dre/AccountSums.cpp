/*
 * Sums the debits, credits and signed balance of each account code over a date range, both ends
 * included. The constructor does all the reading with one grouped query and fills a hash; later
 * lookups by code use only that hash, through the same key() that stored it.
 */
#include "reports/finance/dre/AccountSums.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace reports::finance::dre {

namespace {

QString tableName(Movements t)
{
    switch (t) {
    case Movements::CashBook: return QStringLiteral("CAIXA");
    case Movements::Payables: return QStringLiteral("CONTASP");
    case Movements::Journal: return QStringLiteral("LANDEB");
    }
    return {};
}

}  // namespace

QString AccountSums::key(const QString& plcon)
{
    QString k = plcon;
    while (k.endsWith(QLatin1Char(' ')))
        k.chop(1);
    return k;
}

// The balance is not debit minus credit: a row with DEBIT 100 and CREDI 30 counts as -30, because
// a positive credit makes the debit be ignored. A table name cannot be a bound parameter, so it is
// put into the text from the enum.
AccountSums::AccountSums(kit::db::Transaction& tr, Movements table, const QDate& from, const QDate& to)
{
    // The amounts are kept at four decimals per row, so the sums are exact.
    kit::db::Query q(tr, QStringLiteral("select PLCON, "
                                        "sum(cast(coalesce(DEBIT, 0) as numeric(18, 4))) as D, "
                                        "sum(cast(coalesce(CREDI, 0) as numeric(18, 4))) as C, "
                                        "sum(cast(case when CREDI > 0 then -CREDI else coalesce(DEBIT, 0) end "
                                        "as numeric(18, 4))) as B "
                                        "from %1 where DTLAN >= :d1 and DTLAN <= :d2 group by PLCON")
                             .arg(tableName(table)));
    q.bind(QStringLiteral("d1"), from);
    q.bind(QStringLiteral("d2"), to);
    for (q.open(); !q.eof(); q.next()) {
        CodeSums& s = sums_[key(q.field(QStringLiteral("PLCON")).asString())];
        // Codes that differ only in trailing blanks are one code.
        s.debit += q.field(QStringLiteral("D")).money();
        s.credit += q.field(QStringLiteral("C")).money();
        s.balance += q.field(QStringLiteral("B")).money();
    }
}

// The comparison is by character, not by number: "5000" itself and "10000" are not above, while
// "5000.1" and "60" are.
bool above5000(const QString& plcon)
{
    return QString::compare(AccountSums::key(plcon), QStringLiteral("5000")) > 0;
}

}  // namespace reports::finance::dre
