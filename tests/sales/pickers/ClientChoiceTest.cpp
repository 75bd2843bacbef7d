// The sales form's client searches: which clients each document may get, the
// searches as typed, and what closing writes into the sales form.
#include "PickerFixture.h"

#include "sales/form/U_Vendas.h"
#include "sales/pickers/U_Pescliven.h"
#include "sales/pickers/U_Pescliven1.h"
#include "ui_U_Pescliven.h"
#include "ui_U_Pescliven1.h"
#include "ui_U_Vendas.h"

#include "registers/pattern/RegisterPattern.h"

#include <gtest/gtest.h>

namespace {

using sales::pickers::TF_Pescliven;
using sales::pickers::TF_Pescliven1;

// Seeds one client on the normal table (1) and two on the special table (2 and 3, marked by
// T_ESP), then opens a search over a live sales form. The search is not handed the form, yet it
// reads the document's client and check boxes from it and writes the choice back on closing. So
// openSalesForm() has to run before a search is built. Tests set the form's controls, move the
// search's cursor, close it and read the form again.
class ClientChoiceTest : public testsupport::PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        client(1, "ANA SOUZA", "111.111.111-11", {});
        client(2, "BRUNO ESPECIAL", "222.222.222-22", {{"T_ESP", "X"}});
        client(3, "CARLA SOUZA", "33.333.333/0001-33",
               {{"T_ESP", "X"},
                {"CLI_END_COB", "RUA DAS PEDRAS, 10"},
                {"CLI_BAIRRO_COB", "CENTRO"},
                {"CLI_CIDADE_COB", "VITORIA"},
                {"CLI_UF_COB", "ES"},
                {"CLI_CEP_COB", "29000-000"},
                {"CLI_TELEFONE", "(27) 3333-3333"}});
    }
    void TearDown() override
    {
        // The pointer is null if a test never opened the form. The form goes before the base
        // fixture is torn down, since it was built on that fixture's context.
        if (vendas) {
            vendas->close();
            vendas.reset();
        }
        PickerTest::TearDown();
    }
    void client(int n, const char* name, const char* cpf, QVariantMap values)
    {
        // These columns are inserted last, so they win over the same names in the values passed
        // in.
        values.insert("CLI_NUMERO", n);
        values.insert("CLI_TIPO", 1);
        values.insert("CLI_DATA_CADASTRO", QDate(2024, 1, 2));
        values.insert("CLI_NOME", name);
        values.insert("CLI_CPF", cpf);
        insertRow("CLIENTES", values);
    }
    void openSalesForm(const QString& controle1 = switches({}))
    {
        // The switches are written before the form is built, so that it finds them already in
        // PARAM.
        exec("update PARAM set CONTROLE1 = :c1", {{"c1", controle1}});
        vendas = std::make_unique<sales::TF_Vendas>(nullptr, context());
        vendas->show();
    }
    static QList<int> listed(TF_Pescliven& f)
    {
        QList<int> out;
        for (int i = 0; i < f.choice().list().recordCount(); ++i)
            out << f.choice().list().fieldAt(i, "CLI_NUMERO").asInt();
        return out;
    }

    std::unique_ptr<sales::TF_Vendas> vendas;
};

TEST_F(ClientChoiceTest, ANewDocumentOffersEveryClientThenTheChosenTable)
{
    openSalesForm();
    vendas->ui->CheckBox33->setChecked(true);  // "Novo"
    {
        TF_Pescliven f(nullptr, context());
        f.show();
        EXPECT_EQ(listed(f), (QList<int>{1, 2, 3}));
        f.ui->Edit1->setText(QStringLiteral("souza"));  // anywhere in the name, any case
        EXPECT_EQ(listed(f), (QList<int>{1, 3}));
        // Closing takes the row under the cursor. The list holds 1 and 3, so the last row is
        // client 3.
        f.ui->EvDBGrid1->dataSetModel()->dataSet()->last();
        f.close();
    }
    EXPECT_EQ(vendas->ui->Edit5->text(), QStringLiteral("3"));
    EXPECT_EQ(vendas->ui->Edit2->text(), QStringLiteral("CARLA SOUZA"));
    EXPECT_FALSE(vendas->ui->Panel20->isHidden());  // "Tabela Especial"
    EXPECT_FALSE(vendas->ui->CheckBox33->isChecked());
    EXPECT_EQ(vendas->Qy_Cliente.value("CLI_NUMERO"), QVariant(3));

    // The document now follows its client's table (the client box's exit
    // marks it): only special-table clients, typed or listed.
    vendas->ui->CheckBox32->setChecked(true);
    // Client 3 is on the special table, so client 1 drops out of the list.
    TF_Pescliven f(nullptr, context());
    f.show();
    EXPECT_EQ(listed(f), (QList<int>{2, 3}));
    EXPECT_EQ(f.choice().list().value("CLI_NUMERO"), QVariant(3));  // standing on the document's client
    f.ui->Edit1->setText(QStringLiteral("especial"));
    EXPECT_EQ(listed(f), QList<int>{2});
    f.close();
}

