#include "registers/products/PriceComposition.h"

#include "kit/text/Format.h"

namespace registers {

double PriceComposition::round2(double v)
{
    return kit::text::roundHalfUp(v, 2);
}

namespace {

// The cost converted at the quote of the checked currency, whatever the kind.
double converted(const CompositionTerms& t)
{
    switch (t.currency) {
    case CostCurrency::Dolar: return t.cost * PriceComposition::round2(t.dollarQuote);
    case CostCurrency::Euro: return t.cost * PriceComposition::round2(t.euroQuote);
    case CostCurrency::Real: break;
    }
    return t.cost;
}

}  // namespace

double PriceComposition::costInReais(const CompositionTerms& t)
{
    // Services and labour are always priced in reais.
    return kindIsBought(t.kind) ? converted(t) : t.cost;
}

double PriceComposition::base(const CompositionTerms& t)
{
    const double c = costInReais(t);
    switch (t.kind) {
    case ProductKind::Servico: return t.cost;
    case ProductKind::MaoDeObra: return t.cost + t.loss;  // the assistant's cost, an amount
    case ProductKind::Revenda:
        if (t.currency == CostCurrency::Real)
            return c + t.freight;
        break;
    default: break;
    }
    // The loss is taken on the cost with its freight.
    return c + t.freight + (c + t.freight) * t.loss / 100.0;
}

bool PriceComposition::sumAccepted(double tax, double margin, double commission, double discount)
{
    // Compared as the boxes show the sum, so 40 + 40 + 10 + 9,99 is 99,99.
    return kit::text::roundHalfUp(tax + margin + commission + discount, 4) <= kLargestSum;
}

std::optional<double> PriceComposition::unroundedPrice(double base, double sum)
{
    if (kit::text::roundHalfUp(sum, 4) >= 100.0)
        return std::nullopt;
    return base / ((100.0 - sum) / 100.0);
}

std::optional<double> PriceComposition::priceFor(double base, double sum)
{
    const std::optional<double> p = unroundedPrice(base, sum);
    if (!p)
        return std::nullopt;
    return round2(*p);
}

Composition PriceComposition::compose(const CompositionTerms& t)
{
    Composition r;
    if (!sumAccepted(t.tax, t.margin, t.commission, t.discount)) {
        r.refusal = kSomaIndices;
        return r;
    }
    const double b = base(t);
    // With no percentage at all the price is the base itself.
    r.salePrice = priceFor(b, t.discount + t.tax + t.margin + t.commission);
    r.netMargin = t.margin;
    if (t.specialMargin > 0) {
        if (sumAccepted(t.tax, t.specialMargin, t.commission, t.discount))
            r.specialPrice = priceFor(b, t.discount + t.tax + t.specialMargin + t.commission);
        else
            r.specialRefusal = kSomaIndicesEspecial;
    }
    return r;
}

TargetPrice PriceComposition::fromTarget(const CompositionTerms& t, double target, double specialPrice)
{
    TargetPrice r;
    const double l = round2(t.loss), tax = round2(t.tax), k = round2(t.commission), d = round2(t.discount);
    if (!(target > 0)) {
        r.refusal = kVendaZero;
        return r;
    }
    // The cost the price is composed from: a service or labour item is in
    // reais whatever currency the radios show.
    const double cost = round2(costInReais(t));
    if (cost > target) {
        r.refusal = kVendaAbaixoCusto;
        return r;
    }
    const double w1 = round2(cost + t.freight);
    const double w2 = t.kind == ProductKind::MaoDeObra ? round2(w1 + l) : round2(w1 + w1 * l / 100.0);
    // The share of the price left once the cost is paid.
    const double left = round2(100.0 - round2(w2 / target * 100.0));
    const double charges = tax + k + d;
    double special = t.specialMargin;
    if (specialPrice > 0) {
        special = round2(round2(100.0 - round2(w2 / specialPrice * 100.0)) - charges);
        r.specialMargin = special;
    }
    const double margin = round2(left - charges);
    r.margin = margin;
    r.targetCleared = true;
    if (!sumAccepted(tax, margin, k, d)) {
        r.refusal = kSomaIndices;
        return r;
    }
    // A special margin that would be negative is put back to 0.
    if (!(special > 0))
        r.specialMargin = 0.0;
    CompositionTerms again = t;
    again.margin = margin;
    r.salePrice = priceFor(base(again), again.discount + again.tax + again.margin + again.commission);
    r.netMargin = margin;
    return r;
}

PurchaseCost PriceComposition::purchaseCost(const QString& purchaseText, double price, double icms, double ipi,
                                            double others)
{
    PurchaseCost r;
    if (sortsAtOrBeforeZero(purchaseText)) {
        r.copyCostToPurchase = true;
        return r;
    }
    const double pc = round2(price);
    r.cost = round2(pc + round2(pc * round2(icms) / 100.0) + round2(pc * round2(ipi) / 100.0) +
                    round2(pc * round2(others) / 100.0));
    return r;
}

bool sortsBeforeZero(const QString& text)
{
    return QString::compare(text, QStringLiteral("0")) < 0;
}

bool sortsAtOrBeforeZero(const QString& text)
{
    return QString::compare(text, QStringLiteral("0")) <= 0;
}

}  // namespace registers
