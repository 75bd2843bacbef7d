// The budgets derived from a loaded document: each leaves a new budget of
// the scratch items (VendaModo "1", OrcamentoDerivado "1", NumeroOrigem the
// loaded number, no plan, today's date); the expiry refusal, the mark-up
// question, the installation budget's conversion by the labour's unit, and
// the join of another budget (a malformed or foreign number changes
// nothing).
#include "LoadFixture.h"

#include "sales/load/Derivations.h"
#include "sales/load/JoinPanel.h"
#include "sales/save/Majoration.h"
#include "sales/save/SalesSave.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace sales;
using namespace salesloadtest;
using kit::text::Money;

namespace {

// Drives the commands that turn a loaded document into a new budget and checks both the result and
// the refusals. Most tests load document 50, queue the answers to the expected questions, run a
// menu command or its handler, and then read the scratch items and the shared U_Vendas state.
// expectDerived holds the outcome common to successful derivations, while an empty VendaModo is
// the sign that none was begun. Later tests save the derived budget, join a second one to it, or
// cancel the edit and check that no document remains to derive from.
class DerivationsTest : public LoadTest {
protected:
    // Budget 50 with two items, loaded into the form.
    TF_Vendas& loadedBudget(const QDate& date = QDate::currentDate(), QVariantMap more = {})
    {
        // Inserted after the caller's values, so DATA and DESCONTO given in more are replaced. The
        // items total 100 + 400 = 500, which makes the discount of 20 equal to 4 percent.
        more.insert(QStringLiteral("DATA"), date);
        more.insert(QStringLiteral("DESCONTO"), 20);
        storeHeader(50, "1", more);
        storeItem(50, 1, "SALA", "CUBA INOX", 100, {{"ITEM_SERV", 1}});
        storeItem(50, 2, "COZINHA", "GRANITO PRETO", 400, {{"TIPO_ITEM", "1"}, {"ITEM_SERV", 2}});
        TF_Vendas& f = open();
        consult(QStringLiteral("50"));
        // Added after the consultation, which clears the user's plan rows. It gives a derivation
        // something to remove, and a refusal something to leave in place.
        insert("X_PARCETEMP", {{"COD1", 800}, {"USUARIO", 7}, {"PARCELA", "01"}, {"VALOR", 10}});
        return f;
    }
    // Fits derivations from document 50 alone, since the origin number is fixed here. The plan
    // must be gone and the date must be today's even if the loaded budget was older.
    void expectDerived(TF_Vendas& f)
    {
        EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
        EXPECT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
        EXPECT_EQ(U_Vendas.NumeroOrigem, QStringLiteral("50"));
        EXPECT_EQ(U_Vendas.RTAcumulada, Money(0));
        EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 0);
        EXPECT_EQ(f.ui->MaskEdit1->date(), QDate::currentDate());
        EXPECT_TRUE(f.ui->RadioButton1->isChecked());
        // The form is now in an edit: saving (BitBtn2) and cancelling (BitBtn7) are on, while
        // altering (BitBtn4) and consulting (BitBtn5) are off, so no other document can be brought
        // in over the unsaved one.
        EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
        EXPECT_TRUE(f.ui->BitBtn7->isEnabled());
        EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
        EXPECT_FALSE(f.ui->BitBtn4->isEnabled());
        EXPECT_FALSE(f.ui->BitBtn5->isEnabled());
        EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
        EXPECT_TRUE(f.ui->CheckBox33->isChecked());
    }
};

// The budget starts with a discount of 20, so the zeros below show that it was dropped.
// ValoresAtualizados stays empty, which is what tells this command from the one with updated
// values.
TEST_F(DerivationsTest, FromThisKeepsTheItemsWithoutDiscountOrPlan)
{
    TF_Vendas& f = loadedBudget();
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    expectDerived(f);
    EXPECT_TRUE(U_Vendas.ValoresAtualizados.isEmpty());
    EXPECT_EQ(f.ui->RealEdit13->money(), Money(0));
    // the percentage goes with the value: the save takes it off the IPI
    EXPECT_EQ(f.ui->RealEdit9->value(), 0.0);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
}

TEST_F(DerivationsTest, WithUpdatedValuesKeepsTheDiscountAndAsksForRepricing)
{
    TF_Vendas& f = loadedBudget();
    f.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->trigger();
    expectDerived(f);
    EXPECT_EQ(U_Vendas.ValoresAtualizados, QStringLiteral("1"));
    EXPECT_EQ(f.ui->RealEdit13->money(), Money(20));
    // The discount of 20 over items of 500 gives 4 percent; amount and percentage are both kept.
    EXPECT_EQ(f.ui->RealEdit9->value(), 4.0);
}

