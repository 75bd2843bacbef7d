/*
 * Raises the user's chosen X_MOVITEMP prices by an index and can put the earlier values back. The
 * raise first gathers the rows in memory, then writes each row's old values and raised values in
 * the same update, so a row never has one without the other. Each raise overwrites the kept
 * copies, so undo has to run before another raise if the first prices are to return.
 */
#include "sales/tools/MajorationTool.h"

#include "sales/load/SoldKind.h"
#include "sales/save/Majoration.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <vector>

namespace sales {

using kit::text::Money;

QString majorationOpeningRefusal(bool allowed, const QVariant& maoDeObras, const QString& vendaModo)
{
    if (!allowed)
        return kUsuarioNaoAutorizadoMj;
    if (!maoDeObras.isNull())
        return kFoiRealizadoDescontoLinha;
    // Stricter than the line discount, which also opens in mode "1".
    if (vendaModo != QLatin1String("2"))
        return kNaoEstaEmEdicaoMj;
    return {};
}

Money majorated(Money old, double index, bool whole)
{
    // Only the raise is made whole, so the old value's cents stay: 250.40 at 5 percent gives
    // 12.52, taken as 13, and the result is 263.40. A half goes to the even side: 250.00 gives
    // 12.50, taken as 12, so 262.00.
    const Money raise = whole ? old.percent(index, kit::text::kWholeHalfEven) : old.percent(index);
    return (old + raise).rounded(kit::text::kCents);
}

ToolOutcome MajorationTool::execute(const MajorationChoice& c) const
{
    if (!c.kinds[0] && !c.kinds[1] && !c.kinds[2] && !c.kinds[3])
        return ToolOutcome::refuse(kMarcarUmaOpcao);
    // Written as a negation so that a NaN index is refused along with zero and negatives.
    if (!(c.index > 0))
        return ToolOutcome::refuse(kIndiceMajoracaoInvalido);
    struct Row {
        qint64 key;
        Money prazo, unit, vista;
    };
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    std::vector<Row> rows;
    {
        kit::db::Query q(tr, QStringLiteral("select COD1, LINHA, AMBIENTE, TOTAL_PRAZO, PRECO_UNIT, TOTAL_VISTA "
                                            "from X_MOVITEMP where USUARIO = :u"));
        q.bind(QStringLiteral("u"), user_);
        for (q.open(); !q.eof(); q.next()) {
            // A stone picked out of use ("5") is raised with the stones.
            const QString kind = soldKind(q.field(QStringLiteral("LINHA")).asString());
            // Turns the kind into an index of the ticked boxes: "3" gives 2, the services. Empty
            // or longer text gives -1, and the range test must come before the array is read.
            const int k = kind.size() == 1 ? kind.at(0).unicode() - u'1' : -1;
            if (k < 0 || k > 3 || !c.kinds[k])
                continue;
            if (c.byRoom && q.field(QStringLiteral("AMBIENTE")).asString() != c.room)
                continue;
            rows.push_back({q.field(QStringLiteral("COD1")).asInt64(), q.field(QStringLiteral("TOTAL_PRAZO")).money(),
                            q.field(QStringLiteral("PRECO_UNIT")).money(),
                            q.field(QStringLiteral("TOTAL_VISTA")).money()});
        }
    }
    kit::db::Query upd(tr, QStringLiteral("update X_MOVITEMP set TOTAL_PRAZO_M = :pm, PRECO_UNIT_M = :um, "
                                          "TOTAL_VISTA_M = :vm, TOTAL_PRAZO = :p, PRECO_UNIT = :un, TOTAL_VISTA = :v "
                                          "where COD1 = :k"));
    for (const Row& r : rows) {
        // The copies take the values as read, before the raise, since undo works from them.
        upd.bind(QStringLiteral("pm"), r.prazo)
            .bind(QStringLiteral("um"), r.unit)
            .bind(QStringLiteral("vm"), r.vista)
            .bind(QStringLiteral("p"), majorated(r.prazo, c.index, c.whole))
            .bind(QStringLiteral("un"), majorated(r.unit, c.index, c.whole))
            .bind(QStringLiteral("v"), majorated(r.vista, c.index, c.whole))
            .bind(QStringLiteral("k"), r.key);
        upd.exec();
    }
    tr.commit();
    // Counts the rows chosen; 0 means no item matched the ticked kinds and room.
    return ToolOutcome::wrote(int(rows.size()));
}

ToolOutcome MajorationTool::undo() const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    // Takes no kinds or room: the undo covers the user's rows whatever choice the raise was given.
    const int changed = save::restoreMajoratedValues(tr, user_);
    tr.commit();
    return ToolOutcome::wrote(changed);
}

QString majorationMark(double index)
{
    if (!(index > 0))
        return {};
    return QStringLiteral("MJ = ") + kit::text::formatFloat(QStringLiteral("#########,0.00"), index);
}

}  // namespace sales
