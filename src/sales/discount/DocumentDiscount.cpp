#include "sales/discount/DocumentDiscount.h"

namespace sales {

using kit::text::Money;

Money DocumentDiscount::undiscounted(const DocumentTotals& now) const
{
    if (shown_ && now.commission == *shown_ && now.sales == shownSales_)
        return undiscounted_;
    return now.commission;
}

void DocumentDiscount::shows(const DiscountStep& s)
{
    // As the two-decimal box will hold it.
    shown_ = s.totals.commission.rounded(kit::text::kCents);
    shownSales_ = s.totals.sales;
}

DiscountStep DocumentDiscount::leave(const DocumentTotals& now, const DiscountBands& bands, bool cash,
                                     const QString& vendaModo)
{
    DiscountStep s;
    s.totals = now;
    DocumentTotals& t = s.totals;
    pending_ = false;
    undiscounted_ = undiscounted(now);
    t.commission = undiscounted_;
    if (t.discount.sign() < 0) {
        s.messages << kDescontoNegativo;
        t.discount = 0;
        t.discountPercent = 0;
    }
    s.gravar = vendaModo == QLatin1String("1") || vendaModo == QLatin1String("2");

    // Without a sales total the discount is a share of nothing: it is
    // refused, and the commission stays as the items made it.
    if (t.sales.isZero()) {
        if (!t.discount.isZero())
            s.messages << kDescontoSemVendas;
        t.discount = 0;
        t.discountPercent = 0;
        t.recomputeGrand();
        base_ = t.commission;
        s.base = base_;
        shows(s);
        return s;
    }

    // The commission's rate on the sales, applied to the discounted total.
    base_ = (t.sales - t.discount).times(undiscounted_.toDouble()).dividedBy(t.sales.toDouble());
    s.base = base_;
    const DiscountShare d(t.discount, t.sales);

    if (d.compare(bands.limit) <= 0) {
        t.recomputeGrand();
        t.discountPercent = d.percent();
        t.commission = bands.fullWhenCash || cash || d.isZero() ? base_ : bandCommission(base_, d, bands);
        shows(s);
        return s;
    }

    // Held until a password releases it; the grand total is not yet lowered.
    t.grand = now.grand;
    t.discountPercent = d.percent();
    t.commission = base_ - base_.percent(bands.reductions[4]);
    pending_ = true;
    s.askPassword = true;
    s.gravar = false;
    shows(s);
    return s;
}

DiscountStep DocumentDiscount::restored(const DocumentTotals& now)
{
    DiscountStep s;
    s.totals = now;
    // The totals as they stand without the discount.
    s.totals.discount = 0;
    s.totals.discountPercent = 0;
    s.totals.recomputeGrand();
    s.totals.commission = undiscounted_;
    s.gravar = true;
    s.closePanel = true;
    shows(s);
    return s;
}

DiscountStep DocumentDiscount::cancelled(const DocumentTotals& now) const
{
    // The panel closes; the discount and the reduced commission stay, and
    // "Gravar" stays off until the discount is left again.
    DiscountStep s;
    s.totals = now;
    s.closePanel = true;
    return s;
}

DiscountStep DocumentDiscount::askAgain(const DocumentTotals& now) const
{
    DiscountStep s;
    s.totals = now;
    s.askPassword = true;
    s.gravar = false;
    return s;
}

void DocumentDiscount::forget()
{
    pending_ = false;
    shown_.reset();
}

DiscountStep DocumentDiscount::released(Release who, bool continueSale, const DocumentTotals& now,
                                        const DiscountBands& bands)
{
    if (who == Release::Unknown) {
        pending_ = false;
        DiscountStep s = restored(now);
        s.messages.prepend(kUsuarioNaoLocalizadoSenha);
        return s;
    }
    if (who == Release::Refused) {
        if (continueSale) {
            pending_ = false;
            return restored(now);
        }
        return cancelled(now);
    }
    pending_ = false;
    DiscountStep s;
    s.totals = now;
    DocumentTotals& t = s.totals;
    // The grand total keeps the installation value, as a discount within
    // the limit does.
    t.recomputeGrand();
    if (t.sales.isZero()) {
        t.discountPercent = 0;
    } else {
        const DiscountShare d(t.discount, t.sales);
        t.discountPercent = d.percent();
        t.commission = d.isZero() ? base_ : bandCommission(base_, d, bands);
    }
    s.gravar = true;
    s.closePanel = true;
    shows(s);
    return s;
}

}  // namespace sales