// The budget is 30 days old against a limit of 10. The refusal must change nothing, so the plan
// row is still counted, and the second command then works on the same loaded document without
// asking for a new consultation.
TEST_F(DerivationsTest, AnExpiredBudgetIsRenewedOnlyWithUpdatedValues)
{
    switches({}, {36});
    param(QStringLiteral("DIAS_ENTREGA"), 10);
    TF_Vendas& f = loadedBudget(QDate::currentDate().addDays(-30));
    prompts->expectInformation(kDerivadoVencido);
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 1);
    f.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->trigger();
    expectDerived(f);
}

// A mark-up of 10 percent raised 100 to 110, and the columns ending in _M hold the value from
// before. Answering no leaves 110 in place; answering yes puts 100 back.
TEST_F(DerivationsTest, AMarkedUpDocumentIsDerivedFromItsValuesBeforeTheMarkup)
{
    storeHeader(50, "1", {{"IND_MJ", 10}});
    storeItem(50, 1, "SALA", "CUBA INOX", 110,
              {{"PRECO_UNIT", 110}, {"TOTAL_VISTA_M", 100}, {"PRECO_UNIT_M", 100}, {"TOTAL_PRAZO", 0}});
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    prompts->expectConfirm(kMajoradoGerar, false);
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where USUARIO = 7").toDouble(), 110.0);

    prompts->expectConfirm(kMajoradoGerar, true);
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    expectDerived(f);
    EXPECT_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where USUARIO = 7").toDouble(), 100.0);
    EXPECT_EQ(scalar("select PRECO_UNIT from X_MOVITEMP where USUARIO = 7").toDouble(), 100.0);
    // The earlier values are cleared once restored, so the derived items no longer carry a trace
    // of the mark-up.
    EXPECT_EQ(scalar("select TOTAL_VISTA_M + PRECO_UNIT_M from X_MOVITEMP where USUARIO = 7").toDouble(), 0.0);
    EXPECT_TRUE(f.ui->Label111->text().isEmpty());
}

// A credit line (a return typed with negative values) was raised with the
// rest: the derived budget, "NÃO SERÁ MAJORADO", takes it back unraised too.
TEST_F(DerivationsTest, ACreditLineOfAMarkedUpDocumentIsDerivedUnraisedToo)
{
    storeHeader(50, "1", {{"IND_MJ", 10}});
    storeItem(50, 1, "SALA", "CUBA INOX", 110,
              {{"PRECO_UNIT", 110}, {"TOTAL_VISTA_M", 100}, {"PRECO_UNIT_M", 100}, {"TOTAL_PRAZO", 0}});
    storeItem(50, 2, "SALA", "DEVOLUCAO", -22,
              {{"PRECO_UNIT", -22}, {"TOTAL_VISTA_M", -20}, {"PRECO_UNIT_M", -20}, {"TOTAL_PRAZO", 0}});
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    prompts->expectConfirm(kMajoradoGerar, true);
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    expectDerived(f);
    // 100 - 20 = 80. If the restoring step took just positive values, the credit line would stay
    // at -22 and the sum would be 78.
    EXPECT_EQ(scalar("select sum(TOTAL_VISTA) from X_MOVITEMP where USUARIO = 7").toDouble(), 80.0);
    EXPECT_EQ(scalar("select PRECO_UNIT from X_MOVITEMP where USUARIO = 7 and DESCRICAO = 'DEVOLUCAO'").toDouble(),
              -20.0);
    // Absolute values are summed so that a leftover -20 on the credit line cannot cancel out a
    // positive leftover on another line.
    EXPECT_EQ(scalar("select sum(abs(TOTAL_VISTA_M) + abs(PRECO_UNIT_M)) from X_MOVITEMP where USUARIO = 7").toDouble(),
              0.0);
}

