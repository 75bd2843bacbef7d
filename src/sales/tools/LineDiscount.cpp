/*
 * Decides whether a percentage on chosen items may start, picks the rows it covers and changes
 * them in X_MOVITEMP, for one user's rows only. The opening checks work purely on values the
 * caller passes in and touch no database. When applying, the rows are selected on the same
 * transaction that then writes them; the public row selection runs the same code on a transaction
 * of its own, for callers that only need the keys.
 */
#include "sales/tools/LineDiscount.h"

#include "sales/discount/ItemPercent.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace sales {

LineDiscountOpeningResult lineDiscountOpening(const LineDiscountOpening& o)
{
    if (o.majoration > 0)
        return {LineDiscountGate::Refused, kFoiFeitoMajoracao};
    if (!o.rightLine && !o.rightIncreaseOnly)
        return {LineDiscountGate::Refused, kOpcaoNaoAutorizadaLinha};
    // Null and a stored 0 both go on to the mode check. With 12 stored the question comes first,
    // and the mode is still untested when this returns.
    if (!o.maoDeObras.isNull() && o.maoDeObras.toDouble() > 0)
        return {LineDiscountGate::AskAnother, {}};
    const QString mode = lineDiscountModeRefusal(o.vendaModo);
    if (!mode.isEmpty())
        return {LineDiscountGate::Refused, mode};
    return {LineDiscountGate::Open, {}};
}

QString lineDiscountModeRefusal(const QString& vendaModo)
{
    if (vendaModo != QLatin1String("1") && vendaModo != QLatin1String("2"))
        return kLinhaOrcamentoForaDeEdicao;
    return {};
}

bool lineDiscountPercentRefused(bool rightIncreaseOnly, double percent)
{
    // Zero is refused along with discounts: -5 passes, 0 and 5 do not.
    return rightIncreaseOnly && percent >= 0;
}

QList<qint64> LineDiscount::chosenRows(const LineDiscountChoice& c) const
{
    kit::db::Transaction tr(db_);
    return chosenRows(tr, c);
}

QList<qint64> LineDiscount::chosenRows(kit::db::Transaction& tr, const LineDiscountChoice& c) const
{
    kit::db::Query q(tr, QStringLiteral("select COD1, LINHA, AMBIENTE from X_MOVITEMP where USUARIO = :usuario "
                                        "order by AMBIENTE, JUNTA, COD1"));
    q.bind(QStringLiteral("usuario"), user_);
    QList<qint64> keys;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 key = q.field(QStringLiteral("COD1")).asInt64();
        // A stone picked out of use ("Listar Produtos Inativos") keeps "5" in
        // the seat until the document is loaded again, which reads it as "1":
        // it takes the stones' discount from the moment it is picked.
        const QString kind = soldKind(q.field(QStringLiteral("LINHA")).asString());
        bool take = false;
        // Marks count only against rows just read for this user, so a marked key no longer among
        // them drops out.
        if (c.kind.isEmpty()) {
            take = c.marked.contains(key);
        } else {
            // "Todos": every kind that sorts before "5" (an empty kind too).
            take = c.kind == QLatin1String("T") ? kind < QLatin1String("5") : kind == c.kind;
            // A room set to empty text still filters, taking the rows whose AMBIENTE reads empty;
            // only null lifts the limit.
            if (take && c.room)
                take = q.field(QStringLiteral("AMBIENTE")).asString() == *c.room;
        }
        if (take)
            keys.append(key);
    }
    return keys;
}

QList<qint64> LineDiscount::materialRows(const QString& productCode) const
{
    kit::db::Transaction tr(db_);
    // Matched by product code alone, whatever the row's kind or room.
    kit::db::Query q(tr, QStringLiteral("select COD1 from X_MOVITEMP where USUARIO = :usuario and "
                                        "COD_PRODUTO = :produto"));
    q.bind(QStringLiteral("usuario"), user_);
    q.bind(QStringLiteral("produto"), productCode);
    QList<qint64> keys;
    for (q.open(); !q.eof(); q.next())
        keys.append(q.field(QStringLiteral("COD1")).asInt64());
    return keys;
}

ToolOutcome LineDiscount::apply(const LineDiscountChoice& c, double percent) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    const QList<qint64> keys = chosenRows(tr, c);
    // Leaves before the commit, with nothing written.
    if (keys.isEmpty())
        return ToolOutcome::wrote(0);
    const int n = keyedItemsPercent(tr, user_, keys, percent);
    tr.commit();
    return ToolOutcome::wrote(n);
}

}  // namespace sales
