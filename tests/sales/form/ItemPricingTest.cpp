// The item line's arithmetic as a table over the exits: area and count
// pricing with and without the RT, the RT kept out of the sale (CL "1"),
// resale products carrying RT (RT "X"), whole boxes, the surcharge in money
// and in percent, zero sizes, the service group's index, and the refusals.
#include "sales/form/ItemPricing.h"
#include "sales/save/SaveRules.h"

#include <gtest/gtest.h>
#include <functional>

using namespace sales;

namespace {

struct PricingGiven {
    ItemLine line;
    ProductFacts product;
    std::optional<ServiceGroupFacts> group;
    PricingContext ctx;
};

enum class PricingExit { Quantity, Width, Surcharge, UnitPrice };

struct PricingCase {
    const char* name;
    PricingExit exit;
    std::function<void(PricingGiven&)> given;
    double total;
    double rt = 0;
    double quantity = -1;  // -1: not checked
    double surcharge = -1;
    const char* note = nullptr;
    const char* refusal = nullptr;
};

PricingGiven pricingBase()
{
    PricingGiven g;
    g.ctx.params.controle = QString(50, u'F');
    g.ctx.params.controle1 = QString(100, u'F');
    g.ctx.params.indSer = QStringLiteral("0");
    g.ctx.params.cl = QStringLiteral("0");
    g.ctx.params.rt = QStringLiteral("0");
    g.product.code = QStringLiteral("10");
    return g;
}

void onAt(QString& s, int pos)
{
    s[pos - 1] = u'V';
}

// A raw material of 1,5 × 0,6 m, two pieces, at 500,00 the m².
void slab(PricingGiven& g)
{
    g.product.kind = QStringLiteral("1");
    g.line.unit = QStringLiteral("M2");
    g.line.quantity = 2;
    g.line.length = 1.5;
    g.line.width = 0.6;
    g.line.unitPrice = 500;
}

// Nine sinks at 100,00.
void sinks(PricingGiven& g)
{
    g.product.kind = QStringLiteral("2");
    g.line.unit = QStringLiteral("UN");
    g.line.quantity = 9;
    g.line.unitPrice = 100;
}

// A stone of a group with an index, by the linear metre: 3 pieces of 2 m
// by 0,6 m at 50,00 the metre, priced by length at 300,00, and 25,00 typed
// on "$".
void linearMetre(PricingGiven& g)
{
    g.product.kind = QStringLiteral("1");
    g.line.unit = QStringLiteral("M2");
    g.line.serviceUnit = QStringLiteral("ML");
    g.line.quantity = 3;
    g.line.length = 2;
    g.line.width = 0.6;
    g.line.unitPrice = 50;
    g.line.total = 300;
    g.line.surcharge = 25;
    g.ctx.params.indSer = QStringLiteral("1");
    g.group = ServiceGroupFacts{1, 10, QStringLiteral("ML"), 0, 0};
}

const PricingCase kPricingCases[] = {
    {"area, no RT", PricingExit::Width, slab, 900, 0},
    {"area, RT 10 % grossed up", PricingExit::Width,
     [](PricingGiven& g) {
         slab(g);
         g.line.rtPercent = 10;
     },
     1000, 100},
    {"area, RT kept out of the sale (CL 1)", PricingExit::Width,
     [](PricingGiven& g) {
         slab(g);
         g.line.rtPercent = 10;
         g.ctx.params.cl = QStringLiteral("1");
     },
     900, 100},
    {"resale with RT X", PricingExit::Quantity,
     [](PricingGiven& g) {
         sinks(g);
         g.line.rtPercent = 10;
         g.ctx.params.rt = QStringLiteral("X");
     },
     990, 90},
    {"resale with RT X and CL 1", PricingExit::Quantity,
     [](PricingGiven& g) {
         sinks(g);
         g.line.rtPercent = 10;
         g.ctx.params.rt = QStringLiteral("X");
         g.ctx.params.cl = QStringLiteral("1");
     },
     900, 90},
    {"resale without RT X carries no RT", PricingExit::Quantity,
     [](PricingGiven& g) {
         sinks(g);
         g.line.rtPercent = 10;
     },
     900, 0},
    {"whole boxes: the total follows the boxes' quantity", PricingExit::Quantity,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("2");
         g.product.unm2 = 2.5;
         g.line.quantity = 6;
         g.line.unitPrice = 10;
     },
     75, 0, 7.5, -1, "TOTAL DE 3 CAIXAS"},
    {"a return in boxes keeps its sign: -2 is one box back", PricingExit::Quantity,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("2");
         g.product.unm2 = 2.5;
         g.line.quantity = -2;
         g.line.unitPrice = 10;
     },
     -25, 0, -2.5, -1, "TOTAL DE -1 CAIXAS"},
    {"a return in boxes counts whole boxes away from zero", PricingExit::Quantity,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("2");
         g.product.unm2 = 2.5;
         g.line.quantity = -6;
         g.line.unitPrice = 10;
     },
     -75, 0, -7.5, -1, "TOTAL DE -3 CAIXAS"},
    {"boxes named by the shop's word", PricingExit::Quantity,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("2");
         g.product.unm2 = 2.5;
         g.line.quantity = 5;
         g.line.unitPrice = 10;
         g.ctx.boxesWord = QStringLiteral("PACOTES");
     },
     50, 0, 5, -1, "TOTAL DE 2 PACOTES"},
    // Five sinks: the percentage of an item sold by count is taken of
    // quantity × price.
    {"surcharge in percent", PricingExit::Surcharge,
     [](PricingGiven& g) {
         sinks(g);
         g.line.quantity = 5;
         g.line.total = 500;
         g.line.surcharge = 10;
         g.line.percent = true;
     },
     550, 0, -1, 50},
    {"surcharge in money", PricingExit::Surcharge,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("1");
         g.line.quantity = 1;
         g.line.length = 2;
         g.line.width = 0.5;
         g.line.unitPrice = 100;
         g.line.total = 100;
         g.line.surcharge = 25;
     },
     125, 0, -1, 25},
    // "$" adds its amount to the line as the width exit priced it: an item of a
    // group with an index by the linear metre is 3 x 2 m at 50,00 (300,00),
    // its width never counted again.
    {"surcharge in money on a linear-metre item priced by length", PricingExit::Surcharge, linearMetre, 325, 0, -1, 25},
    {"surcharge in money, master, on a linear-metre item priced by length", PricingExit::Surcharge,
     [](PricingGiven& g) {
         linearMetre(g);
         g.ctx.master = true;
     },
     325, 0, -1, 25},
    // "$" adds to a measured slab as the width exit priced it: on its area at
    // the shop's decimals (two with CONTROLE 9, else three), never on the
    // unrounded product of its measures.
    {"surcharge in money on an area the shop keeps to two decimals", PricingExit::Surcharge,
     [](PricingGiven& g) {
         slab(g);
         onAt(g.ctx.params.controle, 9);
         g.line.quantity = 3;
         g.line.length = 1.23;
         g.line.width = 0.57;  // 2,1033 m2: 2,10 at two decimals
         g.line.total = 1050;
         g.line.surcharge = 25;
     },
     1075, 0, -1, 25},
    {"surcharge in money on an area of three decimals", PricingExit::Surcharge,
     [](PricingGiven& g) {
         slab(g);
         g.line.quantity = 1;
         g.line.length = 1.234;
         g.line.width = 0.567;  // 0,699678 m2: 0,700
         g.line.total = 350;
         g.line.surcharge = 25;
     },
     375, 0, -1, 25},
    {"leaving the price in edition of a linear-metre item priced by length", PricingExit::UnitPrice,
     [](PricingGiven& g) {
         linearMetre(g);
         g.line.surcharge = 0;
         onAt(g.ctx.params.controle, 5);
     },
     300},
    // The price left in edition prices a measured slab as "$" does: its
    // value, the amount already added and the architect's RT on the value,
    // as the save stores the item (a price changed from 500,00 to 520,00).
    {"leaving the price in edition keeps the line's RT", PricingExit::UnitPrice,
     [](PricingGiven& g) {
         slab(g);
         onAt(g.ctx.params.controle, 5);
         g.line.unitPrice = 520;
         g.line.rtPercent = 10;
         g.line.rtValue = 100;
         g.line.total = 1000;
     },
     1040, 104},
    {"leaving the price in edition keeps the amount added on \"$\"", PricingExit::UnitPrice,
     [](PricingGiven& g) {
         slab(g);
         onAt(g.ctx.params.controle, 5);
         g.line.unitPrice = 520;
         g.line.rtPercent = 10;
         g.line.rtValue = 100;
         g.line.total = 1025;
         g.line.surcharge = 25;
     },
     1065, 104, -1, 25},
    // With "Com Arredondamento" the increase went into the price: the box
    // keeps the percentage typed, which is no amount to add (the item stores
    // no addition).
    {"leaving the price in edition with the increase rounded into the price", PricingExit::UnitPrice,
     [](PricingGiven& g) {
         slab(g);
         onAt(g.ctx.params.controle, 5);
         onAt(g.ctx.params.controle1, 28);
         g.line.unitPrice = 550;
         g.line.total = 990;
         g.line.surcharge = 10;
         g.line.percent = true;
     },
     990, 0, -1, 10},
    // "$" keeps the architect's RT in the line, as the save adds it: on the
    // value alone, or on the value and the amount when the shop pays RT on
    // additions.
    {"surcharge in money keeps the line's RT", PricingExit::Surcharge,
     [](PricingGiven& g) {
         slab(g);
         g.line.rtPercent = 10;
         g.line.rtValue = 100;
         g.line.total = 1000;
         g.line.surcharge = 25;
     },
     1025, 100, -1, 25},
    {"surcharge in money with RT on additions", PricingExit::Surcharge,
     [](PricingGiven& g) {
         slab(g);
         onAt(g.ctx.params.controle, 27);
         g.line.rtPercent = 10;
         g.line.rtValue = 100;
         g.line.total = 1000;
         g.line.surcharge = 25;
     },
     1027.78, 102.78, -1, 25},
    {"surcharge in money on a resale item carries the RT the save grosses up", PricingExit::Surcharge,
     [](PricingGiven& g) {
         sinks(g);
         g.ctx.params.rt = QStringLiteral("X");
         g.line.rtPercent = 10;
         g.line.rtValue = 90;
         g.line.total = 990;
         g.line.surcharge = 10;
     },
     1010, 100, -1, 10},
    {"zero sizes become 1 x 1", PricingExit::Width,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("1");
         g.line.unit = QStringLiteral("M2");
         g.line.quantity = 3;
         g.line.unitPrice = 100;
     },
     300},
    {"service index, no area: 1 % of the price", PricingExit::Width,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("1");
         g.line.unit = QStringLiteral("M2");
         g.line.quantity = -1;
         g.line.length = 1;
         g.line.width = 1;
         g.line.unitPrice = 250;
         g.ctx.params.indSer = QStringLiteral("1");
         onAt(g.ctx.params.controle1, 15);
     },
     2.5},
    {"linear metre with the group's index: by length", PricingExit::Width,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("1");
         g.line.unit = QStringLiteral("M2");
         g.line.serviceUnit = QStringLiteral("ML");
         g.line.quantity = 3;
         g.line.length = 2;
         g.line.width = 0.6;
         g.line.unitPrice = 50;
         g.ctx.params.indSer = QStringLiteral("1");
         g.group = ServiceGroupFacts{1, 10, QStringLiteral("ML"), 0, 0};
     },
     300},
    {"linear metre without an index: by area", PricingExit::Width,
     [](PricingGiven& g) {
         g.product.kind = QStringLiteral("1");
         g.line.unit = QStringLiteral("M2");
         g.line.serviceUnit = QStringLiteral("ML");
         g.line.quantity = 3;
         g.line.length = 2;
         g.line.width = 0.6;
         g.line.unitPrice = 50;
         g.ctx.params.indSer = QStringLiteral("1");
         g.group = ServiceGroupFacts{1, 0, QStringLiteral("ML"), 0, 0};
     },
     180},
    {"a group that is not found gives no index", PricingExit::Width,
     [](PricingGiven& g) {
         slab(g);
         g.line.surcharge = 7;
         g.group.reset();
     },
     900, 0, -1, 0},
    {"quantity 0 refused", PricingExit::Quantity,
     [](PricingGiven& g) {
         sinks(g);
         g.line.quantity = 0;
     },
     0, 0, -1, -1, nullptr, "Quantidade Inválida"},
    {"too small a piece refused", PricingExit::Width,
     [](PricingGiven& g) {
         slab(g);
         g.line.length = 0.005;
         g.line.width = 0.01;
     },
     0, 0, -1, -1, nullptr, "Medidas invalidas"},
    {"a seller's negative surcharge refused", PricingExit::Surcharge,
     [](PricingGiven& g) {
         sinks(g);
         g.line.total = 500;
         g.line.surcharge = -5;
     },
     500, 0, -1, 0, nullptr, "Este valor não pode ser negativo"},
    {"negative past the product's allowance refused", PricingExit::Surcharge,
     [](PricingGiven& g) {
         sinks(g);
         onAt(g.ctx.params.controle, 3);
         g.product.adDesconto = 3;
         g.line.total = 500;
         g.line.surcharge = -5;
     },
     500, 0, -1, -5, nullptr, "Este valor esta acima do permitido"},
    {"negative within the allowance taken as a percentage", PricingExit::Surcharge,
     [](PricingGiven& g) {
         sinks(g);
         g.line.quantity = 5;
         onAt(g.ctx.params.controle, 3);
         g.product.adDesconto = 10;
         g.line.total = 500;
         g.line.surcharge = -5;
     },
     475, 0, -1, -25},
    {"leaving the price: a seller's negative \"$\" within the allowance is a percentage", PricingExit::UnitPrice,
     [](PricingGiven& g) {
         sinks(g);
         onAt(g.ctx.params.controle, 3);
         g.product.adDesconto = 10;
         g.line.total = 500;
         g.line.surcharge = -5;
     },
     475, 0, -1, -25},
    {"leaving the price: past the allowance refused", PricingExit::UnitPrice,
     [](PricingGiven& g) {
         sinks(g);
         onAt(g.ctx.params.controle, 3);
         g.product.adDesconto = 3;
         g.line.total = 500;
         g.line.surcharge = -5;
     },
     500, 0, -1, -1, nullptr, "Este valor esta acima do permitido"},
    // A slab priced by its area without the group's index is priced again at
    // the raised price, as the save stores it: 550,00 × 1,8 m² and its RT
    // (the box takes the group's index, none here).
    {"raised price on a slab without the group's index", PricingExit::Surcharge,
     [](PricingGiven& g) {
         slab(g);
         onAt(g.ctx.params.controle1, 28);
         g.line.rtPercent = 10;
         g.line.rtValue = 100;
         g.line.total = 1000;
         g.line.surcharge = 10;
         g.line.percent = true;
     },
     1100, 110, -1, 0},
    {"raised price rounded to whole reais", PricingExit::Surcharge,
     [](PricingGiven& g) {
         onAt(g.ctx.params.controle1, 28);
         g.product.kind = QStringLiteral("2");
         g.line.unit = QStringLiteral("UN");
         g.line.quantity = 2;
         g.line.unitPrice = Money::fromDouble(99.5);
         g.line.total = 199;
         g.line.surcharge = 10;
     },
     218},
};

