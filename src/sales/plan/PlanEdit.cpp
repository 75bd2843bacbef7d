/*
 * Applies one edit to the user's instalment rows and then restores the planned sum. Both entry
 * points check the input, write the edited column and end in rebalance, which reads the sum back
 * and moves any difference onto one neighbour. Failures are exceptions carrying the message to
 * show. The one for a negative neighbour comes after the typed value has been written to the open
 * transaction, so the caller must roll back to undo that write.
 */
#include "sales/plan/PlanEdit.h"

#include "sales/form/ScratchTables.h"
#include "sales/plan/PlanRows.h"

#include "kit/db/Query.h"

#include <stdexcept>
#include <vector>

namespace sales {

using kit::text::Money;

namespace {

struct PlanEditRow {
    qint64 cod1 = 0;
    Money value;
};

std::vector<PlanEditRow> planEditRows(ScratchTables& scratch)
{
    // Sorted by PARCELA so that neighbours in the vector are neighbours in the plan: rebalance
    // picks its target by position.
    std::vector<PlanEditRow> rows;
    kit::db::Query q(scratch.transaction(),
                     QStringLiteral("select COD1, VALOR from X_PARCETEMP where USUARIO = :usuario order by PARCELA"));
    q.bind(QStringLiteral("usuario"), scratch.user());
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.field(QStringLiteral("COD1")).asInt64(), q.field(QStringLiteral("VALOR")).money()});
    return rows;
}

void writeInstalment(ScratchTables& scratch, qint64 cod1, const QString& column, const QVariant& value)
{
    // The column is one of the two the grid edits, never typed text.
    kit::db::Query q(scratch.transaction(), QStringLiteral("update X_PARCETEMP set %1 = :valor "
                                                           "where COD1 = :cod1 and USUARIO = :usuario")
                                                .arg(column));
    q.bind(QStringLiteral("valor"), value);
    q.bind(QStringLiteral("cod1"), QVariant::fromValue(cod1));
    q.bind(QStringLiteral("usuario"), scratch.user());
    // The key and the user together should match one row; any other count is treated as an
    // instalment that is gone.
    if (q.exec() != 1)
        throw std::runtime_error(kParcelaNaoExiste.toStdString());
}

// The instalment after `cod1` takes what the plan lacks or exceeds; the one
// before it when `cod1` is the last (the difference would otherwise undo the
// very value typed), `cod1` itself in a plan of one.
PlanEditResult rebalance(ScratchTables& scratch, qint64 cod1, Money planned, bool manual)
{
    PlanEditResult r;
    r.sum = planRowsSum(scratch);
    if (manual || planned.sign() <= 0 || r.sum == planned)
        return r;
    const std::vector<PlanEditRow> rows = planEditRows(scratch);
    std::size_t at = 0;
    while (at < rows.size() && rows[at].cod1 != cod1)
        ++at;
    if (at == rows.size())
        throw std::runtime_error(kParcelaNaoExiste.toStdString());
    // Take 334, 333 and 333 planned at 1000. Typing 400 in the first makes the sum 1066, and the
    // second drops to 267; typing 400 in the last makes it 1067, and the second drops to 266. In a
    // plan of one, the typed value gives way to the planned sum.
    const std::size_t target = at + 1 < rows.size() ? at + 1 : (at > 0 ? at - 1 : at);
    const Money value = rows[target].value + (planned - r.sum);
    // In the same plan, 700 typed in the first would leave the second at 333 - 366 = -33, so it is
    // refused.
    if (value.sign() < 0)
        throw std::runtime_error(kParcelaSeguinteNegativa.toStdString());
    writeInstalment(scratch, rows[target].cod1, QStringLiteral("VALOR"), value);
    r.sum = planned;
    r.adjusted = rows[target].cod1;
    return r;
}

}  // namespace

PlanEditResult editInstalmentValue(ScratchTables& scratch, qint64 cod1, Money value, Money planned, bool manual)
{
    if (value.sign() < 0)
        throw std::runtime_error(kParcelaNegativa.toStdString());
    writeInstalment(scratch, cod1, QStringLiteral("VALOR"), value);
    return rebalance(scratch, cod1, planned, manual);
}

PlanEditResult editInstalmentDue(ScratchTables& scratch, qint64 cod1, QDate due, Money planned, bool manual)
{
    if (!due.isValid())
        throw std::runtime_error(kVencimentoVazio.toStdString());
    writeInstalment(scratch, cod1, QStringLiteral("VENCIMENTO"), due);
    return rebalance(scratch, cod1, planned, manual);
}

}  // namespace sales
