/*
 * Opens three payables dialogs by their registered names, then runs the shell's account search and
 * checks the code and description it puts in the choices. Scripted modals answer each dialog, so
 * nothing waits for a user.
 */
#include "../PayablesFixture.h"

#include "finance/FinanceForms.h"
#include "finance/payablesc/untPesqPlanoContas.h"
#include "shell/FormRegistry.h"
#include "shell/routines/SearchChoices.h"

namespace financetest::newerpayablesmenu {

using NewerPayablesMenuTest = PayablesTest;

TEST_F(NewerPayablesMenuTest, TheFormsOpenByTheirNamesAndTheChartSearchAnswersTheDataModule)
{
    // Registering hands back the search that was there before. It is kept and put back at the end,
    // so that the replacement does not outlive the test.
    const shell::AccountSearch before = shell::registerAccountSearch({});
    finance::registerNewerPayablesForms();
    const QStringList names = {"frmPagar", "frmCentroCusto", "frmCentroCustoConta"};
    testsupport::ScriptedModalsGuard forms;
    for (const QString& name : names) {
        ASSERT_TRUE(shell::isFormRegistered(name)) << name.toStdString();
        forms->expect(name, QDialog::Rejected);
        shell::openForm(name);
    }
    EXPECT_EQ(forms->opened(), names);

    insert("TABDES", {{"CODIGO", 1}, {"PLCON", "5010"}, {"DESCRI", "ALUGUEL"}});
    shell::SearchChoices choices;
    // The script plays the user: it loads the list and selects at once, which with one row in
    // TABDES can only give 5010.
    forms->expect("frmPesqPlanoContas", [](QDialog& d) {
        auto& f = static_cast<finance::payablesc::TfrmPesqPlanoContas&>(d);
        f.FormShow();
        f.btnSelecionarClick();
    });
    shell::pesquisaPlanoContas(choices);
    EXPECT_EQ(choices.CodPlanoContas, "5010");
    EXPECT_EQ(choices.DescPlanoContas, "ALUGUEL");
    shell::registerAccountSearch(before);
}

}  // namespace financetest::newerpayablesmenu
