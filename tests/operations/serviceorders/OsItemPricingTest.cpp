// The item line's totals: a new item by its own values, the zero guard, the
// linear price by the width, the height limits, the surcharge.
#include "operations/serviceorders/OsItemPricing.h"

#include <gtest/gtest.h>

using namespace operations::serviceorders;
using kit::text::Money;

namespace {

TEST(OsItemPricing, QuantityAndSurcharge)
{
    EXPECT_TRUE(quantityAccepted(0));
    EXPECT_FALSE(quantityAccepted(-0.01));
    const Money unit = Money::parse(QStringLiteral("10,00")).value();
    // A new item has no surcharge of its own in its total.
    EXPECT_EQ(quantityTotal(unit, 3, Money(5), OsRowPrices{}), Money(35));
    EXPECT_EQ(quantityTotal(unit, 3, Money(5), OsRowPrices{Money(40), Money(35), Money(5)}), Money(30));
    const SurchargeResult s = surchargeExit(Money(100), 10);
    EXPECT_EQ(s.total, Money(110));
    EXPECT_EQ(s.amount, Money(10));
}

TEST(OsItemPricing, WidthExit)
{
    WidthExitInput in;
    in.um = QStringLiteral("M2");
    in.qtde = 2;
    in.unit = Money(100);
    WidthExitResult r = widthExit(in);
    EXPECT_DOUBLE_EQ(r.comprimento, 1);
    EXPECT_DOUBLE_EQ(r.area, 2);
    EXPECT_EQ(r.total, Money(200));

    in.indSer = true;
    in.heightCheck = true;
    in.qMin = 0.3;
    in.qMax = 0.5;
    in.comprimento = 2;
    in.largura = 0.6;
    r = widthExit(in);
    EXPECT_EQ(r.refusals, QStringList{kAlturaForaEspecificacao});
    EXPECT_EQ(r.total, Money(240));

    in.un = QStringLiteral("ML");
    in.c1_17 = true;
    in.precoMLModo = true;
    in.largura = 0.4;
    r = widthExit(in);
    ASSERT_TRUE(r.unit);
    EXPECT_EQ(*r.unit, Money(40));
    EXPECT_EQ(r.total, Money(160));

    // The width left again multiplies the picked price, not the unit the
    // box holds after the first leaving.
    in.pickedUnit = Money(100);
    in.unit = *r.unit;
    r = widthExit(in);
    ASSERT_TRUE(r.unit);
    EXPECT_EQ(*r.unit, Money(40));
    EXPECT_EQ(r.total, Money(160));

    in.um = QStringLiteral("UN");
    EXPECT_FALSE(widthExit(in).priced);
}

TEST(OsItemPricing, UnitPriceExit)
{
    UnitPriceExitInput in;
    in.byMeasures = true;
    in.qtde = 2;
    in.comprimento = 1.5;
    in.largura = 0.5;
    in.unit = Money(100);
    EXPECT_EQ(*unitPriceExit(in).total, Money(150));
    in.comprimento = 0;
    EXPECT_EQ(*unitPriceExit(in).total, Money(200));

    in.byMeasures = false;
    in.total = Money(200);
    in.percent = -10;
    EXPECT_EQ(unitPriceExit(in).refusal, kValorNegativo);
    in.negativeAllowed = true;
    in.maxDiscount = 5;
    EXPECT_EQ(unitPriceExit(in).refusal, kAcimaDoPermitido);
    in.maxDiscount = 10;
    const UnitPriceExitResult r = unitPriceExit(in);
    EXPECT_EQ(*r.total, Money(180));
    EXPECT_EQ(*r.change, Money(-20));
    in.master = true;
    EXPECT_FALSE(unitPriceExit(in).total);
}

}  // namespace
