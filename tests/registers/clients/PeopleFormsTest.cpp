// The client and supplier registers as windows: each button's right refused
// writes nothing (a table over registers and buttons), a closed search puts
// the register on the dialog's row, and a new work site starts from the
// client.
#include "../PeopleFixture.h"

#include "registers/clients/U_Cadobra.h"
#include "registers/clients/U_Clientes.h"
#include "registers/suppliers/U_Fornecedores.h"

#include "kit/db/Error.h"
#include "kit/ui/DbNavigator.h"
#include "kit/ui/Keys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace registers;
using namespace peopletest;

namespace {

class PeopleFormsTest : public PeopleTest {};

struct RightCase {
    const char* form;
    int tag;       // 1 Incluir, 2 Alterar, 3 Excluir
    int position;  // the LIBERA position refused
};

TEST_F(PeopleFormsTest, ARefusedRightShowsTheRefusalAndWritesNothing)
{
    insertClient(1, "ANA");
    insert("FORNECEDORES", {{"CODIGO", 1}, {"RAZAO", "PEDRAS SA"}});
    insert("END_OBRA", {{"CODIGO", 1}, {"CODCLI", 1}, {"OBRA", "CASA"}});
    const RightCase cases[] = {
        {"TF_Clientes", 1, 5},      {"TF_Clientes", 2, 11},     {"TF_Clientes", 3, 17}, {"TF_Fornecedores", 1, 7},
        {"TF_Fornecedores", 2, 13}, {"TF_Fornecedores", 3, 19}, {"TF_Cadobra", 2, 11},  {"TF_Cadobra", 3, 17},
    };
    for (const RightCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.tag));
        ctx.libera = rightsWithout({c.position});
        std::unique_ptr<RegisterForm> client = std::make_unique<TF_Clientes>(nullptr, ctx);
        std::unique_ptr<RegisterForm> form;
        if (QLatin1String(c.form) == QLatin1String("TF_Clientes")) {
            form = std::move(client);
        } else if (QLatin1String(c.form) == QLatin1String("TF_Fornecedores")) {
            form = std::make_unique<TF_Fornecedores>(nullptr, ctx);
        } else {
            client->core().open();
            form = std::make_unique<TF_Cadobra>(client->query(), nullptr, ctx);
        }
        form->core().open();
        form->core().searched(1);
        prompts->expectInformation(kRefusal);
        const bool done = c.tag == 1   ? form->bt_incluiClick()
                          : c.tag == 2 ? form->bt_alterarClick()
                                       : form->bt_excluirClick();
        EXPECT_FALSE(done);
        EXPECT_FALSE(form->query().isEditing());
        form.reset();
        client.reset();
        EXPECT_EQ(count("CLIENTES") + count("FORNECEDORES") + count("END_OBRA"), 3);
        EXPECT_EQ(count("HISTORICO") + count("ARQLOG"), 0);
    }
}

TEST_F(PeopleFormsTest, AClosedClientSearchPutsTheRegisterOnTheDialogsRow)
{
    insertClient(1, "ANA", {{"CLI_VENDEDOR", "PEDRO"}});
    insertClient(2, "BETO", {{"CLI_VENDEDOR", "JOAO"}, {"T_ESP", "X"}});
    TF_Clientes form(nullptr, ctx);
    form.show();
    forms->expect("TF_Pesqcli", [](QDialog& f) {
        auto& dlg = static_cast<SearchDialog&>(f);
        dlg.searchBox()->setText("bet");
        dlg.reject();  // the close box chooses as a double click does
    });
    ASSERT_TRUE(form.bt_pesquisaClick());
    EXPECT_EQ(form.query().field("CLI_NUMERO").asInt(), 2);
    EXPECT_EQ(form.findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("JOAO"));
    EXPECT_TRUE(form.rules().specialBox);
    EXPECT_TRUE(form.buttons().alterar->isEnabled());
    form.close();
}

