// The room's quantity multiplier and its undo.
#include "sales/tools/QuantityMultiplier.h"

#include "ItemToolsFixture.h"

namespace {

using itemtoolstest::kOther;
using itemtoolstest::kSeller;
using sales::QuantityMultiplier;

// Each test seeds rows with roomItem, calls apply or undo for one user and room, then reads the
// stored columns back by row key, so a correct row count over wrong amounts still fails.
class QuantityMultiplierTest : public itemtoolstest::ItemToolsTest {
protected:
    int roomItem(int user, const QString& room, double qty, double m2, double surcharge, double total)
    {
        return item(user, room, QStringLiteral("12"),
                    {{"QTDE", qty}, {"QTDE_M2", m2}, {"TOTAL_PRAZO", surcharge}, {"TOTAL_VISTA", total}});
    }
    // An expected factor of 0 means the item isn't multiplied. The key is streamed into each check
    // so a failure names its row.
    void expectRow(int cod1, double qty, double m2, double surcharge, double total, double factor)
    {
        EXPECT_DOUBLE_EQ(column(cod1, "QTDE").toDouble(), qty) << cod1;
        EXPECT_DOUBLE_EQ(column(cod1, "QTDE_M2").toDouble(), m2) << cod1;
        EXPECT_DOUBLE_EQ(column(cod1, "TOTAL_PRAZO").toDouble(), surcharge) << cod1;
        EXPECT_DOUBLE_EQ(column(cod1, "TOTAL_VISTA").toDouble(), total) << cod1;
        EXPECT_DOUBLE_EQ(column(cod1, "FATOR").toDouble(), factor) << cod1;
    }
};

TEST_F(QuantityMultiplierTest, MultipliesTheRoomAndUndoesOnlyWhatItMultiplied)
{
    // Only a and b share the seller and the room. The kitchen row differs in room alone and the
    // other row in user alone, so each proves one half of the filter.
    const int a = roomItem(kSeller, QStringLiteral("BANHEIRO"), 3, 1.5, 10.01, 333.33);
    const int b = roomItem(kSeller, QStringLiteral("BANHEIRO"), 1.5, 0.75, 0, 120);
    const int kitchen = roomItem(kSeller, QStringLiteral("COZINHA"), 2, 1, 0, 50);
    const int other = roomItem(kOther, QStringLiteral("BANHEIRO"), 4, 2, 0, 80);
    const QuantityMultiplier multiplier(db(), kSeller);
    EXPECT_EQ(multiplier.factorOf(QStringLiteral("BANHEIRO")), 0);

    EXPECT_EQ(multiplier.apply(QStringLiteral("BANHEIRO"), 2).rows, 2);
    expectRow(a, 6, 3, 20.02, 666.66, 2);
    expectRow(b, 3, 1.5, 0, 240, 2);
    // VALOR_I keeps the quantity from before the multiplier: 3 while QTDE is 6, and 1.5 while QTDE
    // is 3.
    EXPECT_DOUBLE_EQ(column(a, "VALOR_I").toDouble(), 3);
    EXPECT_DOUBLE_EQ(column(b, "VALOR_I").toDouble(), 1.5);
    EXPECT_EQ(multiplier.factorOf(QStringLiteral("BANHEIRO")), 2);

    // Typed into the room after the multiplier: its own quantity, not a multiple.
    const int later = roomItem(kSeller, QStringLiteral("BANHEIRO"), 5, 2.5, 0, 100);
    // A second "Confirma" leaves the multiplied items as they are.
    EXPECT_EQ(multiplier.apply(QStringLiteral("BANHEIRO"), 3).rows, 1);
    // Row a stays at 6 with factor 2 rather than going to 18; only the later row is taken by 3,
    // from 5 to 15.
    expectRow(a, 6, 3, 20.02, 666.66, 2);
    expectRow(later, 15, 7.5, 0, 300, 3);

    // One undo handles mixed factors, because each row goes back by its own: a from 6 by 2, later
    // from 15 by 3.
    EXPECT_EQ(multiplier.undo(QStringLiteral("BANHEIRO")).rows, 3);
    expectRow(a, 3, 1.5, 10.01, 333.33, 0);
    expectRow(b, 1.5, 0.75, 0, 120, 0);
    expectRow(later, 5, 2.5, 0, 100, 0);

    // Another undo finds nothing multiplied and changes nothing.
    const int typed = roomItem(kSeller, QStringLiteral("BANHEIRO"), 7, 3.5, 0, 70);
    EXPECT_EQ(multiplier.undo(QStringLiteral("BANHEIRO")).rows, 0);
    expectRow(typed, 7, 3.5, 0, 70, 0);
    // Checked last, so these two rows must have come through both applies and both undos
    // untouched.
    expectRow(kitchen, 2, 1, 0, 50, 0);
    expectRow(other, 4, 2, 0, 80, 0);
}

TEST_F(QuantityMultiplierTest, RefusesAFactorThatCouldNotBeUndone)
{
    const int a = roomItem(kSeller, QStringLiteral("BANHEIRO"), 3, 1.5, 0, 90);
    const QuantityMultiplier multiplier(db(), kSeller);
    for (double f : {0.0, -2.0})
        EXPECT_EQ(multiplier.apply(QStringLiteral("BANHEIRO"), f).refusal, sales::kMultiplicadorInvalido);
    // A refusal must come before any write: amounts, factor and the kept quantity are all as they
    // were inserted.
    expectRow(a, 3, 1.5, 0, 90, 0);
    EXPECT_TRUE(column(a, "VALOR_I").isNull());
}

// An item whose amounts changed after the multiplier (altered, priced
// again) is divided as it stands: the amounts kept before belong to a line
// it no longer is.
TEST_F(QuantityMultiplierTest, AnItemPricedAgainAfterTheMultiplierIsDividedAsItStands)
{
    const int a = roomItem(kSeller, QStringLiteral("COZINHA"), 2, 1, 10, 200);
    const QuantityMultiplier multiplier(db(), kSeller);
    ASSERT_EQ(multiplier.apply(QStringLiteral("COZINHA"), 2).rows, 1);
    exec(QStringLiteral("update X_MOVITEMP set TOTAL_VISTA = 500, TOTAL_PRAZO = 30 where COD1 = %1").arg(a));
    ASSERT_EQ(multiplier.undo(QStringLiteral("COZINHA")).rows, 1);
    // After the multiplier the row held 4, 2, 20 and 400. The update replaced the last two, so
    // undo gives 30 / 2 = 15 and 500 / 2 = 250, not the earlier 10 and 200.
    expectRow(a, 2, 1, 15, 250, 0);
}

}  // namespace
