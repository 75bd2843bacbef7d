// Two seats generating the plan of one O.S.: the O.S. is marked first, so
// the second meets the first one's lock and writes nothing; once the first
// is committed, the plan is there and a new try is refused.
#include "OsFixture.h"

#include "operations/serviceorders/ProductionPlan.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"

using namespace operations::serviceorders;

namespace {

class OsPlanTwoSeats : public ostest::OsTest {};

TEST_F(OsPlanTwoSeats, TheSecondSeatMeetsTheLockAndWritesNothing)
{
    storeOs(40, 1532, 1);
    scratch(1, {{"LINHA", "1"}, {"N_SERV", 1}, {"QTDE", 1}, {"QTDE_M2", 1.0}, {"TOTAL_VISTA", 10}});
    auto other = openAnother();
    kit::db::Transaction first(*other);
    // The other seat is half way through its generation.
    kit::db::execute(first, QStringLiteral("update MOVENTREGA set PCP = 'PCP' where CODIGO = 40"));
    kit::db::execute(first, QStringLiteral("insert into PCP (CODIGO, TIPO, OP, OPD) values (900, '2', 40, '1532/1')"));

    db().setLockTimeout(1);
    prompts->expectConfirm(kConfirmaPcp, true);
    EXPECT_THROW(ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10)), kit::db::DbError);
    first.commit();
    EXPECT_EQ(count("PCP"), 1);
    EXPECT_EQ(count("PCP1"), 0);

    prompts->expectInformation(kPcpJaGerado);
    EXPECT_EQ(ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10)).outcome, PlanOutcome::AlreadyThere);
}

}  // namespace
