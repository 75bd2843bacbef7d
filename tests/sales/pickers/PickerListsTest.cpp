// The picker's lists: what a user sees by the special-table switch and right
// 131, the searches, the kind buttons, the inactive box, the code look-ups and
// the orders panel.
#include "PickerFixture.h"

#include "sales/pickers/PickerLists.h"
#include "sales/pickers/ProductOrders.h"

#include "registers/pattern/RegisterPattern.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using registers::ProductKind;
using sales::pickers::PickerLists;

// Runs PickerLists against a small catalogue and checks which codes it lists, which rows its
// look-ups stand on and which messages it gives. SetUp inserts the rows, then each test calls
// open() for one combination of switch, right and variant. A test may call open() again for
// another combination, which starts from a new PickerLists with no kind, box or search carried
// over. The orders test adds its own sale lines and reads them through the transaction of the
// opened lists.
class PickerListsTest : public testsupport::PickerTest {
protected:
    void SetUp() override
    {
        // The base comes first because it prepares the database the rows go into. product() writes
        // "0" as manufacturer code unless told otherwise, so the special items are those given
        // "999999" (6 and 8), and an empty QVariant replaces the "0" with null (5 and 7). LINHA
        // "5" marks the items out of use: 5, 8 and 9.
        PickerTest::SetUp();
        product(1, "1", "GRANITO CINZA");
        product(2, "2", "CUBA INOX", {{"C_FABRICANTE", "CB-10"}});
        product(3, "3", "POLIMENTO");
        product(4, "4", "COLOCACAO");
        product(5, "5", "GRANITO VELHO", {{"C_FABRICANTE", QVariant()}});  // out of use, no manufacturer code
        product(6, "1", "GRANITO ESPECIAL", {{"C_FABRICANTE", "999999"}});
        product(7, "1", "GRANITO SEM FABRICANTE", {{"C_FABRICANTE", QVariant()}});
        product(8, "5", "MARMORE ESPECIAL VELHO", {{"C_FABRICANTE", "999999"}});
        product(9, "5", "PIA VELHA");
        group(1, "SOLEIRA");
        group(2, "BANCADA ESPECIAL", {{"OP", "X"}});
        group(3, "PEITORIL ANTIGO", {{"ATIVO", "X"}});
    }
    void TearDown() override
    {
        // A test may already have closed its last lists inside a loop, so close() has to bear a
        // second call.
        if (lists)
            lists->close();
        // Released before the base tears down, because the context given to the lists points at
        // the fixture's database.
        lists.reset();
        PickerTest::TearDown();
    }
    // Separate table: CONTROLE 11 on; special user: right 131.
    void open(bool separate, bool special, PickerLists::Variant v = PickerLists::Variant::Sales)
    {
        // Both operands of ?: must be typed expressions, so the initializer lists are spelled out;
        // bare braces would not compile there.
        lists = std::make_unique<PickerLists>(
            context(special ? std::initializer_list<int>{131} : std::initializer_list<int>{}, false,
                    separate ? std::initializer_list<int>{11} : std::initializer_list<int>{}),
            v);
        lists->open();
    }
    // Keeps the order of the list, so a plain comparison checks the sorting as well; `sorted` is
    // for checks where only the membership counts.
    static QList<int> codes(kit::db::DataSet& ds, bool sorted = false)
    {
        QList<int> out;
        for (int i = 0; i < ds.recordCount(); ++i)
            out << ds.fieldAt(i, "CODIGO").asInt();
        if (sorted)
            std::sort(out.begin(), out.end());
        return out;
    }
    QList<int> products() { return codes(lists->products()); }

    std::unique_ptr<PickerLists> lists;
};

