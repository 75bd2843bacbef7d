// "Gerar - P C P": the plan's header and lines as production reads them.
#include "OsFixture.h"

#include "operations/serviceorders/ProductionPlan.h"

using namespace operations::serviceorders;

namespace {

// Checks that generating a production plan turns the rows of an O.S. into one PCP header and its
// PCP1 lines, and marks the O.S. as planned. SetUp stores O.S. 40, the catalogue entries and seven
// scratch rows; each fixture test then sets the switches it needs before generating, and reads the
// result back by SQL. With no switches set the stone is summed into a single sawing line, with
// CONTROLE1 33 on into one per service group. The last test calls the two calculation rules
// directly, without a database.
class OsProductionPlan : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        storeOs(40, 1532, 1, {{"NOMCLI", QString(60, u'N')}});
        insert("SERVICO", {{"CODIGO", 1}, {"DESCRICAO", "POLIDO"}});
        insert("SERVICO", {{"CODIGO", 2}, {"DESCRICAO", "BRUTO"}});
        insert("PRODUTOS", {{"CODIGO", 30}, {"LINHA", "3"}, {"DESCRICAO", QString(55, u'F')}});
        // Three raw-material pieces of two groups.
        scratch(1, {{"LINHA", "1"},
                    {"N_SERV", 1},
                    {"QTDE", 3},
                    {"COMPRIMENTO", 2.0},
                    {"LARGURA", 0.6},
                    {"QTDE_M2", 3.6},
                    {"TOTAL_VISTA", 100.10}});
        // Same N_SERV as the first piece, so a detailed plan adds the two: 3.6 + 0.5 = 4.1 m².
        scratch(2, {{"LINHA", "1"},
                    {"N_SERV", 1},
                    {"QTDE", 1},
                    {"COMPRIMENTO", 1.0},
                    {"LARGURA", 0.5},
                    {"QTDE_M2", 0.5},
                    {"TOTAL_VISTA", 50.20}});
        scratch(3, {{"LINHA", "1"},
                    {"N_SERV", 2},
                    {"QTDE", 1},
                    {"COMPRIMENTO", 1.0},
                    {"LARGURA", 1.0},
                    {"QTDE_M2", 1.0},
                    {"TOTAL_VISTA", 10}});
        // Two runs of the same service, an added one among them.
        scratch(4, {{"LINHA", "3"}, {"N_SERV", 1}, {"COD_PRODUTO", "30"}, {"QTDE", 2}, {"TOTAL_VISTA", 20}});
        // Summed with the row above into one line: quantity 2 + 1 = 3, value 20 + 5 = 25.
        scratch(5, {{"LINHA", "3"}, {"N_SERV", 1}, {"COD_PRODUTO", "30"}, {"QTDE", 1}, {"TOTAL_VISTA", 5}});
        // 9999930 also resolves to service 30 but keeps a line of its own, quantity 4 and value 8.
        scratch(6, {{"LINHA", "3"}, {"N_SERV", 2}, {"COD_PRODUTO", "9999930"}, {"QTDE", 4}, {"TOTAL_VISTA", 8}});
        // A resale row, which gives no plan line: the expected total of three is one sawing line
        // and two services.
        scratch(7, {{"LINHA", "2"}, {"COD_PRODUTO", "20"}, {"QTDE", 4}});
    }
    // Queues the answers before the call, for the path that succeeds only. A test expecting a
    // refusal or a declined question queues its own prompts and calls ProductionPlan itself.
    PlanResult generate()
    {
        prompts->expectConfirm(kConfirmaPcp, true).expectInformation(kPcpGerado);
        return ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10), storedVersion(40));
    }
    // Reads one value, so the condition has to single out one line; the two service lines share
    // SERVICO 30 and are told apart by VALOR.
    QVariant line(const char* column, const char* where)
    {
        return scalar(QStringLiteral("select %1 from PCP1 where %2").arg(QLatin1String(column), QLatin1String(where)));
    }
};

