// Settlement on an order written by the sales save itself: the rows the
// cash desk releases are exactly those the save wrote for the instalment.
// The sales form is shown by the fixture: its generated header first.
#include "ui_U_Vendas.h"

#include "../../sales/save/SalesSaveFixture.h"

#include "finance/receivables/Collection.h"

namespace {

using namespace salessavetest;
using finance::receivables::Collection;
using finance::receivables::Outcome;

// Joins the two halves: the sales save writes the instalments and commission rows, and the
// collection code must then find them. Rows inserted by hand could not show a mismatch between the
// two.
class SavedOrderReleaseTest : public SalesSaveTest {
protected:
    sales::save::SaveOutcome termOrder()
    {
        item("COZINHA", kGranito, "1", 1, 1.8, 500, 1000);
        sales::save::SaveDocument d = budget();
        d.architect = QStringLiteral("CLARA");
        d.rtPercent = 10;
        const sales::save::SaveOutcome b = save(d);
        // The plan must add up to the order: 266.67 + 266.67 + 266.66 = 800, and the down payment
        // of 200 brings it to the 1000 passed to asOrder.
        for (int i = 1; i <= 3; ++i)
            planRow(i, QDate(2027, i, 10), i < 3 ? 266.67 : 266.66);
        d.downPayment = Money(200);
        sales::U_Vendas.VendaModo = QStringLiteral("2");
        return save(asOrder(d, b.code, false, Money(1000)));
    }
    registers::Context collectionContext()
    {
        registers::Context c = ctx;
        c.libera = QString(200, u'N');
        return c;
    }
    int keyOf(int order, int sequ)
    {
        return scalar("select CODIGO from CONTASR where C_VENDA = :c and SEQU = :s", {{"c", order}, {"s", sequ}})
            .toInt();
    }
    // Counts over both tables without naming an order or instalment, so a row released by mistake
    // elsewhere raises the figure too.
    int released() { return count("COMISSOES", "where HIST_PGTO = '1'") + count("COMIARQ", "where HIST_PGTO = '1'"); }
};

TEST_F(SavedOrderReleaseTest, SettlingTheSecondInstalmentReleasesItsOwnRows)
{
    insert("CONTAS", {{"CONTA", "CX"}, {"BANCO", "001"}});
    const sales::save::SaveOutcome o = termOrder();
    ASSERT_TRUE(o.saved);
    finance::receivables::SettlementEntry e;
    e.codigo = keyOf(o.code, 2);
    e.date = QDate(2027, 2, 10);
    e.conta = QStringLiteral("CX");
    e.received = Money(100);
    prompts->expectConfirm(finance::receivables::kConfirmaParcial, true)
        .expectWarning(finance::receivables::kSemQuitacao);
    EXPECT_EQ(Collection(collectionContext()).settle(e), Outcome::Partial);
    EXPECT_EQ(released(), 0);
    // 100 + 166.67 = 266.67 closes the instalment. The released row carries this last receipt as
    // VALOR_PGTO, not the sum of the two.
    e.received = Money::parse("166,67").value();
    EXPECT_EQ(Collection(collectionContext()).settle(e), Outcome::Done);
    // One row from each table; the two checks that follow tie both to SEQ 2.
    EXPECT_EQ(released(), 2);
    EXPECT_EQ(count("COMISSOES", "where HIST_PGTO = '1' and SEQ = 2 and VALOR_PGTO = 166.67"), 1);
    EXPECT_EQ(count("COMIARQ", "where HIST_PGTO = '1' and SEQ = 2"), 1);
}

}  // namespace
