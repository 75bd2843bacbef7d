/*
 * Tells whether a payment form's code is still named by receivables, client advances or payables,
 * stopping at the first table that has such a row.
 */
#include "finance/payforms/PayFormUse.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::payforms {

bool payFormInUse(kit::db::Transaction& tr, int codigo)
{
    // Two tables keep the code as text, the third as a number, hence two kinds of parameter.
    const QVariantMap asText{{QStringLiteral("t"), QString::number(codigo)}};
    auto found = [&](const QString& sql, const QVariantMap& p) { return kit::db::scalar(tr, sql, p).isValid(); };
    return found(QStringLiteral("select first 1 1 from CONTASR where trim(FPGTO) = :t"), asText) ||
           found(QStringLiteral("select first 1 1 from CONTASA where trim(FPGTO) = :t"), asText) ||
           found(QStringLiteral("select first 1 1 from CONTASP where COD_FPGTO = :c"), {{QStringLiteral("c"), codigo}});
}

}  // namespace finance::payforms
