// Two seats generating the plan of one O.S.: the O.S. is marked first, so
// the second meets the first one's lock and writes nothing; once the first
// is committed, the plan is there and a new try is refused. A plan from a
// copy another seat's save changed is refused.
#include "OsFixture.h"

#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/ProductionPlan.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"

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
    EXPECT_THROW(ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10), storedVersion(40)), kit::db::DbError);
    first.commit();
    EXPECT_EQ(count("PCP"), 1);
    EXPECT_EQ(count("PCP1"), 0);

    prompts->expectInformation(kPcpJaGerado);
    EXPECT_EQ(ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10), storedVersion(40)).outcome,
              PlanOutcome::AlreadyThere);
}

// The plan is built from the editor's copy of the O.S.: another seat that
// saved the O.S. since the load (a service added or removed, a quantity
// changed) refuses the plan, which writes neither the mark nor a line; what
// delivery or production wrote on the items, which the plan does not read,
// lets it through. An O.S. deleted meanwhile is refused as gone.
TEST_F(OsPlanTwoSeats, APlanFromACopyAnotherSeatChangedIsRefused)
{
    struct Case {
        const char* seatB;
        QString refusal;  // empty: generated
    };
    const Case cases[] = {
        {"update MOVENTREGA1 set QTDE = 5 where I_VENDAS = 402", kit::db::kRowChangedText},
        {"insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, COD_PRODUTO) "
         "values (403, 40, '1', '3', 1, '31')",
         kit::db::kRowChangedText},
        {"delete from MOVENTREGA1 where I_VENDAS = 402", kit::db::kRowChangedText},
        {"update MOVENTREGA1 set QTDE_E = 1, LIQUIDACAO = 'P', DT_CONCLUSAO = '2025-03-09', PARCIAL = 'C' "
         "where I_VENDAS = 401",
         {}},
        {"delete from MOVENTREGA1 where N_VENDAS = 40; delete from MOVENTREGA where CODIGO = 40",
         kit::db::kRowDeletedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seatB);
        exec("delete from PCP1");
        exec("delete from PCP");
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        exec("delete from X_MOVITEMP");
        storeOs(40, 1532, 1);
        storeItem(401, 40, "1", 2, {{"QTDE_M2", 2.4}, {"COMPRIMENTO", 2.0}, {"LARGURA", 0.6}});
        storeItem(402, 40, "3", 2, {{"COD_PRODUTO", "30"}});
        OsVersion loaded;
        {
            kit::db::Transaction tr(db());
            const auto h = readOsHeader(tr, 40);
            loadOsItems(tr, *h, kUser);
            loaded = keepOsVersion(tr, *h);
            tr.commit();
        }
        auto other = openAnother();
        for (const QString& sql : QString::fromUtf8(c.seatB).split(QStringLiteral("; "))) {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, sql);
            tr.commit();
        }
        if (c.refusal.isEmpty()) {
            prompts->expectConfirm(kConfirmaPcp, true).expectInformation(kPcpGerado);
            EXPECT_EQ(ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10), loaded).outcome,
                      PlanOutcome::Generated);
            EXPECT_EQ(count("PCP1"), 2);
            continue;
        }
        prompts->expectConfirm(kConfirmaPcp, true);
        try {
            ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10), loaded);
            ADD_FAILURE() << "a plan from a copy another seat changed";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        EXPECT_EQ(count("PCP"), 0);
        EXPECT_EQ(count("PCP1"), 0);
        EXPECT_EQ(count("MOVENTREGA", "where PCP is not null"), 0);
    }
}

}  // namespace
