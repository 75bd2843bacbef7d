// The sheets as the sales form's commands open them: by name through the
// form registry, made from the live form and shown in the preview.
#include "printing/PrintingForms.h"
#include "printing/layouts/customer/ClientMaterialPrints.h"

#include "SheetFixture.h"

#include "sales/form/SalesState.h"
#include "sales/form/U_Vendas.h"
#include "sales/summaries/VendasSummaries.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"

#include "kit/report/PreviewDialog.h"
#include "kit/ui/RealEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Drives the printing commands against a live sales form and reads back the document handed to the
// preview. Most tests insert the movement and its work rows, build the form on them, script the
// dialog they expect and only then open a sheet; the last one just queries the registry. The user
// context provider and the sales state are global, so SetUp installs them and TearDown puts them
// back, which keeps one test's choices out of the next.
class SheetFormsTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        seat.db = &db();
        // The code is kSheetUser, 7, padded with zeros: workRow() stamps USUARIO 7 on the rows,
        // and this seat has to be the same user.
        seat.userCode = QStringLiteral("00007");
        seat.userName = QStringLiteral("MARIA");
        seat.libera = QString(198, u'S');
        previous_ = registers::setContextProvider([this] { return seat; });
        sales::U_Vendas = sales::SalesState{};
        printing::registerForms();
    }
    void TearDown() override
    {
        // The provider installed in SetUp captures this fixture, so it must go before the fixture
        // is destroyed, or a later call would read a dead seat.
        registers::setContextProvider(previous_);
        sales::U_Vendas = sales::SalesState{};
        SheetTest::TearDown();
    }

    // Opens a sheet by name and keeps the pages its preview showed.
    kit::report::Document open(const QString& name, QWidget* owner)
    {
        kit::report::Document doc;
        // Queued before the form is opened, because the handler runs while the preview is up. It
        // copies the document out and accepts the dialog, which lets openForm return. If no
        // preview comes, the caller gets an empty document.
        forms->expect("PreviewDialog", [&doc](QDialog& d) {
            doc = static_cast<kit::report::PreviewDialog&>(d).document();
            d.accept();
        });
        shell::openForm(name, owner);
        return doc;
    }

    // The provider returns a copy of this on each call, so a change made during a test shows at
    // the next call.
    registers::Context seat;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;

private:
    registers::ContextProvider previous_;
};

TEST_F(SheetFormsTest, SummaryAndCheckListFromTheLiveSalesForm)
{
    // The sheet is opened by name and never receives the fixture's ctx, so the company heading has
    // to be in the table. An update changes nothing without a row, so EMPRESA must already hold
    // one.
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
        // Checks the button without emitting its signals, so no slot connected to them runs; the
        // braces end the blocking before the fields are filled.
        const QSignalBlocker quiet(pedido);
        pedido->setChecked(true);
    }
    form.findChild<QLineEdit*>("Edit1")->setText("50");
    // The MOVIMENTO row above carries no client name, so the name expected on paper shows that the
    // sheet reads the live field.
    form.findChild<QLineEdit*>("Edit2")->setText("ANA SOUZA");
    form.findChild<kit::ui::RealEdit*>("RealEdit11")->setValue(1000);
    sales::U_Vendas.ResumoModo = QStringLiteral("2");

    const kit::report::Document resumo = open("TF_Resumo", &form);
    // An assert, since pages[0] is read next and must exist.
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
    // textsNamed() gives one entry per printed item over all the pages, so a list of one also
    // proves that the label is not repeated.
    EXPECT_EQ(textsNamed(check, "lbCliente"), QStringList{"ANA SOUZA"});
    EXPECT_EQ(textsNamed(check, "lbNumero"), QStringList{"Numero.: 50"});
    EXPECT_EQ(forms->opened(), (QStringList{"PreviewDialog", "PreviewDialog"}));
}

TEST_F(SheetFormsTest, TheMeasurementSheetsFromTheirMenuCommands)
{
    insert("MOVIMENTO", {{"CODIGO", 51}, {"TIPO", "1"}, {"VENDEDOR", "PEDRO"}});
    workRow("X_MOVITEMP", {{"AMBIENTE", "Cozinha"}, {"LINHA", "1"}, {"DESCRICAO", "BANCADA"}, {"QTDE", 1}});
    sales::TF_Vendas form(nullptr, seat);
    form.show();
    form.openHeader(51);
    form.findChild<QLineEdit*>("Edit1")->setText("51");
    // The first pair fixes the element type for the braced second one, so both commands must have
    // the same signature.
    for (const auto& [command, architect] :
         {std::pair{&sales::FormpMedicodeColocao1Click, false}, {&sales::menVendasPlanilhaMedicaoArqClick, true}}) {
        kit::report::Document doc;
        forms->expect("PreviewDialog", [&doc](QDialog& d) {
            doc = static_cast<kit::report::PreviewDialog&>(d).document();
            d.accept();
        });
        command(form);
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(textsNamed(doc, "lbAmbiente"), QStringList{"Cozinha"});
        EXPECT_EQ(textsNamed(doc, "cDescricao"), QStringList{" - BANCADA"});
        // Compares presence with the flag, so the caption must appear for the architect's command
        // and be absent for the other.
        EXPECT_EQ(doc.pages[0].texts().contains(QStringLiteral("e-mail Arq.")), architect);
    }
}

TEST_F(SheetFormsTest, TheClientMaterialsOrTheMessageWhenThereAreNone)
{
    insert("MOVIMENTO", {{"CODIGO", 52}, {"TIPO", "2"}, {"CODCLI", 5}, {"NOMCLI", "ANA"}});
    sales::TF_Vendas form(nullptr, seat);
    form.show();
    form.openHeader(52);
    form.findChild<QLineEdit*>("Edit1")->setText("52");
    for (const char* layout : {"TF_RelMatCli", "TF_RelMat_Dkt"}) {
        // No MAT_CLI row exists for order 52 yet, so each layout must answer with this message.
        prompts->expectInformation(printing::kSemDadosParaImpressao);
        shell::openForm(QString::fromLatin1(layout), &form);
    }
    EXPECT_TRUE(forms->opened().isEmpty());

    // Inserted while the form is already open: the same two commands now find the material, with
    // no reload of the header. PEDIDO ties it to movement 52.
    insert("MAT_CLI", {{"CODIGO", 1}, {"PEDIDO", 52}, {"AMBIENTE", "Banho"}, {"DESCRICAO", "CUBA"}, {"CODCLI", 5}});
    EXPECT_EQ(textsNamed(open("TF_RelMatCli", &form), "lbAmbiente"), QStringList{"AMBIENTE:-  Banho"});
    EXPECT_EQ(textsNamed(open("TF_RelMat_Dkt", &form), "lbAmbiente"), QStringList{"AMBIENTE: Banho"});
}

TEST_F(SheetFormsTest, TheSheetsOfTheCustomerLayoutsAreRegistered)
{
    for (const char* name : {"TF_Planmed", "TfrmPlanilhaMedicao", "TF_RelMatCli", "TF_RelMat_Dkt"})
        EXPECT_TRUE(shell::isFormRegistered(QString::fromLatin1(name))) << name;
}

}  // namespace
