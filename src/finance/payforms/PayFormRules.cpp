/*
 * Answers two yes-or-no questions about payment forms by asking for one matching row and testing
 * only whether it came back; nothing is written.
 */
#include "finance/payforms/PayFormRules.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::payforms {

bool payFormInUse(kit::db::Transaction& tr, int codigo)
{
    // Code 7 is sought as "7", and trim lets a padded "7  " match. The search stops at the first
    // table with a hit.
    const QVariantMap asText{{QStringLiteral("t"), QString::number(codigo)}};
    auto found = [&](const QString& sql, const QVariantMap& p) { return kit::db::scalar(tr, sql, p).isValid(); };
    return found(QStringLiteral("select first 1 1 from CONTASR where trim(FPGTO) = :t"), asText) ||
           found(QStringLiteral("select first 1 1 from CONTASA where trim(FPGTO) = :t"), asText) ||
           found(QStringLiteral("select first 1 1 from CONTASP where COD_FPGTO = :c"), {{QStringLiteral("c"), codigo}});
}

bool payFormNameTaken(kit::db::Transaction& tr, const QString& descri, std::optional<int> codigo)
{
    // A new form has no code to leave out, so -1 takes its place; an existing form's own row never
    // counts against it.
    return kit::db::scalar(tr, QStringLiteral("select first 1 1 from TABDESH where DESCRI = :d and CODIGO <> :c"),
                           {{QStringLiteral("d"), descri}, {QStringLiteral("c"), codigo.value_or(-1)}})
        .isValid();
}

}  // namespace finance::payforms
