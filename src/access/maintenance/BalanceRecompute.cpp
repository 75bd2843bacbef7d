/*
 * Reads the account codes, then for each account locks its row, adds up its movements and writes
 * the difference, all in one transaction committed after the last account. Both callbacks run
 * inside that transaction, so whatever they do prolongs the locks.
 */
#include "access/maintenance/BalanceRecompute.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace admin::maintenance {

QVector<AccountBalance> recomputeBalances(kit::db::Database& db, const BalanceProgress& progress)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    QStringList accounts;
    {
        kit::db::Query q(tr, QStringLiteral("select CONTA from CONTAS order by CONTA"));
        for (q.open(); !q.eof(); q.next())
            accounts << q.field(0).asString();
    }
    QVector<AccountBalance> result;
    // Setting SALDO to itself changes no value but takes the row's write lock, which lasts until
    // the transaction ends.
    kit::db::Query lock(tr, QStringLiteral("update CONTAS set SALDO = SALDO where CONTA = :c"));
    kit::db::Query write(tr, QStringLiteral("update CONTAS set SALDO = :s where CONTA = :c"));
    for (const QString& conta : accounts) {
        lock.bind(QStringLiteral("c"), conta).exec();
        AccountBalance b{conta, {}, 0};
        kit::text::Money debits = 0, credits = 0;
        QVector<std::pair<kit::text::Money, kit::text::Money>> rows;
        kit::db::Query mov(tr, QStringLiteral("select DEBIT, CREDI from CAIXA where CONTA = :c"));
        mov.bind(QStringLiteral("c"), conta);
        for (mov.open(); !mov.eof(); mov.next())
            rows.append({mov.field(0).money(), mov.field(1).money()});
        // Rows are gathered first so that progress can give the total with each count.
        for (const auto& [debit, credit] : rows) {
            debits += debit;
            credits += credit;
            if (progress.movement)
                progress.movement(++b.movements, int(rows.size()));
        }
        // Credits of 150.00 and debits of 40.00 give 110.00; an account without movements gets
        // zero.
        b.saldo = credits - debits;
        write.bind(QStringLiteral("s"), b.saldo).bind(QStringLiteral("c"), conta).exec();
        result << b;
        if (progress.account)
            progress.account(int(result.size()), int(accounts.size()));
    }
    tr.commit();
    return result;
}

}  // namespace admin::maintenance
