#include "sales/form/ItemPricing.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"

#include <cmath>

namespace sales {

using kit::text::kCents;
using kit::text::roundHalfUp;

namespace {

// The raised price "Com Arredondamento" is kept in a box without decimals.
constexpr kit::text::RoundingPoint kWholeReais{0};
// A percentage's increase passes through a box of three decimals.
constexpr kit::text::RoundingPoint kIncreasePlaces{3};

bool pricedByCount(const QString& kind)
{
    return kind == QLatin1String("2") || kind == QLatin1String("3") || kind == QLatin1String("4");
}

double number(const kit::db::DataSet& ds, const char* field)
{
    return ds.field(QLatin1String(field)).asDouble();
}

QString text(const kit::db::DataSet& ds, const char* field)
{
    return ds.field(QLatin1String(field)).asString();
}

// A seller gives a discount through the surcharge only where the shop
// allows it, and never past the product's allowance: the refusal, with the
// focus back on the surcharge, or none.
bool sellerDiscountRefused(const ItemLine& x, const ProductFacts& p, const SalesParams& s, LineResult& r)
{
    if (!s.on(3))
        r.refusal = kNaoNegativo;
    else if (x.surcharge.abs() > Money::fromDouble(p.adDesconto))
        r.refusal = kAcimaPermitido;
    else
        return false;
    r.focus = LineFocus::Surcharge;
    return true;
}

}  // namespace

ProductFacts ProductFacts::fromProduct(const kit::db::DataSet& p)
{
    ProductFacts f;
    f.code = text(p, "CODIGO");
    f.kind = text(p, "LINHA").trimmed();
    f.fabricante = text(p, "C_FABRICANTE");
    f.marca = text(p, "MARCA");
    f.grupo = text(p, "GRUPO");
    f.unm2 = number(p, "UNM2");
    f.peso = number(p, "PESO");
    f.adDesconto = number(p, "AD_DESCONTO");
    f.comissao1 = number(p, "COMISSAO1");
    f.ganhoLiq = number(p, "GANHO_LIQ");
    f.frete = number(p, "FRETE");
    f.perda = number(p, "PERDA");
    f.custoProducao = number(p, "CUSTO_PRODUCAO");
    f.custoFixo = number(p, "CUSTO_FIXO");
    f.custoInsumos = number(p, "CUSTO_INSUMOS");
    f.custo = number(p, "CUSTO");
    return f;
}

ProductFacts ProductFacts::fromItem(const kit::db::DataSet& i)
{
    ProductFacts f;
    f.code = text(i, "COD_PRODUTO");
    f.kind = text(i, "LINHA").trimmed();
    f.fabricante = text(i, "N_FABRICANTE");
    f.marca = text(i, "MARCA");
    f.grupo = text(i, "GRUPO");
    f.comissao1 = number(i, "ICMS");
    f.ganhoLiq = number(i, "PR_GANHO_LIQ");
    f.frete = number(i, "PR_FRETE");
    f.perda = number(i, "PR_ICMS_D");
    f.custoProducao = number(i, "PR_CUSTO_PRODUCAO");
    f.custoFixo = number(i, "PR_CUSTO_FIXO");
    f.custoInsumos = number(i, "PR_CUSTO_INSUMOS");
    f.custo = number(i, "PR_CUSTO");
    return f;
}

void ProductFacts::putComposition(QVariantMap& m) const
{
    m.insert(QStringLiteral("PR_FRETE"), frete);
    m.insert(QStringLiteral("PR_ICMS_D"), perda);
    m.insert(QStringLiteral("PR_CUSTO_PRODUCAO"), custoProducao);
    m.insert(QStringLiteral("PR_CUSTO_FIXO"), custoFixo);
    m.insert(QStringLiteral("PR_CUSTO_INSUMOS"), custoInsumos);
    m.insert(QStringLiteral("PR_GANHO_LIQ"), ganhoLiq);
    m.insert(QStringLiteral("PR_CUSTO"), custo);
}

ServiceGroupFacts ServiceGroupFacts::fromRow(const kit::db::DataSet& s)
{
    ServiceGroupFacts g;
    g.code = s.field(QStringLiteral("CODIGO")).asInt();
    g.indice = number(s, "INDICE");
    g.um = text(s, "UM").trimmed();
    g.qMin = number(s, "Q_MIN");
    g.qMax = number(s, "Q_MAX");
    return g;
}

double ItemPricing::area(const ItemLine& l, const PricingContext& c)
{
    return roundHalfUp(l.length * l.width * l.quantity, c.params.on(9) ? 2 : 3);
}

Money ItemPricing::grossUpRt(Money total, double percent)
{
    return total.dividedBy((100.0 - percent) / 100.0, kCents) - total;
}

void ItemPricing::addRt(ItemLine& l, const PricingContext& c)
{
    l.rtValue = grossUpRt(l.total, l.rtPercent);
    if (c.params.cl != QLatin1String("1"))
        l.total += l.rtValue;
}

LineResult ItemPricing::quantityExit(const ItemLine& l, const ProductFacts& p, const PricingContext& c)
{
    LineResult r;
    r.line = l;
    ItemLine& x = r.line;
    const SalesParams& s = c.params;
    if (x.quantity == 0) {
        r.refusal = kQuantidadeInvalida;
        r.focus = LineFocus::Quantity;
        return r;
    }
    if (s.on(5)) {
        r.editing.priceEditable = true;
        r.editing.totalEditable = true;
    } else {
        r.editing.priceEditable = false;
        r.editing.totalEditable = false;
        // Products under two reais are priced by the seller.
        if (s.on1(64))
            r.editing.priceEditable = x.unitPrice > 0 && x.unitPrice <= 2;
    }

    const bool byCount = pricedByCount(p.kind);
    auto countTotal = [&] {
        // On "%" the box holds a percentage, which its own exit takes of the
        // value: leaving the quantity adds nothing of it (added as money, the
        // box's exit took its percentage again of a total that held it, and
        // a 0 typed there kept it).
        const Money added = x.percent ? Money() : x.surcharge;
        x.total = (x.unitPrice.times(x.quantity) + added).rounded(kCents);
        if (s.cl != QLatin1String("1"))
            x.total += x.rtValue;
    };
    if (byCount) {
        r.editing.confirmEnabled = true;
        countTotal();
    }

    if (!s.on1(12) && p.unm2 > 0) {
        // Sold in whole boxes: the quantity goes up to the boxes' content and
        // the total follows it (the old form kept the typed quantity's total).
        // A return (negative quantity) counts its boxes on the size and keeps
        // the sign: -2 of a 2,5 box is one box back, never zero.
        const double size = std::ceil(roundHalfUp(std::abs(x.quantity) / p.unm2, 3));
        const double boxes = x.quantity < 0 ? -size : size;
        x.quantity = roundHalfUp(p.unm2 * boxes, 2);
        const QString word = c.boxesWord.isEmpty() ? QStringLiteral("CAIXAS") : c.boxesWord;
        x.note = QStringLiteral("TOTAL DE ") + kit::text::formatFloat(QStringLiteral("######,0"), boxes) + u' ' + word;
        if (byCount)
            countTotal();
    }
    if (s.on1(12) && p.kind == QLatin1String("2"))
        x.note = QStringLiteral("TOTAL DE ") +
                 kit::text::formatFloat(QStringLiteral("########,0"), x.quantity * p.peso) + QStringLiteral(" PEÇAS");

    if (s.on1(19) && p.kind == QLatin1String("4")) {
        x.rtValue = 0;
    } else if (s.rt == QLatin1String("X")) {
        x.rtValue = x.total.percent(x.rtPercent, kCents);
        if (s.cl != QLatin1String("1"))
            x.total += x.rtValue;
    }

    if (s.off1(20)) {
        r.editing.surchargeTypable = true;
    } else {
        r.editing.switchEnabled = false;
        r.editing.surchargeTypable = false;
    }
    return r;
}

void ItemPricing::priceArea(ItemLine& x, const std::optional<ServiceGroupFacts>& g, const PricingContext& c,
                            LineResult& r)
{
    const SalesParams& s = c.params;
    if (s.indSer != QLatin1String("1")) {
        x.total = x.unitPrice.times(area(x, c), kCents);
        addRt(x, c);
        return;
    }
    // A group that is not found has no index, unit or height limits.
    const ServiceGroupFacts group = g.value_or(ServiceGroupFacts{});
    auto heightWarnings = [&] {
        if (group.qMax <= 0)
            return;
        if (x.width < group.qMin) {
            r.warnings << kAlturaForaEspecificacao;
            r.focus = LineFocus::Width;
        }
        if (x.width > group.qMax) {
            r.warnings << kAlturaForaEspecificacao;
            r.focus = LineFocus::Width;
        }
    };
    // The price per linear metre becomes a price per piece of this width,
    // once for the line.
    auto priceByWidth = [&] {
        if (x.editing && !x.widthPriced) {
            x.unitPrice = x.unitPrice.times(x.width, kCents);
            x.widthPriced = true;
        }
    };
    if (x.serviceUnit != QLatin1String("ML")) {
        if (s.on(43) && s.off1(17))
            heightWarnings();
        if (s.on1(17) && group.um == QLatin1String("ML"))
            priceByWidth();
        const double a = area(x, c);
        x.total = a > 0 ? x.unitPrice.times(a, kCents) : x.unitPrice.times(0.01, kCents);
    } else {
        if (s.on(43))
            heightWarnings();
        if (x.length == 0)
            x.length = 1;
        if (x.width == 0)
            x.width = 1;
        if (s.on1(17))
            priceByWidth();
        // By length × quantity to the centimetre, or by the area at the
        // shop's decimals: as the save prices the piece (with "Com
        // Arredondamento" too, where the item line's own steps took length ×
        // quantity whatever the group).
        if (group.indice > 0)
            x.total = x.unitPrice.times(roundHalfUp(x.length * x.quantity, 2), kCents);
        else
            x.total = x.unitPrice.times(area(x, c), kCents);
    }
    addRt(x, c);
}

LineResult ItemPricing::widthExit(const ItemLine& l, const ProductFacts& p, const std::optional<ServiceGroupFacts>& g,
                                  const PricingContext& c)
{
    LineResult r;
    r.line = l;
    ItemLine& x = r.line;
    const SalesParams& s = c.params;
    if (x.length == 0 || x.width == 0) {
        x.length = 1;
        x.width = 1;
    }
    if (p.soldAsStone() && x.length * x.width <= 0.00009) {
        r.refusal = kMedidasInvalidas;
        r.focus = LineFocus::Length;
        return r;
    }
    if (s.on1(28))
        x.percent = true;
    if (s.off1(17) && p.soldAsStone() && s.indSer != QLatin1String("1") && !s.on1(21)) {
        // The service group's index becomes the surcharge (none when the
        // group is not found, never the previous group's).
        x.surcharge = Money::fromDouble(g ? g->indice : 0).rounded(kCents);
        x.percent = true;
        r.focus = LineFocus::SurchargeIfEnabled;
    }
    if (x.unit != QLatin1String("M2"))
        return r;
    priceArea(x, g, c, r);
    r.editing.confirmEnabled = true;
    return r;
}

// An item of a group with an index sold by the linear metre is priced by
// length × quantity to the centimetre, as the save prices it (at its price
// per piece of its width where the shop widens it): counting its width
// again would undercount it. A measured item is
// priced by its area at the shop's decimals, as the width exit and the save
// price it (a linear-metre piece of a group without an index at its price
// per piece too), any other by its quantity.
Money ItemPricing::lineValue(const ItemLine& x, const std::optional<ServiceGroupFacts>& g, const PricingContext& c)
{
    const bool linearMetre =
        x.unit == QLatin1String("M2") && c.params.indSer == QLatin1String("1") && x.serviceUnit == QLatin1String("ML");
    // A price per metre not yet made a price per piece of this width (an
    // item entered before its width exit, or by the quick entry, which
    // stores the piece's price after its amount is added) is made one first.
    const Money piece = linearMetre && c.params.on1(17) && x.editing && !x.widthPriced
                            ? x.unitPrice.times(x.width, kCents)
                            : x.unitPrice;
    if (linearMetre && g && g->indice > 0)
        return piece.times(roundHalfUp(x.length * x.quantity, 2), kCents);
    if (x.unit == QLatin1String("M2") && x.length > 0)
        return piece.times(area(x, c), kCents);
    if (x.length > 0)
        return x.unitPrice.times(x.length * x.width * x.quantity, kCents);
    return x.unitPrice.times(x.quantity, kCents);
}

// The amount typed on "$" is added to the line as its exits priced it, and
// the line keeps the architect's RT the save adds to it: a measured item's
// RT grossed up on its value (and on the amount too where the shop pays RT
// on additions, and always on a linear-metre item priced by length), any
// other item's as its quantity left it. Changed from the first design,
// where the total was made afresh by the area without the RT, and the line
// fell short of what the save stores.
void ItemPricing::moneyRule(ItemLine& x, const ProductFacts& p, const std::optional<ServiceGroupFacts>& g,
                            const PricingContext& c)
{
    if (pricedByCount(p.kind)) {
        countRule(x, p, c);
        return;
    }
    const SalesParams& s = c.params;
    const Money value = lineValue(x, g, c);
    x.total = value + x.surcharge;
    if (p.soldAsStone() && x.unit == QLatin1String("M2")) {
        const bool byLength =
            s.indSer == QLatin1String("1") && x.serviceUnit == QLatin1String("ML") && g && g->indice > 0;
        const bool additionOffRt = s.controle.size() >= 27 && s.controle.at(26) == u'F';
        x.rtValue = grossUpRt(additionOffRt && !byLength ? value : x.total, x.rtPercent);
    }
    if (s.cl != QLatin1String("1"))
        x.total += x.rtValue;
}

// An item sold by count on "$" or with its price left in edition shows what
// the save stores: its value and the amount added (none with "Com
// Arredondamento", whose box keeps the percentage typed), and the
// architect's RT grossed up on both (on the value alone with CONTROLE 27
// "F") where the item takes part in the RT, none where it takes no part, the
// percentage of the value kept out of the total with CL "1". Changed from the
// first design, where the line kept the RT its quantity gave (a percentage of
// the total, or none on a service) and the save grossed it up: 9 sinks at
// 100,00 with 25,00 and an RT of 10 % showed 1.015,00 and stored 1.027,78.
// On "%" the amount added is the percentage of the value (12 at 80,00 with
// 1 % adds 9,60), never of a total that holds the RT, and the box shows it as
// the money the item stores: the save adds it as it stands.
void ItemPricing::countRule(ItemLine& x, const ProductFacts& p, const PricingContext& c)
{
    const SalesParams& s = c.params;
    const Money value = x.unitPrice.times(x.quantity, kCents);
    Money added;
    if (s.on1(28)) {
        // the increase went into the price
    } else if (x.percent) {
        added = (value + value.percent(x.surcharge.toDouble(), kIncreasePlaces)).rounded(kCents) - value;
        x.surcharge = added;
        x.percent = false;
    } else {
        added = x.surcharge.rounded(kCents);
    }
    const bool takesPart = !(p.kind == QLatin1String("2") && s.rt.trimmed() != QLatin1String("X")) &&
                           !(p.kind == QLatin1String("4") && s.on1(19));
    const bool additionOffRt = s.controle.size() >= 27 && s.controle.at(26) == u'F';
    x.total = value + added;
    if (!takesPart || x.rtPercent >= 100) {
        x.rtValue = 0;
    } else if (s.cl.trimmed() == QLatin1String("1")) {
        x.rtValue = value.percent(x.rtPercent, kCents);
    } else {
        x.rtValue = grossUpRt(additionOffRt ? value : value + added, x.rtPercent);
        x.total += x.rtValue;
    }
}

void ItemPricing::percentOf(ItemLine& x, const ProductFacts& p, const PricingContext& c, LineResult& r)
{
    if (!pricedByCount(p.kind)) {
        percentRule(x, r);
        return;
    }
    x.percent = true;
    countRule(x, p, c);
    r.editing.measuresEnabled = false;
}

void ItemPricing::percentRule(ItemLine& x, LineResult& r)
{
    const Money previous = x.total;
    const Money increase = x.total.percent(x.surcharge.toDouble(), kIncreasePlaces);
    x.total = (x.total + increase).rounded(kCents);
    // The box now shows the amount the percentage added.
    x.surcharge = x.total - previous;
    r.editing.measuresEnabled = false;
}

LineResult ItemPricing::surchargeExit(const ItemLine& l, const ProductFacts& p,
                                      const std::optional<ServiceGroupFacts>& g, const PricingContext& c)
{
    LineResult r;
    r.line = l;
    ItemLine& x = r.line;
    const SalesParams& s = c.params;
    if (x.surcharge > 0 && x.total <= 0) {
        r.refusal = kItemInvalido;
        x.surcharge = 0;
        return r;
    }
    if (s.on1(31)) {
        // The service priced as a percentage over the material.
        if (x.surcharge > 0)
            x.total = x.unitPrice.times(area(x, c) * (100.0 + x.surcharge.toDouble()) / 100.0, kCents);
        return r;
    }
    if (s.on1(28) && x.surcharge > 0) {
        x.unitPrice = (x.unitPrice + x.unitPrice.percent(x.surcharge.toDouble())).rounded(kWholeReais);
        if (s.off1(17) && p.soldAsStone() && s.indSer != QLatin1String("1") && !s.on1(21)) {
            x.surcharge = Money::fromDouble(g ? g->indice : 0).rounded(kCents);
            x.percent = true;
        }
        if (pricedByCount(p.kind)) {
            // Sold by count, by the square metre too: its quantity at the
            // raised price and the RT it takes part in, as the save prices
            // it (the area's steps gave a resale item out of the RT an RT,
            // and one sold by the square metre 1 % of its price).
            if (x.unit != QLatin1String("M2")) {
                if (x.length == 0)
                    x.length = 1;
                if (x.width == 0)
                    x.width = 1;
            }
            countRule(x, p, c);
        } else if (x.unit != QLatin1String("M2")) {
            if (x.length == 0)
                x.length = 1;
            if (x.width == 0)
                x.width = 1;
            x.total = x.unitPrice.times(area(x, c), kCents);
            addRt(x, c);
        } else {
            // Priced again at the raised price, with the group's index or
            // by the area alone, as the save prices it (the first design
            // left the total of the old price beside the raised one where
            // the shop works without the index).
            priceArea(x, g, c, r);
        }
        r.editing.confirmEnabled = true;
        r.focus = LineFocus::PriceOrConfirm;
        return r;
    }
    if (c.master) {
        if (x.percent)
            percentOf(x, p, c, r);
        else
            moneyRule(x, p, g, c);
        r.editing.measuresEnabled = false;
    } else if (x.surcharge < 0) {
        if (sellerDiscountRefused(x, p, s, r)) {
            // A discount the shop does not allow at all is taken off.
            if (r.refusal == kNaoNegativo)
                x.surcharge = 0;
            return r;
        }
        percentOf(x, p, c, r);
    } else if (x.percent) {
        percentOf(x, p, c, r);
    } else {
        moneyRule(x, p, g, c);
    }
    r.editing.confirmEnabled = true;
    r.focus = LineFocus::PriceOrConfirm;
    return r;
}

LineResult ItemPricing::lengthExit(const ItemLine& l)
{
    LineResult r;
    r.line = l;
    for (int k = 1; k <= 9; ++k) {
        if (std::abs(l.length - k / 10000.0) < 1e-9) {
            r.refusal = kComprimentoInvalido;
            r.focus = LineFocus::Length;
            break;
        }
    }
    return r;
}

LineResult ItemPricing::unitPriceExit(const ItemLine& l, const ProductFacts& p,
                                      const std::optional<ServiceGroupFacts>& g, const PricingContext& c)
{
    LineResult r;
    r.line = l;
    ItemLine& x = r.line;
    const SalesParams& s = c.params;
    if (s.on(5) || s.on1(64)) {
        // A measured stone is priced as "$" prices it: its value, the amount
        // already added and the architect's RT, as the save stores it (the
        // first design took the value alone, and the line fell short of the
        // document's total by the RT and the addition).
        if (p.soldAsStone() && x.unit == QLatin1String("M2") && !s.on1(31)) {
            // With "Com Arredondamento" the increase is in the price and the
            // box keeps the percentage typed: no amount to add.
            const Money typed = x.surcharge;
            if (s.on1(28))
                x.surcharge = Money();
            moneyRule(x, p, g, c);
            x.surcharge = typed;
            return r;
        }
        if (pricedByCount(p.kind))
            countRule(x, p, c);
        else if (x.length > 0 && x.unitPrice > 0)
            x.total = lineValue(x, g, c);
        else
            x.total = x.unitPrice.times(x.quantity, kCents);
        return r;
    }
    // A seller's discount through the surcharge is a percentage, whatever
    // the unit button shows.
    const bool sellerDiscount = !c.master && x.surcharge < 0;
    if (sellerDiscount && sellerDiscountRefused(x, p, s, r))
        return r;
    if (x.percent || sellerDiscount) {
        const Money added = x.total.percent(x.surcharge.toDouble(), kCents);
        x.total += added;
        x.surcharge = added;
    } else {
        x.total += x.surcharge;
    }
    return r;
}

}  // namespace sales