TEST_F(OsProductionPlan, SimplePlanOneSawingLineAndTheServices)
{
    const PlanResult r = generate();
    ASSERT_EQ(r.outcome, PlanOutcome::Generated);
    EXPECT_EQ(scalar("select PCP from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("PCP"));
    EXPECT_EQ(scalar("select TIPO from PCP").toString(), QStringLiteral("2"));
    // The order number and the O.S.'s sequence within it, as given to storeOs.
    EXPECT_EQ(scalar("select OPD from PCP where OP = 40").toString(), QStringLiteral("1532/1"));
    EXPECT_EQ(scalar("select CODCLI from PCP").toInt(), 1);
    // The client's name and the service's text whole, as the O.S. and the
    // catalogue keep them.
    EXPECT_EQ(scalar("select NOMCLI from PCP").toString(), QString(60, u'N'));
    EXPECT_EQ(count("PCP1", "where NOMCLI = :n", {{"n", QString(60, u'N')}}), 3);
    EXPECT_TRUE(scalar("select LANCADO from PCP").isNull());
    EXPECT_EQ(count("PCP1", "where LINHA = '1'"), 1);
    EXPECT_EQ(line("DSERVICO", "LINHA = '1'").toString(), QStringLiteral("SERRADA DE MATERIA PRIMA"));
    // All three pieces in m², whatever their group: 3.6 + 0.5 + 1.0 = 5.1.
    EXPECT_NEAR(line("QTDE", "LINHA = '1'").toDouble(), 5.1, 1e-9);
    EXPECT_NEAR(line("VALOR", "LINHA = '1'").toDouble(), 160.30, 1e-9);
    EXPECT_EQ(count("PCP1", "where LINHA = '3' and SERVICO = 30"), 2);
    EXPECT_NEAR(line("QTDE", "LINHA = '3' and VALOR = 25").toDouble(), 3, 1e-9);
    EXPECT_EQ(line("DSERVICO", "LINHA = '3' and VALOR = 8").toString(), QString(55, u'F'));
    EXPECT_EQ(count("PCP1", "where UN is null and TCERRA is null and TACABA is null and CPCP = :p", {{"p", r.pcp}}), 3);

    // No confirmation is queued here: an O.S. already planned is refused with the message alone,
    // and its single header stays.
    prompts->expectInformation(kPcpJaGerado);
    EXPECT_EQ(ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10), storedVersion(40)).outcome,
              PlanOutcome::AlreadyThere);
    EXPECT_EQ(count("PCP"), 1);
}

TEST_F(OsProductionPlan, DetailedPlanInEdgeMetres)
{
    // 33 splits the sawing by service group; 67 on top of it measures each piece by its edges, 2 x
    // (length + width) x pieces, in place of m².
    switches({}, {33, 67});
    // A group named with all the 40 characters its register takes.
    exec(QStringLiteral("update SERVICO set DESCRICAO = :d where CODIGO = 1"), {{"d", QString(40, u'P')}});
    generate();
    EXPECT_EQ(scalar("select TIPO from PCP").toString(), QStringLiteral("1"));
    EXPECT_EQ(count("PCP1", "where LINHA = '1'"), 2);
    // 2.00 x 0.60 x 3 gives 15.60; 1.00 x 0.50 x 1 gives 3.00.
    EXPECT_NEAR(line("QTDE", "LINHA = '1' and SERVICO = 1").toDouble(), 18.6, 1e-9);
    EXPECT_EQ(line("DSERVICO", "LINHA = '1' and SERVICO = 2").toString(), QStringLiteral("SERRADA DE BRUTO"));
    EXPECT_EQ(line("DSERVICO", "LINHA = '1' and SERVICO = 1").toString(),
              QStringLiteral("SERRADA DE ") + QString(40, u'P'));
}

// A stone added to the O.S. while out of use keeps the kind "5" its product
// had: it is sawn with the stones of its service group.
TEST_F(OsProductionPlan, AStoneAddedWhileOutOfUseIsSawnWithItsGroup)
{
    // Without 67 the quantity stays in m²: 3.6 + 0.5 + 0.5 = 4.6 for group 1.
    switches({}, {33});
    scratch(8, {{"LINHA", "5"},
                {"N_SERV", 1},
                {"QTDE", 1},
                {"COMPRIMENTO", 1.0},
                {"LARGURA", 0.5},
                {"QTDE_M2", 0.5},
                {"TOTAL_VISTA", 9.70}});
    generate();
    // Still two lines, both stored as kind "1": the kind "5" stone opens no line of its own.
    EXPECT_EQ(count("PCP1", "where LINHA = '1'"), 2);
    EXPECT_NEAR(line("QTDE", "LINHA = '1' and SERVICO = 1").toDouble(), 4.6, 1e-9);
    EXPECT_NEAR(line("VALOR", "LINHA = '1' and SERVICO = 1").toDouble(), 160, 1e-9);
}

TEST_F(OsProductionPlan, DecliningWritesNothing)
{
    prompts->expectConfirm(kConfirmaPcp, false);
    EXPECT_EQ(ProductionPlan(ctx).generate(40, kUser, QDate(2025, 3, 10), storedVersion(40)).outcome,
              PlanOutcome::Declined);
    // Neither the header nor the mark on the O.S. may be left behind by a declined question.
    EXPECT_EQ(count("PCP"), 0);
    EXPECT_TRUE(scalar("select PCP from MOVENTREGA where CODIGO = 40").isNull());
}

TEST(OsPlanRules, SawingAndServiceCodes)
{
    // The last argument picks the measure: 2 x (2.0 + 0.6) x 3 = 15.6 edge metres when true, the
    // given 3.6 m² unchanged when false.
    EXPECT_NEAR(sawingQuantity(3, 3.6, 2.0, 0.6, true), 15.6, 1e-9);
    EXPECT_DOUBLE_EQ(sawingQuantity(3, 3.6, 2.0, 0.6, false), 3.6);
    EXPECT_EQ(serviceCodeOf(QStringLiteral("9999930")).toInt(), 30);
    // Ten digits, above the 2147483647 a 32-bit int can hold: the result is null, as for a code
    // that is not a number.
    EXPECT_TRUE(serviceCodeOf(QStringLiteral("9990000001")).isNull());
    EXPECT_TRUE(serviceCodeOf(QStringLiteral("ABC")).isNull());
}

}  // namespace