// Saved, the derived budget is a new one of its own: not marked up, its
// items at their values before the mark-up, and the firm that marks up its
// budgets is asked again.
TEST_F(DerivationsTest, ABudgetDerivedFromAMarkedUpOneIsSavedUnmarked)
{
    // Set before the form opens, because the question about marking up depends on the firm's
    // registration number.
    ctx.companyCnpj = sales::save::kFirmaMajoracao;
    switches({30}, {61});
    storeHeader(50, "1", {{"IND_MJ", 10}, {"VALOR", 110}, {"PRENTREGA", "20 DIAS"}});
    // The item's key off the generator's way: the save numbers its own.
    storeItem(50, 900, "SALA", "CUBA INOX", 110,
              {{"PRECO_UNIT", 110}, {"TOTAL_VISTA_M", 100}, {"PRECO_UNIT_M", 100}, {"TOTAL_PRAZO", 0}});
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    prompts->expectConfirm(kMajoradoGerar, true);
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    expectDerived(f);
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));

    // Saving asks two questions: first the delivery term, with the text typed in Edit16 at its
    // start, then the mark-up. Answering no to the second is what should leave the new budget at
    // 100.
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true)
        .expectConfirm(sales::save::kConfirmaMajoracao, false);
    f.ui->BitBtn2->click();

    // An ASSERT, because the next query looks for the document that is not 50 and gives a single
    // number only if exactly one was added.
    ASSERT_EQ(count("MOVIMENTO"), 2);
    const QVariantMap c{{"c", scalar("select CODIGO from MOVIMENTO where CODIGO <> 50")}};
    EXPECT_EQ(scalar("select N_ORIGEM from MOVIMENTO where CODIGO = :c", c).toInt(), 50);
    // coalesce lets a null IND_MJ count the same as zero: both mean not marked up.
    EXPECT_EQ(scalar("select coalesce(IND_MJ, 0) from MOVIMENTO where CODIGO = :c", c).toDouble(), 0.0);
    EXPECT_EQ(scalar("select VALOR from MOVIMENTO where CODIGO = :c", c).toDouble(), 100.0);
    EXPECT_EQ(scalar("select PRECO_UNIT from MOVIMENTO1 where N_VENDAS = :c", c).toDouble(), 100.0);
    EXPECT_EQ(scalar("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", c).toDouble(), 100.0);
    EXPECT_TRUE(f.ui->Label111->text().isEmpty());
}

// Six items cover the possible outcomes. Three have a service group that leads to labour, one
// leads to a resale product, one has no group and one names group 77, which is not stored. The
// last three must add nothing to the new budget.
TEST_F(DerivationsTest, AnInstallationBudgetKeepsTheLabourMeasuredByItsUnit)
{
    product(41, "4", "COLOCACAO M2", "M2", 50, 0);
    product(42, "4", "COLOCACAO ML", "ML", 10, 0);
    exec(QStringLiteral("update SERVICO set CODCOL = 40 where CODIGO = 1"));
    insert("SERVICO", {{"CODIGO", 2}, {"DESCRICAO", "LEVIGADO"}, {"CODCOL", 41}});
    insert("SERVICO", {{"CODIGO", 3}, {"DESCRICAO", "RODAPE"}, {"CODCOL", 42}});
    insert("SERVICO", {{"CODIGO", 4}, {"DESCRICAO", "CUBA"}, {"CODCOL", 20}});  // resale: not labour
    storeHeader(50, "1");
    storeItem(50, 1, "SALA", "CUBA INOX", 100, {{"ITEM_SERV", 1}, {"QTDE", 3}});
    // Two pieces of 1.75 by 1 make the stored 3.5 square metres. As this item's labour is sold by
    // M2, the 3.5 is what must become the quantity, not the 2 pieces.
    storeItem(50, 2, "SALA", "GRANITO", 400,
              {{"ITEM_SERV", 2}, {"QTDE", 2}, {"QTDE_M2", 3.5}, {"COMPRIMENTO", 1.75}, {"LARGURA", 1}});
    storeItem(50, 3, "SALA", "SOLEIRA", 90, {{"ITEM_SERV", 3}, {"QTDE", 2}, {"COMPRIMENTO", 3}});
    storeItem(50, 4, "SALA", "PIA", 90, {{"ITEM_SERV", 4}});
    storeItem(50, 5, "SALA", "SEM GRUPO", 90);
    storeItem(50, 6, "SALA", "GRUPO PERDIDO", 90, {{"ITEM_SERV", 77}});
    exec(QStringLiteral("update PARAM set ENTREGA = '1'"));
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    prompts->expectConfirm(kConfirmaInstalacao, true);
    GerarOramentodeInstalao1Click(f);
    expectDerived(f);

    QStringList got;
    kit::db::Query q(*tr_, QStringLiteral("select COD_PRODUTO, QTDE, TOTAL_VISTA, LINHA, ITEM_SERV, COMPRIMENTO "
                                          "from X_MOVITEMP where USUARIO = 7 order by I_VENDAS"));
    // Each row is joined into one text, so a mismatch shows the whole line at once. Whole numbers
    // print without decimals, which is why 240 is expected and not 240.0.
    for (q.open(); !q.eof(); q.next())
        got << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(q.field(0).asString())
                   .arg(q.field(1).asDouble())
                   .arg(q.field(2).asDouble())
                   .arg(q.field(3).asString())
                   .arg(q.field(4).asInt())
                   .arg(q.field(5).asDouble());
    // By piece, 3 give 240; by area, 3.5 x 50 = 175; by length, 2 pieces of 3 make 6, and 6 x 10 =
    // 60. The lengths are reset to 0, and the service group becomes 99999 in place of the original
    // one.
    EXPECT_EQ(got, (QStringList{"40 3 240 4 99999 0", "41 3.5 175 4 99999 0", "42 6 60 4 99999 0"}));
}

