/*
 * Keeps a window's picked cheques in memory and, in the payment's transaction, marks them as used.
 * toggle and clear change values_ and order_ together, so both hold the same codes: the map for
 * the values, the list for the order of picking. useCheques takes only codes, reads the values
 * again under lock and reports a refusal by throwing.
 */
#include "finance/cheques/ChequePicks.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace finance::cheques {

using kit::text::Money;

QString chequeAlreadyUsed(const QString& documento)
{
    return QStringLiteral("Cheque nº %1 já foi utilizado em outro lançamento.").arg(documento);
}

bool ChequePicks::toggle(int codigo, const Money& valor)
{
    // remove() returns how many entries it took out, so one call both tests for the pick and drops
    // it. Toggling 7, 9 and 7 leaves only 9; picking 7 once more puts it after 9.
    if (values_.remove(codigo) > 0) {
        order_.removeOne(codigo);
        return false;
    }
    values_.insert(codigo, valor);
    order_.append(codigo);
    return true;
}

// Adds the values given when the cheques were picked, so it can differ from the sum useCheques
// makes of the values it reads.
Money ChequePicks::total() const
{
    Money t;
    for (const Money& v : values_)
        t += v;
    return t;
}

void ChequePicks::clear()
{
    values_.clear();
    order_.clear();
}

std::vector<UsedCheque> useCheques(kit::db::Transaction& tr, const QList<int>& codes, const ChequeUse& use)
{
    std::vector<UsedCheque> used;
    Money total;
    for (int codigo : codes) {
        // The row is held from here to the end of the payment: a second seat
        // handing the same cheque over waits, then finds it used.
        kit::db::execute(tr, QStringLiteral("update CHEQUES set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), codigo}});
        kit::db::Query q(tr,
                         QStringLiteral("select DOCUMENTO, BX, PRED, VALOR, DESTINO from CHEQUES where CODIGO = :c"));
        q.bind(QStringLiteral("c"), codigo);
        q.open();
        // There is no row to take the document number from, so the message carries the cheque's
        // key.
        if (q.eof())
            throw ledger::Refused(chequeAlreadyUsed(QString::number(codigo)));
        const QString documento = q.field(QStringLiteral("DOCUMENTO")).asString();
        // Either mark alone refuses the cheque. A code listed twice is refused as well, because
        // its second reading finds the BX written by the first.
        if (!q.field(QStringLiteral("BX")).isNull() || !q.field(QStringLiteral("PRED")).isNull())
            throw ledger::Refused(chequeAlreadyUsed(documento));
        used.push_back(
            {codigo, q.field(QStringLiteral("VALOR")).money(), q.field(QStringLiteral("DESTINO")).asString()});
        total += used.back().valor;
        q.close();
        QString set = QStringLiteral("BX = '1', DESTINO = :destino");
        // A transfer's note ("Transferencia para conta = " account " - " bank)
        // is longer than the column the shop's paper gives it: cut there.
        QVariantMap params{{QStringLiteral("destino"), kit::db::shapedCut(use.destino, 50, "CHEQUES", "DESTINO")},
                           {QStringLiteral("c"), codigo}};
        if (use.markPred)
            set += QStringLiteral(", PRED = '1'");
        if (use.dtbx) {
            set += QStringLiteral(", DTBX = :dtbx");
            params.insert(QStringLiteral("dtbx"), *use.dtbx);
        }
        kit::db::execute(tr, QStringLiteral("update CHEQUES set %1 where CODIGO = :c").arg(set), params);
    }
    // The sum is complete only after the loop, when the cheques are already marked, so this
    // refusal relies on the caller's rollback. Paying 100 with cheques of 60 and 40 passes; 60 and
    // 50 is refused. Without `paying`, or with no cheques, nothing is compared.
    if (use.paying && !used.empty() && (*use.paying <= Money() || total > *use.paying))
        throw ledger::Refused(kChequesMaiorQuePagamento);
    return used;
}

}  // namespace finance::cheques
