// The quick entry's price composition as a table, and its searches.
#include "sales/form/ItemPricing.h"
#include "sales/save/SaveRules.h"
#include "sales/tools/QuickEntryPricing.h"

#include "ItemToolsFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

namespace {

using kit::text::Money;
using namespace sales;

// Baseline that the tests copy and then alter in a few fields. Its area is 1 x 2 x 0.5 = 1 m², and
// every switch in both control strings starts at F, so a test turns on just the ones it is about.
// Switch numbers count from 1 while the strings index from 0: CONTROLE1 17 is controle1[16].
QuickEntryInput rawMaterial()
{
    QuickEntryInput in;
    in.product.kind = QStringLiteral("1");
    in.product.unit = QStringLiteral("M2");
    in.product.description = QStringLiteral("GRANITO CINZA");
    in.product.vlVenda = 100;
    in.product.prVendaE = 80;
    in.group.description = QStringLiteral("BANCADA");
    in.group.index = 10;
    in.group.unit = QStringLiteral("M2");
    in.localityIndex = 20;
    in.params.controle = QString(86, u'F');
    in.params.controle1 = QString(86, u'F');
    in.quantity = 1;
    in.length = 2;
    in.width = 0.5;
    return in;
}

TEST(QuickEntryPricingTest, TheEightUnitPriceCases)
{
    struct Case {
        const char* name;
        QString kind, indSer, groupUnit;
        bool locality, special, p17NotF;
        double expected;  // P = 100 (special 80), LOC = 20, IDX = 10
    };
    // The expected values follow from P, LOC and IDX. Case 3 takes the index as a share, (100 +
    // 20) x 10 / 100 = 12, while case 4 is the plain sum, 120. Case 7 raises only the product
    // price, 100 x 1.1 + 20 = 130, whereas case 6 raises the locality with it. Case 8 leaves the
    // locality out: 100 x 1.1 = 110.
    const Case cases[] = {
        {"1 not raw material", "2", "1", "M2", true, false, true, 100},
        {"2 index as increment", "1", "0", "M2", true, false, true, 120},
        {"3 ML, 17 not F", "1", "1", "ML", true, false, true, 12},
        {"4 ML, 17 F", "1", "1", "ML", true, false, false, 120},
        {"5 no locality", "1", "1", "M2", false, false, true, 110},
        {"6 locality, special", "1", "1", "M2", true, true, true, 110},  // (80 + 20) x 1.1
        {"7 locality, normal, 17 not F", "1", "1", "M2", true, false, true, 130},
        {"8 locality, normal, 17 F", "1", "1", "M2", true, false, false, 110},
    };
    for (const Case& c : cases) {
        QuickEntryInput in = rawMaterial();
        in.product.kind = c.kind;
        in.params.indSer = c.indSer;
        in.group.unit = c.groupUnit;
        in.specialTable = c.special;
        if (c.locality)
            in.params.controle1[20] = u'V';
        in.params.controle1[16] = c.p17NotF ? u'V' : u'F';
        // quickUnitPrice is handed the base price and the locality amount, so the test must choose
        // them to agree with the flags in the input: 80 for the special table, otherwise 100, and
        // zero without a locality.
        const Money p = c.special ? in.product.prVendaE : in.product.vlVenda;
        const Money loc = c.locality ? Money(20) : Money();
        EXPECT_EQ(quickUnitPrice(in, p, loc), Money::fromDouble(c.expected)) << c.name;
    }
}

TEST(QuickEntryPricingTest, DescriptionsByTheGroupsBracket)
{
    // A group text of "." adds nothing, and one that starts with a bracket is cut to nothing, so
    // both leave the product's description alone.
    EXPECT_EQ(quickItemDescription(QStringLiteral("."), QStringLiteral("GRANITO")), QStringLiteral("GRANITO"));
    EXPECT_EQ(quickItemDescription(QStringLiteral("[X] BANCADA"), QStringLiteral("GRANITO")),
              QStringLiteral("GRANITO"));
    // The cut falls right at the bracket and the space before it stays, which is why the comma
    // follows a blank.
    EXPECT_EQ(quickItemDescription(QStringLiteral("BANCADA [1]"), QStringLiteral("GRANITO")),
              QStringLiteral("BANCADA , GRANITO"));
    EXPECT_EQ(quickItemDescription(QStringLiteral("SOLEIRA"), QStringLiteral("GRANITO")),
              QStringLiteral("SOLEIRA, GRANITO"));
    // Here the bracket comes after 45 characters, and the group's text is kept whole, bracket
    // included.
    const QString far = QString(45, u'A') + QStringLiteral("[B");
    EXPECT_EQ(quickItemDescription(far, QStringLiteral("G")), far + QStringLiteral(", G"));
    // With two brackets the cut is at the last one, leaving "A [B " in front of the comma.
    EXPECT_EQ(quickItemDescription(QStringLiteral("A [B [C"), QStringLiteral("G")), QStringLiteral("A [B , G"));
}

TEST(QuickEntryPricingTest, BoxesPiecesHeightAndTheLinearMetreWidth)
{
    // A resale product sold in boxes of 1.5: 4 become 3 boxes, 4.5, and the
    // total follows the quantity.
    QuickEntryInput box = rawMaterial();
    box.product.kind = QStringLiteral("2");
    box.product.unm2 = 1.5;
    box.product.vlVenda = 10;
    // 4 / 1.5 is 2.67, rounded up to 3 whole boxes; the total is then 4.5 x 10 = 45, not 4 x 10.
    box.quantity = 4;
    box.params.cl = QStringLiteral("1");
    QuickEntryResult r = quickEntryPrice(box);
    EXPECT_DOUBLE_EQ(r.quantity, 4.5);
    EXPECT_EQ(r.note, QStringLiteral("TOTAL DE 3 CAIXAS"));
    EXPECT_EQ(r.total, Money(45));
    box.boxUnit = QStringLiteral("PACOTES");
    EXPECT_EQ(quickEntryPrice(box).note, QStringLiteral("TOTAL DE 3 PACOTES"));

    // Pieces (CONTROLE1 12) on a resale product.
    QuickEntryInput pieces = box;
    // This copy still has the box size of 1.5, yet the quantity stays 4: with the switch on,
    // pieces take the place of box rounding. The note counts 4 x 2 = 8 pieces, the weight field
    // acting as pieces per unit.
    pieces.params.controle1[11] = u'V';
    pieces.product.weight = 2;
    r = quickEntryPrice(pieces);
    EXPECT_EQ(r.note, QStringLiteral("TOTAL DE 8 PEÇAS"));
    EXPECT_DOUBLE_EQ(r.quantity, 4);

    // Zero quantity: the message, no refusal.
    QuickEntryInput none = box;
    none.quantity = 0;
    none.product.rt = 5;
    EXPECT_EQ(quickEntryPrice(none).message, kInformarQuantidade);
    EXPECT_FALSE(quickEntryPrice(none).priced);
    EXPECT_TRUE(quickEntryPrice(none).total.isZero());

    // Height outside the group's limits.
    QuickEntryInput high = rawMaterial();
    // The width is what gets compared with the limits: 0.5 is above 0.45 and refused, 0.4 lies
    // between 0.3 and 0.45 and passes. The switch used here is in controle, not controle1.
    high.params.indSer = QStringLiteral("1");
    high.params.controle[42] = u'V';
    high.group.qMin = 0.3;
    high.group.qMax = 0.45;
    EXPECT_EQ(quickEntryPrice(high).refusal, kAlturaForaDaEspecificacao);
    high.width = 0.4;
    EXPECT_TRUE(quickEntryPrice(high).refusal.isEmpty());

    // "ML" with CONTROLE1 17: every item takes the width into its total.
    QuickEntryInput ml = rawMaterial();
    ml.params.indSer = QStringLiteral("1");
    ml.params.controle1[16] = u'V';
    ml.group.unit = QStringLiteral("ML");
    // With this unit and switch the index is a percentage of the product price: 100 x 40 / 100 =
    // 40 per metre.
    ml.group.index = 40;
    ml.length = 3;
    ml.width = 0.5;
    ml.quantity = 2;
    r = quickEntryPrice(ml);
    EXPECT_EQ(r.unitPrice, Money(40));
    EXPECT_EQ(r.total, Money(120));  // 40 x 0.5 x 3 x 2
    // The price per piece of that width, which the item line stores.
    EXPECT_TRUE(r.byWidth);
    // 40 x 0.5 = 20 already contains the width, so 20 x 3 x 2 reaches the same 120. Multiplying
    // piecePrice by the width again would halve the total.
    EXPECT_EQ(r.piecePrice, Money(20));
    EXPECT_EQ(quickEntryPrice(ml).total, r.total);

    // A raw material not sold by m² gets no total.
    QuickEntryInput byUnit = rawMaterial();
    // Only the product's unit differs from the baseline; the group is still in M2, so it is the
    // product's unit that decides.
    byUnit.product.unit = QStringLiteral("UN");
    EXPECT_FALSE(quickEntryPrice(byUnit).priced);
    // A product out of use ("Listar Produtos Inativos", "5") is a stone,
    // priced by its area as the stone itself.
    QuickEntryInput inactive = rawMaterial();
    inactive.product.kind = QStringLiteral("5");
    const QuickEntryResult outOfUse = quickEntryPrice(inactive);
    const QuickEntryResult stone = quickEntryPrice(rawMaterial());
    EXPECT_TRUE(outOfUse.priced);
    EXPECT_EQ(outOfUse.unitPrice, stone.unitPrice);
    EXPECT_EQ(outOfUse.area, stone.area);
    EXPECT_EQ(outOfUse.total, stone.total);
    // Without this check the comparisons above would also hold if both totals were zero.
    EXPECT_GT(outOfUse.total, Money());
}

// An item sold by count entered by "Montagem Direta" (no increment) and by
// the item line on "$" (the quantity left, then "Acres.Serviço" with 0): one
// rule, the same total and R.T., and what the save stores for the item. A
// table over the kind, PARAM.RT, PARAM.CL and the document's RT percentage,
// 900,00 of it; the product's own R.T. value (DESCONTO) is no amount of the
// sale.
TEST(QuickEntryPricingTest, AnItemSoldByCountIsPricedAsTheItemLinePricesItOnDollar)
{
    // The loops give 3 x 2 x 2 x 2 = 24 combinations, and the trace names the one that failed.
    // Three results are compared in each: the quick entry, the item line and the save rule.
    for (const char* kind : {"2", "3", "4"}) {
        for (const bool rtOnResale : {false, true}) {
            for (const bool clNotAdded : {false, true}) {
                for (const double rtPercent : {0.0, 10.0}) {
                    SCOPED_TRACE(QStringLiteral("kind %1, RT %2, CL %3, %4 %")
                                     .arg(QLatin1String(kind), rtOnResale ? QStringLiteral("X") : QStringLiteral("0"),
                                          clNotAdded ? QStringLiteral("1") : QStringLiteral("0"))
                                     .arg(rtPercent)
                                     .toStdString());
                    QuickEntryInput in = rawMaterial();
                    in.product.kind = QString::fromLatin1(kind);
                    in.product.unit = QStringLiteral("UN");
                    in.product.vlVenda = 900;
                    // The product's 15 goes into the quick entry here and into the line's R.T. box
                    // below, but not into the saved item. If either pricing let it through, its
                    // R.T. would part from the one the save computes.
                    in.product.rt = 15;
                    in.length = in.width = 0;
                    in.params.rt = rtOnResale ? QStringLiteral("X") : QStringLiteral("0");
                    in.params.cl = clNotAdded ? QStringLiteral("1") : QStringLiteral("0");
                    in.rtPercent = rtPercent;
                    const QuickEntryResult quick = quickEntryPrice(in);
                    ASSERT_TRUE(quick.priced);
                    ASSERT_EQ(quick.unitPrice, Money(900));

                    // The item line on "$": the picker's R.T. value in its box.
                    ItemLine line;
                    line.quantity = 1;
                    line.unitPrice = 900;
                    line.rtValue = 15;
                    line.rtPercent = rtPercent;
                    line.unit = QStringLiteral("UN");
                    ProductFacts product;
                    product.kind = in.product.kind;
                    PricingContext ctx;
                    ctx.params = in.params;
                    // The order matters: each exit returns a new line that the next step starts
                    // from. The quantity exit prices the line first, then the surcharge is set to
                    // 0 and its exit gives the total and R.T. that are compared.
                    line = ItemPricing::quantityExit(line, product, ctx).line;
                    line.surcharge = 0;
                    line = ItemPricing::surchargeExit(line, product, std::nullopt, ctx).line;
                    EXPECT_EQ(quick.total, line.total);
                    EXPECT_EQ(quick.rt, line.rtValue);

                    // The saved item receives the quick entry's quantity and unit price but
                    // neither its total nor its R.T., so itemRt has to work those out itself and
                    // the comparison is a real one. The CL switch goes in twice, through the
                    // factor and through the switches.
                    save::SaveItem stored;
                    stored.kind = in.product.kind;
                    stored.un = QStringLiteral("UN");
                    stored.qty = quick.quantity;
                    stored.price = quick.unitPrice;
                    const save::RtSwitches sw{.clNotAdded = clNotAdded, .rtOnResale = rtOnResale};
                    const save::ItemRt saved = save::itemRt(stored, save::rtFactor(rtPercent, clNotAdded), sw);
                    EXPECT_EQ(quick.total, saved.total);
                    EXPECT_EQ(quick.rt, saved.rt);
                }
            }
        }
    }
}

class QuickEntrySearchTest : public itemtoolstest::ItemToolsTest {};

TEST_F(QuickEntrySearchTest, TheCommonCatalogueKeepsProductsWithoutAMaker)
{
    // Product 1 has no C_FABRICANTE at all. In SQL a comparison with null is not true, so a bare
    // "differs from 999999" condition would drop it from the common catalogue.
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 1}, {"DESCRICAO", "GRANITO CINZA"}, {"LINHA", "1"}});
    insert(QStringLiteral("PRODUTOS"),
           {{"CODIGO", 2}, {"DESCRICAO", "GRANITO PRETO"}, {"LINHA", "1"}, {"C_FABRICANTE", "123"}});
    insert(QStringLiteral("PRODUTOS"),
           {{"CODIGO", 3}, {"DESCRICAO", "GRANITO ESPECIAL"}, {"LINHA", "1"}, {"C_FABRICANTE", "999999"}});
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 4}, {"DESCRICAO", "GRANITO VELHO"}, {"LINHA", "5"}});
    kit::db::Transaction tr(db());
    kit::db::DataSet list(tr);
    // The list keeps the order of the records, so the expectations check the sorting as well as
    // the filter. One data set serves all the searches, each replacing the rows of the one before.
    auto codes = [&](const QString& sql, const QString& typed) {
        runQuickSearch(list, sql, typed);
        QList<int> out;
        for (int i = 0; i < list.recordCount(); ++i)
            out << list.fieldAt(i, QStringLiteral("CODIGO")).asInt();
        return out;
    };
    // Lower-case typing finds the upper-case descriptions. With the second flag on, the third
    // chooses the side: off leaves out maker 999999, on returns only that maker.
    EXPECT_EQ(codes(quickProductSearchSql(false, true, false), QStringLiteral("granito")), (QList<int>{1, 2}));
    EXPECT_EQ(codes(quickProductSearchSql(false, true, true), QStringLiteral("gran")), (QList<int>{3}));
    // With the second flag off the maker plays no part. "to" matches inside the description, not
    // just at its start, and the order 1, 3, 2 is alphabetical: CINZA, ESPECIAL, PRETO.
    EXPECT_EQ(codes(quickProductSearchSql(false, false, false), QStringLiteral("to")), (QList<int>{1, 3, 2}));
    // The first flag switches to the products of LINHA 5, which the searches above leave out.
    EXPECT_EQ(codes(quickProductSearchSql(true, false, false), QString()), (QList<int>{4}));
    // The plain list takes two flags, not three, and here gives the common catalogue: neither
    // maker 999999 nor LINHA 5.
    EXPECT_EQ(codes(quickProductListSql(true, false), QString()), (QList<int>{1, 2}));
}

}  // namespace
