// The layouts as the sales form opens them: by name through the form
// registry, over what the live form shows, in the preview.
#include "printing/PrintingForms.h"
#include "printing/layouts/SalesPrintContext.h"

#include "sales/form/U_Vendas.h"
#include "shell/FormRegistry.h"

#include "kit/report/PreviewDialog.h"
#include "kit/ui/RealEdit.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Runs the real sales form over a test database. The form, the registry and the context provider
// must all see the same ctx, so the fixture owns it and keeps it alive until TearDown() has
// finished.
class LayoutFormsTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(198, u'S');
        // The provider hands out a copy of ctx as it stands at each call. It captures this
        // fixture, so the earlier provider is kept and put back before the fixture goes away.
        previous_ = registers::setContextProvider([this] { return ctx; });
        exec("insert into USUARIOS (CODIGO, NOME, MASTER) values ('00007', 'MARIA', 'N')");
        exec(
            "insert into FUNCIONARIOS (CODIGO, DTADM, NOME, SETOR, EMAIL) values (1, '2020-01-01', 'PEDRO', '1', "
            "'pedro@casa.com')");
        exec(
            "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) values (1, 1, "
            "'2024-01-10', 'ANA', '529.982.247-25')");
        // An update changes nothing in an empty table, so this counts on DbTest's database already
        // holding an EMPRESA row.
        exec("update EMPRESA set NOME = 'MARMORARIA MODELO', CNPJ = '90.000.001/0001-01'");
        // The work rows carry the number 7, which is the user code "00007" read as an integer;
        // with another number the layouts would not find this user's room and item.
        exec("insert into X_AMBIENTE (COD1, NOME, USUARIO) values (1, 'Sala', 7)");
        exec(
            "insert into X_MOVITEMP (COD1, COD2, AMBIENTE, DESCRICAO, QTDE, UM, TOTAL_VISTA, LINHA, USUARIO) "
            "values (1, 1, 'Sala', 'PISO', 2, 'M2', 300, '1', 7)");
        printing::registerForms();
    }
    void TearDown() override
    {
        // The form goes first, while the provider and the database it was opened on are still in
        // place.
        form.reset();
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

    // findChild() gives null when no child has both this object name and this class, so the name
    // and W must match the form.
    template <class W>
    W* w(const char* name)
    {
        return form->findChild<W*>(QString::fromLatin1(name));
    }

    // Fills the controls by hand after the form is shown, then opens client 1, the row written in
    // SetUp(). The values typed here are the ones the tests look for.
    sales::TF_Vendas& openForm()
    {
        form = std::make_unique<sales::TF_Vendas>(nullptr, ctx);
        form->show();
        w<QLineEdit>("Edit1")->setText("55");
        w<QLineEdit>("Edit2")->setText("ANA");
        w<QPlainTextEdit>("Memo1")->setPlainText("Entrega no sábado.");
        w<kit::ui::RealEdit>("RealEdit13")->setValue(12.5);
        w<QCheckBox>("CheckBox30")->setChecked(true);
        form->openClient("1");
        return *form;
    }

    registers::Context ctx;
    registers::ContextProvider previous_;
    std::unique_ptr<sales::TF_Vendas> form;
};

TEST_F(LayoutFormsTest, TheContextReadsTheFormAsItShows)
{
    sales::TF_Vendas& f = openForm();
    const auto c = printing::layouts::SalesPrintContext::fromForm(f);
    EXPECT_EQ(c.user, 7);
    EXPECT_EQ(c.Edit1, "55");
    EXPECT_EQ(c.Memo1, "Entrega no sábado.");
    EXPECT_DOUBLE_EQ(c.RealEdit13, 12.5);
    EXPECT_TRUE(c.CheckBox30);
    // CheckBox9 is left untouched by openForm(), so it shows that unticked boxes are read too,
    // beside the ticked CheckBox30.
    EXPECT_FALSE(c.CheckBox9);
    EXPECT_EQ(c.cliente.value("CLI_NOME").toString(), "ANA");
    EXPECT_EQ(c.empresa.value("NOME").toString(), "MARMORARIA MODELO");
    EXPECT_FALSE(c.param.value("CONTROLE").toString().isEmpty());
}

TEST_F(LayoutFormsTest, OpenedByNameInThePreview)
{
    openForm();
    for (const char* name : {"TF_Impedido", "TF_Impevenda"}) {
        SCOPED_TRACE(name);
        // A fresh guard for each layout, so a preview expected for one cannot answer for the next.
        testsupport::ScriptedModalsGuard forms;
        QStringList texts;
        // The answer is set up before the form is opened, since the modal preview holds up
        // openForm() until it is closed. The texts are copied out before accept(), as the dialog
        // may not outlive the call.
        forms->expect("PreviewDialog", [&texts](QDialog& d) {
            texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
            d.accept();
        });
        shell::openForm(QString::fromLatin1(name), form.get());
        EXPECT_TRUE(texts.contains("Sala"));
        EXPECT_TRUE(texts.contains("Numero.: 55"));
        // The two layouts may print the description differently, so either the bare text or the
        // one with a trailing dash is accepted.
        EXPECT_TRUE(texts.contains("PISO") || texts.contains("PISO - "));
    }
}

}  // namespace

namespace {

// Needs no database or form: it only asks the registry for the names. They are written exactly as
// registered, some with a small "i", and the failing name is shown with the message.
TEST(PrintingRegistry, EveryLayoutAndCommandOfThePrintsIsRegistered)
{
    printing::registerForms();
    for (const char* name : {"TF_Impedido_a", "TF_Impedido_b", "TF_impedido_c", "TF_impedido_d", "TF_Impedido_e",
                             "TF_Impedido_f", "TF_Comparativo", "TF_Romaneio", "TF_Impetia", "TF_Impetio", "btCorvale"})
        EXPECT_TRUE(shell::isFormRegistered(QString::fromLatin1(name))) << name;
}

}  // namespace
