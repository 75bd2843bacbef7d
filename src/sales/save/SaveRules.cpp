#include "sales/save/SaveRules.h"

#include "kit/text/Format.h"

namespace sales::save {

using kit::text::kCents;
using sales::DiscountShare;

double rtFactor(double rtPercent, bool clNotAdded)
{
    return clNotAdded ? rtPercent : (100.0 - rtPercent) / 100.0;
}

namespace {

// What the RT adds to a base b so that b is what is left after the RT:
// b / f − b. A factor of 0 (an RT of 100 %) adds nothing rather than
// dividing by it.
Money rtOnTop(Money b, double f)
{
    if (f <= 0)
        return Money();
    return b.dividedBy(f, kCents) - b;
}

}  // namespace

ItemRt itemRt(const SaveItem& it, double f, const RtSwitches& s)
{
    ItemRt out;
    out.takesPart =
        !((it.kind == QLatin1String("2") && !s.rtOnResale) || (it.kind == QLatin1String("4") && s.noRtOnLabour));
    const bool added = !s.clNotAdded && out.takesPart;
    // The surcharge as its box and the paper show it, to the cent: a
    // percentage tool or the majoration leaves it finer, and carried so into
    // the total the item's line would not add up to its room's subtotal.
    const Money a = it.addition.rounded(kCents);
    // The area the item line priced the item with: the working area's
    // decimals (two with CONTROLE 9, else three), so that the save finds the
    // total the seller saw.
    const double q2 = kit::text::roundHalfUp(it.area, s.areaTwoDecimals ? 2 : 3);
    Money v, base, clRt;
    Money carried = a;  // the addition that goes into the total
    if (it.kind != QLatin1String("1")) {
        v = it.price.times(it.qty, kCents);
        base = s.additionOffRt ? v : v + a;
        clRt = v.percent(f, kCents);
    } else if (!s.indSer) {
        v = it.price.times(q2, kCents);
        if (s.additionPercent)
            carried = v.percent(a.toDouble(), kCents);
        base = s.additionOffRt ? v : v + carried;
        clRt = s.additionOffRt ? it.price.times(q2, kCents).percent(f, kCents)
                               : (a + it.price.times(it.length * it.width * it.qty, kCents)).percent(f, kCents);
    } else if (it.un.trimmed().toUpper() == QLatin1String("ML") && it.groupIndex > 0) {
        v = it.price.times(kit::text::roundHalfUp(it.qty * it.length, 2), kCents);
        base = v + a;
        clRt = (v + a).percent(f, kCents);
    } else {
        v = it.price.times(q2, kCents);
        base = s.additionOffRt ? v : v + a;
        clRt = s.additionOffRt ? v.percent(f, kCents) : (v + a).percent(f, kCents);
    }
    // An item out of the RT is still priced again: a unit price changed on
    // the form reaches its total too.
    out.rt = !out.takesPart ? Money() : added ? rtOnTop(base, f) : clRt;
    out.total = v + carried + (added ? out.rt : Money());
    return out;
}

CommissionResult commissionByBand(Money d, Money sales, Money discount, double rtPercent, bool cash,
                                  const DiscountBands& b, Money rtTableDeduction)
{
    if (d.sign() > 0 && rtPercent > 0)
        d -= d.percent(rtPercent, kCents);
    d -= rtTableDeduction;
    const bool hasSales = sales.sign() > 0;
    // Without sales the discount counts as 0 %.
    const DiscountShare p = hasSales ? DiscountShare(discount, sales) : DiscountShare(Money(), Money(1));
    // The commission rate applied to the value net of discount.
    d = hasSales ? shareOf(d, sales - discount, sales) : Money();
    CommissionResult r;
    r.discountPercent = p.percent();
    auto reduced = [&](int band) { return d - d.percent(b.reductions[std::size_t(band)], kCents); };
    auto limit = [&](int band) { return b.limits[std::size_t(band)]; };
    if (p.compare(150) > 0) {
        r.commission = reduced(4);
        return r;
    }
    if (b.fullWhenCash && cash) {
        r.commission = d;
    } else {
        // Each test computes from d: the last band that holds p decides.
        if (p.compare(limit(0)) <= 0)
            r.commission = reduced(0);
        for (int i = 1; i < 5; ++i)
            if (p.compare(limit(i - 1)) > 0 && p.compare(limit(i)) <= 0)
                r.commission = reduced(i);
        if (p.compare(limit(4)) >= 0)
            r.commission = reduced(4);
    }
    if (discount.isZero())
        r.commission = d;
    return r;
}

Money shareOf(Money amount, Money part, Money whole)
{
    if (whole.isZero())
        return Money();
    return amount.times(part.toDouble(), kit::text::kMoneyPlaces).dividedBy(whole.toDouble(), kCents);
}

Money percentOf(Money amount, double percent)
{
    return amount.percent(percent, kCents);
}

QString historyText(const HistoryFacts& h)
{
    const QString tail = QStringLiteral(" - Data: ") + h.date + QStringLiteral(" - Cliente: ") + h.client +
                         QStringLiteral(" - ") + h.name + QStringLiteral(".");
    const bool derived = !h.origin.trimmed().isEmpty() && h.origin.trimmed() > QLatin1String("0");
    if (h.mode == QLatin1String("1") && !h.order) {
        if (!derived)
            return QStringLiteral("Criação do Orçamento número : ") + h.number + tail;
        return QStringLiteral("Criação do Orçamento número : ") + h.number +
               QStringLiteral(" - a partir de outro número: ") + h.origin.trimmed() + tail;
    }
    if (h.mode == QLatin1String("2")) {
        if (h.order)
            return QStringLiteral("Transformação do Orçamento número : ") + h.number + QStringLiteral(" em pedido") +
                   tail;
        return QStringLiteral("Alteração do Orçamento número : ") + h.number + tail;
    }
    if (h.mode == QLatin1String("3") && h.order)
        return QStringLiteral("Alteração da Condições de Pagamento do Pedido número : ") + h.number + tail;
    return {};
}

QString orderFolderName(int order, const QString& clientName)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString name;
    for (const QChar ch : clientName.left(20))
        if (!reserved.contains(ch) && ch.unicode() >= 32 && ch.unicode() != 127)
            name += ch;
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    name = name.trimmed();
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return QString::number(order) + u'_' + name;
}

}  // namespace sales::save
