#include "finance/commissions/corrections/RtCorrection.h"

#include "finance/receivables/Collection.h"
#include "finance/receivables/Instalment.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

#include <QDateTime>

namespace finance::commissions {

QList<int> ordersWithSettledInstalments(kit::db::Transaction& tr)
{
    kit::db::Query q(tr, QStringLiteral("select m.CODIGO from MOVIMENTO m where m.TIPO = '2' and exists (select 1 "
                                        "from CONTASR r where r.C_VENDA = m.CODIGO and r.HIST_PGTO = '1') "
                                        "order by m.CODIGO"));
    QList<int> orders;
    for (q.open(); !q.eof(); q.next())
        orders << q.field(0).asInt();
    return orders;
}

namespace {

QVariant midnight(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// An RT row takes its instalment's payment: date, amount, state, due date;
// released or not, it is the instalment's again, no longer the master's.
const QString kRtPayment = QStringLiteral(
    "update COMIARQ set DATA_PGTO = :pgto, VALOR_PGTO = :pg, HIST_PGTO = :hist, "
    "DATA_VENCIMENTO = :ven, BAIXA_MANUAL = null where CODIGO = :c");

QVariantMap rtPayment(const receivables::Instalment& i, int rtRow)
{
    return {{QStringLiteral("pgto"), midnight(i.dtpgto)},
            {QStringLiteral("pg"), i.valorPg},
            {QStringLiteral("hist"), i.histPgto},
            {QStringLiteral("ven"), midnight(i.dtven)},
            {QStringLiteral("c"), rtRow}};
}

}  // namespace

int correctRtRows(kit::db::Transaction& tr, int order)
{
    QList<int> instalments;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO from CONTASR where C_VENDA = :v and HIST_PGTO = '1' "
                                            "order by SEQU, CODIGO"));
        q.bind(QStringLiteral("v"), order);
        for (q.open(); !q.eof(); q.next())
            instalments << q.field(0).asInt();
    }
    int n = 0;
    for (int codigo : instalments) {
        const std::optional<receivables::Instalment> i = receivables::readInstalment(tr, codigo);
        if (!i)
            continue;
        // The rows were read just above in this transaction: one another seat
        // removed since has nothing left to correct, and the count says so.
        for (int rt : receivables::commissionRows(tr, *i, false).rt)
            n += kit::db::execute(tr, kRtPayment, rtPayment(*i, rt));
    }
    return n;
}

void correctPickedRtRow(kit::db::Transaction& tr, int instalment, int rtRow)
{
    const std::optional<receivables::Instalment> i = receivables::readInstalment(tr, instalment);
    if (!i)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    kit::db::updateOne(tr, kRtPayment, rtPayment(*i, rtRow));
}

}  // namespace finance::commissions
