/*
 * Turns a chosen product and service group into the item line a form takes back, with one
 * write-back function for each kind of caller. Each starts from a fresh ItemLineFill and leaves
 * the fields it does not decide as constructed. For sales and service orders, basePrices gives two
 * prices, specialPriceApplies chooses between them, and the kind, IND_SER and the switches decide
 * whether the group index goes into the unit price or into the surcharge. resetMeasures has to run
 * before a final quantity is set, since it zeroes the quantity of a new item. No state is kept
 * between calls.
 */
#include "sales/pickers/PickerPricing.h"

#include "sales/load/SoldKind.h"
#include "shell/Switches.h"

#include <algorithm>

namespace sales::pickers {

using kit::text::kCents;

namespace {

// A switch "tested for F": only an "F" at the position counts.
bool switchIsF(const QString& switches, int p)
{
    return !shell::switchNotOff(switches, p);
}

// The index of the last "[" at a 1-based position from `from` to `to`, or -1.
int lastBracketBetween(const QString& s, int from, int to)
{
    // Scanning backwards makes the last bracket win, and the min keeps a short text from being
    // read past its end. An empty text skips the loop and gives -1.
    for (int i = std::min<int>(to, s.size()); i >= from; --i)
        if (s.at(i - 1) == u'[')
            return i;
    return -1;
}

// Kinds are compared as text: "up to 1" is "1" or empty, "above 2" is
// "3", "4" or "5".
bool kindUpTo1(const QString& linha)
{
    // A blank kind passes here but fails kindIs1, so its measures are open while its price takes
    // the branch of the other kinds.
    return linha.trimmed() <= QStringLiteral("1");
}

bool kindAbove2(const QString& linha)
{
    return linha.trimmed() > QStringLiteral("2");
}

bool kindIs1(const QString& linha)
{
    return linha.trimmed() == QStringLiteral("1");
}

// m + m x I / 100, rounded once to the cent.
Money plusIndex(Money m, double indice)
{
    // 200.00 with an index of 15 gives 230.00, where percent(15) would give the 30.00 alone. An
    // index of 0 leaves the amount at its cent value.
    return m.times(1.0 + indice / 100.0, kCents);
}

QString codeText(const QVariant& code)
{
    // Tested first because a typed null QVariant can still convert to a text such as "0", which
    // would pass for a real code.
    return code.isNull() ? QString() : code.toString();
}

// The three measures after a choice: an item being altered keeps its
// measures, a new one starts from 0.
void resetMeasures(ItemLineFill& f, const OpenerFacts& facts)
{
    if (facts.itemModo == QStringLiteral("3"))
        return;
    f.quantity = 0;
    f.length = 0;
    f.width = 0;
}

}  // namespace

QString withoutFinish(const QString& productDescription)
{
    // Starting at position 2 keeps a description whose only bracket is its first character whole,
    // instead of cutting it to nothing. A bracket past position 120 is not seen.
    const int p = lastBracketBetween(productDescription, 2, 120);
    return p < 0 ? productDescription : productDescription.left(p - 1);
}

QString salesItemDescription(const QString& groupDescription, const QString& productDescription, bool hasGroup)
{
    const QString c = withoutFinish(productDescription);
    if (!hasGroup || groupDescription == QStringLiteral("."))
        return c;
    // In "Soleira[" the bracket is at 8, so left(7) gives "Soleira". At position 1 there is no
    // group text to join, so the product stands alone, finish included and without a comma. A
    // bracket past 41 is not seen and the group is joined whole.
    const int p = lastBracketBetween(groupDescription, 1, 41);
    if (p == 1)
        return productDescription;
    if (p > 1)
        return groupDescription.left(p - 1) + QStringLiteral(", ") + productDescription;
    return groupDescription + QStringLiteral(", ") + c;
}

QString plainItemDescription(const QString& groupDescription, const QString& productDescription)
{
    return groupDescription + QStringLiteral(", ") + productDescription;
}

BasePrices basePrices(const ProductRow& product, const GroupRow& group, bool withBnto)
{
    // The two additions are alternatives, never summed: with BCFP 50, IFP 10 and BNTO 8 the
    // addition is 5.00, and a price of 100.00 becomes 105.00. The same addition goes on both
    // prices.
    Money addition = 0;
    if (group.ifp != 0 && product.bcfp != 0)
        addition = Money::fromDouble(product.bcfp).percent(group.ifp);
    else if (withBnto && group.bnto > 0)
        addition = Money::fromDouble(group.bnto);
    return {(product.vlVenda + addition).rounded(kCents), (product.prVendaE + addition).rounded(kCents)};
}

Money localityAmount(double localityIndex, double descFrete)
{
    // An amount of 80 with a DESC_FRETE of 25 gives 80 x 0.75 = 60.00.
    return Money::fromDouble(localityIndex).times(1.0 - descFrete / 100.0, kCents);
}

bool specialPriceApplies(PriceTest test, const OpenerFacts& facts)
{
    // Comparing the two booleans swaps the source. With 43 on, the ordinary test reads the seller
    // and the crossed one the client; with 43 off, the reverse.
    const bool bySeller = shell::switchOn(facts.controle1, 43) == (test == PriceTest::Ordinary);
    return bySeller ? facts.sellerTbes.trimmed() == QStringLiteral("S")
                    : facts.clientTesp.trimmed() == QStringLiteral("X");
}

Money salesLocality(const GroupRow& group, const OpenerFacts& facts)
{
    if (!shell::switchOn(facts.controle1, 21))
        return 0;
    return localityAmount(facts.localityIndex, group.descFrete);
}

ItemLineFill salesWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts, double preset)
{
    const QString& c1 = facts.controle1;
    const bool f17 = switchIsF(c1, 17);
    const bool locality = shell::switchOn(c1, 21);
    const bool bySeller = shell::switchOn(c1, 43);
    const bool indSer = facts.indSer.trimmed() == QStringLiteral("1");
    // Apart from the description, nothing below tests group.found, so a row standing for no group
    // must keep its zero index and additions and its blank unit.
    const double indice = group.indice;
    const bool linearIndex = indice > 0 && group.um.trimmed() == QStringLiteral("ML");
    // A stone picked while its product is out of use ("5") is sold as a
    // stone: priced with the locality and measured by its area, as the save
    // stores it.
    const QString kind = soldKind(product.linha);
    const bool kind1 = kindIs1(kind);

    const BasePrices base = basePrices(product, group, true);
    const Money p = base.normal;
    const Money e = base.special;
    const Money l = salesLocality(group, facts);
    const bool special = specialPriceApplies(PriceTest::Ordinary, facts);
    // With 43 on, a seller marked "S" and a client without "X", x is the special price and xc the
    // normal one.
    const Money x = special ? e : p;
    const Money xc = specialPriceApplies(PriceTest::Crossed, facts) ? e : p;

    ItemLineFill f;
    f.localityAmount = l;
    f.hasItem = true;
    f.productCode = product.code;
    f.groupCode = group.code;
    f.description = salesItemDescription(group.description, product.description, group.found);
    f.unit = product.un;

    // Unit price and service surcharge; a surcharge left unset keeps what the
    // sales form's item line holds.
    Money price;
    // Kinds other than "1" never get the index or the locality amount in their price. A stone gets
    // the index in its price only under IND_SER; without it the index travels apart, as the
    // surcharge.
    if (!kind1) {
        price = f17 ? x : xc;
        f.surcharge = indSer ? 0.0 : indice;
    } else if (!indSer) {
        price = locality ? l + x : x;
        f.surcharge = indice;
    } else if (linearIndex) {
        // By the linear metre the index is the share charged, not an increase: x 200.00, locality
        // 20.00 and index 30 give 66.00 under "F". Otherwise the price stays unindexed and comes
        // from the crossed test.
        if (f17) {
            price = (locality ? l + x : x).percent(indice, kCents);
            if (!locality)
                f.surcharge = 0.0;
        } else {
            price = locality ? l + xc : xc;
            f.surcharge = 0.0;
        }
    } else if (!locality) {
        // The exemption needs all three conditions. A price of 200.00 with index 15 then stays
        // 200.00 instead of becoming 230.00.
        const bool exempt = f17 && !bySeller && product.aplicacao.trimmed() == QStringLiteral("X");
        price = exempt ? x : plusIndex(x, indice);
        if (f17)
            f.surcharge = 0.0;
    } else if (special) {
        // The index also raises the locality amount here: 20.00 + 180.00 with index 10 gives
        // 220.00.
        price = plusIndex(l + e, indice);
    } else {
        // With the locality on and the normal price, the index is taken on
        // the price alone; the locality amount is added only by the "F" table.
        price = f17 ? l + p + p.percent(indice, kCents) : plusIndex(p, indice);
    }
    // Comes after every price branch so that the index and locality are already in the amount
    // rounded to a whole real. f.localityAmount keeps its cents.
    if (shell::switchOn(c1, 28) && kind1)
        price = price.rounded(0);
    f.unitPrice = price;

    f.rt = product.desconto;
    f.groupUnit = group.um;
    f.groupIndex = indice;
    f.groupCodeText = codeText(group.code);

    // Must precede the quantity below, which is set even for an altered item; only length and
    // width survive an alteration.
    resetMeasures(f, facts);
    const double presetOrOne = preset != 0 ? preset : 1.0;
    if (kindUpTo1(kind)) {
        f.quantity = presetOrOne;
        f.measuresEnabled = true;
    } else {
        // With dornel 6, kind "3" gets 6, while kind "2" gets the preset, or 1 when there is none.
        f.quantity = facts.dornel > 0 && kindAbove2(kind) ? facts.dornel : presetOrOne;
        f.measuresEnabled = false;
    }
    if (switchIsF(c1, 20))
        f.surchargeEnabled = true;

    // The surcharge button: how "Acres.Serviço" is read ("%" or money).
    const bool percentOnly = shell::switchOn(c1, 31);
    const QString caption = switchIsF(facts.controle, 8) ? QStringLiteral("%") : QStringLiteral("$");
    // Under "F", switch 31 leaves the caption alone and can only disable the button of a stone.
    // Otherwise it forces "%" and disables the button for every kind.
    if (f17) {
        f.surchargeCaption = caption;
        if (kind1)
            f.surchargeButtonEnabled = !percentOnly || (!indSer && !locality);
    } else if (percentOnly) {
        f.surchargeCaption = QStringLiteral("%");
        f.surchargeButtonEnabled = false;
    } else {
        f.surchargeCaption = caption;
        if (kind1)
            f.surchargeButtonEnabled = true;
    }
    return f;
}

