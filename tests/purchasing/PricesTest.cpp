/*
 * Checks how selling prices are worked out from cost, freight, loss and percentages, first through
 * the pure functions and then through the runs that rewrite PRODUTOS. In the traced cases a price
 * is the cost base divided by what the percentages leave, so 235 with 50 % taken is 470. Products
 * are created by the fixture, given their percentages by composition() and read back with col().
 * The form tests drive the same runs through the boxes, and the last test shows that a run keeps
 * the rows it has read from another connection's changes.
 */
#include "purchasing/prices/PriceCorrection.h"
#include "purchasing/prices/U_Correcao.h"
#include "purchasing/quotes/QuotePricing.h"

#include "ui_U_Correcao.h"

#include "PurchasingFixture.h"

#include "support/ScriptedPromptsGuard.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QApplication>
#include <QFocusEvent>

using namespace purchasing::prices;

namespace {

class PricesTest : public purchasingtest::PurchasingTest {
protected:
    // Updates a row, so product() must have created it first. The selling price is written too:
    // left out, it sets VL_VENDA to 0, and tests that expect a price to be kept pass one.
    void composition(int codigo, double frete, double perda, double icms, double ganho, double comissao,
                     double desconto, double venda = 0)
    {
        exec(QStringLiteral("update PRODUTOS set FRETE = :f, PERDA = :p, ICMS_D = :i, GANHO = :g, COMISSAO1 = :c, "
                            "AD_DESCONTO = :d, VL_VENDA = :v where CODIGO = :k"),
             {{"f", frete},
              {"p", perda},
              {"i", icms},
              {"g", ganho},
              {"c", comissao},
              {"d", desconto},
              {"v", venda},
              {"k", codigo}});
    }
    // Reads the stored value back from the database, so rounding done on saving is part of what is
    // compared.
    double col(int codigo, const char* column)
    {
        return scalar(QStringLiteral("select ") + QString::fromLatin1(column) +
                          QStringLiteral(" from PRODUTOS where CODIGO = :c"),
                      {{"c", codigo}})
            .toDouble();
    }
};

TEST_F(PricesTest, CostBaseByKindAndCurrency)
{
    struct Case {
        const char *origem, *linha;
        double k;
    };
    // With cost 100, freight 10 and loss 5, line "4" simply adds up: 115. Line "1" applies the
    // loss to cost plus freight: 110 × 1.05 = 115.5. Origins "2" and "3" first multiply the cost
    // by their own rate, 5 or 6: (500 + 10) × 1.05 = 535.5 and (600 + 10) × 1.05 = 640.5.
    const Case cases[] = {{"1", "4", 115}, {"1", "1", 115.5}, {"1", "2", 115.5}, {"2", "1", 535.5}, {"3", "1", 640.5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(costBase(QString::fromLatin1(c.origem), QString::fromLatin1(c.linha), 100, 10, 5, 5, 6), c.k)
            << c.origem << c.linha;
}

// The base is (100 × 5 + 40) × 1.10 = 594. The selling price takes 30 + 12 + 3 + 5 = 50 %, giving
// 594 / 0.5 = 1188; the special price puts the 20 of outros in place of the 30 of ganho, giving
// 594 / 0.6 = 990.
TEST_F(PricesTest, ImportedStonePricesFromTheQuote)
{
    purchasing::quotes::Composition c;
    c.custo = 100;
    c.frete = 40;
    c.perda = 10;
    c.ganho = 30;
    c.outros = 20;
    c.icms = 12;
    c.comissao = 3;
    c.desconto = 5;
    const auto p = purchasing::quotes::importedStonePrices(c, 5);
    EXPECT_NEAR(p.venda.value_or(0), 1188, 1e-9);
    EXPECT_NEAR(p.especial.value_or(0), 990, 1e-9);
    // the register's composition: a sum leaving nothing keeps the stored
    // price, no percentage at all prices at the base, a base of nothing at 0
    EXPECT_EQ(purchasing::quotes::priceFromBase(100, 100), std::nullopt);
    EXPECT_EQ(purchasing::quotes::priceFromBase(100, 0), 100.0);
    EXPECT_EQ(purchasing::quotes::priceFromBase(0, 50), 0.0);
}

TEST_F(PricesTest, SpecialTableRaisedByTheIndex)
{
    product(1, "1", "IMPORTADO", 100, "2");
    product(2, "1", "NACIONAL", 100, "1");
    exec(QStringLiteral("update PRODUTOS set PR_VENDA_E = 200"));
    // With the flag off only the first product moves, 200 to 220; the second follows once the flag
    // is on.
    purchasing::quotes::raiseSpecialTable(db(), 10, false);
    EXPECT_DOUBLE_EQ(col(1, "PR_VENDA_E"), 220);
    EXPECT_DOUBLE_EQ(col(2, "PR_VENDA_E"), 200);
    purchasing::quotes::raiseSpecialTable(db(), 10, true);
    EXPECT_DOUBLE_EQ(col(2, "PR_VENDA_E"), 220);
}

// Three runs over the same rows, each starting from what the one before stored, so their order
// matters to the expected figures.
TEST_F(PricesTest, ProcessarSetsValuesAndRecomputes)
{
    product(1, "1", "GRANITO", 200);
    composition(1, 10, 0, 12, 30, 3, 5);
    product(2, "1", "MARMORE", 100);
    // 40 + 40 + 10 + 10 leaves nothing to divide by, so no price can be worked out and the 77 has
    // to survive the run.
    composition(2, 0, 0, 40, 40, 10, 10, 77);  // four percentages of 100
    product(3, "4", "MAO DE OBRA", 100);
    composition(3, 10, 5, 0, 50, 0, 0);
    product(4, "1", "IMPORTADO", 100, "2");

    Changes c;
    c.custoIndice = 10;
    c.frete = 15;  // set, not raised
    // The two are products 1 and 2: the default selection leaves out line "4" and the product in
    // the other currency.
    ASSERT_EQ(processar(db(), Selection{}, c), 2);
    EXPECT_DOUBLE_EQ(col(1, "CUSTO"), 220);
    EXPECT_DOUBLE_EQ(col(1, "FRETE"), 15);
    // The base is 220 + 15 with no loss, and 12 + 30 + 3 + 5 takes 50 %.
    EXPECT_DOUBLE_EQ(col(1, "VL_VENDA"), 470);  // 235 / 0,5
    EXPECT_DOUBLE_EQ(col(2, "VL_VENDA"), 77);
    EXPECT_DOUBLE_EQ(col(4, "CUSTO"), 100);  // another currency: not selected

    c = Changes{};
    c.frete = 10;
    // The same field now counts as a percentage: the 15 stored by the first run becomes 16.5.
    c.freteIndice = true;  // raised by 10 %
    c.ganho = 0;           // a zero is a value too
    processar(db(), Selection{}, c);
    EXPECT_DOUBLE_EQ(col(1, "FRETE"), 16.5);
    EXPECT_DOUBLE_EQ(col(1, "GANHO"), 0);

    Selection labour;
    labour.linha = 4;
    // Empty changes alter no input and only recompute: 100 + 10 + 5 over the half left by a ganho
    // of 50.
    processar(db(), labour, Changes{});
    EXPECT_DOUBLE_EQ(col(3, "VL_VENDA"), 230);  // K 115 / 0,5
}

TEST_F(PricesTest, CorrecaoDoValorDeVenda)
{
    product(1, "1", "GRANITO", 50);
    composition(1, 0, 0, 12, 0, 3, 5, 100);
    product(2, "1", "CARO", 120);
    composition(2, 0, 0, 12, 0, 3, 5, 100);  // cost above the price: untouched
    corrigirVenda(db(), Selection{}, 1, 10);
    EXPECT_DOUBLE_EQ(col(1, "VL_VENDA"), 110);
    // The price is raised first and ganho then takes up the difference: 50 is 45.45 % of 110,
    // which leaves 54.55 %, and less 12 + 3 + 5 that is 34.55 after rounding.
    EXPECT_DOUBLE_EQ(col(1, "GANHO"), 34.55);
    EXPECT_DOUBLE_EQ(col(2, "VL_VENDA"), 100);
    // An index of zero is refused with an exception and not treated as a run that changes nothing.
    EXPECT_THROW(corrigirVenda(db(), Selection{}, 1, 0), std::invalid_argument);
}

// "Por Grupo" ticked, a group chosen in the list (by code, as a typed
// letter chooses it): leaving the list shows that group's products alone.
TEST_F(PricesTest, LeavingTheGroupListShowsItsProducts)
{
    product(1, "1", "GRANITO", 50);
    product(2, "1", "MARMORE", 50);
    // Products hold the group as text, so these names must match the descriptions in GRUPOS for
    // the filter to find them.
    exec(QStringLiteral("update PRODUTOS set GRUPO = case CODIGO when 1 then 'GRANITOS' else 'MARMORES' end"));
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'GRANITOS')"));
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (2, 'MARMORES')"));
    testsupport::ScriptedPromptsGuard prompts;
    TF_Correcao f(context());
    EXPECT_FALSE(f.ui->DBLookupComboBox1->isEnabled());
    f.ui->CheckBox1->click();
    ASSERT_TRUE(f.ui->DBLookupComboBox1->isEnabled());
    f.ui->DBLookupComboBox1->setCurrentIndex(1);
    // Choosing an entry doesn't filter yet; both products are still listed until the box loses
    // focus.
    EXPECT_EQ(f.grid().set().recordCount(), 2);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is sent straight to the box because the form is never shown and real focus changes
    // can't be relied on.
    QApplication::sendEvent(f.ui->DBLookupComboBox1, &out);
    ASSERT_EQ(f.grid().set().recordCount(), 1);
    EXPECT_EQ(f.grid().value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("MARMORE"));
}

TEST_F(PricesTest, FormByGroupAndIndexMessage)
{
    product(1, "1", "GRANITO", 50);
    // The doubled quote is how SQL writes one, so the group is D'AGUA. The filter has to cope with
    // the quote in the name and still find the product.
    exec(QStringLiteral("update PRODUTOS set GRUPO = 'D''AGUA' where CODIGO = 1"));
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'D''AGUA')"));
    testsupport::ScriptedPromptsGuard prompts;
    TF_Correcao f(context());
    f.ui->CheckBox1->click();
    f.ui->DBLookupComboBox1->setCurrentIndex(0);
    f.showSelection();
    EXPECT_EQ(f.grid().set().recordCount(), 1);
    prompts->expectWarning(kSemIndice);
    // No index has been typed yet, so the button only warns; the cost below rises from 50 to 55
    // once, through the other button.
    f.BitBtn3Click();
    f.ui->RealEdit1->setValue(10);
    f.ui->CheckBox4->setChecked(true);
    f.BitBtn1Click();
    EXPECT_DOUBLE_EQ(col(1, "CUSTO"), 55);
}

// "Processar" pressed twice with the cost index and a freight index: the
// second press raises neither again (their boxes are cleared by the first);
// a freight in reais is set as it is and stays typed.
TEST_F(PricesTest, AnIndexOfProcessarRaisesOncePerIndexTyped)
{
    product(1, "1", "GRANITO", 200);
    composition(1, 10, 0, 12, 30, 3, 5);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Correcao f(context());
    // CheckBox4 brings in the cost index from RealEdit1 and Chk6 the freight from RealEdit6;
    // CheckBox3 decides whether that freight is a percentage or an amount.
    f.ui->CheckBox4->setChecked(true);
    f.ui->RealEdit1->setValue(10);
    f.ui->Chk6->setChecked(true);
    f.ui->CheckBox3->setChecked(true);
    f.ui->RealEdit6->setValue(20);
    // The expected values are the same for both presses. The first raises 200 to 220 and 10 to 12;
    // had the boxes kept their figures, the second would give 242 and 14.4.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        f.BitBtn1Click();
        EXPECT_DOUBLE_EQ(col(1, "CUSTO"), 220);
        EXPECT_DOUBLE_EQ(col(1, "FRETE"), 12);
        EXPECT_EQ(f.ui->RealEdit1->value(), 0);
        EXPECT_EQ(f.ui->RealEdit6->value(), 0);
    }
    // Chk6 is still ticked, so the 15 is now written as an amount. It may stay in its box, since
    // setting it again gives the same freight.
    f.ui->CheckBox3->setChecked(false);
    f.ui->RealEdit6->setValue(15);
    f.BitBtn1Click();
    EXPECT_DOUBLE_EQ(col(1, "FRETE"), 15);
    EXPECT_DOUBLE_EQ(f.ui->RealEdit6->value(), 15);
}

