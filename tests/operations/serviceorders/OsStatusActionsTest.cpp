// The search's status actions: conclusion (keeping earlier item dates) and
// its reversal questions, the item conclusion, the delivery date copied to
// the items, the project approval.
#include "OsFixture.h"

#include "operations/serviceorders/OsStatusActions.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "ui_U_Consped_rm.h"

using namespace operations::serviceorders;

namespace {

class OsStatusActionsTest : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        storeOs(40, 1532, 1);
        for (int k = 1; k <= 5; ++k)
            storeItem(500 + k, 40, "2", 1);
        exec("update MOVENTREGA1 set DT_CONCLUSAO = :d, PARCIAL = 'C' where I_VENDAS in (501, 502)",
             {{"d", QDate(2025, 3, 2)}});
    }
};

TEST_F(OsStatusActionsTest, ConclusionKeepsEarlierItemDatesAndReverses)
{
    const StatusActionResult r = OsStatusActions(db()).conclude(40, QDate(2025, 3, 10));
    EXPECT_TRUE(r.headerChanged);
    EXPECT_EQ(r.itemsChanged, 3);
    EXPECT_EQ(count("MOVENTREGA1", "where DT_CONCLUSAO = :d", {{"d", QDate(2025, 3, 2)}}), 2);
    EXPECT_EQ(count("MOVENTREGA1", "where DT_CONCLUSAO = :d and PARCIAL = 'C'", {{"d", QDate(2025, 3, 10)}}), 3);

    prompts->expectConfirm(kEstornaConclusao, true).expectConfirm(kEstornaParciais, false);
    OsStatusActions(db()).conclude(40, QDate(2025, 3, 11));
    EXPECT_TRUE(scalar("select DT_CONCLUSAO from MOVENTREGA where CODIGO = 40").isNull());
    EXPECT_EQ(count("MOVENTREGA1", "where PARCIAL = 'C'"), 5);

    OsStatusActions(db()).conclude(40, QDate(2025, 3, 12));
    prompts->expectConfirm(kEstornaConclusao, true).expectConfirm(kEstornaParciais, true);
    EXPECT_EQ(OsStatusActions(db()).conclude(40, QDate(2025, 3, 12)).itemsChanged, 5);
    EXPECT_EQ(count("MOVENTREGA1", "where PARCIAL is null and DT_CONCLUSAO is null"), 5);
}

TEST_F(OsStatusActionsTest, ItemConclusionAndItsReversal)
{
    EXPECT_EQ(OsStatusActions(db()).toggleItem(503, QDate(2025, 3, 10)).itemsChanged, 1);
    EXPECT_EQ(scalar("select PARCIAL from MOVENTREGA1 where I_VENDAS = 503").toString(), QStringLiteral("C"));
    prompts->expectConfirm(kEstornaItem, false);
    EXPECT_EQ(OsStatusActions(db()).toggleItem(503, QDate(2025, 3, 10)).itemsChanged, 0);
    prompts->expectConfirm(kEstornaItem, true);
    OsStatusActions(db()).toggleItem(503, QDate(2025, 3, 10));
    EXPECT_TRUE(scalar("select DT_CONCLUSAO from MOVENTREGA1 where I_VENDAS = 503").isNull());
    EXPECT_TRUE(scalar("select DT_CONCLUSAO from MOVENTREGA where CODIGO = 40").isNull());
}