TEST_F(ClientChoiceTest, SearchesWithinTheDocumentsTable)
{
    openSalesForm();
    // Client 1 has no T_ESP mark, so the list is narrowed to the normal table, where it stands
    // alone.
    vendas->ui->Edit5->setText(QStringLiteral("1"));  // a loaded document on the normal table
    TF_Pescliven f(nullptr, context());
    f.show();
    EXPECT_EQ(listed(f), QList<int>{1});
    {
        // The number belongs to client 2, who exists but is on the other table, so the search
        // finds nothing. It runs as the text is set, so the message must be expected before that.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(registers::kNoMatch);
        f.ui->Edit2->setText(QStringLiteral("222.222"));  // the CPF as typed, punctuation included
    }
    f.ui->Edit2->setText(QStringLiteral("111.111"));
    EXPECT_EQ(listed(f), QList<int>{1});
    // "&Pesquisa" looks among every client.
    f.ui->Edit1->setText(QStringLiteral("a"));
    // All three names contain an "a", and the button ignores the document's table, so clients 2
    // and 3 appear beside 1.
    f.BitBtn1Click();
    EXPECT_EQ(listed(f), (QList<int>{1, 2, 3}));
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(registers::kNoMatch);
        f.ui->Edit1->setText(QStringLiteral("ninguém"));
    }
    f.close();
    // Closing on an empty list: client 0, no name.
    EXPECT_EQ(vendas->ui->Edit5->text(), QStringLiteral("0"));
    EXPECT_EQ(vendas->ui->Edit2->text(), QString());
    EXPECT_TRUE(vendas->ui->Panel20->isHidden());
}

TEST_F(ClientChoiceTest, SpecialTableBySellerListsEveryClientAndLeavesTheMarks)
{
    // With switch 43 on, the table no longer narrows the list, even with CheckBox32 checked.
    openSalesForm(switches({43}));
    vendas->ui->CheckBox32->setChecked(true);
    vendas->ui->CheckBox33->setChecked(true);
    vendas->ui->Panel20->hide();
    TF_Pescliven f(nullptr, context());
    f.show();
    EXPECT_EQ(listed(f), (QList<int>{1, 2, 3}));
    // Rows count from 0, so this is client 2. That client is marked special, yet closing must
    // leave Panel20 hidden and CheckBox33 checked.
    f.ui->EvDBGrid1->dataSetModel()->dataSet()->moveTo(1);
    f.close();
    EXPECT_EQ(vendas->ui->Edit5->text(), QStringLiteral("2"));
    EXPECT_TRUE(vendas->ui->Panel20->isHidden());
    EXPECT_TRUE(vendas->ui->CheckBox33->isChecked());
}

TEST_F(ClientChoiceTest, TheBillingSearchFillsTheBillingPanel)
{
    openSalesForm();
    TF_Pescliven1 f(nullptr, context());
    f.show();
    // Only one name contains this text, so the button takes client 3 without the cursor being
    // moved.
    f.ui->Edit1->setText(QStringLiteral("carla"));
    f.ui->BitBtn2->click();
    EXPECT_EQ(vendas->ui->Label78->text(), QStringLiteral("3"));
    EXPECT_EQ(vendas->ui->Label82->text(), QStringLiteral("CARLA SOUZA"));
    // The address is put together from four columns: street, district, city, and the state after a
    // hyphen.
    EXPECT_EQ(vendas->ui->Label79->text(), QStringLiteral("RUA DAS PEDRAS, 10, Bairro: CENTRO, Cidade: VITORIA-ES"));
    EXPECT_EQ(vendas->ui->Label80->text(), QStringLiteral("29000-000"));
    EXPECT_EQ(vendas->ui->Label81->text(), QStringLiteral("(27) 3333-3333"));
    EXPECT_EQ(vendas->ui->Label84->text(), QStringLiteral("33.333.333/0001-33"));
}

}  // namespace
