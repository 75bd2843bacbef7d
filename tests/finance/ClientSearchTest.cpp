// The client button of the advance and manual receivable windows: the
// client chosen in the search fills the client box and its name.
#include "FinanceFixture.h"

#include "finance/advances/U_Lanrea.h"
#include "finance/manualrec/U_Lanrec.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Lanrea.h"
#include "ui_U_Lanrec.h"

namespace financetest {

class ClientSearchTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        insert("CLIENTES", {{"CLI_NUMERO", 4},
                            {"CLI_TIPO", 1},
                            {"CLI_NOME", "ANA SOUZA"},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_CPF", "529.982.247-25"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.libera = QString(200, u'N');
        ctx.master = true;
    }
    // The client button of `f`: the client found by a part of her name.
    template <class Form>
    void chooseClient(Form& f, QLabel* name, const char* search)
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(search, [](QDialog& d) {
            auto& s = static_cast<registers::SearchDialog&>(d);
            s.searchBox()->setText("ana");
            Q_EMIT s.searchBox()->textEdited("ana");
            d.accept();
        });
        f.SpeedButton1Click();
        EXPECT_EQ(f.ui->Edit1->text(), "4") << search;
        EXPECT_EQ(name->text(), "ANA SOUZA") << search;
    }
    registers::Context ctx;
};

TEST_F(ClientSearchTest, TheChosenClientFillsTheClientBoxAndItsName)
{
    {
        finance::advances::TF_Lanrea f(nullptr, ctx);
        f.BitBtn1Click();
        chooseClient(f, f.ui->Label5, "TF_Pesqclira1");
    }
    finance::manualrec::TF_Lanrec f(nullptr, ctx);
    f.BitBtn1Click();
    chooseClient(f, f.ui->Label3, "TF_Pesqclira");
}

}  // namespace financetest
