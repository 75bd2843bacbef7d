// The newer client forms over the data module's shared query: a new client
// starts as a firm and is saved with a name and more than ten characters of
// CPF/CNPJ (no check digits); the list searches as typed; adding and
// changing test no right.
#include "../PeopleFixture.h"

#include "registers/clients/CnpjConsultation.h"
#include "registers/clients/untCliente.h"
#include "registers/clients/untClienteConsultaCNPJ.h"
#include "registers/clients/untClienteDados.h"
#include "registers/pattern/RegisterPattern.h"

#include "shell/Dm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace registers;
using namespace peopletest;

namespace {

// The list and its dialog work on the data module's qrCliente, so these tests set fields, move and
// read through dm->qrCliente instead of through a query of the form.
class NewerClientTest : public PeopleTest {
protected:
    void SetUp() override
    {
        // The base goes first because the data module is built over the db() it prepares.
        PeopleTest::SetUp();
        dm = std::make_unique<shell::Tdm>(db());
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the data module is let go while the database it was built on
        // is still there.
        dm.reset();
        PeopleTest::TearDown();
    }
    // Adicionar with the dialog scripted: the values typed, then Salvar.
    void add(TfrmCliente& list, const QVariantMap& typed)
    {
        // The script is registered before adicionar() opens the dialog. The typed map is captured
        // by value, so the handler does not depend on the caller's temporary.
        forms->expect("frmClienteDados", [this, typed](QDialog& f) {
            for (auto it = typed.begin(); it != typed.end(); ++it)
                dm->qrCliente.setValue(it.key(), it.value());
            auto& dlg = static_cast<TfrmClienteDados&>(f);
            // A refused save is followed by reject(), which ends the dialog without a record; the
            // short-number test counts on this to find the table still empty.
            if (!dlg.salvar())
                dlg.reject();
        });
        list.adicionar();
    }
    std::unique_ptr<shell::Tdm> dm;
};

// "123" has three characters and is refused with the warning; "12345678901" has eleven and passes
// the length test, although as a CPF its check digits would have to be 09 and not 01.
TEST_F(NewerClientTest, ANewFirmIsSavedWithoutCheckDigitsButNotWithAShortNumber)
{
    TfrmCliente list(nullptr, ctx);
    list.pesquisar();
    prompts->expectWarning("Campo CNPJ, deve ser preenchido obrigatoriamente...");
    add(list, {{"CLI_NOME", "PEDRAS SA"}, {"CLI_CPF", "123"}});
    EXPECT_EQ(count("CLIENTES"), 0);
    add(list, {{"CLI_NOME", "PEDRAS SA"}, {"CLI_CPF", "12345678901"}});
    // Neither the type nor the registration date was typed, so both come from the form's own
    // defaults: 2 is the firm, kept even though the number has the eleven digits of a CPF.
    EXPECT_EQ(scalar("select CLI_TIPO from CLIENTES").toInt(), 2);
    EXPECT_EQ(scalar("select CLI_DATA_CADASTRO from CLIENTES").toDate(), QDate::currentDate());
}

TEST_F(NewerClientTest, AddingAndChangingTestNoRight)
{
    insertClient(1, "ANA");
    // Positions 5, 11 and 17 are the ones that refuse Incluir, Alterar and Excluir in the older
    // client register. No refusal is scripted here, since the newer forms are expected to go ahead
    // without asking.
    ctx.libera = rightsWithout({5, 11, 17});
    TfrmCliente list(nullptr, ctx);
    list.pesquisar();
    add(list, {{"CLI_NOME", "PEDRAS SA"}, {"CLI_CPF", "12345678901"}});
    EXPECT_EQ(count("CLIENTES"), 2);
    // editar() takes no key and works on the row the query stands on. After the addition that need
    // not be ANA, so the row is located first; ASSERT stops the test before another client could
    // be changed.
    ASSERT_TRUE(dm->qrCliente.locate(QStringLiteral("CLI_NOME"), QStringLiteral("ANA")));
    forms->expect("frmClienteDados", [this](QDialog& f) {
        dm->qrCliente.setValue(QStringLiteral("CLI_TELEFONE"), QStringLiteral("4833330000"));
        static_cast<TfrmClienteDados&>(f).salvar();
    });
    EXPECT_TRUE(list.editar());
    EXPECT_EQ(scalar("select CLI_TELEFONE from CLIENTES where CLI_NUMERO = 1").toString(),
              QStringLiteral("4833330000"));
}

// "souza" finds nothing and "SOUZA" finds ANA SOUZA, so the empty result comes from the case of
// the letters and not from a row that could not be reached. The match is also inside the name, not
// just at its beginning.
TEST_F(NewerClientTest, TheListsSearchKeepsTheCaseOfWhatIsTyped)
{
    insertClient(1, "ANA SOUZA");
    TfrmCliente list(nullptr, ctx);
    list.findChild<QLineEdit*>("edtNome")->setText("souza");
    list.pesquisar();
    EXPECT_TRUE(dm->qrCliente.isEmpty());
    list.findChild<QLineEdit*>("edtNome")->setText("SOUZA");
    list.pesquisar();
    EXPECT_EQ(dm->qrCliente.recordCount(), 1);
}

// Street, number and complement are joined with a comma and a blank into the one billing street
// column, while district and CEP go to billing columns of their own. The values are read back from
// the table, so the test covers the save as well as the copy.
TEST_F(NewerClientTest, TheBillingAddressCopiesStreetNumberAndComplement)
{
    insertClient(1, "ANA",
                 {{"CLI_ENDERECO", "RUA A"},
                  {"CLI_NUM", "10"},
                  {"CLI_COMPLEMENTO", "AP 2"},
                  {"CLI_BAIRRO", "CENTRO"},
                  {"CLI_CEP", "88000-000"}});
    TfrmCliente list(nullptr, ctx);
    list.pesquisar();
    forms->expect("frmClienteDados", [](QDialog& f) {
        auto& dlg = static_cast<TfrmClienteDados&>(f);
        dlg.copiarEndereco();
        dlg.salvar();
    });
    list.editar();
    EXPECT_EQ(scalar("select CLI_END_COB from CLIENTES").toString(), QStringLiteral("RUA A, 10, AP 2"));
    EXPECT_EQ(scalar("select CLI_CEP_COB from CLIENTES").toString(), QStringLiteral("88000-000"));
    EXPECT_EQ(scalar("select CLI_BAIRRO_COB from CLIENTES").toString(), QStringLiteral("CENTRO"));
}

// The longest street, number and complement the client's boxes take: the
// billing street holds all three whole.
TEST_F(NewerClientTest, TheBillingAddressCopiesTheLongestStreetNumberAndComplementWhole)
{
    // Street 50, number 10 and complement 60 characters, with two separators of two, make 124 in
    // the billing street. The last letters S and X differ from the filling, so losing just one
    // character at the end of a part shows.
    const QString street = QString(49, u'R') + u'S', number = QStringLiteral("1234567890"),
                  complement = QString(59, u'C') + u'X';
    insertClient(
        1, "ANA",
        {{"CLI_ENDERECO", street}, {"CLI_NUM", number}, {"CLI_COMPLEMENTO", complement}, {"CLI_CEP", "88000-000"}});
    TfrmCliente list(nullptr, ctx);
    list.pesquisar();
    forms->expect("frmClienteDados", [](QDialog& f) {
        auto& dlg = static_cast<TfrmClienteDados&>(f);
        dlg.copiarEndereco();
        dlg.salvar();
    });
    list.editar();
    EXPECT_EQ(scalar("select CLI_END_COB from CLIENTES").toString(),
              street + QStringLiteral(", ") + number + QStringLiteral(", ") + complement);
}

TEST_F(NewerClientTest, ViewingAndCancellingChangesNothingAndAPersonHasNoCnpjConsultation)
{
    insertClient(1, "ANA");
    TfrmCliente list(nullptr, ctx);
    list.pesquisar();
    forms->expect("frmClienteDados", [this](QDialog& f) {
        auto& dlg = static_cast<TfrmClienteDados&>(f);
        // Viewing is held in two ways: the group of boxes is disabled and the query is not put
        // into editing, so there is no pending change for Cancelar to undo.
        EXPECT_FALSE(dlg.findChild<QWidget*>("grDados")->isEnabled());
        EXPECT_FALSE(dm->qrCliente.isEditing());
        dlg.findChild<QPushButton*>("btnCancelar")->click();
    });
    list.visualizar();
    // The same client is opened again, this time to edit. The message is scripted before
    // pesquisarCnpj() is called, and the reject() after it drops the edit, so the name read at the
    // end must still be the first one.
    forms->expect("frmClienteDados", [this](QDialog& f) {
        auto& dlg = static_cast<TfrmClienteDados&>(f);
        prompts->expectInformation("A Consulta esta disponível somente para CNPJ.");
        dlg.pesquisarCnpj();
        dlg.reject();
    });
    list.editar();
    EXPECT_EQ(scalar("select CLI_NOME from CLIENTES").toString(), QStringLiteral("ANA"));
}

// A consultation that knows one firm and any captcha but "".
class FakeConsultation : public CnpjConsultation {
public:
    QByteArray captcha() override { return {}; }
    // The arguments are not looked at and the answer is the same firm each time, so the refusal of
    // an empty captcha in the test below has to come from the dialog. Fields not set here keep the
    // values they were constructed with.
    bool consult(const QString&, const QString&, bool, shell::TResultCNPJ& out) override
    {
        out.RazaoSocial = "PEDRAS DO SUL LTDA";
        out.Logradouro = "RUA DAS PEDRAS";
        out.Numero = "100";
        out.Municipio = "FLORIANOPOLIS";
        out.UF = "SC";
        out.CodigoMunicipio = "4205407";
        return true;
    }
};

TEST_F(NewerClientTest, TheCnpjConsultationNeedsTheCaptchaAndFillsTheClient)
{
    FakeConsultation fake;
    // The consultation is installed by address and the object is a local of this test, so it has
    // to be taken out again before the test returns.
    installCnpjConsultation(&fake);
    auto& q = dm->qrCliente;
    // The name parameter is bound before open(), and append() then gives the dialog a new record
    // to fill. Nothing is posted: the checks read the fields of the record still being edited.
    q.bind("xNome", "%");
    q.open();
    q.append();
    // Set beforehand so that the check on CLI_RG below can tell a field left alone from one the
    // consultation emptied.
    q.setValue("CLI_RG", "ISENTO");
    TfrmClienteConsultaCNPJ dlg(q, "11.222.333/0001-81");
    prompts->expectInformation("É necessário digitar o captcha.");
    EXPECT_FALSE(dlg.consultar());
    dlg.findChild<QLineEdit*>("edtCaptcha")->setText("ABCDE");
    EXPECT_TRUE(dlg.consultar());
    EXPECT_EQ(q.field("CLI_CPF").asString(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(q.field("CLI_NOME").asString(), QStringLiteral("PEDRAS DO SUL LTDA"));
    EXPECT_EQ(q.field("CLI_CODMUN").asString(), QStringLiteral("4205407"));
    EXPECT_EQ(q.field("CLI_RG").asString(), QStringLiteral("ISENTO"));  // no state registration is offered
    // The checks above are EXPECT, which go on after a failure, so this line is reached. An ASSERT
    // among them would return early and leave the address of a destroyed object installed for
    // later tests.
    installCnpjConsultation(nullptr);
}

}  // namespace
