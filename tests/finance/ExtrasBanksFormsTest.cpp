/*
 * Registers the extras, bank and cash correction forms, opens each through the shell by its
 * registered name under MARIA's session, and checks that they opened in that order.
 */
#include "FinanceFixture.h"

#include "finance/FinanceForms.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"

namespace financetest {

TEST_F(FinanceTest, TheExtrasTheBanksAndTheCashCorrectionOpenFromTheMenuByName)
{
    const registers::Context ctx = mariasContext();
    const auto previous = registers::setContextProvider([ctx] { return ctx; });
    shell::Tdm dm(db());
    finance::registerExtrasBanksForms();
    testsupport::ScriptedModalsGuard forms;
    const QStringList names = {"TF_Extras", "frmBanco", "TF_Modlanc"};
    for (const QString& name : names) {
        ASSERT_TRUE(shell::isFormRegistered(name)) << name.toStdString();
        // Scripted before the open, because the modal is answered while openForm runs.
        forms->expect(name, QDialog::Rejected);
        shell::openForm(name);
    }
    EXPECT_EQ(forms->opened(), names);
    registers::setContextProvider(previous);
}

}  // namespace financetest