TEST(ItemPricing, ExitsAsTheBoxesHoldThem)
{
    for (const PricingCase& c : kPricingCases) {
        SCOPED_TRACE(c.name);
        PricingGiven g = pricingBase();
        c.given(g);
        LineResult r;
        switch (c.exit) {
        case PricingExit::Quantity: r = ItemPricing::quantityExit(g.line, g.product, g.ctx); break;
        case PricingExit::Width: r = ItemPricing::widthExit(g.line, g.product, g.group, g.ctx); break;
        case PricingExit::Surcharge: r = ItemPricing::surchargeExit(g.line, g.product, g.group, g.ctx); break;
        case PricingExit::UnitPrice: r = ItemPricing::unitPriceExit(g.line, g.product, g.group, g.ctx); break;
        }
        EXPECT_EQ(r.refusal, c.refusal ? QString::fromUtf8(c.refusal) : QString());
        // A refused surcharge sends the seller back to it.
        if (c.refusal && (c.exit == PricingExit::Surcharge || c.exit == PricingExit::UnitPrice)) {
            EXPECT_EQ(r.focus, LineFocus::Surcharge);
        }
        if (c.refusal && c.exit != PricingExit::Surcharge)
            continue;
        EXPECT_EQ(r.line.total, Money::fromDouble(c.total));
        EXPECT_EQ(r.line.rtValue, Money::fromDouble(c.rt));
        if (c.quantity >= 0) {
            EXPECT_DOUBLE_EQ(r.line.quantity, c.quantity);
        }
        if (c.surcharge != -1) {
            EXPECT_EQ(r.line.surcharge, Money::fromDouble(c.surcharge));
        }
        if (c.note) {
            EXPECT_EQ(r.line.note, QString::fromUtf8(c.note));
        }
    }
}

