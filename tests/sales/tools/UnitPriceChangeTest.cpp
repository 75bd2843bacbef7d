// Changing one material's unit price on the user's items, and who may open it.
#include "sales/tools/UnitPriceChange.h"

#include "ItemToolsFixture.h"

namespace {

using itemtoolstest::kOther;
using itemtoolstest::kSeller;
using kit::text::Money;
using sales::UnitPriceChange;

// Checks UnitPriceChange against a real item table: each test stores items, calls apply() or
// openingRefusal(), and reads the outcome back from the columns or the returned text. SetUp gives
// the base fixture's database one catalogued material, code 12, and one service group, code 3, so
// any other code stands for something not registered. Items come from bancada(), whose starting
// amounts show whether a column was rewritten or left alone. The opening cases reuse the same rows
// through a derived fixture.
class UnitPriceChangeTest : public itemtoolstest::ItemToolsTest {
protected:
    void SetUp() override
    {
        ItemToolsTest::SetUp();
        // Only code 12 gets a catalogue row; 13 and 77 are used later without one. The cost of
        // 41.5 is what a changed item must carry in PR_CUSTO.
        insert(QStringLiteral("PRODUTOS"), {{QStringLiteral("CODIGO"), 12},
                                            {QStringLiteral("LINHA"), QStringLiteral("1")},
                                            {QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO CINZA")},
                                            {QStringLiteral("CUSTO"), 41.5}});
        // With the 3 m² of bancada(), the index of 10 over a price of 100 makes a surcharge of 100
        // x 10 / 100 x 3 = 30.
        insert(QStringLiteral("SERVICO"), {{QStringLiteral("CODIGO"), 3},
                                           {QStringLiteral("DESCRICAO"), QStringLiteral("BANCADA")},
                                           {QStringLiteral("UM"), QStringLiteral("M2")},
                                           {QStringLiteral("INDICE"), 10.0},
                                           {QStringLiteral("BNTO"), 20.0}});
    }

    // An "M2" item of the material: 2 x 0,5 x 3.
    int bancada(int user, const QString& room, const QString& product = QStringLiteral("12"), QVariantMap more = {})
    {
        // The amounts agree with each other, 80 x 3 + 7 = 247, and differ from every value a
        // change should write, so an untouched column is recognisable.
        const QVariantMap defaults{{"ITEM_SERV", 3},     {"UM", "M2"},          {"COMPRIMENTO", 2.0},
                                   {"LARGURA", 0.5},     {"QTDE", 3.0},         {"PRECO_UNIT", 80.0},
                                   {"TOTAL_PRAZO", 7.0}, {"TOTAL_VISTA", 247.0}};
        // Keys the caller passed win over the defaults. The map is taken by value, so the caller's
        // own is not filled in.
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            if (!more.contains(it.key()))
                more.insert(it.key(), it.value());
        return item(user, room, product, more);
    }
};

TEST_F(UnitPriceChangeTest, PricesEveryItemOfTheMaterialOnTheWholeDocument)
{
    const int kitchen = bancada(kSeller, QStringLiteral("COZINHA"));
    const int bath = bancada(kSeller, QStringLiteral("BANHEIRO"));
    // Group 99 has no SERVICO row, so this item takes the new price but has no index to charge.
    const int noGroup = bancada(kSeller, QStringLiteral("BANHEIRO"), QStringLiteral("12"), {{"ITEM_SERV", 99}});
    const int otherMaterial = bancada(kSeller, QStringLiteral("COZINHA"), QStringLiteral("13"));
    const int otherUser = bancada(kOther, QStringLiteral("COZINHA"));

    const auto out = UnitPriceChange(db(), kSeller).apply(QStringLiteral("12"), 100, {});

    // Kitchen, bath and the item without a group: the room does not matter under default settings.
    EXPECT_EQ(out.rows, 3);
    for (int cod1 : {kitchen, bath}) {
        EXPECT_DOUBLE_EQ(column(cod1, "PRECO_UNIT").toDouble(), 100);
        // 100 x 10 / 100 x 3 m² replaces the 7 the item started with.
        EXPECT_DOUBLE_EQ(column(cod1, "TOTAL_PRAZO").toDouble(), 30);
        EXPECT_DOUBLE_EQ(column(cod1, "PR_CUSTO").toDouble(), 41.5);
        // The totals wait for the save.
        EXPECT_DOUBLE_EQ(column(cod1, "TOTAL_VISTA").toDouble(), 247);
    }
    // A group that is not there adds no index nor amount of another item's.
    EXPECT_DOUBLE_EQ(column(noGroup, "PRECO_UNIT").toDouble(), 100);
    // The old surcharge stays as it was, neither cleared to 0 nor recomputed.
    EXPECT_DOUBLE_EQ(column(noGroup, "TOTAL_PRAZO").toDouble(), 7);
    for (int cod1 : {otherMaterial, otherUser}) {
        EXPECT_DOUBLE_EQ(column(cod1, "PRECO_UNIT").toDouble(), 80);
        // bancada() leaves the cost unset, so a null here shows the row was not written at all.
        EXPECT_TRUE(column(cod1, "PR_CUSTO").isNull());
    }
}

TEST_F(UnitPriceChangeTest, ReadsTheSettingsOfTheDocument)
{
    const int cod1 = bancada(kSeller, QStringLiteral("COZINHA"));
    sales::UnitPriceSettings s;
    s.somenteDoAmbiente = true;
    s.indSer = true;
    s.localityFreight = true;
    s.localityIndex = 5;

    // parse() reads the decimal comma and returns an optional; dereferencing it relies on the text
    // being a valid amount.
    UnitPriceChange(db(), kSeller).apply(QStringLiteral("12"), *Money::parse(QStringLiteral("99,99")), s);

    // (Lc + R + B) + I x (R + Lc) / 100, unrounded.
    EXPECT_DOUBLE_EQ(column(cod1, "PRECO_UNIT").toDouble(), 124.99 + 10.499);
    // The index already went into the unit price, so charging it here again would count it twice.
    EXPECT_DOUBLE_EQ(column(cod1, "TOTAL_PRAZO").toDouble(), 7);
}

// A stone whose product was put out of use since ("Desativar" writes "5"
// over its line), or picked while out of use, is still a stone: its group's
// index is charged over the new price with the locality freight, as before.
TEST_F(UnitPriceChangeTest, AStoneOutOfUseKeepsTheLocalityFreight)
{
    exec(QStringLiteral("update PRODUTOS set LINHA = '5' where CODIGO = 12"));
    // The item keeps its own LINHA "1" although the catalogue row now says "5".
    const int soldBefore = bancada(kSeller, QStringLiteral("COZINHA"), QStringLiteral("12"), {{"LINHA", "1"}});
    const int pickedOutOfUse = bancada(kSeller, QStringLiteral("SALA"), QStringLiteral("12"), {{"LINHA", "5"}});
    // LINHA "2" on the item is the contrast: it is not a stone, so the freight must stay out of
    // its index.
    const int sinkOutOfUse = bancada(kSeller, QStringLiteral("SALA"), QStringLiteral("12"), {{"LINHA", "2"}});
    sales::UnitPriceSettings s;
    s.localityFreight = true;
    s.localityIndex = 20;

    UnitPriceChange(db(), kSeller).apply(QStringLiteral("12"), 100, s);

    // I x (R + Lc) x area / 100 over 3 m²
    for (int cod1 : {soldBefore, pickedOutOfUse}) {
        EXPECT_DOUBLE_EQ(column(cod1, "PRECO_UNIT").toDouble(), 100) << cod1;
        // 10 x (100 + 20) x 3 / 100 = 36; without the freight it would be 30.
        EXPECT_DOUBLE_EQ(column(cod1, "TOTAL_PRAZO").toDouble(), 36) << cod1;
    }
    EXPECT_DOUBLE_EQ(column(sinkOutOfUse, "TOTAL_PRAZO").toDouble(), 30);
}

TEST_F(UnitPriceChangeTest, ACodeOutsideTheCatalogueChangesNothing)
{
    const int cod1 = bancada(kSeller, QStringLiteral("COZINHA"));
    // An item with code 77 does exist, so its 0 rows come from the missing catalogue row and not
    // from a lack of items.
    bancada(kSeller, QStringLiteral("COZINHA"), QStringLiteral("77"));
    const UnitPriceChange change(db(), kSeller);
    // The last two texts would reach material 12 if they were spliced into a statement or read
    // only up to their leading digits; the code has to match as a whole.
    for (const char* code : {"77", "", "12' or '1'='1", "12 or 1=1"})
        EXPECT_EQ(change.apply(QLatin1String(code), 100, {}).rows, 0) << code;
    EXPECT_DOUBLE_EQ(column(cod1, "PRECO_UNIT").toDouble(), 80);
}

struct OpeningCase {
    // Comes before the master right: with the switch off even a master is refused, as the first
    // case shows.
    bool priceEditSwitch;
    bool master;
    double firstPrice;
    // UTF-8 text of the message; empty means the change may be opened.
    const char* refusal;
};

class UnitPriceOpening : public UnitPriceChangeTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(UnitPriceOpening, LetsANonMasterChangeOnlyCheapMaterials)
{
    const OpeningCase& c = GetParam();
    // The first item of the material in the grid's order decides.
    bancada(kSeller, QStringLiteral("B-SALA"), QStringLiteral("12"), {{"PRECO_UNIT", 1.0}});
    // Stored second but first by room name, so its price decides and not the 1.0 of B-SALA.
    bancada(kSeller, QStringLiteral("A-COZINHA"), QStringLiteral("12"), {{"PRECO_UNIT", c.firstPrice}});
    // Room "A" sorts before both, yet belongs to another user. If it counted, its 500 would refuse
    // the case of 6.00 that must pass.
    bancada(kOther, QStringLiteral("A"), QStringLiteral("12"), {{"PRECO_UNIT", 500.0}});
    EXPECT_EQ(UnitPriceChange(db(), kSeller).openingRefusal(QStringLiteral("12"), c.priceEditSwitch, c.master),
              QString::fromUtf8(c.refusal));
}

// The limit is inclusive: 6.00 opens for a non-master and 6.01 does not, while a master passes at
// 6.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitPriceOpening,
    ::testing::Values(OpeningCase{false, true, 1, "Opção não autorizada"}, OpeningCase{true, false, 6.00, ""},
                      OpeningCase{true, false, 6.01, "O preço unitário deste material não pode ser alterado"},
                      OpeningCase{true, true, 6.01, ""}));

}  // namespace
