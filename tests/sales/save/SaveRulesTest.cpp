// The save's arithmetic without a database: the RT of an item and its
// total by kind and switches, the commission by discount band, the history
// texts and the order folder's name.
#include "sales/save/Repricing.h"
#include "sales/save/SaveRules.h"

#include <gtest/gtest.h>
#include <array>
#include <functional>

using namespace sales::save;

namespace {

// One row of the RT table. Rows that leave the last member out expect the item to take part, so a
// row for an item outside the RT has to say false itself. An RT of zero alone does not mean that:
// the rows at 0 % and 100 % still take part.
struct ItemRtCase {
    const char* name;
    SaveItem item;
    double rtPercent;
    RtSwitches sw;
    double rt, total;
    bool takesPart = true;
};

// Length is set to the area and width to 1, so the sides multiplied give the same figure as the
// area field: 1.8 at 500 is 900 either way.
SaveItem rawMaterial(double area, double price, double addition = 0)
{
    SaveItem i;
    i.kind = QStringLiteral("1");
    i.qty = 1;
    i.length = area;
    i.width = 1;
    i.area = area;
    i.price = Money::fromDouble(price);
    i.addition = Money::fromDouble(addition);
    return i;
}

// The stored total is there to disagree with quantity times price. The resale row stores 950 for 9
// x 100 and still expects 900, which shows that the total is worked out afresh.
SaveItem product(const char* kind, double qty, double price, double storedTotal = 0)
{
    SaveItem i;
    i.kind = QString::fromLatin1(kind);
    i.qty = qty;
    i.price = Money::fromDouble(price);
    i.total = Money::fromDouble(storedTotal);
    return i;
}

// With the RT added, the base is divided by what the RT leaves: 900 / 0.9 = 1000, of which 100 is
// RT. With CL 1 the RT is 10 % of 900 = 90 and the total stays 900. An addition inside the base is
// grossed up too, (900 + 90) / 0.9 = 1100; outside it is put on afterwards, 1000 + 90 = 1090.
TEST(SaveItemRt, ShareAndTotalByKindAndSwitches)
{
    const RtSwitches added{};
    const RtSwitches cl{.clNotAdded = true};
    const RtSwitches resale{.rtOnResale = true};
    const RtSwitches labourOut{.noRtOnLabour = true};
    const RtSwitches addOut{.additionOffRt = true};
    const ItemRtCase cases[] = {
        {"RT 10 % on 900", rawMaterial(1.8, 500), 10, added, 100, 1000},
        {"CL 1: computed, not added", rawMaterial(1.8, 500), 10, cl, 90, 900},
        {"service by quantity", product("3", 9, 100), 10, added, 100, 1000},
        {"resale without RT X: priced, no RT", product("2", 9, 100, 950), 10, added, 0, 900, false},
        {"resale with RT X takes part", product("2", 9, 100, 950), 10, resale, 100, 1000},
        {"labour out of the RT", product("4", 1, 80, 70), 10, labourOut, 0, 80, false},
        {"addition in the base", rawMaterial(1.8, 500, 90), 10, added, 110, 1100},
        {"addition out of the base (CONTROLE 27 F)", rawMaterial(1.8, 500, 90), 10, addOut, 100, 1090},
        {"RT 0", rawMaterial(1.8, 500), 0, added, 0, 900},
        {"RT 100 %: no division by zero", rawMaterial(1.8, 500), 100, added, 0, 900},
        {"the area as the line priced it: 0,825 x 620,50", rawMaterial(0.825, 620.5), 0, added, 0, 511.91},
        {"with CONTROLE 9 the area of two decimals", rawMaterial(0.825, 620.5), 0, RtSwitches{.areaTwoDecimals = true},
         0, 515.02},
        // A surcharge of 3,33 lowered 10 % by a percentage tool is 2,997: it
        // counts as the 3,00 its box and the paper show, so the total is
        // whole cents the room's subtotal adds as printed.
        {"a surcharge below the cent out of the base", rawMaterial(1.8, 500, 2.997), 10, addOut, 100, 1003},
        {"a surcharge below the cent, CL 1", rawMaterial(1.8, 500, 2.997), 10, cl, 90.3, 903},
        {"a surcharge below the cent in the base", rawMaterial(1.8, 500, 2.997), 10, added, 100.33, 1003.33},
        {"a surcharge below the cent on a resale out of the RT",
         [] {
             // Three at 10 plus the surcharge counted as 3.00 give 33, so the rounding to the cent
             // also holds for an item that takes no part in the RT.
             SaveItem i = product("2", 3, 10);
             i.addition = Money::fromDouble(2.997);
             return i;
         }(),
         10, added, 0, 33, false},
    };
    for (const ItemRtCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The CL switch goes in twice, once into the factor and once with the whole set, so both
        // arguments must come from the same row.
        const ItemRt r = itemRt(c.item, rtFactor(c.rtPercent, c.sw.clNotAdded), c.sw);
        EXPECT_EQ(r.takesPart, c.takesPart);
        EXPECT_EQ(r.rt, Money::fromDouble(c.rt));
        EXPECT_EQ(r.total, Money::fromDouble(c.total));
    }
}

// The commission first shrinks with the net value and then by the band's reduction. A discount of
// 80 on 1000 gives 30 x 920 / 1000 = 27.60, and band 2 takes 10 % off: 24.84.
TEST(SaveCommission, ReducedByTheBandOfTheDiscount)
{
    using Limits = std::array<double, 5>;
    const Limits fives = {5, 10, 15, 20, 25};
    // Limits of 7, 14 and 28 are chosen because in binary floating point 0.07 x 100 comes out
    // slightly above 7, and 14 and 28 behave alike. A plain comparison would push a discount lying
    // on the limit into the next band.
    const Limits sevens = {5, 7, 10, 15, 20};
    const Limits weeks = {7, 14, 21, 28, 35};
    DiscountBands b;
    // Each reduction belongs to the limit at the same position. The first is 0, so a discount
    // within band 1 costs only the net value's share: 30 x 950 / 1000 = 28.50.
    b.reductions = {0, 10, 20, 30, 50};
    struct Case {
        const char* name;
        double d, sales, discount;
        bool cash, osi;
        double commission, percent;
        Limits limits;
    } cases[] = {
        {"no discount: full commission", 30, 1000, 0, false, false, 30, 0, fives},
        {"band 1 (limit reached)", 30, 1000, 50, false, false, 28.5, 5, fives},
        {"band 2", 30, 1000, 80, false, false, 24.84, 8, fives},
        {"exactly the last limit", 30, 1000, 250, false, false, 11.25, 25, fives},
        {"above every band", 30, 1000, 300, false, false, 10.5, 30, fives},
        {"OSI and cash: no reduction, on the net value", 30, 1000, 80, true, true, 27.6, 8, fives},
        {"OSI but instalments: reduced", 30, 1000, 80, false, true, 24.84, 8, fives},
        {"sales total 0: nothing, no division", 30, 0, 0, false, false, 0, 0, fives},
        // 70 of 1000 is 7 % exactly, on the limit and not past it.
        {"70,00 on a limit of 7", 30, 1000, 70, false, false, 25.11, 7, sevens},
        {"70,01 past a limit of 7", 30, 1000, 70.01, false, false, 22.32, 7.001, sevens},
        {"140,00 on a limit of 14", 30, 1000, 140, false, false, 23.22, 14, weeks},
        {"280,00 on a limit of 28", 30, 1000, 280, false, false, 15.12, 28, weeks},
        {"exactly 150 %: OSI on cash still keeps it", 30, 100, 150, true, true, -15, 150, fives},
        {"past 150 %: the last reduction, even on cash", 30, 100, 150.01, true, true, -7.5, 150.01, fives},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bands object is shared by all rows, so the limits and the cash flag are set again
        // before each call; otherwise a row would run with its predecessor's settings.
        b.limits = c.limits;
        b.fullWhenCash = c.osi;
        const CommissionResult r = commissionByBand(Money::fromDouble(c.d), Money::fromDouble(c.sales),
                                                    Money::fromDouble(c.discount), 0, c.cash, b);
        EXPECT_EQ(r.commission, Money::fromDouble(c.commission));
        EXPECT_NEAR(r.discountPercent, c.percent, 1e-9);
    }
    // The architect's index comes off first: 30 − 10 % = 27.
    b.limits = fives;
    // The cash flag is still true from the last row, but this call is not a cash one, and without
    // a discount band 1 reduces nothing. Only the architect's 10 % shows in the result.
    EXPECT_EQ(commissionByBand(Money(30), Money(1000), Money(), 10, false, b).commission, Money(27));
}

// An origin that is empty or "0" adds no mention of another number. Mode 2 tells an alteration
// from a turn into an order by the order flag alone, and mode 1 with that flag set yields no text.
TEST(SaveHistory, TextPerMode)
{
    const QString tail = QStringLiteral(" - Data: 01/12/2026 - Cliente: 1 - ANA.");
    struct Case {
        const char* mode;
        bool order;
        const char* origin;
        QString text;
    } cases[] = {
        {"1", false, "", QStringLiteral("Criação do Orçamento número : 12") + tail},
        {"1", false, "0", QStringLiteral("Criação do Orçamento número : 12") + tail},
        {"1", false, "120", QStringLiteral("Criação do Orçamento número : 12 - a partir de outro número: 120") + tail},
        {"2", false, "", QStringLiteral("Alteração do Orçamento número : 12") + tail},
        {"2", true, "", QStringLiteral("Transformação do Orçamento número : 12 em pedido") + tail},
        {"3", true, "", QStringLiteral("Alteração da Condições de Pagamento do Pedido número : 12") + tail},
        {"1", true, "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The facts are filled by position and several neighbours are strings, so swapping two of
        // them would still compile and only show in the text.
        const HistoryFacts f{QString::fromLatin1(c.mode),  c.order,
                             QStringLiteral("12"),         QStringLiteral("01/12/2026"),
                             QStringLiteral("1"),          QStringLiteral("ANA"),
                             QString::fromLatin1(c.origin)};
        EXPECT_EQ(historyText(f), c.text);
    }
}

TEST(SaveFolders, NameCleanedOfSeparatorsAndReservedCharacters)
{
    // The client's name is cut to 20 characters after the code and the underscore, which is why it
    // ends in the middle of OBRA.
    EXPECT_EQ(orderFolderName(1234, QStringLiteral("CLIENTE EXEMPLO DE OBRA LTDA")),
              QStringLiteral("1234_CLIENTE EXEMPLO DE O"));
    EXPECT_EQ(orderFolderName(7, QStringLiteral("../../etc/passwd")), QStringLiteral("7_.etcpasswd"));
    EXPECT_EQ(orderFolderName(8, QStringLiteral("A:B*C?\"<>|D\\E")), QStringLiteral("8_ABCDE"));
    // A name of nothing but dots leaves the code and the underscore, so the folder still has a
    // name of its own.
    EXPECT_EQ(orderFolderName(9, QStringLiteral("..")), QStringLiteral("9_"));
}

TEST(SaveShares, GuardedDivisions)
{
    EXPECT_EQ(shareOf(Money(27), Money(200), Money(1000)), Money::fromDouble(5.4));
    // A whole of zero yields a zero share instead of a division.
    EXPECT_EQ(shareOf(Money(27), Money(200), Money()), Money());
}

}  // namespace

namespace {

// Index 10 turns 500 into 550. The surcharge row adds 10 and then 10 % of 100, making 520.
// Locality adds 20 % of 50 to the price, 510, and the freight is that 10 over the area of 1.8 =
// 18. By linear metre the price is 500 x 0.6 of width = 300, or with the 17 F rule 500 x 40 % =
// 200.
TEST(SaveRepricing, UnitPriceFromTheCurrentCatalogue)
{
    RepriceFacts base;
    base.vlVenda = 500;
    base.prVendaE = 400;
    base.kind = QStringLiteral("1");
    base.groupUnit = QStringLiteral("M2");
    base.itemUnit = QStringLiteral("M2");
    // Quantity and area differ on purpose: the totals follow the quantity, 500 x 2 = 1000, and the
    // freight follows the area.
    base.qty = 2;
    base.area = 1.8;
    base.width = 0.6;
    base.localityIndex = 20;
    base.descFrete = 50;
    struct Case {
        const char* name;
        std::function<void(RepriceFacts&)> set;
        // An empty value is an expectation of its own: the result must be empty too, not merely
        // left unchecked.
        std::optional<double> price, freight, total;
    } cases[] = {
        {"a half cent of the index: exact, then to the cent at the save",
         [](RepriceFacts& f) { f.vlVenda = Money::fromDouble(100.1), f.groupIndex = 5; }, 105.105, std::nullopt,
         std::nullopt},
        {"index 0: the catalogue price", [](RepriceFacts&) {}, 500, std::nullopt, 1000},
        {"special table", [](RepriceFacts& f) { f.specialTable = true; }, 400, std::nullopt, 800},
        {"group surcharge and composition", [](RepriceFacts& f) { f.bnto = 10, f.ifp = 10, f.bcfp = 100; }, 520,
         std::nullopt, 1040},
        {"index 10 on m2", [](RepriceFacts& f) { f.groupIndex = 10; }, 550, std::nullopt, std::nullopt},
        {"index 10, item by ML: unchanged", [](RepriceFacts& f) { f.groupIndex = 10, f.itemUnit = "ML"; }, std::nullopt,
         std::nullopt, std::nullopt},
        {"locality value added to raw material", [](RepriceFacts& f) { f.localityOn = true; }, 510, 18.0, std::nullopt},
        {"linear metre by width", [](RepriceFacts& f) { f.indSer = true, f.groupUnit = "ML", f.groupIndex = 5; }, 300,
         std::nullopt, std::nullopt},
        {"linear metre by the index (17 F)",
         [](RepriceFacts& f) { f.indSer = true, f.groupUnit = "ML", f.groupIndex = 40, f.widthRuleF = true; }, 200,
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row changes a fresh copy, so no setting leaks into the next one.
        RepriceFacts f = base;
        c.set(f);
        const RepriceResult r = reprice(f);
        auto exact = [](std::optional<double> v) {
            return v ? std::optional<Money>(Money::fromDouble(*v)) : std::optional<Money>();
        };
        EXPECT_EQ(r.price, exact(c.price));
        EXPECT_EQ(r.freight, exact(c.freight));
        EXPECT_EQ(r.totalVista, exact(c.total));
    }
    // What follows the comma is replaced and a space is put after it. A description without a
    // comma comes back unchanged.
    EXPECT_EQ(repricedDescription(QStringLiteral("PIA,GRANITO VELHO"), QStringLiteral("GRANITO NOVO")),
              QStringLiteral("PIA, GRANITO NOVO"));
    EXPECT_EQ(repricedDescription(QStringLiteral("GRANITO SEM ROTULO"), QStringLiteral("X")),
              QStringLiteral("GRANITO SEM ROTULO"));
}

}  // namespace