TEST_F(PickerListsTest, OpeningListsWhatTheUserMaySee)
{
    // The expected codes stand in order of description: COLOCACAO (4), CUBA INOX (2), the GRANITO
    // items (1, 6, 7), POLIMENTO (3). With the switch on, right 131 leaves only item 6, as item 8
    // is special but out of use. With the switch off the right changes nothing at opening.
    const struct {
        bool separate, special;
        QList<int> products, groups;
    } cases[] = {
        {false, false, {4, 2, 1, 6, 7, 3}, {2, 3, 1}},
        // Kept apart: the normal table only, and an item out of use stays out
        // even without a manufacturer code.
        {true, false, {4, 2, 1, 7, 3}, {3, 1}},
        {true, true, {6}, {2}},
        {false, true, {4, 2, 1, 6, 7, 3}, {2, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.separate << c.special);
        open(c.separate, c.special);
        EXPECT_EQ(products(), c.products);
        EXPECT_EQ(codes(lists->groups()), c.groups);
        lists->close();
    }
}

TEST_F(PickerListsTest, SearchesByDescriptionAndManufacturerCode)
{
    open(false, false);
    EXPECT_TRUE(lists->searchProducts("granito"));
    EXPECT_EQ(products(), (QList<int>{1, 6, 7}));
    lists->setKind(ProductKind::Revenda);
    EXPECT_TRUE(lists->searchProducts("cuba"));
    EXPECT_EQ(products(), QList<int>{2});
    EXPECT_TRUE(lists->searchManufacturer("cb"));
    // The text is matched without regard to case: "cb" finds CB-10.
    EXPECT_EQ(products(), QList<int>{2});
    lists->setKind(ProductKind::MateriaPrima);
    {
        // Item 2 still carries CB-10 but is resale, so within raw material the same text finds
        // nothing; the search then empties the list as well as returning false.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(registers::kNoMatch);
        EXPECT_FALSE(lists->searchManufacturer("cb"));
        EXPECT_TRUE(lists->products().isEmpty());
    }
    lists->setInactive(true);
    EXPECT_TRUE(lists->searchProducts("granito"));
    // Items 5, 8 and 9 are out of use, but only 5 has "granito" in its description.
    EXPECT_EQ(products(), QList<int>{5});

    // The special table apart: each side finds only its own items.
    open(true, false);
    EXPECT_TRUE(lists->searchProducts("granito"));
    // Item 7 is a granite too and stands in the opening list, yet with the tables apart a search
    // leaves it out for its null manufacturer code.
    EXPECT_EQ(products(), QList<int>{1});
    open(true, true);
    EXPECT_TRUE(lists->searchProducts("granito"));
    EXPECT_EQ(products(), QList<int>{6});
}

TEST_F(PickerListsTest, GroupSearchesLeaveOutGroupsOutOfUseExceptInTheRomaneioAndTheModuleEditor)
{
    const struct {
        bool separate, special;
        PickerLists::Variant variant;
        QList<int> found;
    } cases[] = {
        {false, false, PickerLists::Variant::Sales, {1, 2}},
        {true, false, PickerLists::Variant::Sales, {1}},
        {true, true, PickerLists::Variant::Sales, {2}},
        {false, false, PickerLists::Variant::Romaneio, {1, 2, 3}},
        {true, false, PickerLists::Variant::Romaneio, {1, 3}},
        {false, false, PickerLists::Variant::Module, {1, 2, 3}},
        {true, false, PickerLists::Variant::Module, {1, 3}},
        {true, true, PickerLists::Variant::Module, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.separate << c.special << int(c.variant));
        open(c.separate, c.special, c.variant);
        // All three descriptions contain an "a", so the differences between the cases come from
        // the filters and not from the text. Group 3 is out of use and group 2 is special.
        EXPECT_TRUE(lists->searchGroups("a"));
        EXPECT_EQ(codes(lists->groups(), true), c.found);
        lists->close();
    }
    open(false, false);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(registers::kNoMatch);
    EXPECT_FALSE(lists->searchGroups("zzz"));
}

TEST_F(PickerListsTest, KindButtonsAndTheInactiveBox)
{
    open(false, false);
    lists->setKind(ProductKind::Revenda);
    // Choosing a kind or ticking the box lists again at once, with no search needed.
    EXPECT_EQ(products(), QList<int>{2});
    lists->setInactive(true);
    EXPECT_EQ(products(), (QList<int>{5, 8, 9}));
    // With the box ticked a kind lists the items out of use; "Todos os Itens"
    // every item.
    lists->setKind(ProductKind::MateriaPrima);
    EXPECT_EQ(products(), (QList<int>{5, 8, 9}));
    lists->setKind(ProductKind::None);
    EXPECT_EQ(products(), (QList<int>{4, 2, 1, 6, 7, 5, 8, 9, 3}));
    lists->setInactive(false);
    EXPECT_EQ(products(), (QList<int>{4, 2, 1, 6, 7, 3}));

    // Apart: the normal table only, in use or out of use.
    open(true, false);
    lists->setKind(ProductKind::MateriaPrima);
    EXPECT_EQ(products(), QList<int>{1});
    lists->setInactive(true);
    // Of the three items out of use, 5 has a null manufacturer code and 8 is special, which leaves
    // 9.
    EXPECT_EQ(products(), QList<int>{9});
    lists->setInactive(false);
    // Item 7 does not come back: "every item" chosen here is narrower than the opening list, which
    // did show it.
    EXPECT_EQ(products(), (QList<int>{4, 2, 1, 3}));

    // Right 131: the special table whatever the switch; the box changes nothing.
    open(false, true);
    lists->setKind(ProductKind::MateriaPrima);
    // At opening this user saw both tables, since the switch is off; the first choice of a kind
    // narrows the list to the special one.
    EXPECT_EQ(products(), QList<int>{6});
    lists->setKind(ProductKind::None);
    EXPECT_EQ(products(), QList<int>{6});
    open(true, true);
    lists->setInactive(true);
    EXPECT_EQ(products(), QList<int>{6});
}

TEST_F(PickerListsTest, CodeLookUpsStandOnTheCodeOrSayItIsNotThere)
{
    open(false, false);
    EXPECT_TRUE(lists->locateProduct("7"));
    EXPECT_EQ(lists->product()->code, QVariant(7));
    EXPECT_TRUE(lists->locateGroup("1"));
    EXPECT_EQ(lists->group()->description, QStringLiteral("SOLEIRA"));
    testsupport::ScriptedPromptsGuard prompts;
    // Two product messages, then one for the group, in the order of the failing look-ups below.
    // Text that is no number gets the same message as an unknown code.
    prompts->expectInformation(sales::pickers::kProdutoNaoEncontrado)
        .expectInformation(sales::pickers::kProdutoNaoEncontrado)
        .expectInformation(sales::pickers::kGrupoNaoEncontrado);
    EXPECT_FALSE(lists->locateProduct("5"));  // out of use: not in the list
    EXPECT_FALSE(lists->locateProduct("abc"));
    EXPECT_FALSE(lists->locateGroup("77"));
    EXPECT_EQ(lists->product()->code, QVariant(7));  // the list kept its row
}

TEST_F(PickerListsTest, OrdersOfAProductInAPeriod)
{
    // Every line is for product 1 and dated at midnight, so the cases differ only in type, day and
    // amounts.
    const auto line = [this](int item, const char* tipo, const QDate& day, const char* m2, const char* value) {
        insertRow("MOVIMENTO1", {{"I_VENDAS", item},
                                 {"N_VENDAS", 100 + item},
                                 {"TIPO", tipo},
                                 {"DATA", QDateTime(day, QTime())},
                                 {"COD_PRODUTO", "1"},
                                 {"QTDE_M2", m2},
                                 {"PRECO_VISTA", value}});
    };
    line(1, "2", QDate(2024, 3, 1), "2.5", "500.10");
    line(2, "2", QDate(2024, 3, 31), "1.25", "250.20");
    line(3, "1", QDate(2024, 3, 10), "9", "900");  // a budget
    line(4, "2", QDate(2024, 4, 1), "9", "900");   // after the period
    open(false, false);
    sales::pickers::ProductOrders orders(lists->transaction());
    EXPECT_TRUE(orders.listPeriod(1, "01/03/2024", "31/03/2024"));
    EXPECT_EQ(orders.list().recordCount(), 2);
    EXPECT_DOUBLE_EQ(orders.totalM2(), 3.75);
    EXPECT_EQ(orders.totalValue(), *kit::text::Money::parse("750,30"));

    // A period that is not two dates lists nothing.
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning(sales::pickers::kDataInvalida).expectWarning(sales::pickers::kDataInvalida);
    EXPECT_FALSE(orders.listPeriod(1, "  /  /    ", "31/03/2024"));
    EXPECT_FALSE(orders.listPeriod(1, "01/03/2024", "31/13/2024"));
    // A refused period also closes the list that the earlier valid one had filled.
    EXPECT_FALSE(orders.list().isActive());

    // The romaneio's panel: every sold line, standing on the last.
    orders.listAll(1);
    EXPECT_EQ(orders.list().recordCount(), 3);
    EXPECT_EQ(orders.list().recNo(), 2);
}

}  // namespace