TEST_F(OsStatusActionsTest, DeliveryDateGoesToTheItems)
{
    exec("update MOVENTREGA set TIPO = '2' where CODIGO = 40");
    EXPECT_EQ(OsStatusActions(db()).deliveryDate(40, QDate(2025, 3, 15)).itemsChanged, 5);
    EXPECT_EQ(count("MOVENTREGA1", "where DTENTREGA = :d", {{"d", QDate(2025, 3, 15)}}), 5);
    prompts->expectConfirm(kEstornaEntrega, true);
    OsStatusActions(db()).deliveryDate(40, QDate(2025, 3, 16));
    EXPECT_TRUE(scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = 40").isNull());
    EXPECT_EQ(count("MOVENTREGA1", "where DTENTREGA is null"), 5);
}

TEST_F(OsStatusActionsTest, ProjectApprovalSetsTheForecast)
{
    OsStatusActions(db()).approveProject(40, QDate(2025, 3, 10), 30);
    EXPECT_EQ(scalar("select ENTREGA from MOVENTREGA where CODIGO = 40").toDate(), QDate(2025, 4, 9));
    prompts->expectConfirm(kEstornaProjeto, true);
    OsStatusActions(db()).approveProject(40, QDate(2025, 3, 10), 30);
    EXPECT_TRUE(scalar("select DT_APEXEC from MOVENTREGA where CODIGO = 40").isNull());
}

// The reversal gives back the forecast the approval replaced (20/03, typed
// in the editor), not an empty one; a forecast changed after the approval
// stays as it was changed.
TEST_F(OsStatusActionsTest, AReversedApprovalGivesTheForecastBack)
{
    exec("update MOVENTREGA set ENTREGA = :d where CODIGO = 40", {{"d", QDate(2025, 3, 20)}});
    OsStatusActions(db()).approveProject(40, QDate(2025, 3, 10), 30);
    prompts->expectConfirm(kEstornaProjeto, true);
    OsStatusActions(db()).approveProject(40, QDate(2025, 3, 10), 30);
    EXPECT_TRUE(scalar("select DT_APEXEC from MOVENTREGA where CODIGO = 40").isNull());
    EXPECT_EQ(scalar("select ENTREGA from MOVENTREGA where CODIGO = 40").toDate(), QDate(2025, 3, 20));

    OsStatusActions(db()).approveProject(40, QDate(2025, 3, 10), 30);
    exec("update MOVENTREGA set ENTREGA = :d where CODIGO = 40", {{"d", QDate(2025, 4, 15)}});
    prompts->expectConfirm(kEstornaProjeto, true);
    OsStatusActions(db()).approveProject(40, QDate(2025, 3, 10), 30);
    EXPECT_EQ(scalar("select ENTREGA from MOVENTREGA where CODIGO = 40").toDate(), QDate(2025, 4, 15));
}

// The shop changes "Dias Corridos p/Entrega após Aprovação do Projeto de
// Execução:" from 10 to 15 between an approval and its reversal: the
// reversal still gives back the forecast the O.S. had before (01/04) in
// place of the approval's own (10/03 + 10 days: 20/03). An
// O.S. approved before the approval kept its forecast is recognised as
// before, by the days set now.
TEST_F(OsStatusActionsTest, AReversalGivesTheForecastBackAfterTheDaysChanged)
{
    const QDate before(2025, 4, 1), approvalDay(2025, 3, 10);
    const auto forecast = [this] { return scalar("select cast(ENTREGA as date) from MOVENTREGA where CODIGO = 40"); };
    TF_Consped_rm s(nullptr, ctx);
    s.show();
    const auto confirm = [&](int days) {
        exec("update PARAM set NDIASEXEC = :n", {{"n", days}});
        ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
        s.AutorizaraExecuo1Click();
        s.ui->MaskEdit6->setDate(approvalDay);
        s.BitBtn6Click();
    };

    exec("update MOVENTREGA set ENTREGA = :d where CODIGO = 40", {{"d", before}});
    confirm(10);
    EXPECT_EQ(forecast().toDate(), QDate(2025, 3, 20));
    prompts->expectConfirm(kEstornaProjeto, true);
    confirm(15);
    EXPECT_EQ(forecast().toDate(), before);
    EXPECT_TRUE(scalar("select DT_APEXEC from MOVENTREGA where CODIGO = 40").isNull());

    // Approved before the approval kept its forecast (10/03 + 15 days).
    exec("update MOVENTREGA set DT_APEXEC = :a, ENTREGA = :e, ENTREGA_ANT = :b where CODIGO = 40",
         {{"a", approvalDay}, {"e", QDate(2025, 3, 25)}, {"b", before}});
    prompts->expectConfirm(kEstornaProjeto, true);
    confirm(15);
    EXPECT_EQ(forecast().toDate(), before);
}

}  // namespace
