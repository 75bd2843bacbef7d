/*
 * Replaces one material by another in a user's working items and prices each affected item again.
 * The new product is read once, the matching X_MOVITEMP rows are gathered, and for each row the
 * service group and the settings are turned into terms for substitutionPrice, which follows either
 * the room table or the document table. The resulting price, the rewritten description and the
 * product's cost are then written back by row key, in one transaction. The pricing functions touch
 * no database, so their results depend on the terms alone.
 */
#include "sales/tools/MaterialSubstitution.h"

#include "sales/save/SaveRules.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <vector>

namespace sales {

using kit::text::Money;

// The search starts at index 1, so a leading comma does not end the piece's words. "Tampo, Branco"
// has its comma at index 5 and with the new description "Preto" becomes "Tampo, Preto". ",Branco"
// finds no comma from index 1 on but does contain one, so it falls to the second test and stays as
// it is.
QString substitutedDescription(const QString& old, const QString& newDescription)
{
    QString out;
    const int comma = old.indexOf(u',', 1);  // position 2 on (index 1)
    if (comma >= 1 && comma <= 40)
        out = old.left(comma) + QStringLiteral(", ") + newDescription;
    else if (old.contains(u','))
        out = old;
    else
        out = newDescription;
    // the item keeps 60 of the register's 120: cut on purpose
    return kit::db::shapedCut(out, 60, "X_MOVITEMP", "DESCRICAO");
}

namespace {

// The caller has already chosen base between the special and the ordinary price. An empty
// increment in the result means that the table does not set TOTAL_PRAZO, and apply then keeps the
// row's own amount or the zeroed one.
SubstitutionPrice roomScopePrice(const SubstitutionTerms& t, Money base)
{
    const Money bnto = t.addition;
    const Money loc = t.localityIndex;
    const double idx = t.index;
    auto overArea = [&](Money m) -> std::optional<Money> {
        // Empty rather than zero: a zero would overwrite the row's own increment.
        if (!t.areaItem)
            return std::nullopt;
        // Index and area make one percentage: index 10 on an area of 1.5 asks for 15 percent.
        return m.percent(idx * t.area);
    };
    // With IND_SER off a nonzero index stays out of the unit price and goes to the increment
    // instead, for area items only. With index 0 there is nothing to charge that way, and the
    // group's addition enters the price.
    if (idx == 0 || !t.indSer) {
        if (idx == 0) {
            if (t.productX)
                return {t.vlVenda, {}};
            return {t.locality ? base + bnto + loc : base + bnto, {}};
        }
        if (t.productX)
            return {t.vlVenda, {}};
        if (t.locality)
            return {t.specialTable ? t.prVendaE : t.vlVenda + loc, overArea(base + loc)};
        return {base, overArea(base)};
    }
    if (t.groupUnit != QLatin1String("ML")) {
        if (t.locality) {
            if (t.productX)
                return {t.vlVenda, {}};
            // With locality the addition stays outside the percentage: base 100, locality 5,
            // addition 10 and index 20 give 21 + 115 = 136.
            if (bnto > 0)
                return {(base + loc).percent(idx) + base + bnto + loc, {}};
            return {(base + loc).percent(idx) + base + loc, {}};
        }
        // A material marked "X" sells at its plain price, on the special
        // table too.
        if (t.productX)
            return {t.vlVenda, {}};
        // Without locality the addition is inside the percentage: base 100, addition 10 and index
        // 20 give 22 + 110 = 132.
        if (bnto > 0)
            return {(base + bnto).percent(idx) + base + bnto, {}};
        return {base + base.percent(idx), {}};
    }
    // For ML the percentage is the whole price, with no base added to it: base 100 and index 20
    // give 20, or 22 with an addition of 10. The X mark is not consulted in this case.
    if (bnto > 0)
        return {(t.locality ? base + bnto + loc : base + bnto).percent(idx), {}};
    return {(t.locality ? base + loc : base).percent(idx), {}};
}

// Differs from the room table in where the addition and the locality enter, so a change to one
// table does not carry over to the other.
SubstitutionPrice documentScopePrice(const SubstitutionTerms& t, Money base)
{
    const Money bnto = t.addition;
    const Money loc = t.localityIndex;
    const double idx = t.index;
    if (!t.indSer) {
        if (idx == 0)
            return {t.locality ? base + bnto + loc : base + bnto, {}};
        // Every row of the document, whatever its unit (a row without
        // measures gets 0); only the room scope keeps it to area items.
        return {base, (t.locality ? base + loc : base).percent(idx * t.area)};
    }
    if (idx == 0) {
        if (t.productX)
            return {t.vlVenda, {}};
        return {t.locality ? base + bnto + loc : base + bnto, {}};
    }
    if (t.groupUnit != QLatin1String("ML")) {
        if (t.productX)
            return {t.vlVenda, {}};
        // Addition and locality are both inside the percentage here: base 100, locality 5,
        // addition 10 and index 20 give 23 + 115 = 138, where the room table gives 136.
        const Money b = t.locality ? base + bnto + loc : base + bnto;
        return {b.percent(idx) + b, {}};
    }
    const Money b = t.locality ? base + bnto + loc : base + bnto;
    // The row's width takes the place of the index as the multiplier. The index must still be
    // nonzero to get here, and the room table does not look at this switch.
    if (t.widthInML)
        return {b.times(t.width), {}};
    return {b.percent(idx), {}};
}

}  // namespace

SubstitutionPrice substitutionPrice(const SubstitutionTerms& terms)
{
    SubstitutionTerms t = terms;
    if (!t.groupFound) {
        // No group: no index and no amount of another group's.
        t.index = 0;
        t.addition = 0;
        t.groupUnit.clear();
        // For a whole document the X mark does not decide the price of an item without a group:
        // the special table and the locality index still apply to it.
        if (t.roomScope && t.productX)
            return {t.vlVenda, {}};
        const Money base = t.specialTable ? t.prVendaE : t.vlVenda;
        return {t.locality ? base + t.localityIndex : base, {}};
    }
    const Money base = t.specialTable ? t.prVendaE : t.vlVenda;
    return t.roomScope ? roomScopePrice(t, base) : documentScopePrice(t, base);
}

// Text that is not a whole number, the empty code included, is answered without a query.
bool MaterialSubstitution::inCatalogue(const QString& code) const
{
    bool numeric = false;
    const int c = code.trimmed().toInt(&numeric);
    if (!numeric)
        return false;
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    kit::db::Query product(tr, QStringLiteral("select 1 from PRODUTOS where CODIGO = :c"));
    product.bind(QStringLiteral("c"), c);
    product.open();
    return !product.eof();
}

// The product is checked before any row is read, so an unknown code returns with a count of 0 and
// nothing written.
ToolOutcome MaterialSubstitution::apply(const SubstitutionRequest& r, const SubstitutionSettings& s) const
{
    bool numeric = false;
    const int code = r.newCode.trimmed().toInt(&numeric);
    if (!numeric)
        return ToolOutcome::wrote(0);
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    kit::db::Query product(
        tr, QStringLiteral("select VL_VENDA, PR_VENDA_E, CUSTO, LINHA, APLICACAO from PRODUTOS where CODIGO = :c"));
    product.bind(QStringLiteral("c"), code);
    product.open();
    if (product.eof())
        return ToolOutcome::wrote(0);
    const Money vlVenda = product.field(QStringLiteral("VL_VENDA")).money();
    const Money prVendaE = product.field(QStringLiteral("PR_VENDA_E")).money();
    const Money cost = product.field(QStringLiteral("CUSTO")).money();
    const bool rawMaterial = product.field(QStringLiteral("LINHA")).asString().trimmed() == QLatin1String("1");
    const bool productX = product.field(QStringLiteral("APLICACAO")).asString().trimmed() == QLatin1String("X");
    product.close();

    struct Row {
        qint64 key;
        QString description, kind, unit, un;
        int group;
        // Kept apart from the number so that an item without a group is not looked up under
        // whatever number a null reads as.
        bool groupNull;
        double qty, length, width;
        Money increment;
    };
    // The rows are read to the end before the first update, because the updates change
    // COD_PRODUTO, the very column this select filters on.
    std::vector<Row> rows;
    {
        QString sql = QStringLiteral(
            "select COD1, DESCRICAO, LINHA, UM, UN, ITEM_SERV, QTDE, COMPRIMENTO, LARGURA, "
            "TOTAL_PRAZO from X_MOVITEMP where USUARIO = :u and COD_PRODUTO = :old");
        // The presence of the room decides the scope, both here and in the choice of price table
        // below, so the rows picked and the table used agree.
        if (r.room)
            sql += QStringLiteral(" and AMBIENTE = :room");
        kit::db::Query q(tr, sql + QStringLiteral(" order by AMBIENTE, JUNTA, COD1"));
        q.bind(QStringLiteral("u"), user_).bind(QStringLiteral("old"), r.oldCode);
        if (r.room)
            q.bind(QStringLiteral("room"), *r.room);
        for (q.open(); !q.eof(); q.next())
            rows.push_back(
                {q.field(QStringLiteral("COD1")).asInt64(), q.field(QStringLiteral("DESCRICAO")).asString(),
                 q.field(QStringLiteral("LINHA")).asString().trimmed(),
                 q.field(QStringLiteral("UM")).asString().trimmed(), q.field(QStringLiteral("UN")).asString(),
                 q.field(QStringLiteral("ITEM_SERV")).asInt(), q.field(QStringLiteral("ITEM_SERV")).isNull(),
                 q.field(QStringLiteral("QTDE")).asDouble(), q.field(QStringLiteral("COMPRIMENTO")).asDouble(),
                 q.field(QStringLiteral("LARGURA")).asDouble(), q.field(QStringLiteral("TOTAL_PRAZO")).money()});
    }
    kit::db::Query group(tr, QStringLiteral("select INDICE, BNTO, UM from SERVICO where CODIGO = :c"));
    const QString set = QStringLiteral(
        "update X_MOVITEMP set COD_PRODUTO = :code, DESCRICAO = :d, PRECO_UNIT = :p, "
        "TOTAL_PRAZO = :tp, PR_CUSTO = :cost");
    kit::db::Query upd(tr, set + QStringLiteral(" where COD1 = :k"));
    // Two statements, so that TOTAL_VISTA is written only for the rows whose total is worked out
    // here.
    kit::db::Query updTotal(tr, set + QStringLiteral(", TOTAL_VISTA = :tv where COD1 = :k"));
    for (const Row& row : rows) {
        SubstitutionTerms t;
        t.roomScope = r.room.has_value();
        if (!row.groupNull) {
            group.bind(QStringLiteral("c"), row.group);
            group.open();
            if (!group.eof()) {
                t.groupFound = true;
                t.index = group.field(QStringLiteral("INDICE")).asDouble();
                t.addition = group.field(QStringLiteral("BNTO")).money();
                t.groupUnit = group.field(QStringLiteral("UM")).asString().trimmed();
            }
            // Closed on both paths, found or not, as the same query is bound and opened again for
            // the next row.
            group.close();
        }
        t.indSer = s.indSer;
        t.productX = productX;
        t.locality = s.localityFreight && rawMaterial;
        t.localityIndex = s.localityIndex;
        t.specialTable = s.specialTable;
        t.widthInML = s.widthInML;
        t.vlVenda = vlVenda;
        t.prVendaE = prVendaE;
        t.areaItem = row.unit == QLatin1String("M2");
        // Two pieces of 1.5 by 0.6 give 1.8. A measure of 0 makes the area 0, and with it any
        // increment charged by area.
        t.area = row.qty * row.length * row.width;
        t.width = row.width;
        const SubstitutionPrice price = substitutionPrice(t);
        // An increment set by the price table wins over the request to zero them; the request only
        // decides what happens to the row's old amount.
        Money increment = r.zeroIncrements ? Money() : row.increment;
        if (price.increment)
            increment = *price.increment;
        std::optional<Money> total;
        if (row.kind == QLatin1String("2")) {
            // The save leaves a resale item's total alone: it is priced here
            // as the save prices the others.
            save::SaveItem it;
            it.kind = row.kind;
            it.un = row.un;
            it.qty = row.qty;
            it.length = row.length;
            it.width = row.width;
            it.area = t.area;
            it.price = price.price;
            // Takes the increment settled above, so the total agrees with the TOTAL_PRAZO written
            // in the same update.
            it.addition = increment;
            save::RtSwitches sw;
            sw.clNotAdded = s.clNotAdded;
            sw.rtOnResale = s.rtOnResale;
            total = save::itemRt(it, save::rtFactor(s.rtPercent, s.clNotAdded), sw).total;
        }
        kit::db::Query& w = total ? updTotal : upd;
        if (total)
            w.bind(QStringLiteral("tv"), *total);
        w.bind(QStringLiteral("code"), r.newCode.trimmed())
            .bind(QStringLiteral("d"), substitutedDescription(row.description, r.newDescription))
            .bind(QStringLiteral("p"), price.price)
            .bind(QStringLiteral("tp"), increment)
            .bind(QStringLiteral("cost"), cost)
            .bind(QStringLiteral("k"), row.key);
        w.exec();
    }
    // Reached only after every row is written; leaving earlier rolls the whole substitution back,
    // so a document is not left with some of its items changed.
    tr.commit();
    return ToolOutcome::wrote(int(rows.size()));
}

}  // namespace sales