TEST(ItemPricing, TheWidthRuleRaisesALinearMetrePriceOnce)
{
    PricingGiven g = pricingBase();
    onAt(g.ctx.params.controle1, 17);
    g.ctx.params.indSer = QStringLiteral("1");
    g.product.kind = QStringLiteral("1");
    g.group = ServiceGroupFacts{1, 0, QStringLiteral("ML"), 0, 0};
    g.line.unit = QStringLiteral("M2");
    g.line.quantity = 1;
    g.line.length = 2;
    g.line.width = 0.5;
    g.line.unitPrice = 100;
    g.line.editing = true;
    LineResult first = ItemPricing::widthExit(g.line, g.product, g.group, g.ctx);
    EXPECT_EQ(first.line.unitPrice, Money(50));
    EXPECT_EQ(first.line.total, Money(50));
    // Leaving the width again keeps the price per piece.
    LineResult again = ItemPricing::widthExit(first.line, g.product, g.group, g.ctx);
    EXPECT_EQ(again.line.unitPrice, Money(50));
}

TEST(ItemPricing, HeightsOutsideTheGroupsLimitsWarnAndPriceOn)
{
    PricingGiven g = pricingBase();
    onAt(g.ctx.params.controle, 43);
    g.ctx.params.indSer = QStringLiteral("1");
    slab(g);
    g.group = ServiceGroupFacts{1, 0, QStringLiteral("M2"), 0.7, 1.2};
    const LineResult r = ItemPricing::widthExit(g.line, g.product, g.group, g.ctx);
    EXPECT_EQ(r.warnings, QStringList{QStringLiteral("Altura não esta dentro da especificação")});
    EXPECT_EQ(r.focus, LineFocus::Width);
    EXPECT_EQ(r.line.total, Money(900));
    EXPECT_TRUE(r.editing.confirmEnabled.value_or(false));
}

}  // namespace

