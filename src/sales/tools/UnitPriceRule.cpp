/*
 * Works out an item's new unit price, and in some cases its surcharge, purely from the terms
 * passed in. newUnitPrice clears the group values of an item without a group, adds up the plain
 * price, and then either answers at once or hands both to the room table or the document table.
 * With indSer off, a positive index leaves as a surcharge on M2 items; with it on, the index is
 * worked into the price itself.
 */
#include "sales/tools/UnitPriceRule.h"

namespace sales {

using kit::text::Money;

namespace {

// The index of a group charged as the item's surcharge: I x price x area / 100.
Money surchargeOverArea(Money price, double index, double area)
{
    // Index and area are joined into one percentage: price 200, index 10 and area 1.5 give
    // percent(15), that is 30.
    return price.percent(index * area);
}

// Limited to a room.
UnitPriceResult roomPrice(const UnitPriceTerms& t, Money plain)
{
    const Money R = t.newPrice;
    const Money B = t.groupAddition;
    const Money Lc = t.localityIndex;
    const double I = t.groupIndex;
    const bool m2 = t.itemUnit == QLatin1String("M2");

    if (I <= 0)
        return {t.productX ? R : plain, {}};
    if (!t.indSer) {
        if (t.productX)
            return {R, {}};
        if (t.locality) {
            // The special table keeps Lc out of the price, yet the surcharge below is still taken
            // on R + Lc.
            UnitPriceResult r{t.specialTable ? R : Lc + R, {}};
            if (m2)
                r.totalPrazo = surchargeOverArea(R + Lc, I, t.area);
            return r;
        }
        UnitPriceResult r{R, {}};
        if (m2)
            r.totalPrazo = surchargeOverArea(R, I, t.area);
        return r;
    }
    if (t.groupUnit == QLatin1String("ML")) {
        // For ML the index scales the price instead of being added to it: R 100, B 20 and I 50
        // give 60, not 180.
        if (B > 0)
            return {(t.locality ? Lc + R + B : R + B).percent(I), {}};
        return {(t.locality ? R + Lc : R).percent(I), {}};
    }
    if (!t.locality) {
        if (t.productX)
            return {t.specialTable ? std::optional<Money>() : R, {}};
        if (B > 0)
            return {(R + B) + (R + B).percent(I), {}};
        return {R + R.percent(I), {}};
    }
    if (t.productX)
        return {R, {}};
    // With a locality the index leaves B out: R 100, B 20, Lc 10 and I 10 give 130 + 11 = 141.
    if (B > 0)
        return {(Lc + R + B) + (R + Lc).percent(I), {}};
    return {(R + Lc) + (R + Lc).percent(I), {}};
}

// The whole document.
UnitPriceResult documentPrice(const UnitPriceTerms& t, Money plain)
{
    const Money R = t.newPrice;
    const Money Lc = t.localityIndex;
    const double I = t.groupIndex;

    if (!t.indSer) {
        if (I <= 0)
            return {plain, {}};
        UnitPriceResult r{R, {}};
        if (t.itemUnit == QLatin1String("M2"))
            r.totalPrazo = surchargeOverArea(t.locality ? R + Lc : R, I, t.area);
        return r;
    }
    if (I <= 0)
        return {t.productX ? R : plain, {}};
    if (t.groupUnit == QLatin1String("ML")) {
        if (t.widthInML)
            return {plain.times(t.width), {}};
        return {plain.percent(I), {}};
    }
    if (t.productX)
        return {R, {}};
    return {plain + plain.percent(I), {}};
}

}  // namespace

UnitPriceResult newUnitPrice(const UnitPriceTerms& t)
{
    UnitPriceTerms terms = t;
    if (!terms.groupFound) {
        // No group: nothing of another group's index or amount may slip in.
        terms.groupIndex = 0;
        terms.groupAddition = 0;
        terms.groupUnit.clear();
    }
    // The material's price with the locality's freight and the group's amount.
    const Money plain = terms.locality ? terms.localityIndex + terms.newPrice + terms.groupAddition
                                       : terms.newPrice + terms.groupAddition;
    if (!terms.groupFound)
        return {terms.somenteDoAmbiente && terms.productX ? terms.newPrice : plain, {}};
    return terms.somenteDoAmbiente ? roomPrice(terms, plain) : documentPrice(terms, plain);
}

}  // namespace sales
