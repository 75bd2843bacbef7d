// The parameter record as the other areas read it: flags are "1" except RT,
// which is "X"; switches by position; selectors as numbers.
#include "access/ParamRecord.h"
#include "kit/db/DataSet.h"
#include "support/DbFixture.h"

namespace {

class ParamRecord : public testsupport::DbTest {};

TEST_F(ParamRecord, FlagsSwitchesAndSelectors)
{
    exec(
        QStringLiteral("update PARAM set RT = 'X', CL = 'X', C_JUROS = '1', VERRT = '0', N_DIAS_LIM = 6, "
                       "ENTREGA = '3', LIM_MEDR = null, CONTROLE = 'CFFV', CONTROLE1 = null"));
    kit::db::Transaction tr(db());
    kit::db::DataSet param(tr);
    param.setSql(QStringLiteral("select * from PARAM"));
    param.open();
    const admin::ParamRecord p(param);

    EXPECT_TRUE(p.flag(QStringLiteral("RT")));   // "X" is RT's on value
    EXPECT_FALSE(p.flag(QStringLiteral("CL")));  // ... and no other flag's
    EXPECT_TRUE(p.flag(QStringLiteral("C_JUROS")));
    EXPECT_FALSE(p.flag(QStringLiteral("VERRT")));
    EXPECT_EQ(p.purchaseCodeChoice(), QLatin1Char('C'));
    EXPECT_TRUE(p.controle(4));
    EXPECT_FALSE(p.controle(2));
    EXPECT_FALSE(p.controle(45));  // past the end
    EXPECT_FALSE(p.controle1(1));  // null
    EXPECT_EQ(p.budgetModel(), 6);
    EXPECT_EQ(p.serviceOrderModel(), QStringLiteral("3"));
    EXPECT_EQ(p.streetMeasurementLimit(), 0);  // null reads 0
    EXPECT_EQ(p.schemaVersion(), 1646);

    param.close();
    EXPECT_FALSE(admin::ParamRecord(param).flag(QStringLiteral("RT")));  // no row: all off
}

}  // namespace
