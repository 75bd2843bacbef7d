/*
 * Prices one item from facts already gathered, without database access: surcharges first, then one
 * of three rules picked by group unit and width switch, each returning by itself.
 */
#include "sales/save/Repricing.h"

namespace sales::save {

RepriceResult reprice(const RepriceFacts& f)
{
    using kit::text::Money;
    RepriceResult r;
    Money vn = f.vlVenda + f.bnto, ve = f.prVendaE + f.bnto;
    if (f.ifp != 0 && f.bcfp != 0) {
        const Money addition = Money::fromDouble(f.bcfp).percent(f.ifp);
        vn += addition;
        ve += addition;
    }
    // An index of 50 with descFrete 10 leaves 45.
    const Money lv = f.localityIndex - f.localityIndex.percent(f.descFrete);
    const Money p = f.specialTable ? ve : vn;
    const double i = f.groupIndex;
    const bool loc = f.localityOn && f.kind == QLatin1String("1");
    const bool itemMl = f.itemUnit.trimmed().toUpper() == QLatin1String("ML");
    if (loc)
        r.freight = lv.times(f.area);
    if (!f.indSer || f.groupUnit.trimmed().toUpper() != QLatin1String("ML")) {
        if (i == 0) {
            r.price = loc ? lv + p : p;
            if (!loc)
                r.totalVista = p.times(f.qty);
        } else if (!itemMl) {
            const Money base = loc ? lv + p : p;
            r.price = base + base.percent(i);
        }
        // A nonzero index on an ML item arrives here with price empty, so its stored price stands.
        return r;
    }
    if (!f.widthRuleF) {
        // The index only decides whether width multiplies; its size is not used.
        r.price = i > 0 ? (loc ? lv + p : p).times(f.width) : (loc ? lv + p : p);
        return r;
    }
    // The percentage replaces the price here: 200 at index 30 gives 60, not 260.
    if (loc)
        r.price = i > 0 ? (lv + p).percent(i) : lv + p;
    else if (i > 0)
        r.price = f.specialTable && lv > 0 ? p.percent(lv.toDouble()) : p.percent(i);
    else
        r.price = p;
    return r;
}

QString repricedDescription(const QString& description, const QString& productName)
{
    QString d = description;
    // k counts from one: "ROOM, OLD" cuts at k = 5, keeping four characters. Size is retested
    // because a cut changes the length.
    for (int k = 2; k <= 30; ++k)
        if (k <= d.size() && d.at(k - 1) == u',')
            d = d.left(k - 1) + QStringLiteral(", ") + productName;
    return d;
}

}  // namespace sales::save
