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
};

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
    Query q(tr, QStringLiteral("select COD1, QTDE, QTDE_M2, TOTAL_PRAZO, TOTAL_VISTA, FATOR, VALOR_I from X_MOVITEMP "
                               "where USUARIO = :u and AMBIENTE = :amb order by COD2, COD1"));
    q.bind(QStringLiteral("u"), user).bind(QStringLiteral("amb"), room);
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.value(QStringLiteral("COD1")), q.field(QStringLiteral("QTDE")).asDouble(),
                        q.field(QStringLiteral("QTDE_M2")).asDouble(), amountOrEmpty(q, QStringLiteral("TOTAL_PRAZO")),
                        amountOrEmpty(q, QStringLiteral("TOTAL_VISTA")), q.field(QStringLiteral("FATOR")).asDouble(),
                        q.value(QStringLiteral("VALOR_I"))});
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
    Query write(tr, QStringLiteral("update X_MOVITEMP set VALOR_I = :antes, FATOR = :fator, QTDE = :qtde, "
                                   "QTDE_M2 = :m2, TOTAL_PRAZO = :prazo, TOTAL_VISTA = :total "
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
                                   "TOTAL_PRAZO = :prazo, TOTAL_VISTA = :total where COD1 = :cod1 and FATOR > 0"));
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
        write.bind(QStringLiteral("qtde"), quantity)
            .bind(QStringLiteral("m2"), row.area / row.factor)
            .bind(QStringLiteral("prazo"),
                  amountValue(row.surcharge ? row.surcharge->dividedBy(row.factor) : row.surcharge))
            .bind(QStringLiteral("total"), amountValue(row.total ? row.total->dividedBy(row.factor) : row.total))
            .bind(QStringLiteral("cod1"), row.cod1);
        written += write.exec();
    }
    tr.commit();
    return ToolOutcome::wrote(written);
}

}  // namespace sales
