// The product search: what each search finds, who may deactivate and round,
// deactivation and reactivation, and the rounding of sale prices.
#include "../CatalogueFixture.h"

#include "registers/pattern/RegisterPattern.h"
#include "registers/products/ProductSearch.h"

#include <gtest/gtest.h>

namespace {

using registers::ProductKind;
using registers::ProductSearch;
using registers::RoundingScope;
using registers::SearchBy;

// Each test starts with four rows: 12 and 112 of LINHA 1, 120 of LINHA 2, and 5 of LINHA 5, the
// value an item carries once out of use. Three descriptions contain GRANITO but differ in LINHA,
// so a search that ignored the kind would find too much.
class ProductSearchTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        product(12, "1", "GRANITO PRETO", {{"MARCA", "ABC"}, {"C_FABRICANTE", "X-100"}});
        product(112, "1", "MARMORE BRANCO", {{"MARCA", "XYZ"}, {"C_FABRICANTE", "Y-200"}});
        product(120, "2", "CUBA GRANITO", {{"MARCA", "XYZ"}});
        product(5, "5", "GRANITO VELHO");
    }
    // The search is closed and freed before the base fixture is torn down, since it was built on
    // that fixture's context. The null check covers a test that ends before open().
    void TearDown() override
    {
        if (search)
            search->close();
        search.reset();
        CatalogueTest::TearDown();
    }
    // Defaults to a master with no rights listed. Calling it again replaces the previous search,
    // so the loops below close theirs first.
    void open(ProductKind kind, bool master = true, std::initializer_list<int> rights = {})
    {
        search = std::make_unique<ProductSearch>(context(rights, master));
        search->open(kind);
    }
    QList<int> listed()
    {
        QList<int> out;
        for (int i = 0; i < search->list().recordCount(); ++i)
            out << search->list().fieldAt(i, "CODIGO").asInt();
        return out;
    }

    std::unique_ptr<ProductSearch> search;
};

TEST_F(ProductSearchTest, ItOpensOnTheRegistersKind)
{
    open(ProductKind::Revenda);
    EXPECT_EQ(listed(), QList<int>{120});
}

TEST_F(ProductSearchTest, EachSearchFindsWhatContainsTheTextWithinTheKindOrTheInactiveItems)
{
    const struct {
        SearchBy by;
        QString text;
        ProductKind kind;
        bool inactive;
        QList<int> found;
    } cases[] = {
        {SearchBy::Codigo, "12", ProductKind::MateriaPrima, false, {12, 112}},  // the code compared as text
        {SearchBy::Descricao, "granito", ProductKind::MateriaPrima, false, {12}},
        {SearchBy::Descricao, "granito", ProductKind::Revenda, false, {120}},
        {SearchBy::Descricao, "granito", ProductKind::MateriaPrima, true, {5}},
        {SearchBy::Marca, "xy", ProductKind::MateriaPrima, false, {112}},
        {SearchBy::Fabricante, "x-1", ProductKind::MateriaPrima, false, {12}},
        {SearchBy::Descricao, "granito", ProductKind::None, false, {120, 12, 5}},
    };
    // A new search for each case keeps the inactive switch of one from reaching the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        open(c.kind);
        search->setSearchBy(c.by);
        if (c.inactive)
            search->setInactive(true);
        EXPECT_TRUE(search->search(c.text));
        EXPECT_EQ(listed(), c.found);
        search->close();
    }
}

TEST_F(ProductSearchTest, ASearchWithoutMatchSaysSoAndLeavesTheListEmpty)
{
    open(ProductKind::MateriaPrima);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(registers::kNoMatch);
    // CUBA is in the description of 120, but that item is Revenda: the text exists and only the
    // kind rules it out.
    EXPECT_FALSE(search->search("CUBA"));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(search->currentKey(), 0);
}

TEST_F(ProductSearchTest, DeactivationIsForMastersAndRight162RoundingForMastersOnly)
{
    const struct {
        bool master;
        std::initializer_list<int> rights;
        bool deactivate, round;
    } cases[] = {{true, {}, true, true}, {false, {162}, true, false}, {false, {40}, false, false}};
    for (const auto& c : cases) {
        open(ProductKind::MateriaPrima, c.master, c.rights);
        EXPECT_EQ(search->canDeactivate(), c.deactivate);
        EXPECT_EQ(search->canRound(), c.round);
        search->close();
    }
}