// The question is confirmed first and the lack of labour reported after it. The item must still
// carry group 77, so the scratch rows may not be replaced before it is known that there is
// something to put in their place.
TEST_F(DerivationsTest, AnInstallationBudgetWithoutServiceGroupsChangesNothing)
{
    storeHeader(50, "1");
    storeItem(50, 1, "SALA", "CUBA INOX", 100, {{"ITEM_SERV", 77}});
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    prompts->expectConfirm(kConfirmaInstalacao, true).expectInformation(kSemItensInstalacao);
    GerarOramentodeInstalao1Click(f);
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(scalar("select ITEM_SERV from X_MOVITEMP where USUARIO = 7").toInt(), 77);
}

TEST_F(DerivationsTest, JoiningAnotherBudgetAppendsItsItems)
{
    storeHeader(60, "1");
    // The first of the three items is stored as kind 5, so that the conversion to LINHA 1 can be
    // checked on a joined item as well as on a loaded one.
    for (int i = 1; i <= 3; ++i)
        storeItem(60, 100 + i, "QUARTO", "OUTRO", 10 * i, {{"TIPO_ITEM", i == 1 ? "5" : "2"}});
    storeHeader(70, "2");
    storeItem(70, 200, "SALA", "DO PEDIDO", 10);
    TF_Vendas& f = loadedBudget();
    f.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->trigger();
    JoinPanel* panel = joinPanelOf(f);
    ASSERT_TRUE(panel->isVisible());

    // A number that is no number, or an order's, joins nothing.
    for (const char* typed : {"60; delete from MOVIMENTO", "70"}) {
        SCOPED_TRACE(typed);
        panel->Edit56->setText(QString::fromLatin1(typed));
        // Text that is not a number is refused with a message, while the order's number is turned
        // down silently; both leave the join button off and the list empty.
        if (QString::fromLatin1(typed) != QLatin1String("70"))
            prompts->expectInformation(kNumeroOrcamentoInvalido);
        Edit56Exit(f);
        EXPECT_FALSE(panel->BitBtn59->isEnabled());
        EXPECT_EQ(panel->tMov1.recordCount(), 0);
    }
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    // Documents 50, 60 and 70 are still there, so the text typed after the number was not run as
    // SQL.
    EXPECT_EQ(count("MOVIMENTO"), 3);

    panel->Edit56->setText(QStringLiteral("60"));
    Edit56Exit(f);
    EXPECT_EQ(panel->tMov1.recordCount(), 3);
    ASSERT_TRUE(panel->BitBtn59->isEnabled());
    panel->BitBtn59->click();
    expectDerived(f);
    EXPECT_FALSE(panel->isVisible());
    // The loaded items keep positions 1 and 2. The joined items 101 to 103 follow in their own
    // order as 4, 5 and 6, leaving 3 unused.
    EXPECT_EQ(scratchColumn("X_MOVITEMP", "COD2", "I_VENDAS"), (QStringList{"1", "2", "4", "5", "6"}));
    EXPECT_EQ(scalar("select LINHA from X_MOVITEMP where USUARIO = 7 and I_VENDAS = 101").toString(),
              QStringLiteral("1"));
}

