#include "sales/tools/QuantityMultiplier.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

#include <QVariant>
#include <cmath>
#include <optional>
#include <vector>

namespace sales {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

struct MultipliedRow {
    QVariant cod1;
    double quantity = 0;
    double area = 0;
    std::optional<Money> surcharge;  // empty columns stay empty
    std::optional<Money> total;
    double factor = 0;
    QVariant quantityBefore;
    // The area and amounts as they were before the multiplier.
    QVariant areaBefore, surchargeBefore, totalBefore;
};

// A value kept before the multiplier comes back while the row still holds
// it multiplied, to the cent (a save stores the amounts to the cent and the
// area to the thousandth): the row altered or priced again since is divided
// as it stands instead, as the kept value belongs to a line it no longer is.
bool stillMultiplied(const QVariant& before, double factor, double now)
{
    return !before.isNull() &&
           std::abs(kit::text::roundHalfUp(before.toDouble() * factor, 2) - kit::text::roundHalfUp(now, 2)) < 0.005;
}

std::optional<Money> amountOrEmpty(const Query& q, const QString& column)
{
    const kit::db::Field f = q.field(column);
    return f.isNull() ? std::nullopt : std::optional<Money>(f.money());
}

// An amount worked on, or the empty column as it was.
QVariant amountValue(const std::optional<Money>& m)
{
    return m ? QVariant(*m) : QVariant();
}

std::vector<MultipliedRow> roomRows(Transaction& tr, int user, const QString& room)
{
    std::vector<MultipliedRow> rows;
    Query q(tr, QStringLiteral("select COD1, QTDE, QTDE_M2, TOTAL_PRAZO, TOTAL_VISTA, FATOR, VALOR_I, QTDE_M2_I, "
                               "TOTAL_PRAZO_I, TOTAL_VISTA_I from X_MOVITEMP "
                               "where USUARIO = :u and AMBIENTE = :amb order by COD2, COD1"));
    q.bind(QStringLiteral("u"), user).bind(QStringLiteral("amb"), room);
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.value(QStringLiteral("COD1")), q.field(QStringLiteral("QTDE")).asDouble(),
                        q.field(QStringLiteral("QTDE_M2")).asDouble(), amountOrEmpty(q, QStringLiteral("TOTAL_PRAZO")),
                        amountOrEmpty(q, QStringLiteral("TOTAL_VISTA")), q.field(QStringLiteral("FATOR")).asDouble(),
                        q.value(QStringLiteral("VALOR_I")), q.value(QStringLiteral("QTDE_M2_I")),
                        q.value(QStringLiteral("TOTAL_PRAZO_I")), q.value(QStringLiteral("TOTAL_VISTA_I"))});
    return rows;
}

}  // namespace

double QuantityMultiplier::factorOf(const QString& room) const
{
    Transaction tr(db_);
    Query q(tr, QStringLiteral("select first 1 FATOR from X_MOVITEMP where USUARIO = :u and AMBIENTE = :amb "
                               "order by COD2, COD1"));
    q.bind(QStringLiteral("u"), user_).bind(QStringLiteral("amb"), room).open();
    return q.eof() ? 0.0 : q.field(QStringLiteral("FATOR")).asDouble();
}

ToolOutcome QuantityMultiplier::apply(const QString& room, double factor) const
{
    // A factor of zero would wipe the quantities it is meant to keep, and
    // could never be undone.
    if (!(factor > 0))
        return ToolOutcome::refuse(kMultiplicadorInvalido);
    Transaction tr(db_, kit::db::EndAction::Rollback);
    // Each item is written only in the state it was read in, so a second
    // seat of the same user cannot multiply it twice.
    // The area and amounts before it are kept beside the quantity: divided
    // again they would come back a fraction off, and a save rounds them to
    // the cent (0,05 by 0,5 is stored 0,03, and 0,06 would come back).
    Query write(tr, QStringLiteral("update X_MOVITEMP set VALOR_I = :antes, FATOR = :fator, QTDE = :qtde, "
                                   "QTDE_M2 = :m2, TOTAL_PRAZO = :prazo, TOTAL_VISTA = :total, "
                                   "QTDE_M2_I = QTDE_M2, TOTAL_PRAZO_I = TOTAL_PRAZO, TOTAL_VISTA_I = TOTAL_VISTA "
                                   "where COD1 = :cod1 and (FATOR is null or FATOR <= 0)"));
    int written = 0;
    for (const MultipliedRow& row : roomRows(tr, user_, room)) {
        if (row.factor > 0)
            continue;
        write.bind(QStringLiteral("antes"), row.quantity)
            .bind(QStringLiteral("fator"), factor)
            .bind(QStringLiteral("qtde"), row.quantity * factor)
            .bind(QStringLiteral("m2"), row.area * factor)
            .bind(QStringLiteral("prazo"), amountValue(row.surcharge ? row.surcharge->times(factor) : row.surcharge))
            .bind(QStringLiteral("total"), amountValue(row.total ? row.total->times(factor) : row.total))
            .bind(QStringLiteral("cod1"), row.cod1);
        written += write.exec();
    }
    tr.commit();
    return ToolOutcome::wrote(written);
}

ToolOutcome QuantityMultiplier::undo(const QString& room) const
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    Query write(tr, QStringLiteral("update X_MOVITEMP set FATOR = 0, QTDE = :qtde, QTDE_M2 = :m2, "
                                   "TOTAL_PRAZO = :prazo, TOTAL_VISTA = :total, QTDE_M2_I = null, "
                                   "TOTAL_PRAZO_I = null, TOTAL_VISTA_I = null where COD1 = :cod1 and FATOR > 0"));
    int written = 0;
    for (const MultipliedRow& row : roomRows(tr, user_, room)) {
        if (!(row.factor > 0))
            continue;
        // The quantity kept before the multiplication comes back only while
        // the item still holds it multiplied (to the quantity's cent, as a
        // save stores it). An item altered since, or one that lost its kept
        // quantity, is divided like its area and totals: given back the old
        // quantity it would keep half the total of the new one.
        const bool keptHolds = !row.quantityBefore.isNull() &&
                               std::abs(kit::text::roundHalfUp(row.quantityBefore.toDouble() * row.factor, 2) -
                                        kit::text::roundHalfUp(row.quantity, 2)) < 0.005;
        const QVariant quantity = keptHolds ? row.quantityBefore : QVariant(row.quantity / row.factor);
        // The area and amounts kept before it likewise, each while the row
        // still holds it multiplied; otherwise divided as it stands.
        const auto amountBack = [&row](const std::optional<Money>& now, const QVariant& before) {
            if (!now)
                return QVariant();
            if (stillMultiplied(before, row.factor, now->toDouble()))
                return before;
            return QVariant(now->dividedBy(row.factor));
        };
        const QVariant area =
            stillMultiplied(row.areaBefore, row.factor, row.area) ? row.areaBefore : QVariant(row.area / row.factor);
        write.bind(QStringLiteral("qtde"), quantity)
            .bind(QStringLiteral("m2"), area)
            .bind(QStringLiteral("prazo"), amountBack(row.surcharge, row.surchargeBefore))
            .bind(QStringLiteral("total"), amountBack(row.total, row.totalBefore))
            .bind(QStringLiteral("cod1"), row.cod1);
        written += write.exec();
    }
    tr.commit();
    return ToolOutcome::wrote(written);
}

}  // namespace sales
