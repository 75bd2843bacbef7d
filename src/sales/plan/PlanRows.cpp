/*
 * Replaces and sums one user's instalment rows, leaving the commit to the caller.
 */
#include "sales/plan/PlanRows.h"

#include "sales/form/ScratchTables.h"

#include "kit/db/Query.h"

namespace sales {

void writePlanRows(ScratchTables& scratch, const GeneratedPlan& plan, const QString& paymentForm)
{
    kit::db::Transaction& tr = scratch.transaction();
    // Clearing first makes a second generation replace the first: three rows followed by a plan of
    // two leave two, not five.
    scratch.clear(ScratchTable::Instalments);
    kit::db::Query insert(tr,
                          QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, FPGTO, USUARIO) "
                                         "values (:cod1, :parcela, :vencimento, :valor, :fpgto, :usuario)"));
    for (const Instalment& i : plan.instalments) {
        // Each row draws its own key. A rollback does not give generator values back, so gaps in
        // COD1 are normal.
        insert.bind(QStringLiteral("cod1"),
                    QVariant::fromValue<qint64>(kit::db::nextValue(tr, QStringLiteral("GEN_X_PARCETEMP_ID"))));
        insert.bind(QStringLiteral("parcela"), i.number);
        insert.bind(QStringLiteral("vencimento"), i.due);
        insert.bind(QStringLiteral("valor"), QVariant(i.value));
        insert.bind(QStringLiteral("fpgto"), paymentForm);
        insert.bind(QStringLiteral("usuario"), scratch.user());
        insert.exec();
    }
}

kit::text::Money planRowsSum(ScratchTables& scratch)
{
    // With no rows, SQL's sum is null rather than 0, and that null is what fromVariant receives.
    return kit::text::Money::fromVariant(kit::db::scalar(
        scratch.transaction(), QStringLiteral("select sum(VALOR) from X_PARCETEMP where USUARIO = :usuario"),
        {{QStringLiteral("usuario"), scratch.user()}}));
}

}  // namespace sales