// "Cancelar" answered "Sim" over an edit with items (the budget altered, or
// a budget derived from it) empties the form whole: no document stays
// behind the emptied boxes, so a derivation chosen then makes no new budget
// of a document no box shows, as on a form just opened.
TEST_F(DerivationsTest, ACancelledEditLeavesNoDocumentToDeriveFrom)
{
    storeHeader(60, "1");
    storeItem(60, 101, "QUARTO", "OUTRO", 10);
    TF_Vendas& f = loadedBudget();
    // The two ways to begin an edit are crossed with the three derivations below, giving six
    // rounds on one form. The lambdas hold f by reference, so the form has to outlive both tables.
    const struct {
        const char* name;
        std::function<void()> begin;
    } edits[] = {
        {"Alterar", [&f] { f.BitBtn4Click(); }},
        {"derived", [&f] { f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger(); }},
    };
    const struct {
        const char* name;
        std::function<void()> run;
    } derivations[] = {
        {"from this", [&f] { f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger(); }},
        {"updated values",
         [&f] { f.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->trigger(); }},
        {"joined",
         [&f] {
             f.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->trigger();
             JoinPanel* panel = joinPanelOf(f);
             panel->Edit56->setText(QStringLiteral("60"));
             Edit56Exit(f);
             // The join button is clicked only if the number was accepted, since a refused number
             // leaves it off. The panel is hidden either way, so the next round does not begin
             // with it open.
             if (panel->BitBtn59->isEnabled())
                 panel->BitBtn59->click();
             panel->hide();
         }},
    };
    for (const auto& e : edits)
        for (const auto& d : derivations) {
            SCOPED_TRACE(std::string(e.name) + " / " + d.name);
            // Loads the budget again, because the cancellation in the round before has emptied the
            // form.
            consult(QStringLiteral("50"));
            e.begin();
            prompts->expectConfirm(kConfirmaCancelamento, true);
            f.BitBtn7Click();
            ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
            EXPECT_TRUE(f.ui->Edit1->text().isEmpty());
            d.run();
            EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
            EXPECT_TRUE(U_Vendas.NumeroOrigem.isEmpty());
            EXPECT_TRUE(U_Vendas.OrcamentoDerivado.isEmpty());
            // The reverse of the button states in expectDerived: nothing to save or cancel, and a
            // document may be started or consulted.
            EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
            EXPECT_FALSE(f.ui->BitBtn7->isEnabled());
            EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
            EXPECT_TRUE(f.ui->BitBtn5->isEnabled());
            EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
            // If a derivation did begin, it is cancelled here, so that a failure in one round does
            // not carry over into the next and is reported under its own trace.
            if (!U_Vendas.VendaModo.isEmpty()) {
                prompts->expectConfirm(kConfirmaCancelamento, true);
                f.BitBtn7Click();
            }
        }
}

// A budget derived from a loaded order and cancelled ("Sim") leaves the form
// with no document: "Gerar Ordem de Produção", on for the order loaded, is
// off as on a form just opened and after "Novo".
TEST_F(DerivationsTest, ACancelledDerivationFromAnOrderLeavesNoProductionOrderToMake)
{
    param(QStringLiteral("ENTREGA"), QStringLiteral("1"));
    storeHeader(50, "2", {{"TIPO_V", "1"}});
    storeItem(50, 1, "SALA", "CUBA INOX", 100, {{"ITEM_SERV", 1}});
    TF_Vendas& f = open();
    QAction* production = f.item(QStringLiteral("GerarRomaneiodeEntrega1"));
    EXPECT_FALSE(production->isEnabled());
    consult(QStringLiteral("50"));
    ASSERT_TRUE(production->isEnabled());
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    // Makes sure the derivation was really under way; without it the cancellation would not be
    // testing the path from an order to a derived budget.
    ASSERT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
    prompts->expectConfirm(kConfirmaCancelamento, true);
    f.BitBtn7Click();
    ASSERT_TRUE(f.ui->Edit1->text().isEmpty());
    EXPECT_FALSE(production->isEnabled());
}

// The loaded budget is the expired one. The other number is accepted without a message, and the
// refusal comes when the join itself is asked for, so the prompt is queued between the two calls.
TEST_F(DerivationsTest, AnExpiredBudgetIsNotJoined)
{
    switches({}, {36});
    param(QStringLiteral("DIAS_ENTREGA"), 10);
    storeHeader(60, "1");
    storeItem(60, 101, "QUARTO", "OUTRO", 10);
    TF_Vendas& f = loadedBudget(QDate::currentDate().addDays(-30));
    CriarNovoJuntandoEsteaOutro1Click(f);
    JoinPanel* panel = joinPanelOf(f);
    panel->Edit56->setText(QStringLiteral("60"));
    Edit56Exit(f);
    prompts->expectInformation(kJuntarVencido);
    // Calls the handler directly, so the refusal is checked in the handler itself and does not
    // rest on the button's state.
    BitBtn59Click(f);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
}

}  // namespace