TEST_F(ProductSearchTest, ADeactivatedItemLosesItsKindAndIsReactivatedAsTheKindChosen)
{
    // Inserted before open() so that the list already holds it.
    product(7, "3", "POLIMENTO");
    open(ProductKind::Servico, false, {162});
    testsupport::ScriptedPromptsGuard prompts;
    // The answers are used in this order: the first desativar() takes the first, the second
    // desativar() the offer to reactivate, and ativar() the last.
    prompts->expectConfirm(registers::kConfirmaDesativar, true)
        .expectConfirm(registers::kAbrirReativacao, true)
        .expectConfirm(registers::kConfirmaReativacao, true);
    ASSERT_EQ(search->desativar(), ProductSearch::Deactivation::Deactivated);
    EXPECT_EQ(column(7, "LINHA"), "5");

    search->setInactive(true);
    // Item 5 is out of use too, so the row must be chosen before desativar() acts on the current
    // one.
    ASSERT_TRUE(search->list().locate("CODIGO", 7));
    EXPECT_EQ(search->desativar(), ProductSearch::Deactivation::ReactivationOffered);
    EXPECT_TRUE(search->ativar(ProductKind::MaoDeObra));
    EXPECT_EQ(column(7, "LINHA"), "4");
}

// The item taken out of use stays where it was in the list, shown as it is
// now: the next press asks about it again (its reactivation), never about
// the item below it.
TEST_F(ProductSearchTest, TheDeactivatedItemStaysTheCurrentRowShownOutOfUse)
{
    open(ProductKind::MateriaPrima);
    ASSERT_EQ(listed(), (QList<int>{12, 112}));
    testsupport::ScriptedPromptsGuard prompts;
    // Declining the offer is what makes the second desativar() return Nothing.
    prompts->expectConfirm(registers::kConfirmaDesativar, true).expectConfirm(registers::kAbrirReativacao, false);
    ASSERT_EQ(search->desativar(), ProductSearch::Deactivation::Deactivated);
    EXPECT_EQ(search->currentKey().toInt(), 12);
    EXPECT_EQ(search->currentLinha(), "5");
    EXPECT_EQ(search->desativar(), ProductSearch::Deactivation::Nothing);
    // Had the cursor slipped to the next row, the second press would have acted on 112.
    EXPECT_EQ(column(112, "LINHA"), "1");
}

TEST_F(ProductSearchTest, ActivatingAnItemInUseDoesNothing)
{
    open(ProductKind::MateriaPrima);
    testsupport::ScriptedPromptsGuard prompts;  // no question is asked
    EXPECT_FALSE(search->ativar(ProductKind::Revenda));
    EXPECT_EQ(column(12, "LINHA"), "1");
}

TEST_F(ProductSearchTest, RoundingGivesWholeReaisTiesToEvenOnlyToTheCurrencyChosen)
{
    // The rows of SetUp() go first: code 5 is used again below.
    exec("delete from PRODUTOS");
    const struct {
        int code;
        QString origem;
        double price;
        // Ties go to the even neighbour: 12.50 gives 12 but 13.50 gives 14, while 12.51 is no tie
        // and gives 13. Rows 4 and 5 are not of ORIGEM 2, so the Dolar run leaves them at 12.50
        // and 7.49.
        double inDollars, all;
    } rows[] = {
        {1, "2", 12.50, 12, 12},    {2, "2", 13.50, 14, 14}, {3, "2", 12.51, 13, 13},
        {4, "1", 12.50, 12.50, 12}, {5, "3", 7.49, 7.49, 7},
    };
    for (const auto& r : rows)
        product(r.code, "1", QStringLiteral("ITEM %1").arg(r.code),
                {{"ORIGEM", r.origem}, {"VL_VENDA", r.price}, {"PR_VENDA_E", r.price}});
    for (const auto scope : {RoundingScope::Dolar, RoundingScope::Todos}) {
        open(ProductKind::MateriaPrima);
        search->arredondar(scope);
        EXPECT_EQ(search->list().recNo(), 0);
        for (const auto& r : rows) {
            const double expected = scope == RoundingScope::Dolar ? r.inDollars : r.all;
            EXPECT_DOUBLE_EQ(column(r.code, "VL_VENDA").toDouble(), expected) << r.code;
            // PR_VENDA_E began equal to VL_VENDA and must keep its cents in both runs.
            EXPECT_DOUBLE_EQ(column(r.code, "PR_VENDA_E").toDouble(), r.price) << r.code;
        }
        search->close();
    }
}

}  // namespace
