// The sheets as the sales form's commands open them: by name through the
// form registry, made from the live form and shown in the preview.
#include "printing/PrintingForms.h"

#include "SheetFixture.h"

#include "sales/form/SalesState.h"
#include "sales/form/U_Vendas.h"

#include "registers/RegisterContext.h"
#include "shell/FormRegistry.h"

#include "kit/report/PreviewDialog.h"
#include "kit/ui/RealEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

class SheetFormsTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        seat.db = &db();
        seat.userCode = QStringLiteral("00007");
        seat.userName = QStringLiteral("MARIA");
        seat.libera = QString(198, u'S');
        previous_ = registers::setContextProvider([this] { return seat; });
        sales::U_Vendas = sales::SalesState{};
        printing::registerForms();
    }
    void TearDown() override
    {
        registers::setContextProvider(previous_);
        sales::U_Vendas = sales::SalesState{};
        SheetTest::TearDown();
    }

    // Opens a sheet by name and keeps the pages its preview showed.
    kit::report::Document open(const QString& name, QWidget* owner)
    {
        kit::report::Document doc;
        forms->expect("PreviewDialog", [&doc](QDialog& d) {
            doc = static_cast<kit::report::PreviewDialog&>(d).document();
            d.accept();
        });
        shell::openForm(name, owner);
        return doc;
    }

    registers::Context seat;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;

private:
    registers::ContextProvider previous_;
};

TEST_F(SheetFormsTest, SummaryAndCheckListFromTheLiveSalesForm)
{
    exec("update EMPRESA set NOME = 'MARMORARIA PEDRA BOA', CNPJ = '11.222.333/0001-81'");
    insert("MOVIMENTO", {{"CODIGO", 50}, {"TIPO", "2"}, {"VENDEDOR", "PEDRO"}, {"COMISSAO_ARQ", 90}});
    workRow("X_AMBIENTE", {{"NOME", "1"}});
    workRow("X_MOVITEMP1", {{"COD_PRODUTO", "10"},
                            {"DESCRICAO", "GRANITO PRETO"},
                            {"LINHA", "1"},
                            {"QTDE", 1},
                            {"QTDE_M2", 2.0},
                            {"TOTAL_VISTA", 1000}});

    sales::TF_Vendas form(nullptr, seat);
    form.show();
    form.openHeader(50);
    {
        auto* pedido = form.findChild<QRadioButton*>("RadioButton2");
        const QSignalBlocker quiet(pedido);
        pedido->setChecked(true);
    }
    form.findChild<QLineEdit*>("Edit1")->setText("50");
    form.findChild<QLineEdit*>("Edit2")->setText("ANA SOUZA");
    form.findChild<kit::ui::RealEdit*>("RealEdit11")->setValue(1000);
    sales::U_Vendas.ResumoModo = QStringLiteral("2");

    const kit::report::Document resumo = open("TF_Resumo", &form);
    ASSERT_EQ(resumo.pageCount(), 1);
    const QStringList texts = resumo.pages[0].texts();
    EXPECT_TRUE(texts.contains("MARMORARIA PEDRA BOA"));
    EXPECT_TRUE(texts.contains("PEDIDO"));
    EXPECT_TRUE(texts.contains("Numero.: 50"));
    EXPECT_TRUE(texts.contains("Vendedor: PEDRO"));
    EXPECT_TRUE(texts.contains("ANA SOUZA"));
    EXPECT_TRUE(texts.contains("GRANITO PRETO"));
    // The simple kind the last summary command left: no summary band.
    EXPECT_FALSE(texts.contains("RESUMO DA VENDA"));

    const kit::report::Document check = open("TF_Check_L", &form);
    EXPECT_EQ(textsNamed(check, "lbCliente"), QStringList{"ANA SOUZA"});
    EXPECT_EQ(textsNamed(check, "lbNumero"), QStringList{"Numero.: 50"});
    EXPECT_EQ(forms->opened(), (QStringList{"PreviewDialog", "PreviewDialog"}));
}

}  // namespace