// "Excluir" of a client: the seller box, the special-table tick and the
// notes show the client now current (the billing sheet prints that seller),
// and a move of the navigator shows the next one whole.
TEST_F(PeopleFormsTest, AfterADeleteOrAMoveTheWindowShowsTheClientNowCurrent)
{
    insertClient(1, "ANA", {{"CLI_VENDEDOR", "PEDRO"}, {"CLI_HIST", "cliente antigo"}});
    insertClient(2, "BETO", {{"CLI_VENDEDOR", "JOAO"}, {"T_ESP", "X"}});
    insertClient(3, "CAIO", {{"CLI_VENDEDOR", "LUIS"}});
    TF_Clientes form(nullptr, ctx);
    form.show();
    forms->expect("TF_Pesqcli", [](QDialog& f) {
        auto& dlg = static_cast<SearchDialog&>(f);
        dlg.searchBox()->setText("bet");
        dlg.reject();
    });
    ASSERT_TRUE(form.bt_pesquisaClick());
    prompts->expectConfirm(kConfirmDelete, true);
    ASSERT_TRUE(form.bt_excluirClick());
    const auto showsCurrent = [&](const char* way) {
        SCOPED_TRACE(way);
        auto& q = form.query();
        EXPECT_EQ(form.findChild<QLineEdit*>("Edit1")->text(), q.field("CLI_VENDEDOR").asString());
        EXPECT_EQ(form.findChild<QCheckBox*>("CheckBox1")->isChecked(), q.field("T_ESP").asString() == "X");
        EXPECT_EQ(form.findChild<QPlainTextEdit*>("Memo2")->toPlainText(), q.field("CLI_HIST").asString());
    };
    showsCurrent("a delete");
    form.findChild<DbNavigator*>("DBNavigator1")->firstButton()->click();
    showsCurrent("a move");
    form.close();
}

// The CPF/CNPJ box wears the mask of the client's type: the stored number
// shown in it, typed digits filling its places and a letter not taken.
TEST_F(PeopleFormsTest, TheTaxNumberBoxWearsTheMaskOfTheClientsType)
{
    const struct {
        int type;
        const char* stored;
        const char* shown;
        const char* typed;
        const char* after;
    } rows[] = {
        {1, "52998224725", "529.982.247-25", "1a2345678909", "123.456.789-09"},
        {2, "11222333000181", "11.222.333/0001-81", "11a222333000181", "11.222.333/0001-81"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        exec("delete from CLIENTES");
        insertClient(1, "ANA", {{"CLI_TIPO", r.type}, {"CLI_CPF", QString::fromLatin1(r.stored)}});
        TF_Clientes form(nullptr, ctx);
        form.show();
        auto* cpf = form.findChild<QLineEdit*>(QStringLiteral("DBEdit7"));
        EXPECT_EQ(cpf->text(), QString::fromLatin1(r.shown));
        EXPECT_FALSE(form.query().isEditing());
        EXPECT_EQ(form.query().field("CLI_CPF").asString(), QString::fromLatin1(r.stored));
        ASSERT_TRUE(form.bt_alterarClick());
        cpf->selectAll();
        cpf->del();
        cpf->setCursorPosition(0);
        uitest::type(cpf, QString::fromLatin1(r.typed));
        EXPECT_EQ(cpf->text(), QString::fromLatin1(r.after));
        EXPECT_EQ(form.query().field("CLI_CPF").asString(), QString::fromLatin1(r.after));
        prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
        form.bt_cancelaClick();
    }
}

// Before a client's type says which, the tax and identity boxes take
// either number.
TEST_F(PeopleFormsTest, AnEmptyClientRegisterCaptionsBothKindsOfNumber)
{
    TF_Clientes form(nullptr, ctx);
    form.show();
    EXPECT_EQ(form.findChild<QLabel*>("lblCpf")->text(), QStringLiteral("CPF/CNPJ:"));
    EXPECT_EQ(form.findChild<QLabel*>("lblRg")->text(), QStringLiteral("Insc/RG:"));
    form.close();
}

TEST_F(PeopleFormsTest, ANewWorkSiteStartsWithTheClientsNameAndAddress)
{
    insertClient(1, "ANA",
                 {{"CLI_ENDERECO", "RUA A"},
                  {"CLI_COMPLEMENTO", "FUNDOS"},
                  {"CLI_BAIRRO", "CENTRO"},
                  {"CLI_CIDADE", "FLORIPA"},
                  {"CLI_UF", "SC"},
                  {"CLI_TELEFONE", "4833330000"},
                  {"CLI_CEP", "88000-000"}});
    TF_Clientes client(nullptr, ctx);
    client.core().open();
    TF_Cadobra sites(client.query(), nullptr, ctx);
    sites.core().open();
    ASSERT_TRUE(sites.bt_incluiClick());
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(sites.bt_gravaClick());
    EXPECT_EQ(scalar("select OBRA from END_OBRA").toString(), QStringLiteral("ANA"));
    EXPECT_EQ(scalar("select CODCLI from END_OBRA").toInt(), 1);
    EXPECT_EQ(scalar("select ENDERECO || '|' || COMPLEMENTO || '|' || BAIRRO || '|' || CIDADE || '|' || UF || '|' "
                     "|| TELEFONE || '|' || CEP from END_OBRA")
                  .toString(),
              QStringLiteral("RUA A|FUNDOS|CENTRO|FLORIPA|SC|4833330000|88000-000"));
}

// The longest telephone and complement the client keeps start the new site
// whole: the site's telephone is the one the measurer calls.
TEST_F(PeopleFormsTest, ANewWorkSiteTakesTheClientsLongestTelephoneAndComplementWhole)
{
    const QString phone = QStringLiteral("(48) 3333-0000 / 48 99999-0000"), complement = QString(59, u'C') + u'X';
    ASSERT_EQ(phone.size(), 30);
    insertClient(1, "ANA", {{"CLI_TELEFONE", phone}, {"CLI_COMPLEMENTO", complement}, {"CLI_CELULAR", "48999990000"}});
    TF_Clientes client(nullptr, ctx);
    client.core().open();
    TF_Cadobra sites(client.query(), nullptr, ctx);
    sites.show();
    sites.core().open();
    ASSERT_TRUE(sites.bt_incluiClick());
    EXPECT_EQ(sites.findChild<QLineEdit*>("DBEditTELEFONE")->text(), phone);
    EXPECT_EQ(sites.findChild<QLineEdit*>("DBEditCOMPLEMENTO")->text(), complement);
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(sites.bt_gravaClick());
    EXPECT_EQ(scalar("select TELEFONE from END_OBRA").toString(), phone);
    EXPECT_EQ(scalar("select COMPLEMENTO from END_OBRA").toString(), complement);
    EXPECT_EQ(scalar("select CELULAR from END_OBRA").toString(), QStringLiteral("48999990000"));
    sites.close();
}

// A complement as long as the client's column (typed in the newer dialog, or
// kept from the earlier program) is shown whole in "Compl." and an alteration
// of another box keeps it.
TEST_F(PeopleFormsTest, TheLongestComplementIsShownWholeAndKeptByAnAlteration)
{
    const QString complement = QStringLiteral("BLOCO B APARTAMENTO 1203 ENTRADA PELA RUA DE TRAS DO MERCADO");
    ASSERT_EQ(complement.size(), 60);
    insertClient(1, "ANA",
                 {{"CLI_ENDERECO", "RUA A"},
                  {"CLI_END_COB", "RUA A"},
                  {"CLI_COMPLEMENTO", complement},
                  {"CLI_CEP", "1"},
                  {"CLI_CEP_COB", "1"},
                  {"CLI_TELEFONE", "1"}});
    TF_Clientes form(nullptr, ctx);
    form.show();
    ASSERT_EQ(form.query().value("CLI_NUMERO").toInt(), 1);
    auto* box = form.findChild<QLineEdit*>("DBEdit30");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), complement);
    ASSERT_TRUE(form.bt_alterarClick());
    form.findChild<QLineEdit*>("DBEdit23")->setText(QStringLiteral("4833330000"));
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(form.bt_gravaClick());
    EXPECT_EQ(scalar("select CLI_TELEFONE from CLIENTES").toString(), QStringLiteral("4833330000"));
    EXPECT_EQ(scalar("select CLI_COMPLEMENTO from CLIENTES").toString(), complement);
    // and one letter of the complement changed stores the rest of it
    ASSERT_TRUE(form.bt_alterarClick());
    box->setText(u'b' + box->text().mid(1));
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(form.bt_gravaClick());
    EXPECT_EQ(scalar("select CLI_COMPLEMENTO from CLIENTES").toString(), u'b' + complement.mid(1));
    form.close();
}