ItemLineFill serviceOrderWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts)
{
    const bool f17 = switchIsF(facts.controle1, 17);
    const bool indSer = facts.indSer.trimmed() == QStringLiteral("1");
    const double indice = group.indice;
    const bool linearIndex = indice > 0 && group.um.trimmed() == QStringLiteral("ML");
    const BasePrices base = basePrices(product, group, false);
    // With 43 on this reads the client's T_ESP, with 43 off the seller's TBES.
    const Money x = specialPriceApplies(PriceTest::Crossed, facts) ? base.special : base.normal;

    ItemLineFill f;
    f.hasItem = true;
    f.productCode = product.code;
    f.groupCode = group.code;
    f.description = group.found ? plainItemDescription(group.description, product.description) : product.description;
    f.unit = product.un;
    f.groupCodeText = codeText(group.code);
    f.groupUnit = group.um;
    // An item picked while its product is out of use ("5") is read as a
    // stone: priced and measured as "1".
    const QString kind = soldKind(product.linha);
    if (!kindIs1(kind)) {
        f.unitPrice = x;
        f.surcharge = indSer ? 0.0 : indice;
    } else if (!indSer) {
        f.unitPrice = x;
        f.surcharge = indice;
    } else if (linearIndex) {
        // 200.00 with index 30 gives 60.00 under "F" and stays 200.00 otherwise.
        f.unitPrice = f17 ? x.percent(indice, kCents) : x;
        f.surcharge = 0.0;
    } else {
        f.unitPrice = plusIndex(x, indice);
    }
    // No preset follows, so a new item leaves here with quantity 0.
    resetMeasures(f, facts);
    f.measuresEnabled = kindUpTo1(kind);
    return f;
}

