// The two lists of the service-order search: titles, the status columns of
// each kind and the detailed list's running subtotals.
#include "operations/osside/OsLists.h"
#include "operations/osside/U_Relped_rm.h"

#include "OsSideFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QDialog>

using namespace ossidetest;
using operations::osside::OsStatus;

namespace {

// Checks the two printed lists of service orders from rows that each test builds itself. order()
// writes a MOVENTREGA row and returns the same row for view.rows, while orderItem() writes item
// lines to the database alone, so the detailed layout has to fetch them by order. A layout built
// over the view yields a Document from generate(), and osSideTexts() collects the texts of one
// named item across its pages, in order. The title functions are called directly, and the two open
// functions are tried with no rows.
class OsListsTest : public OsSideTest {};

TEST_F(OsListsTest, EachLineShowsOnlyItsOwnKindsStatus)
{
    view.status = OsStatus::Todos;
    // Two orders of each TIPO, one with its date and one without. TIPO "1" is judged by
    // DT_CONCLUSAO and TIPO "2" by DT_ENTREGA, so the four rows cover the four status texts.
    view.rows = {order(1, {{"TIPO", "1"}}),
                 order(2, {{"TIPO", "1"}, {"DT_CONCLUSAO", QDateTime(QDate(2026, 12, 1), QTime(0, 0))}}),
                 order(3, {{"TIPO", "2"}}),
                 order(4, {{"TIPO", "2"}, {"DT_ENTREGA", QDateTime(QDate(2026, 12, 2), QTime(0, 0))}})};
    operations::osside::TF_Relped_rm layout(view);
    const kit::report::Document doc = layout.generate();
    EXPECT_EQ(osSideTexts(doc, "lbNumero"), (QStringList{"900/1-1", "900/2-2", "900/3-3", "900/4-4"}));
    // Four lines give only two texts here: the item is absent from lines of the other kind, not
    // printed blank, since osSideTexts() would also return an empty text.
    EXPECT_EQ(osSideTexts(doc, "lbConclusao"), (QStringList{"Em Produção", "Produzido"}));
    EXPECT_EQ(osSideTexts(doc, "lbStatusEntr"), (QStringList{"A Entregar", "Entregue"}));
    EXPECT_EQ(osSideTexts(doc, "QRLabel1"), QStringList{"RELAÇÃO DE TODAS AS ORDENS DE SERVIÇOS EM PRODUÇÃO, "
                                                        "CONCLUIDAS, A ENTREGAR E ENTREGUES"});
}

// Each status's list is titled by what it holds: "Concluidas" the completed
// orders alone, "Prod/Concl" those in production and the completed ones.
TEST_F(OsListsTest, TitlesByStatusAndPeriod)
{
    const struct {
        OsStatus status;
        const char* title;
    } cases[] = {
        {OsStatus::EmProducao, "RELAÇÃO DE ORDENS DE SERVIÇOS EM PRODUÇÃO"},
        {OsStatus::Concluidas, "RELAÇÃO DE ORDENS DE SERVIÇOS CONCLUIDAS"},
        {OsStatus::ProdConcl, "RELAÇÃO DE ORDENS DE SERVIÇOS EM PRODUÇÃO E CONCLUIDAS"},
        {OsStatus::AEntregar, "RELAÇÃO DE ORDENS DE SERVIÇOS A ENTREGAR"},
        {OsStatus::Entregues, "RELAÇÃO DE ORDENS DE SERVIÇOS ENTREGUES"},
        {OsStatus::Todos, "RELAÇÃO DE TODAS AS ORDENS DE SERVIÇOS EM PRODUÇÃO, CONCLUIDAS, A ENTREGAR E ENTREGUES"},
        {OsStatus::NaoGeradoPcp, "RELAÇÃO DE ORDENS QUE FORAM GERADOS PCP"},
    };
    // Both dates stay filled for the whole loop, so the pass with porData false proves that the
    // flag, not an empty field, drops the period from the title.
    view.MaskEdit1 = "01/12/2026";
    view.MaskEdit2 = "14/12/2026";
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(title.toStdString());
        view.status = c.status;
        view.porData = true;
        EXPECT_EQ(operations::osside::osListTitle(view),
                  title + QStringLiteral(" REF. AO PERÍODO DE: 01/12/2026 Até 14/12/2026"));
        view.porData = false;
        EXPECT_EQ(operations::osside::osListTitle(view), title);
        // The detailed list keeps its design caption for "Não Gerado PCP".
        EXPECT_EQ(operations::osside::osDetailedListTitle(c.status),
                  c.status == OsStatus::NaoGeradoPcp ? QStringLiteral("Relaçao de Ordens de Serviços") : title);
    }
}

TEST_F(OsListsTest, DetailedListRunsASubtotalPerDocumentAndAGrandTotal)
{
    view.rows = {order(1, {}), order(2, {})};
    orderItem(1, {{"DESCRICAO", "A"}, {"TOTAL_VISTA", 100.0}});
    orderItem(1, {{"DESCRICAO", "B"}, {"TOTAL_VISTA", 50.0}});
    orderItem(2, {{"DESCRICAO", "C"}, {"TOTAL_VISTA", 30.0}});
    // Order 7 is not in view.rows. If its item were read, the total would be 1.179,00 instead of
    // 180,00.
    orderItem(7, {{"DESCRICAO", "NAO LISTADA"}, {"TOTAL_VISTA", 999.0}});
    operations::osside::TF_Relped1_rm layout(view);
    for (int pass = 0; pass < 2; ++pass) {  // printing from the preview runs it again
        // The same layout object is run twice, so its running sums must restart on each
        // generate(). Sums carried over would make the second pass end in 360,00.
        const kit::report::Document doc = layout.generate();
        EXPECT_EQ(osSideTexts(doc, "DESCRICAO"), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(osSideTexts(doc, "lbValor"), (QStringList{"100,00", "50,00", "30,00"}));
        // The subtotal accumulates within one order and restarts at the next: 100, then 100 + 50 =
        // 150, then 30 for order 2.
        EXPECT_EQ(osSideTexts(doc, "lbSubTotal"), (QStringList{"100,00", "150,00", "30,00"}));
        EXPECT_EQ(osSideTexts(doc, "lbTotal"), QStringList{"180,00"});
    }
}

TEST_F(OsListsTest, AnEmptyListPrintsNothing)
{
    // SetUp() leaves view.rows empty, which is the case under test. Each of the two calls gets its
    // own expected message just before it.
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation("Não possui registros a serem impressos");
    EXPECT_EQ(operations::osside::openRelacaoOs(view, nullptr), QDialog::Rejected);
    prompts->expectInformation("Não possui registros a serem impressos");
    EXPECT_EQ(operations::osside::openRelacaoOsDetalhada(view, nullptr), QDialog::Rejected);
}

}  // namespace