// A new work site needs no right; a delete whose commit fails says
// "Houve erro na gravação!" and the site stays.
TEST_F(PeopleFormsTest, WorkSitesIncludeWithoutARightAndATurnedDownDeleteSaysSo)
{
    insertClient(1, "ANA");
    ctx.libera = rightsWithout({5, 11, 17});
    TF_Clientes client(nullptr, ctx);
    client.core().open();
    {
        TF_Cadobra sites(client.query(), nullptr, ctx);
        sites.core().open();
        ASSERT_TRUE(sites.bt_incluiClick());
        prompts->expectConfirm(kConfirmSave, true);
        ASSERT_TRUE(sites.bt_gravaClick());
    }
    EXPECT_EQ(count("END_OBRA"), 1);

    // the database turns down the commit of a transaction that deleted a site
    exec(
        "create trigger END_OBRA_AD_TESTE for END_OBRA after delete as "
        "begin rdb$set_context('USER_TRANSACTION', 'OBRA_EXCLUIDA', '1'); end");
    exec("create exception E_TESTE 'recusado'");
    exec(
        "create trigger RECUSA_COMMIT_TESTE on transaction commit as "
        "begin if (rdb$get_context('USER_TRANSACTION', 'OBRA_EXCLUIDA') = '1') then exception E_TESTE; end");
    ctx.libera = allRights();
    TF_Cadobra sites(client.query(), nullptr, ctx);
    sites.core().open();
    prompts->expectConfirm(kConfirmDelete, true).expectInformation(kSaveError + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(sites.bt_excluirClick());
    EXPECT_EQ(count("END_OBRA"), 1);
}

}  // namespace