// A stone sold by the linear metre, 2 pieces of 1,237 m by 0,6 m at 100,00:
// the width exit, "$" with 25,00 and the price left in edition show the
// total the save then stores (`save::itemRt`, no RT): by length × quantity
// to the centimetre (2,47 m) with the group's index, by the area at the
// shop's decimals (1,484 m²) without. "Com Arredondamento" raises the price
// by the 25 typed to 125,00 and prices it the same ways.
TEST(ItemPricing, ALinearMetrePieceShowsTheTotalTheSaveStores)
{
    struct Case {
        const char* name;
        double index;  // the group's
        PricingExit exit;
        double total;
        bool rounding = false;  // CONTROLE1 28
    };
    const Case cases[] = {
        {"by length, width exit", 10, PricingExit::Width, 247.00},
        {"by length, 25,00 on \"$\"", 10, PricingExit::Surcharge, 272.00},
        {"by length, the price left", 10, PricingExit::UnitPrice, 272.00},
        {"by area, width exit", 0, PricingExit::Width, 148.40},
        {"by area, 25,00 on \"$\"", 0, PricingExit::Surcharge, 173.40},
        {"by length, raised and rounded", 10, PricingExit::Surcharge, 308.75, true},
        {"by area, raised and rounded", 0, PricingExit::Surcharge, 185.50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PricingGiven g = pricingBase();
        onAt(g.ctx.params.controle, 5);
        g.ctx.params.indSer = QStringLiteral("1");
        if (c.rounding)
            onAt(g.ctx.params.controle1, 28);
        g.product.kind = QStringLiteral("1");
        g.group = ServiceGroupFacts{1, c.index, QStringLiteral("ML"), 0, 0};
        g.line.unit = QStringLiteral("M2");
        g.line.serviceUnit = QStringLiteral("ML");
        g.line.quantity = 2;
        g.line.length = 1.237;
        g.line.width = 0.6;
        g.line.unitPrice = 100;
        ItemLine x = ItemPricing::widthExit(g.line, g.product, g.group, g.ctx).line;
        if (c.exit != PricingExit::Width) {
            x.surcharge = 25;
            x = (c.exit == PricingExit::Surcharge ? ItemPricing::surchargeExit(x, g.product, g.group, g.ctx)
                                                  : ItemPricing::unitPriceExit(x, g.product, g.group, g.ctx))
                    .line;
        }
        EXPECT_EQ(x.total, Money::fromDouble(c.total));
        save::SaveItem stored;
        stored.kind = QStringLiteral("1");
        stored.un = QStringLiteral("ML");
        stored.qty = x.quantity;
        stored.length = x.length;
        stored.width = x.width;
        stored.area = x.length * x.width * x.quantity;
        stored.price = x.unitPrice;
        stored.addition = c.rounding ? Money() : x.surcharge;
        stored.groupIndex = c.index;
        const save::RtSwitches sw{.indSer = true};
        EXPECT_EQ(save::itemRt(stored, save::rtFactor(0, false), sw).total, x.total);
    }
}

// Nine sinks at 100,00 (a service, a labour item alike) with 25,00 typed on
// "$" or the price left in edition, the document's RT at 10 %: the line
// shows the total and the RT the save then stores (`save::itemRt`): the RT
// grossed up on the value with the amount where the item takes part in it,
// none where it does not, the RT kept out of the sale with CL "1". "Com
// Arredondamento" takes the 25 as a percentage into the price (125,00 a
// sink, no amount added), for an item sold by the square metre with the
// group's index too: still by its quantity.
TEST(ItemPricing, AnItemSoldByCountShowsTheTotalTheSaveStores)
{
    struct Case {
        const char* name;
        const char* kind;
        bool rtOnResale;  // PARAM.RT "X"
        bool clNotAdded;  // PARAM.CL "1"
        bool noRtOnLabour;
        PricingExit exit;
        double total, rt;
        bool rounding = false;       // CONTROLE1 28
        bool bySquareMetre = false;  // unit "M2", IND_SER "1"
    };
    const Case cases[] = {
        {"resale with RT X, \"$\"", "2", true, false, false, PricingExit::Surcharge, 1027.78, 102.78},
        {"resale with RT X, the price left", "2", true, false, false, PricingExit::UnitPrice, 1027.78, 102.78},
        {"a service, \"$\"", "3", false, false, false, PricingExit::Surcharge, 1027.78, 102.78},
        {"resale without RT X, \"$\"", "2", false, false, false, PricingExit::Surcharge, 925, 0},
        {"labour without RT, \"$\"", "4", true, false, true, PricingExit::Surcharge, 925, 0},
        {"resale with RT X and CL 1, \"$\"", "2", true, true, false, PricingExit::Surcharge, 925, 90},
        {"resale without RT X, rounded", "2", false, false, false, PricingExit::Surcharge, 1125, 0, true},
        {"labour without RT, rounded", "4", true, false, true, PricingExit::Surcharge, 1125, 0, true},
        {"a service, rounded", "3", false, false, false, PricingExit::Surcharge, 1250, 125, true},
        {"resale with RT X and CL 1, rounded", "2", true, true, false, PricingExit::Surcharge, 1125, 112.50, true},
        {"resale by the m2, rounded", "2", true, false, false, PricingExit::Surcharge, 1250, 125, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PricingGiven g = pricingBase();
        sinks(g);
        g.product.kind = QString::fromLatin1(c.kind);
        onAt(g.ctx.params.controle, 5);
        onAt(g.ctx.params.controle, 27);  // RT paid on the amount added too
        if (c.noRtOnLabour)
            onAt(g.ctx.params.controle1, 19);
        g.ctx.params.rt = c.rtOnResale ? QStringLiteral("X") : QStringLiteral("0");
        g.ctx.params.cl = c.clNotAdded ? QStringLiteral("1") : QStringLiteral("0");
        if (c.rounding)
            onAt(g.ctx.params.controle1, 28);
        if (c.bySquareMetre) {
            g.ctx.params.indSer = QStringLiteral("1");
            g.line.unit = QStringLiteral("M2");
        }
        g.line.rtPercent = 10;
        ItemLine x = ItemPricing::quantityExit(g.line, g.product, g.ctx).line;
        x.surcharge = 25;
        x = (c.exit == PricingExit::Surcharge ? ItemPricing::surchargeExit(x, g.product, g.group, g.ctx)
                                              : ItemPricing::unitPriceExit(x, g.product, g.group, g.ctx))
                .line;
        EXPECT_EQ(x.total, Money::fromDouble(c.total));
        EXPECT_EQ(x.rtValue, Money::fromDouble(c.rt));
        save::SaveItem stored;
        stored.kind = g.product.kind;
        stored.un = QStringLiteral("UN");
        stored.qty = x.quantity;
        stored.price = x.unitPrice;
        stored.addition = c.rounding ? Money() : x.surcharge;
        const save::RtSwitches sw{.clNotAdded = c.clNotAdded,
                                  .rtOnResale = c.rtOnResale,
                                  .indSer = c.bySquareMetre,
                                  .noRtOnLabour = c.noRtOnLabour};
        const save::ItemRt saved = save::itemRt(stored, save::rtFactor(10, c.clNotAdded), sw);
        EXPECT_EQ(saved.total, x.total);
        EXPECT_EQ(saved.rt, x.rtValue);
    }
}

namespace {

// A labour item of a service group of index 1, 12 at 80,00, the index in
// "Acres.Serviço" as the picker writes it (PARAM.IND_SER not "1"): on "%"
// leaving the quantity adds nothing of it and leaving the box takes that
// percentage of quantity × price, the box then showing the amount; on "$"
// the amount is added. The box typed 0 or left as it came, with and without
// an RT of 10 % (on the value alone, CONTROLE 27 "F"): the line shows what
// the save stores for the row.
TEST(ItemPricing, ALabourItemsServiceAdditionShowsWhatTheSaveStores)
{
    struct Case {
        const char* name;
        bool percent;
        bool typedZero;
        double rtPercent;
        double afterQuantity, total, box;
    };
    const Case cases[] = {
        {"\"%\", left as it came", true, false, 0, 960, 969.60, 9.60},
        {"\"%\", typed 0", true, true, 0, 960, 960, 0},
        {"\"$\", left as it came", false, false, 0, 961, 961, 1},
        {"\"$\", typed 0", false, true, 0, 961, 960, 0},
        {"\"%\", left as it came, RT 10 %", true, false, 10, 960, 1076.27, 9.60},
        {"\"%\", typed 0, RT 10 %", true, true, 10, 960, 1066.67, 0},
        {"\"$\", left as it came, RT 10 %", false, false, 10, 961, 1067.67, 1},
        {"\"$\", typed 0, RT 10 %", false, true, 10, 961, 1066.67, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PricingGiven g = pricingBase();
        g.product.kind = QStringLiteral("4");
        g.line.unit = QStringLiteral("UN");
        g.line.quantity = 12;
        g.line.unitPrice = 80;
        g.line.surcharge = 1;
        g.line.percent = c.percent;
        g.line.rtPercent = c.rtPercent;
        g.group = ServiceGroupFacts{2, 1, QStringLiteral("UN"), 0, 0};
        ItemLine x = ItemPricing::quantityExit(g.line, g.product, g.ctx).line;
        EXPECT_EQ(x.total, Money::fromDouble(c.afterQuantity));
        if (c.typedZero)
            x.surcharge = 0;
        x = ItemPricing::surchargeExit(x, g.product, g.group, g.ctx).line;
        EXPECT_EQ(x.total, Money::fromDouble(c.total));
        EXPECT_EQ(x.surcharge, Money::fromDouble(c.box));
        // The box holds money now: the price left in edition adds it as such.
        onAt(g.ctx.params.controle, 5);
        EXPECT_EQ(ItemPricing::unitPriceExit(x, g.product, g.group, g.ctx).line.total, x.total);

        save::SaveItem stored;
        stored.kind = g.product.kind;
        stored.un = QStringLiteral("UN");
        stored.qty = x.quantity;
        stored.price = x.unitPrice;
        stored.addition = x.surcharge;
        const save::RtSwitches sw{.additionOffRt = true};
        const save::ItemRt saved = save::itemRt(stored, save::rtFactor(c.rtPercent, false), sw);
        EXPECT_EQ(saved.total, x.total);
        EXPECT_EQ(saved.rt, x.rtValue);
    }
}

}  // namespace
