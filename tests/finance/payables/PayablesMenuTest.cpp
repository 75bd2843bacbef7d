/*
 * Registers the payables forms, then opens twelve of them by registry name, each scripted to close
 * as rejected, and checks which ones really opened.
 */
#include "../PayablesFixture.h"

#include "finance/FinanceForms.h"
#include "shell/FormRegistry.h"

namespace financetest::payablesmenu {

using PayablesMenuTest = PayablesTest;

TEST_F(PayablesMenuTest, EveryFormOfTheMenuOpensByItsName)
{
    finance::registerPayablesForms();
    const QStringList names = {"TF_PlconR", "TF_PlconD", "TF_PlconDG", "TF_ContasP", "TF_Bpagar01", "TF_Chequepre",
                               "TF_Destch", "TF_Consch", "TF_Transch", "TF_Lancre",  "TF_Landeb",   "TF_Transfere"};
    testsupport::ScriptedModalsGuard forms;
    for (const QString& name : names) {
        ASSERT_TRUE(shell::isFormRegistered(name)) << name.toStdString();
        // Scripted before the form opens, so the answer is already waiting for it.
        forms->expect(name, QDialog::Rejected);
        shell::openForm(name);
    }
    // Compares order too: a form missing, repeated or out of turn fails.
    EXPECT_EQ(forms->opened(), names);
}

}  // namespace financetest::payablesmenu
