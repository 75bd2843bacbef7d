// The client button of the advance and manual receivable windows: the
// client chosen in the search fills the client box and its name.
#include "FinanceFixture.h"

#include "finance/advances/U_Lanrea.h"
#include "finance/manualrec/U_Lanrec.h"
#include "finance/receipts/U_Recibos.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Lanrea.h"
#include "ui_U_Lanrec.h"
#include "ui_U_Recibos.h"

#include <QCoreApplication>
#include <QMouseEvent>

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

// The double click on the search's text box chooses in the advances' and the
// manual receivables' searches only; in the receipts' it does nothing.
TEST_F(ClientSearchTest, ADoubleClickOnTheTextBoxChoosesOnlyWhereTheSearchOffersIt)
{
    const auto doubleClick = [](bool closes) {
        return [closes](QDialog& d) {
            auto& s = static_cast<registers::SearchDialog&>(d);
            s.searchBox()->setText("ana");
            Q_EMIT s.searchBox()->textEdited("ana");
            QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(s.searchBox(), &twice);
            EXPECT_EQ(d.isVisible(), !closes) << qPrintable(d.objectName());
            if (d.isVisible())
                d.accept();
        };
    };
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqclira1", doubleClick(true));
    finance::advances::TF_Lanrea advance(nullptr, ctx);
    advance.SpeedButton1Click();
    EXPECT_EQ(advance.ui->Edit1->text(), "4");
    forms->expect("TF_Pesqclir", doubleClick(false));
    finance::receipts::TF_Recibos receipt(nullptr, ctx);
    receipt.SpeedButton1Click();
    EXPECT_EQ(receipt.ui->Edit2->text(), "ANA SOUZA");
}

}  // namespace financetest
