/*
 * Converts between the editor's item line and the scratch row that stores it. loadItemInto() fills
 * a line from the current row, and moduleItemColumns() turns a line and a product into column
 * values, which the caller writes. Both round through ModuleLine::rounded(), so quantities, sizes
 * and amounts keep the same decimals in either direction. A surcharge shown inside the total
 * travels in surchargeInTotal and is taken out again before storing.
 */
#include "sales/modules/ModuleItems.h"

#include "sales/load/SoldKind.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"

namespace sales::modules {

using kit::text::kCents;
using kit::text::roundHalfUp;

// Works on a copy and leaves the texts as they are. A length of 1.2346 becomes 1.235, and a
// quantity of 1.234 becomes 1.23.
ModuleLine ModuleLine::rounded() const
{
    ModuleLine r = *this;
    r.quantity = roundHalfUp(quantity, 2);
    r.length = roundHalfUp(length, 3);
    r.width = roundHalfUp(width, 3);
    r.surcharge = surcharge.rounded(kCents);
    r.unitPrice = unitPrice.rounded(kCents);
    r.rt = roundHalfUp(rt, 2);
    r.total = total.rounded(kCents);
    r.surchargeInTotal = surchargeInTotal.rounded(kCents);
    r.discount = discount.rounded(kCents);
    return r;
}

QVariantMap moduleItemColumns(const ModuleLine& given, const sales::ProductFacts& p, const QString& groupDescription,
                              bool newItem, int m2Decimals, int user)
{
    // Everything below is computed from the rounded line, so areas and gains agree with the sizes
    // stored in the same row.
    const ModuleLine l = given.rounded();
    // The item's own total: the surcharge the line showed in it is stored
    // apart (TOTAL_PRAZO), not added to the total at every alteration.
    const Money total = l.total - l.surchargeInTotal;
    QVariantMap m;
    m.insert(QStringLiteral("COD_PRODUTO"), p.code);
    m.insert(QStringLiteral("N_FABRICANTE"), p.fabricante);
    m.insert(QStringLiteral("MARCA"), p.marca);
    m.insert(QStringLiteral("GRUPO"), p.grupo);
    // An item of the group "." is text the user typed: kind "0".
    m.insert(QStringLiteral("LINHA"), groupDescription == QLatin1String(".") ? QStringLiteral("0") : p.kind);
    // A stone picked out of use ("5") gains by its area, as a stone.
    const QString kind = sales::soldKind(p.kind);
    // The gain goes by the product's kind, even for a "." item stored with LINHA "0". For kind
    // "1", 2 pieces of 1.5 x 0.6 with a ganhoLiq of 10 give 18. A kind outside "1" to "4" puts no
    // GL in the map.
    if (kind == QLatin1String("1"))
        m.insert(QStringLiteral("GL"), l.quantity * l.length * l.width * p.ganhoLiq);
    else if (kind == QLatin1String("2") || kind == QLatin1String("4"))
        m.insert(QStringLiteral("GL"), l.quantity * p.ganhoLiq);
    else if (kind == QLatin1String("3"))
        m.insert(QStringLiteral("GL"), total);
    m.insert(QStringLiteral("DESCRICAO"), l.description);
    m.insert(QStringLiteral("DESCRICAO1"), l.note);
    m.insert(QStringLiteral("QTDE"), l.quantity);
    // A piece of 1.234 x 0.567 is kept as 0.699678 with 6 decimals and as 0.70 with 2.
    m.insert(QStringLiteral("QTDE_M2"), roundHalfUp(l.width * l.length * l.quantity, m2Decimals));
    m.insert(QStringLiteral("UM"), l.unit);
    m.insert(QStringLiteral("UN"), l.groupUnit);
    m.insert(QStringLiteral("COMPRIMENTO"), l.length);
    m.insert(QStringLiteral("LARGURA"), l.width);
    m.insert(QStringLiteral("PRECO_UNIT"), l.unitPrice);
    m.insert(QStringLiteral("DESCONTO"), l.discount);
    // A line showing 120.00 with 20.00 of surcharge in it stores 20.00 here and 100.00 in
    // TOTAL_VISTA.
    m.insert(QStringLiteral("TOTAL_PRAZO"), l.surcharge);
    // With a total of 100.00 and an rt of 5, this column gets 95.00 while TOTAL_VISTA stays at
    // 100.00.
    m.insert(QStringLiteral("PRECO_VISTA"), total - total.percent(l.rt, kCents));
    m.insert(QStringLiteral("TOTAL_VISTA"), total);
    p.putComposition(m);
    bool grouped = false;
    const int group = l.groupCode.trimmed().toInt(&grouped);
    // A group code that is not a number is stored as null, which
    // ModuleEditor::standOnCurrentItem() takes as no group to look for.
    m.insert(QStringLiteral("ITEM_SERV"), grouped ? QVariant(group) : QVariant());
    m.insert(QStringLiteral("USUARIO"), user);
    // The commission is the one of the item's first confirmation.
    if (newItem)
        m.insert(QStringLiteral("ICMS"), p.comissao1);
    // Worked out again at each confirmation from the product's present rate, unlike ICMS, which is
    // set only on a new item.
    m.insert(QStringLiteral("COMISSAO_VISTA"), total.percent(roundHalfUp(p.comissao1, 4)));
    return m;
}

// Only "M2" brings the sizes in. Two pieces of 1.5 x 0.6 at 100.00 come to 180.00 by "M2", but to
// 200.00 by any other unit, "ML" included.
Money measuredTotal(const ModuleLine& line)
{
    return line.unit.trimmed() == QLatin1String("M2")
               ? line.unitPrice.times(line.width * line.length * line.quantity, kCents)
               : line.unitPrice.times(line.quantity, kCents);
}

void loadItemInto(ModuleLine& line, const kit::db::DataSet& items, bool click)
{
    auto text = [&items](const char* f) { return items.field(QLatin1String(f)).asString(); };
    auto money = [&items](const char* f) { return items.field(QLatin1String(f)).money(); };
    line.description = text("DESCRICAO");
    line.note = text("DESCRICAO1");
    line.quantity = items.field(QStringLiteral("QTDE")).asDouble();
    line.unit = text("UM");
    line.groupUnit = text("UN");
    line.length = items.field(QStringLiteral("COMPRIMENTO")).asDouble();
    line.width = items.field(QStringLiteral("LARGURA")).asDouble();
    line.surcharge = money("TOTAL_PRAZO");
    line.unitPrice = money("PRECO_UNIT");
    line.groupCode = text("ITEM_SERV");
    // Rounded before the totals are set, so measuredTotal() below works from the same figures a
    // confirmation will store.
    line = line.rounded();
    const QString unit = line.unit.trimmed();
    line.total = money("TOTAL_VISTA").rounded(kCents);
    // Cleared for each row; a surcharge left from an earlier click would otherwise be subtracted
    // from this item's total when it is confirmed.
    line.surchargeInTotal = Money();
    if (click && (unit == QLatin1String("M2") || unit == QLatin1String("ML"))) {
        line.total = (money("TOTAL_VISTA") + money("TOTAL_PRAZO")).rounded(kCents);
        // Taken as the difference of two rounded amounts, so that total less surchargeInTotal
        // gives back exactly the rounded TOTAL_VISTA. With 100.00 stored and 20.00 of surcharge,
        // the line shows 120.00 and keeps 20.00 here.
        line.surchargeInTotal = line.total - money("TOTAL_VISTA").rounded(kCents);
    }
    if (click) {
        const Money vista = money("TOTAL_VISTA");
        line.rt = roundHalfUp((vista - measuredTotal(line)).toDouble(), 2);
    }
}

}  // namespace sales::modules
