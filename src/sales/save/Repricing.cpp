#include "sales/save/Repricing.h"

namespace sales::save {

RepriceResult reprice(const RepriceFacts& f)
{
    RepriceResult r;
    double vn = f.vlVenda + f.bnto, ve = f.prVendaE + f.bnto;
    if (f.ifp != 0 && f.bcfp != 0) {
        vn += f.bcfp * f.ifp / 100.0;
        ve += f.bcfp * f.ifp / 100.0;
    }
    const double lv = f.localityIndex - f.localityIndex * f.descFrete / 100.0;
    const double p = f.specialTable ? ve : vn;
    const double i = f.groupIndex;
    const bool loc = f.localityOn && f.kind == QLatin1String("1");
    const bool itemMl = f.itemUnit.trimmed().toUpper() == QLatin1String("ML");
    if (loc)
        r.freight = lv * f.area;
    if (!f.indSer || f.groupUnit.trimmed().toUpper() != QLatin1String("ML")) {
        if (i == 0) {
            r.price = loc ? lv + p : p;
            if (!loc)
                r.totalVista = f.qty * p;
        } else if (!itemMl) {
            r.price = (loc ? lv + p : p) * (1 + i / 100.0);
        }
        return r;
    }
    if (!f.widthRuleF) {
        r.price = i > 0 ? (loc ? lv + p : p) * f.width : (loc ? lv + p : p);
        return r;
    }
    if (loc)
        r.price = i > 0 ? (lv + p) * i / 100.0 : lv + p;
    else if (i > 0)
        r.price = f.specialTable && lv > 0 ? p * lv / 100.0 : p * i / 100.0;
    else
        r.price = p;
    return r;
}

QString repricedDescription(const QString& description, const QString& productName)
{
    QString d = description;
    for (int k = 2; k <= 30; ++k)
        if (k <= d.size() && d.at(k - 1) == u',')
            d = d.left(k - 1) + QStringLiteral(", ") + productName;
    return d;
}

}  // namespace sales::save
