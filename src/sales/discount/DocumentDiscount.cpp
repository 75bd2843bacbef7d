#include "sales/discount/DocumentDiscount.h"

namespace sales {

using kit::text::Money;

DiscountStep DocumentDiscount::leave(const DocumentTotals& now, const DiscountBands& bands, bool cash,
                                     const QString& vendaModo)
{
    DiscountStep s;
    s.totals = now;
    DocumentTotals& t = s.totals;
    pending_ = false;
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
        return s;
    }

    // The commission's present rate on the sales, applied to the discounted total.
    base_ = (t.sales - t.discount).times(t.commission.toDouble()).dividedBy(t.sales.toDouble());
    s.base = base_;
    const DiscountShare d(t.discount, t.sales);

    if (d.compare(bands.limit) <= 0) {
        t.recomputeGrand();
        t.discountPercent = d.percent();
        if (bands.fullWhenCash || cash) {
            t.commission = base_;
        } else {
            t.commission = bandCommission(base_, d, bands);
        }
        if (d.isZero())
            t.commission = base_;
        return s;
    }

    t.discountPercent = d.percent();
    grandBefore_ = now.grand;
    commissionBefore_ = now.commission;
    t.commission = base_ - base_.percent(bands.reductions[4]);
    pending_ = true;
    s.askPassword = true;
    s.gravar = false;
    return s;
}

DiscountStep DocumentDiscount::restored(const DocumentTotals& now) const
{
    DiscountStep s;
    s.totals = now;
    s.totals.grand = grandBefore_;
    s.totals.commission = commissionBefore_;
    s.totals.discount = 0;
    s.totals.discountPercent = 0;
    s.gravar = true;
    s.closePanel = true;
    return s;
}

DiscountStep DocumentDiscount::released(Release who, bool continueSale, const DocumentTotals& now,
                                        const DiscountBands& bands)
{
    if (who == Release::Unknown) {
        pending_ = false;
        DiscountStep s = restored(now);
        s.messages << kUsuarioNaoLocalizadoSenha;
        return s;
    }
    if (who == Release::Refused) {
        if (continueSale) {
            pending_ = false;
            return restored(now);
        }
        // The panel closes; the discount and the reduced commission stay,
        // and "Gravar" stays off until the discount is left again.
        DiscountStep s;
        s.totals = now;
        s.closePanel = true;
        return s;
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
        t.commission = bandCommission(base_, d, bands);
        if (d.isZero())
            t.commission = base_;
    }
    s.gravar = true;
    s.closePanel = true;
    return s;
}

}  // namespace sales