ItemLineFill romaneioWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts)
{
    ItemLineFill f;
    f.hasItem = true;
    f.productCode = product.code;
    f.groupCode = group.code;
    f.description = group.found ? plainItemDescription(group.description, product.description) : product.description;
    f.unit = product.un;
    // Bypasses basePrices, so neither the group's additions nor the special price reach this form.
    f.unitPrice = product.vlVenda.rounded(kCents);
    resetMeasures(f, facts);
    f.measuresEnabled = kindUpTo1(soldKind(product.linha));
    return f;
}

ItemLineFill moduleWriteBack(const ProductRow& product, const GroupRow& group, const OpenerFacts& facts,
                             bool noMaterial)
{
    const bool indSer = facts.indSer.trimmed() == QStringLiteral("1");
    const double indice = group.indice;
    // A stone listed out of use ("5") is priced and measured as a stone.
    const QString kind = soldKind(product.linha);
    ItemLineFill f;
    f.hasItem = true;
    f.productCode = product.code;
    f.groupCode = group.code;
    f.unit = product.un;
    // The price is marked as not given rather than set to 0, and the description ends in ", " with
    // nothing after it.
    if (noMaterial) {
        f.description = group.description + QStringLiteral(", ");
        f.priced = false;
        if (group.description == QStringLiteral("."))
            f.descriptionEnabled = true;
    } else {
        f.description =
            group.found ? plainItemDescription(group.description, product.description) : product.description;
        const Money b = product.vlVenda.rounded(kCents);
        if (!kindIs1(kind)) {
            f.unitPrice = b;
            f.surcharge = indSer ? 0.0 : indice;
        } else if (!indSer) {
            f.unitPrice = b;
            f.surcharge = indice;
        } else if (indice > 0 && group.um.trimmed() == QStringLiteral("ML")) {
            // Taken as a share of the price whatever CONTROLE1 17 says, unlike the service-order
            // table.
            f.unitPrice = b.percent(indice, kCents);
            f.surcharge = 0.0;
        } else {
            f.unitPrice = plusIndex(b, indice);
        }
        if (kindIs1(kind))
            f.surchargeButtonEnabled = true;
    }
    f.rt = product.desconto;
    f.groupUnit = group.um;
    f.groupCodeText = codeText(group.code);
    resetMeasures(f, facts);
    // Set again after resetMeasures because that returns early for an altered item, which would
    // otherwise skip the zero.
    f.quantity = 0;
    f.measuresEnabled = kindUpTo1(kind);
    f.surchargeEnabled = true;
    f.surchargeCaption = switchIsF(facts.controle, 8) ? QStringLiteral("%") : QStringLiteral("$");
    return f;
}

}  // namespace sales::pickers