// A price run reads the products it writes back: a cost another seat saves
// once the run has read it waits for the run and is refused, never
// overwritten with a price worked out from the cost read before.
class PricesTwoSeats : public PricesTest {};

TEST_F(PricesTwoSeats, ARunHoldsTheProductsItReadUntilItWrites)
{
    using Run = std::function<void(kit::db::Database&, const Progress&)>;
    // Matches the two products created below with "1" and "2", so each run has exactly two rows to
    // go through.
    const Selection dollarStone{1, 2, std::nullopt};
    // The three runs are wrapped in one signature so that the same check, made from inside the
    // progress call, covers them all.
    const std::pair<const char*, Run> runs[] = {
        {"Processar",
         [&](kit::db::Database& d, const Progress& p) {
             Changes c;
             c.ganho = 30;
             processar(d, dollarStone, c, p);
         }},
        {"Correção do Valor de Venda",
         [&](kit::db::Database& d, const Progress& p) { corrigirVenda(d, dollarStone, 1, 10, p); }},
        {"imported stone by the quote",
         [](kit::db::Database& d, const Progress& p) { purchasing::quotes::recalcImportedStone(d, 5.0, p); }},
    };
    for (const auto& [what, run] : runs) {
        SCOPED_TRACE(what);
        // Each run starts from fresh products, as the one before has already changed their prices.
        exec(QStringLiteral("delete from PRODUTOS"));
        product(1, "1", "GRANITO A", 10, "2");
        product(2, "1", "GRANITO B", 10, "2");
        composition(1, 0, 0, 0, 30, 0, 0, 500);
        composition(2, 0, 0, 0, 30, 0, 0, 500);
        auto other = openAnother();
        // Needed for the test to end: the other seat's update is made inside the run's own
        // callback, so the run can't go on and release its rows until that update gives up.
        other->setLockTimeout(1);
        bool tried = false;
        run(db(), [&](int done, int) {
            // At done == 1 the run has reported one product and product 2 is still to come, which
            // is the moment when a change to its cost would go unnoticed. The flag keeps the
            // attempt to a single one.
            if (done != 1 || tried)
                return;
            tried = true;
            kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
            // The commit is inside the checked block as well, so a refusal counts whether it comes
            // at the update or at the commit.
            EXPECT_THROW(
                {
                    kit::db::execute(tr, QStringLiteral("update PRODUTOS set CUSTO = 20 where CODIGO = 2"));
                    tr.commit();
                },
                kit::db::DbError);
        });
        // Without this, a run that never reported progress would pass, as the check in the
        // callback would not have been made.
        EXPECT_TRUE(tried);
        EXPECT_DOUBLE_EQ(col(2, "CUSTO"), 10);
    }
}

}  // namespace
