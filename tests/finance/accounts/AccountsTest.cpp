#include "../FinanceFixture.h"

#include "finance/accounts/U_Conta.h"
#include "finance/accounts/U_Disponibilidade.h"
#include "finance/accounts/U_Relconta.h"
#include "kit/db/DataSet.h"
#include "ui_U_Conta.h"
#include "ui_U_Disponibilidade.h"

namespace financetest {

using namespace finance::accounts;

class AccountsTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'S');
        ctx.companyName = QStringLiteral("MARMORARIA TESTE");
        insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "001"}, {"DESCRI", "BANCO"}, {"SALDO", 150.5}, {"CONTABIL", "X"}});
    }
    registers::Context ctx;
};

TEST_F(AccountsTest, AnAccountWithMovementIsNotDeleted)
{
    insert("CAIXA", {{"CODIGO", 1}, {"CONTA", "CX"}, {"CREDI", 0}});
    TF_Conta f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.query().locate("CONTA", "CX"));
    prompts->expectInformation(kContaComMovimento);
    EXPECT_FALSE(f.bt_excluirClick());
    EXPECT_EQ(count("CONTAS"), 2);
    ASSERT_TRUE(f.query().locate("CONTA", "BB"));
    prompts->expectConfirm("Confirma a exclusão?", true);
    EXPECT_TRUE(f.bt_excluirClick());
    EXPECT_EQ(count("CONTAS"), 1);
}

TEST_F(AccountsTest, NewAccountHasNoBalanceAndTheMarksToggle)
{
    TF_Conta f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.bt_incluiClick());
    f.ui->DBEdit1->setText("ITAU");
    f.ui->DBEdit3->setText("ITAU CC");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_TRUE(scalar("select SALDO from CONTAS where CONTA = 'ITAU'").isNull());
    ASSERT_TRUE(f.query().locate("CONTA", "ITAU"));
    EXPECT_TRUE(f.toggleActive());
    EXPECT_EQ(scalar("select ATIVA from CONTAS where CONTA = 'ITAU'").toString(), "X");
    EXPECT_TRUE(f.toggleActive());
    EXPECT_TRUE(scalar("select ATIVA from CONTAS where CONTA = 'ITAU'").isNull());
    EXPECT_TRUE(f.toggleAccounting());
    EXPECT_EQ(scalar("select CONTABIL from CONTAS where CONTA = 'ITAU'").toString(), "X");
}

TEST_F(AccountsTest, BalanceListingLeavesAccountingAccountsOutUnlessAll)
{
    TF_Disponibilidade f(nullptr, ctx);
    EXPECT_EQ(f.Qy_Contas().recordCount(), 1);
    f.ui->RadioButton1->setChecked(true);
    EXPECT_EQ(f.Qy_Contas().recordCount(), 2);
    TF_Relconta layout(f.Qy_Contas(), ctx.companyName);
    const QStringList texts = layout.generate().allTexts();
    EXPECT_TRUE(texts.contains("SALDO DAS CONTAS"));
    EXPECT_EQ(texts.count("150,50"), 2);  // the line and the total, a null balance counting 0
}

}  // namespace financetest
