// The unit price a typed sale price gives an item, over both rule tables.
#include "sales/tools/UnitPriceRule.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using kit::text::Money;
using sales::UnitPriceTerms;

// R = 100, Lc = 5, B = 20, I = 10, an "M2" item of 2 m² and width 0,5.
struct PriceTermsBuilder {
    UnitPriceTerms t;
    // Starts from a found group and an item in m², so each table row names only what differs from
    // that. The switches not set here keep the defaults of UnitPriceTerms.
    PriceTermsBuilder()
    {
        t.groupFound = true;
        t.groupIndex = 10;
        t.groupAddition = 20;
        t.localityIndex = 5;
        t.newPrice = 100;
        t.itemUnit = QStringLiteral("M2");
        t.area = 2;
        t.width = 0.5;
    }
    // Each setter assigns and then yields the builder through the comma operator, so calls chain
    // on the temporary that terms() returns. The row copies .t before that temporary ends.
    PriceTermsBuilder& room() { return t.somenteDoAmbiente = true, *this; }
    PriceTermsBuilder& indSer() { return t.indSer = true, *this; }
    PriceTermsBuilder& loc() { return t.locality = true, *this; }
    PriceTermsBuilder& x() { return t.productX = true, *this; }
    PriceTermsBuilder& special() { return t.specialTable = true, *this; }
    // Sets the group's unit, whereas unit() sets the item's; the two are separate inputs of the
    // rule.
    PriceTermsBuilder& ml() { return t.groupUnit = QStringLiteral("ML"), *this; }
    PriceTermsBuilder& width17() { return t.widthInML = true, *this; }
    PriceTermsBuilder& index(double i) { return t.groupIndex = i, *this; }
    PriceTermsBuilder& addition(int b) { return t.groupAddition = b, *this; }
    PriceTermsBuilder& unit(const char* u) { return t.itemUnit = QLatin1String(u), *this; }
    PriceTermsBuilder& area(double a) { return t.area = a, *this; }
    PriceTermsBuilder& noGroup() { return t.groupFound = false, *this; }
};

struct PriceRuleCase {
    const char* name;
    UnitPriceTerms terms;
    std::optional<Money> price;  // nullopt: unchanged
    // nullopt means no new surcharge is given, which differs from a surcharge of 0.
    std::optional<Money> surcharge;
};

PriceTermsBuilder terms()
{
    return {};
}

// The text must parse, since the optional is dereferenced unchecked; decimals are written with a
// comma.
Money money(const char* text)
{
    return *Money::parse(QLatin1String(text));
}

// With the index outside the price, the surcharge is index x (price + freight) x area / 100: 10 x
// 105 x 2 / 100 = 21. Inside it, the whole document raises the amount too, (100 + 5 + 20) x 1,1 =
// 137,5, while a room with freight does not: 125 + 10,5 = 135,5. "ML" divides by the index, (100 +
// 20) / 10 = 12, or multiplies by the width, 125 x 0,5 = 62,5. An index of -1 or an amount of -3
// counts as none, so the latter gives 105 + 10,5 = 115,5.
const PriceRuleCase kPriceRuleCases[] = {
    // Whole document ("Somente do Ambiente" unchecked).
    {"doc: index charged on the area", terms().area(2 * 0.5 * 3).t, 100, 30},
    {"doc: index on price and freight", terms().loc().t, 100, 21},
    {"doc: index not charged off m2", terms().unit("PC").t, 100, std::nullopt},
    {"doc: no index, freight and amount", terms().index(0).loc().t, 125, std::nullopt},
    {"doc: no index, X does not count", terms().index(0).x().t, 120, std::nullopt},
    {"doc: index in price, X", terms().indSer().x().t, 100, std::nullopt},
    {"doc: index in price with freight", terms().indSer().loc().t, money("137,5"), std::nullopt},
    {"doc: index in price", terms().indSer().t, 132, std::nullopt},
    {"doc: ML by the index", terms().indSer().ml().t, 12, std::nullopt},
    {"doc: ML by the width", terms().indSer().ml().width17().loc().t, money("62,5"), std::nullopt},
    {"doc: index in price, none, X", terms().indSer().index(0).x().t, 100, std::nullopt},
    {"doc: group not found adds nothing", terms().noGroup().loc().t, 105, std::nullopt},
    // Limited to a room.
    {"room: X keeps the surcharge", terms().room().x().t, 100, std::nullopt},
    {"room: freight in price", terms().room().loc().t, 105, 21},
    {"room: special table, no freight in price", terms().room().loc().special().t, 100, 21},
    {"room: index charged on the area", terms().room().t, 100, 20},
    {"room: no index, X", terms().room().index(0).x().loc().t, 100, std::nullopt},
    {"room: no index, freight", terms().room().index(-1).loc().t, 125, std::nullopt},
    {"room: X on the special table keeps its price", terms().room().indSer().x().special().t, std::nullopt,
     std::nullopt},
    {"room: X", terms().room().indSer().x().t, 100, std::nullopt},
    {"room: index on price and amount", terms().room().indSer().t, 132, std::nullopt},
    {"room: index on price", terms().room().indSer().addition(0).t, 110, std::nullopt},
    {"room: freight, index without amount", terms().room().indSer().loc().t, money("135,5"), std::nullopt},
    {"room: freight, no amount", terms().room().indSer().loc().addition(-3).t, money("115,5"), std::nullopt},
    {"room: ML with amount and freight", terms().room().indSer().ml().loc().t, money("12,5"), std::nullopt},
    {"room: ML without amount", terms().room().indSer().ml().addition(0).t, 10, std::nullopt},
    {"room: group not found, X", terms().room().noGroup().x().loc().t, 100, std::nullopt},
};

class UnitPriceRuleTable : public ::testing::TestWithParam<PriceRuleCase> {};

TEST_P(UnitPriceRuleTable, GivesThePriceAndSurchargeOfTheTable)
{
    const PriceRuleCase& c = GetParam();
    // The rule works on the terms alone, so the table needs no database or form.
    const sales::UnitPriceResult r = sales::newUnitPrice(c.terms);
    // Optionals are compared whole: a price given where none is expected fails just as a wrong
    // price does. The case name tells which row of the table failed.
    EXPECT_EQ(r.price, c.price) << c.name;
    EXPECT_EQ(r.totalPrazo, c.surcharge) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitPriceRuleTable, ::testing::ValuesIn(kPriceRuleCases));

}  // namespace
