// What the product picker writes into the item line: descriptions, the base
// prices with the group's additions, the locality amount, the unit price and
// surcharge by the switch tables, the choice between the special and the
// normal price, rounding, quantities and the surcharge button.
#include "sales/pickers/PickerPricing.h"

#include <gtest/gtest.h>

namespace {

using namespace sales::pickers;
using kit::text::Money;

// A switch string with "V" at the given positions and "F" elsewhere.
QString pickerSwitches(std::initializer_list<int> on)
{
    QString s(100, QLatin1Char('F'));
    for (int p : on)
        s[p - 1] = QLatin1Char('V');
    return s;
}

// CONTROLE1 17 is "tested for F": any other character turns its table off.
QString without17F(QString s)
{
    s[16] = QLatin1Char('V');
    return s;
}

ProductRow pickerProduct(const QString& linha, const char* vlVenda, const char* prVendaE = "0")
{
    ProductRow p;
    p.code = 7;
    p.description = QStringLiteral("Granito Cinza");
    p.un = QStringLiteral("M2");
    p.linha = linha;
    p.vlVenda = *Money::parse(QString::fromLatin1(vlVenda));
    p.prVendaE = *Money::parse(QString::fromLatin1(prVendaE));
    return p;
}

GroupRow pickerGroup(double indice = 0, const QString& um = QString())
{
    GroupRow g;
    g.code = 3;
    g.description = QStringLiteral("Peças");
    g.indice = indice;
    g.um = um;
    return g;
}

TEST(PickerDescription, BracketsOfTheGroupAndTheProduct)
{
    const struct {
        const char* group;
        const char* product;
        bool hasGroup;
        const char* desc;
    } cases[] = {
        {"Soleira[", "Granito Cinza", true, "Soleira, Granito Cinza"},
        {"Peças", "Granito Cinza[polido]", true, "Peças, Granito Cinza"},
        {".", "Granito Cinza[polido]", true, "Granito Cinza"},
        {"[Bancada", "Granito Cinza[polido]", true, "Granito Cinza[polido]"},  // "[" first: the product alone
        {"Soleira[a]", "Granito [x] Cinza [polido]", true, "Soleira, Granito [x] Cinza [polido]"},
        {"Peças", "[polido]", true, "Peças, [polido]"},         // a "[" only in first place cuts nothing
        {"", "Granito Cinza[polido]", false, "Granito Cinza"},  // no group at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc);
        EXPECT_EQ(salesItemDescription(QString::fromUtf8(c.group), QString::fromUtf8(c.product), c.hasGroup),
                  QString::fromUtf8(c.desc));
    }
    // Beyond the 41st character a "[" of the group is text like any other.
    const QString longGroup = QString(41, QLatin1Char('G')) + QStringLiteral("[");
    EXPECT_EQ(salesItemDescription(longGroup, QStringLiteral("Granito")), longGroup + QStringLiteral(", Granito"));
    // Service orders and the romaneio keep both as they stand.
    EXPECT_EQ(plainItemDescription(QStringLiteral("Soleira["), QStringLiteral("Granito Cinza")),
              QStringLiteral("Soleira[, Granito Cinza"));
    // The exchange picker's short description: before the last "[" after the first character.
    EXPECT_EQ(withoutFinish(QStringLiteral("GRANITO PRETO [POLIDO]")), QStringLiteral("GRANITO PRETO "));
    EXPECT_EQ(withoutFinish(QStringLiteral("A [B] C [D]")), QStringLiteral("A [B] C "));
    EXPECT_EQ(withoutFinish(QStringLiteral("[POLIDO]")), QStringLiteral("[POLIDO]"));
}

TEST(PickerPricing, SalesWriteBackTable)
{
    struct Case {
        const char* name;
        QString controle1;
        QString indSer;
        ProductRow product;
        GroupRow group;
        double locality;                  // INDICE of the document's locality
        const char* unitPrice;            // RealEdit5
        std::optional<double> surcharge;  // unset: the line keeps its own
    };
    const QString f = pickerSwitches({});
    const QString loc = pickerSwitches({21});
    GroupRow ifp = pickerGroup();
    ifp.ifp = 5;
    ifp.bnto = 7;
    GroupRow bnto = pickerGroup();
    bnto.bnto = 12.5;
    ProductRow withBcfp = pickerProduct("2", "100");
    withBcfp.bcfp = 200;
    GroupRow freight = pickerGroup(10);
    freight.descFrete = 25;
    GroupRow freightMl = pickerGroup(10, QStringLiteral("ML"));
    freightMl.descFrete = 25;
    ProductRow exempt = pickerProduct("1", "300");
    exempt.aplicacao = QStringLiteral("X");

    const Case cases[] = {
        {"17 F, IND_SER 1, ML index 10", f, "1", pickerProduct("1", "300"), pickerGroup(10, QStringLiteral("ML")), 0,
         "30", 0.0},
        {"17 not F, same choice", without17F(f), "1", pickerProduct("1", "300"), pickerGroup(10, QStringLiteral("ML")),
         0, "300", 0.0},
        {"17 F, ML index, locality", loc, "1", pickerProduct("1", "300"), freightMl, 80, "36", std::nullopt},
        {"IND_SER not 1: the index goes to the surcharge", f, "0", pickerProduct("1", "300"), pickerGroup(10), 0, "300",
         10.0},
        {"IND_SER not 1 with locality: L + X", loc, "0", pickerProduct("1", "300"), freight, 80, "360", 10.0},
        {"IND_SER 1, other group: X + X x I", f, "1", pickerProduct("1", "300"), pickerGroup(10), 0, "330", 0.0},
        {"the product exempt from the index", f, "1", exempt, pickerGroup(10), 0, "300", 0.0},
        {"exempt product with CONTROLE1 43 on", pickerSwitches({43}), "1", exempt, pickerGroup(10), 0, "330", 0.0},
        {"17 not F, other group: the surcharge kept", without17F(f), "1", pickerProduct("1", "300"), pickerGroup(10), 0,
         "330", std::nullopt},
        {"locality on, normal price, F: (L + P) + P x I", loc, "1", pickerProduct("1", "300"), freight, 80, "390",
         std::nullopt},
        {"locality on, normal price, not F: P + P x I", without17F(loc), "1", pickerProduct("1", "300"), freight, 80,
         "330", std::nullopt},
        {"IFP x BCFP / 100 added, BNTO ignored", f, "0", withBcfp, ifp, 0, "110", 0.0},
        {"BNTO added without IFP", f, "0", pickerProduct("2", "100"), bnto, 0, "112,5", 0.0},
        {"resale: the surcharge is the index", f, "0", pickerProduct("2", "100"), pickerGroup(10), 0, "100", 10.0},
        {"resale with IND_SER 1: surcharge 0", f, "1", pickerProduct("2", "100"), pickerGroup(10), 0, "100", 0.0},
        {"rounding: a raw material of 30,40", pickerSwitches({28}), "0", pickerProduct("1", "30,40"), pickerGroup(), 0,
         "30", 0.0},
        {"rounding leaves a resale product", pickerSwitches({28}), "0", pickerProduct("2", "30,40"), pickerGroup(), 0,
         "30,4", 0.0},
        {"rounding halves up", pickerSwitches({28}), "0", pickerProduct("1", "30,50"), pickerGroup(), 0, "31", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenerFacts facts;
        facts.controle = pickerSwitches({});
        facts.controle1 = c.controle1;
        facts.indSer = c.indSer;
        facts.localityIndex = c.locality;
        const ItemLineFill fill = salesWriteBack(c.product, c.group, facts, 0);
        EXPECT_EQ(fill.unitPrice, *Money::parse(QString::fromLatin1(c.unitPrice)));
        EXPECT_EQ(fill.surcharge, c.surcharge);
    }
}

TEST(PickerPricing, LocalityAmountWithTheGroupsFreightDiscount)
{
    OpenerFacts facts;
    facts.controle1 = pickerSwitches({21});
    facts.localityIndex = 80;
    GroupRow g = pickerGroup();
    g.descFrete = 25;
    EXPECT_EQ(salesLocality(g, facts), Money(60));
    EXPECT_EQ(salesWriteBack(pickerProduct("1", "100"), g, facts, 0).localityAmount, Money(60));
    facts.controle1 = pickerSwitches({});
    EXPECT_EQ(salesLocality(g, facts), Money(0));
    // IFP and BCFP raise both prices alike.
    ProductRow p = pickerProduct("1", "100", "90");
    p.bcfp = 200;
    g.ifp = 5;
    const BasePrices b = basePrices(p, g, true);
    EXPECT_EQ(b.normal, Money(110));
    EXPECT_EQ(b.special, Money(100));
}

TEST(PickerPricing, TheSpecialOrTheNormalPrice)
{
    // Normal 100, special 80; which price the item gets by the test its row names.
    struct Case {
        const char* name;
        QString controle1;
        const char* linha;
        const char* tbes;
        const char* tesp;
        int price;
    };
    const QString f = pickerSwitches({});
    const QString by43 = pickerSwitches({43});
    const Case cases[] = {
        // The ordinary test: the client's T_ESP, or the seller's TBES with 43 on.
        {"client on the special table", f, "1", "", "X", 80},
        {"seller's mark ignored without 43", f, "1", "S", "", 100},
        {"43 on: the seller's TBES", by43, "1", "S", "", 80},
        {"43 on: the client's mark ignored", by43, "1", "", "X", 100},
        // The crossed test (17 not "F", not a raw material): the other one.
        {"crossed: the seller without 43", without17F(f), "2", "S", "", 80},
        {"crossed: the client's mark ignored without 43", without17F(f), "2", "", "X", 100},
        {"crossed with 43 on: the client", without17F(by43), "2", "", "X", 80},
        {"crossed with 43 on: the seller ignored", without17F(by43), "2", "S", "", 100},
        // With 17 "F" a resale product takes the ordinary test.
        {"17 F, resale: ordinary", f, "2", "", "X", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenerFacts facts;
        facts.controle1 = c.controle1;
        facts.indSer = QStringLiteral("0");
        facts.sellerTbes = QString::fromLatin1(c.tbes);
        facts.clientTesp = QString::fromLatin1(c.tesp);
        const ItemLineFill fill = salesWriteBack(pickerProduct(c.linha, "100", "80"), pickerGroup(), facts, 0);
        EXPECT_EQ(fill.unitPrice, Money(c.price));
    }
    // A service order always takes the crossed test.
    OpenerFacts so;
    so.controle1 = pickerSwitches({});
    so.sellerTbes = QStringLiteral("S");
    EXPECT_EQ(serviceOrderWriteBack(pickerProduct("1", "100", "80"), pickerGroup(), so).unitPrice, Money(80));
    so.sellerTbes.clear();
    so.clientTesp = QStringLiteral("X");
    EXPECT_EQ(serviceOrderWriteBack(pickerProduct("1", "100", "80"), pickerGroup(), so).unitPrice, Money(100));
}

TEST(PickerPricing, QuantitiesMeasuresAndTheSurchargeButton)
{
    OpenerFacts facts;
    facts.controle = pickerSwitches({});
    facts.controle1 = pickerSwitches({});
    // A raw material keeps the quantity typed before the search; none gives 1.
    ItemLineFill raw = salesWriteBack(pickerProduct("1", "100"), pickerGroup(), facts, 3);
    EXPECT_EQ(raw.quantity, 3.0);
    EXPECT_EQ(raw.length, 0.0);
    EXPECT_TRUE(raw.measuresEnabled);
    EXPECT_EQ(salesWriteBack(pickerProduct("1", "100"), pickerGroup(), facts, 0).quantity, 1.0);
    // A service right after 2 pieces of 1,500 m takes their 3 metres.
    facts.dornel = 3;
    ItemLineFill service = salesWriteBack(pickerProduct("3", "100"), pickerGroup(), facts, 0);
    EXPECT_EQ(service.quantity, 3.0);
    EXPECT_FALSE(service.measuresEnabled);
    EXPECT_EQ(salesWriteBack(pickerProduct("2", "100"), pickerGroup(), facts, 0).quantity, 1.0);
    // An item being altered keeps its measures.
    facts.itemModo = QStringLiteral("3");
    ItemLineFill altered = salesWriteBack(pickerProduct("1", "100"), pickerGroup(), facts, 0);
    EXPECT_FALSE(altered.length.has_value());
    EXPECT_FALSE(altered.width.has_value());
    EXPECT_EQ(altered.quantity, 1.0);

    // "%" when CONTROLE 8 is "F", else "$"; CONTROLE1 31 keeps percentages only.
    facts.itemModo.clear();
    EXPECT_EQ(raw.surchargeCaption, QStringLiteral("%"));
    EXPECT_EQ(raw.surchargeButtonEnabled, true);
    EXPECT_EQ(raw.surchargeEnabled, true);  // CONTROLE1 20 "F"
    facts.controle = pickerSwitches({8});
    EXPECT_EQ(salesWriteBack(pickerProduct("1", "100"), pickerGroup(), facts, 0).surchargeCaption, QStringLiteral("$"));
    facts.controle1 = pickerSwitches({31});
    facts.indSer = QStringLiteral("1");
    EXPECT_EQ(salesWriteBack(pickerProduct("1", "100"), pickerGroup(), facts, 0).surchargeButtonEnabled, false);
    facts.controle1 = without17F(pickerSwitches({31}));
    const ItemLineFill percentOnly = salesWriteBack(pickerProduct("2", "100"), pickerGroup(), facts, 0);
    EXPECT_EQ(percentOnly.surchargeCaption, QStringLiteral("%"));
    EXPECT_EQ(percentOnly.surchargeButtonEnabled, false);
}

TEST(PickerPricing, ServiceOrderAndRomaneio)
{
    OpenerFacts facts;
    facts.controle1 = pickerSwitches({});
    facts.indSer = QStringLiteral("1");
    // No BNTO in a service order; the ML index as in the sales form's "F" table.
    GroupRow g = pickerGroup(10, QStringLiteral("ML"));
    g.bnto = 50;
    g.description = QStringLiteral("Soleira[");
    const ItemLineFill so = serviceOrderWriteBack(pickerProduct("1", "300"), g, facts);
    EXPECT_EQ(so.unitPrice, Money(30));
    EXPECT_EQ(so.surcharge, 0.0);
    EXPECT_EQ(so.description, QStringLiteral("Soleira[, Granito Cinza"));
    EXPECT_EQ(so.quantity, 0.0);  // a new item: every measure from 0
    EXPECT_FALSE(so.rt.has_value());
    EXPECT_FALSE(so.localityAmount.has_value());
    // The romaneio: the normal price as it stands, whatever the group.
    const ItemLineFill rom = romaneioWriteBack(pickerProduct("1", "120"), pickerGroup(10), facts);
    EXPECT_EQ(rom.unitPrice, Money(120));
    EXPECT_TRUE(rom.measuresEnabled);
    EXPECT_FALSE(romaneioWriteBack(pickerProduct("2", "120"), pickerGroup(10), facts).measuresEnabled);
}

// A stone listed out of use ("Listar Produtos Inativos", the line "5") is
// written into the sales form's line as the stone it is sold as: priced with
// the locality and the group, measured by its area, never by the last
// stone's metres.
TEST(PickerPricing, AStoneOutOfUseIsWrittenBackAsAStone)
{
    // none; the locality (21); the rounded price (28)
    for (const QString& controle1 : {pickerSwitches({}), pickerSwitches({21}), pickerSwitches({28})}) {
        SCOPED_TRACE(controle1.toStdString());
        OpenerFacts facts;
        facts.controle = pickerSwitches({});
        facts.controle1 = controle1;
        facts.indSer = QStringLiteral("0");
        facts.localityIndex = 20;
        facts.dornel = 3;
        const ItemLineFill stone = salesWriteBack(pickerProduct("1", "100,40"), pickerGroup(10), facts, 0);
        const ItemLineFill outOfUse = salesWriteBack(pickerProduct("5", "100,40"), pickerGroup(10), facts, 0);
        EXPECT_EQ(outOfUse.unitPrice, stone.unitPrice);
        EXPECT_EQ(outOfUse.surcharge, stone.surcharge);
        EXPECT_EQ(outOfUse.quantity, stone.quantity);
        EXPECT_TRUE(outOfUse.measuresEnabled);
        EXPECT_EQ(outOfUse.surchargeButtonEnabled, stone.surchargeButtonEnabled);
    }
}

}  // namespace
