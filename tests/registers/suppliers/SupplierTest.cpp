// The supplier registers: the older one's payables guard before the rights
// test, its tax-number requirement and audit entries; the newer dialog's
// save checks with the data module's CPF/CNPJ checks and its duplicate
// warning on digits; the newer list's delete with its history row; and the
// picker that returns no choice when closed without one.
#include "../PeopleFixture.h"
#include "../SeatAtTheQuestion.h"

#include "registers/suppliers/SupplierRegister.h"
#include "registers/suppliers/U_Fornecedores.h"
#include "registers/suppliers/untFornecedor.h"
#include "registers/suppliers/untFornecedorDados.h"
#include "registers/suppliers/untPesqFornecedor.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include "kit/core/Settings.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "shell/Dm.h"
#include "shell/routines/SearchChoices.h"
#include "support/FakeWebService.h"

using namespace registers;
using namespace peopletest;

namespace {

// Both generations of the register work on the same FORNECEDORES table, so the tests of the older
// register, the newer dialog and list, and the picker all start from rows written here.
class SupplierTest : public PeopleTest {
protected:
    // The default row is a firm (TIPO 2) with a well-formed CNPJ. Two calls without their own CGC
    // give two suppliers the same number, which the delete tests do with 5 and 6; a test of the
    // duplicate warning must keep the numbers apart.
    void insertSupplier(int code, const QString& razao, const QVariantMap& more = {})
    {
        QVariantMap row{{"CODIGO", code}, {"RAZAO", razao}, {"TIPO", "2"}, {"CGC", "11.222.333/0001-81"}};
        // Inserting under a key the map already has replaces its value, so `more` overrides the
        // defaults. With {{"TIPO", "1"}, {"CGC", "529.982.247-25"}} the row becomes a person with
        // a CPF, while CODIGO and RAZAO stay as passed.
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert("FORNECEDORES", row);
    }
};

class OlderSupplierTest : public SupplierTest {
protected:
    // Called by each test rather than from SetUp, so that rows can be inserted and ctx.libera
    // changed before the register is built and its list is read.
    void open()
    {
        core = std::make_unique<RegisterCore>(ctx, suppliers::olderSpec());
        suppliers = std::make_unique<SupplierRegister>(*core);
        core->open();
    }
    void TearDown() override
    {
        // The register was built on a reference to the core, so it goes first; the base's TearDown
        // comes last, after everything that worked on the fixture's context is gone.
        suppliers.reset();
        core.reset();
        SupplierTest::TearDown();
    }
    std::unique_ptr<RegisterCore> core;
    std::unique_ptr<SupplierRegister> suppliers;
};

TEST_F(OlderSupplierTest, ASupplierWithPayablesCannotBeDeletedEvenWithoutTheRight)
{
    // Two obstacles stand at once: right 19 is missing and a payable names the supplier. Only the
    // payables message is scripted, so the test fails if the rights are looked at first. CODFOR is
    // written as the text "5" and has to match the numeric CODIGO 5.
    insertSupplier(5, "PEDRAS SA");
    insert("CONTASP", {{"CODIGO", 1}, {"CODFOR", "5"}});
    ctx.libera = rightsWithout({19});
    open();
    core->searched(5);
    prompts->expectInformation("Este Fornecedor Possui Lançamento no Financeiro, Não Pode Ser Excluido");
    EXPECT_FALSE(suppliers->excluir());
    EXPECT_EQ(count("FORNECEDORES"), 1);
}

TEST_F(OlderSupplierTest, SavesAndDeletesAreToldInTheDaysAuditRow)
{
    // Follows one supplier from entry to delete, so that both entries end up in the same audit
    // row. DTCAD is checked straight after incluir(), which shows that today's date is filled in
    // on entry and not on saving.
    open();
    ASSERT_TRUE(suppliers->incluir());
    EXPECT_EQ(core->query().field("DTCAD").asDate(), QDate::currentDate());
    core->query().setValue("TIPO", "2");
    core->query().setValue("RAZAO", "MARMORES LTDA");
    prompts->expectInformation("É obrigatório informar o CNPJ");
    // Only the CNPJ message is scripted for this try, so the tax number is checked before the save
    // question is asked. The refusal leaves the record in edit, and the same entry goes on below
    // without a second incluir().
    EXPECT_FALSE(suppliers->gravar());
    core->query().setValue("CGC", "11222333000181");
    // Leaving the box rewrites the raw digits in the mask's form, which is why 11222333000181 is
    // read back from the table as 11.222.333/0001-81. It returns true because no other supplier
    // holds the number.
    EXPECT_TRUE(suppliers->leaveTaxBox());
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(suppliers->gravar());
    // The code is given by the register and not by the test, so it is read from the table, and it
    // has to be read before the delete below removes the row.
    const QString code = scalar("select CODIGO from FORNECEDORES").toString();
    EXPECT_EQ(scalar("select CGC from FORNECEDORES").toString(), QStringLiteral("11.222.333/0001-81"));

    prompts->expectConfirm(kConfirmDelete, true);
    ASSERT_TRUE(suppliers->excluir());
    EXPECT_FALSE(core->query().isActive());  // a delete closes the list
    EXPECT_EQ(count("FORNECEDORES"), 0);

    // The user's row is read once, after both actions: the delete must add its text to what the
    // save wrote and not replace it.
    const QString text = scalar("select TEXTO from ARQLOG where CODUSU = 7").toString();
    const QString date = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_TRUE(text.contains(" - INCLUSÃO NO CADASTRO DE FORNECEDORES  - DATA = " + date +
                              " - FORNECEDOR INCLUIDO = " + code + "-MARMORES LTDA."));
    EXPECT_TRUE(text.contains(" - EXCLUSÃO NO CADASTRO DE FORNECEDORES  - DATA = " + date +
                              " - FORNECEDOR EXCLUIDO = " + code + "-MARMORES LTDA."));
    // The heading comes once with each entry, so two of them mean one for the save and one for the
    // delete; the refused save left none.
    EXPECT_EQ(text.count("-CADASTROS PESSOAIS - FORNECEDORES"), 2);
}

// "Não" to "Cancelar a edição?" keeps the change a change: its save is told
// in the day's audit row as any change is.
TEST_F(OlderSupplierTest, NoToCancelKeepsTheChangeToldInTheAuditRow)
{
    // cancelar() returns false when the answer is no, and the record stays in edit, so gravar()
    // works without another alterar(). The entry carries the name as saved, PEDRAS E MARMORES SA,
    // and not the one the supplier had before.
    insertSupplier(5, "PEDRAS SA");
    open();
    core->searched(5);
    ASSERT_TRUE(suppliers->alterar());
    core->query().setValue("RAZAO", "PEDRAS E MARMORES SA");
    prompts->expectConfirm(kConfirmCancel, false);
    EXPECT_FALSE(suppliers->cancelar());
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(suppliers->gravar());
    const QString date = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_TRUE(scalar("select TEXTO from ARQLOG where CODUSU = 7")
                    .toString()
                    .contains(" - ALTERAÇÃO NO CADASTRO DE FORNECEDORES  - DATA = " + date +
                              " - FORNECEDOR ALTERADO = 5-PEDRAS E MARMORES SA."));
}

TEST_F(OlderSupplierTest, AnAlteredSupplierKeepsTheTypeItWasChangedTo)
{
    // A person becomes a firm: the type goes from 1 to 2 and the number from a CPF to a CNPJ, each
    // followed by leaving its box as a user would. Reading TIPO from the table at the end shows
    // that neither leaving the boxes nor saving puts the old type back.
    insertSupplier(5, "JOSE", {{"TIPO", "1"}, {"CGC", "529.982.247-25"}});
    open();
    core->searched(5);
    ASSERT_TRUE(suppliers->alterar());
    core->query().setValue("TIPO", "2");
    EXPECT_TRUE(suppliers->leaveTypeBox());
    core->query().setValue("CGC", "11.222.333/0001-81");
    EXPECT_TRUE(suppliers->leaveTaxBox());  // altering: no duplicate warning
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(suppliers->gravar());
    EXPECT_EQ(scalar("select TIPO from FORNECEDORES").toString(), QStringLiteral("2"));
}

TEST_F(OlderSupplierTest, ANewSupplierWithAKnownTaxNumberIsWarnedByName)
{
    // One firm and one person are stored, so that both masks are tried. Their numbers differ,
    // which makes the name in each warning tell which row was found.
    insertSupplier(5, "PEDRAS SA");
    insertSupplier(6, "JOSE", {{"TIPO", "1"}, {"CGC", "529.982.247-25"}});
    open();
    // Typed through the mask or as raw digits, the number is compared in the
    // mask's form, as the box rewrites it when left.
    const struct {
        const char* type;
        const char* typed;
        const char* holder;
        // What CGC holds once the box has been left, also when the warning was given.
        const char* masked;
    } cases[] = {
        {"2", "11.222.333/0001-81", "PEDRAS SA", "11.222.333/0001-81"},
        {"2", "11222333000181", "PEDRAS SA", "11.222.333/0001-81"},
        {"1", "52998224725", "JOSE", "529.982.247-25"},
    };
    // Each case ends with a confirmed cancel, so the next incluir() starts on a new record and no
    // case leaves a supplier behind for the following one to find.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(suppliers->incluir());
        core->query().setValue("TIPO", c.type);
        core->query().setValue("CGC", c.typed);
        prompts->expectInformation(QStringLiteral("Fornecedor cadastrado com o nome de: ") + c.holder);
        // False is the answer to a known number, yet the rewriting has already been done:
        // 52998224725 stands in the field as 529.982.247-25 although the box was refused.
        EXPECT_FALSE(suppliers->leaveTaxBox());
        EXPECT_EQ(core->query().field("CGC").asString(), QString::fromLatin1(c.masked));
        prompts->expectConfirm(kConfirmCancel, true);
        ASSERT_TRUE(suppliers->cancelar());
    }
}

// The register reads its list again every second, also while "Confirma a
// exclusão?" waits. Another seat deletes the supplier asked about meanwhile:
// the list then stands on its neighbour, which is neither deleted nor logged.
TEST_F(SupplierTest, TheOlderRegistersDeleteOfASupplierGoneMeanwhileTouchesNoOther)
{
    insertSupplier(5, "PEDRAS SA");
    insertSupplier(6, "AREIA LTDA");
    // The whole form is used here instead of the bare core, because the periodic reading of the
    // list belongs to what is tested.
    TF_Fornecedores f(nullptr, ctx);
    f.show();
    f.core().searched(5);
    ASSERT_EQ(f.query().value("CODIGO").toInt(), 5);
    // The lambda runs while the question is open, before its "yes" is handed back. The order
    // matters: the delete must be confirmed for supplier 5 and only then find that the row is
    // gone.
    prompts->expectConfirm(kConfirmDelete, true)
        .meanwhile([&] {
            // A connection of its own with its own transaction plays the other seat. The commit
            // has to come before the wait below, or the register's next reading would still find
            // supplier 5.
            auto other = openAnother();
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("delete from FORNECEDORES where CODIGO = 5"));
            tr.commit();
            QEventLoop tick;  // the register's refresh runs
            // 1100 ms is a little more than the one second between two readings, so at least one
            // falls within the wait. The local event loop is what lets the timers run while the
            // question holds the test.
            QTimer::singleShot(1100, &tick, &QEventLoop::quit);
            tick.exec();
            // Proves that the list really moved off supplier 5; otherwise the checks below would
            // pass without the case having come about.
            ASSERT_NE(f.query().value("CODIGO").toInt(), 5);
        })
        .expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(f.bt_excluirClick());
    // list() joins the codes with commas, so one value shows both that 5 is gone and that 6 is
    // still there; two suppliers would read as "5,6".
    EXPECT_EQ(scalar("select list(CODIGO) from FORNECEDORES").toString(), QStringLiteral("6"));
    EXPECT_EQ(count("ARQLOG"), 0);
    f.close();
}

// ---- the newer forms -------------------------------------------------------

class NewerSupplierTest : public SupplierTest {
protected:
    void SetUp() override
    {
        // The data module works on db(), so the base must have set that up first. The list form is
        // not handed a data module, yet the tests read its rows in dm->qrFornecedor, so this one
        // has to exist before such a form is built.
        SupplierTest::SetUp();
        dm = std::make_unique<shell::Tdm>(db());
    }
    void TearDown() override
    {
        // Released while the database is still there, since the base's TearDown follows.
        dm.reset();
        SupplierTest::TearDown();
    }
    // A supplier being entered in the dialog, with `values`.
    std::unique_ptr<TfrmFornecedorDados> entering(const QVariantMap& values)
    {
        auto& q = dm->qrFornecedor;
        // Closing first lets the helper be called again within a test: a record left over from a
        // refused save is dropped before the list is opened anew. "%" is the SQL wildcard, so the
        // name does not narrow the rows.
        q.close();
        q.bind("xRazao", "%");
        q.open();
        q.append();
        // Fields missing from `values` stay as append() left them, which is how a case without a
        // name is made. The dialog is built last and works on this same record in qrFornecedor.
        for (auto it = values.begin(); it != values.end(); ++it)
            q.setValue(it.key(), it.value());
        return std::make_unique<TfrmFornecedorDados>(*dm, true, ctx);
    }
    std::unique_ptr<shell::Tdm> dm;
};

// One try at saving in the dialog: the fields typed and the warning that has to stop it.
struct NewerSaveCase {
    const char* what;
    QVariantMap row;
    QString refusal;  // empty: saved
};

TEST_F(NewerSupplierTest, TheDialogChecksTheNumberWithTheDataModuleThenTheName)
{
    // The rows with a bad number have a name and the row without a name has a good number, so each
    // meets one obstacle only. The CPF 111.111.111-11 has check digits that fit: its first nine
    // digits weigh 54, 540 mod 11 is 1, and the second digit also comes to 1. It is refused only
    // if repeated digits are ruled out by themselves. For fourteen ones the CNPJ sum is 58, which
    // calls for 8, so that one fails on its digits as well.
    const NewerSaveCase cases[] = {
        {"fourteen equal digits",
         {{"TIPO", "2"}, {"CGC", "11.111.111/1111-11"}, {"RAZAO", "X"}},
         "CNPJ inválido, preencha corretamente..."},
        {"a repeated-digit CPF",
         {{"TIPO", "1"}, {"CGC", "111.111.111-11"}, {"RAZAO", "X"}},
         "CPF inválido, preencha corretamente..."},
        {"no name",
         {{"TIPO", "1"}, {"CGC", "529.982.247-25"}},
         "Campo Nome Completo, deve ser preenchido obrigatoriamente..."},
        {"a firm", {{"TIPO", "2"}, {"CGC", "11.222.333/0001-81"}, {"RAZAO", "PEDRAS SA"}}, ""},
    };
    for (const NewerSaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto dlg = entering(c.row);
        // The good row has no prompt scripted at all: unlike the older register, this dialog saves
        // without asking.
        if (!c.refusal.isEmpty())
            prompts->expectWarning(c.refusal);
        EXPECT_EQ(dlg->salvar(), c.refusal.isEmpty());
        dlg.reset();
    }
    // One name comes back although four saves were tried, and DTCAD is today although no row gave
    // it, so the date is filled in on the way.
    EXPECT_EQ(scalar("select RAZAO from FORNECEDORES").toString(), QStringLiteral("PEDRAS SA"));
    EXPECT_EQ(scalar("select DTCAD from FORNECEDORES").toDate(), QDate::currentDate());
}

TEST_F(NewerSupplierTest, ANewSupplierIsWarnedOfTheSameDigitsStoredWithSeparators)
{
    // The stored number has separators and the typed one does not, so comparing the texts would
    // miss it; reduced to digits both are 11222333000181. No name is typed, so the one in the
    // warning comes from the stored row.
    insertSupplier(5, "PEDRAS SA", {{"CGC", "11.222.333/0001-81"}});
    auto dlg = entering({{"TIPO", "2"}, {"CGC", "11222333000181"}});
    prompts->expectWarning("Cadastro existente: PEDRAS SA.\nVerifique os dados...");
    EXPECT_FALSE(dlg->leaveTaxBox());
}

// "Pesquisar CNPJ": a number the service does not know is told and leaves
// what was typed; a number it knows fills the firm's fields.
TEST_F(NewerSupplierTest, TheCnpjLookUpOfAnUnknownNumberKeepsWhatWasTyped)
{
    FakeWebService service;
    // The address is read from the settings, which outlive the test; it has to be set before the
    // look-up and is removed at the end.
    kit::settings().setValue(QStringLiteral("web/cnpjUrl"), service.baseUrl());
    const QVariantMap typed{{"TIPO", "2"},
                            {"CGC", "11222333000181"},
                            {"RAZAO", "PEDRAS SA"},
                            {"FANTAZIA", "PEDRAS"},
                            {"EMAIL", "pedras@exemplo.com.br"},
                            {"TELEFONE", "1633330000"},
                            {"FAX", "1633330001"},
                            {"CEP", "13560-000"},
                            {"ENDERECO", "RUA A, 1"},
                            {"COMPLEMENTO", "SALA 2"},
                            {"BAIRRO", "CENTRO"},
                            {"CIDADE", "SAO CARLOS"},
                            {"UF", "SP"}};
    auto dlg = entering(typed);
    const auto& q = dm->qrFornecedor;
    // The service answers with status 200 even for an unknown number; the "erro" in the body is
    // what tells. Looking at the status alone would take this for a firm and empty the fields.
    service.answer(200, R"({"erro": true})");
    prompts->expectError("CNPJ não encontrado.");
    dlg->pesquisarCnpj();
    // Goes through every field typed, CGC included: it must still be the raw digits, so a failed
    // look-up does not even put the number in its mask.
    for (auto it = typed.begin(); it != typed.end(); ++it)
        EXPECT_EQ(q.field(it.key()).asString(), it.value().toString()) << it.key().toStdString();

    // The answer has no field for the CNPJ itself, so the masked number checked below comes from
    // the digits typed before. RAZAO and UF differ from the typed PEDRAS SA and SP, which shows
    // that a good answer overwrites fields already filled.
    service.answer(200, R"({"razao_social":"MARMORES DO SUL LTDA","nome_fantasia":"MARSUL","email":"",)"
                        R"("ddd_telefone_1":"5133334444","ddd_telefone_2":"","cep":"90010000",)"
                        R"("descricao_tipo_de_logradouro":"RUA","logradouro":"DA PRAIA","numero":"10",)"
                        R"("complemento":"","bairro":"CENTRO","municipio":"PORTO ALEGRE","uf":"RS",)"
                        R"("codigo_municipio":4314902})");
    dlg->pesquisarCnpj();
    EXPECT_EQ(q.field("CGC").asString(), "11.222.333/0001-81");
    EXPECT_EQ(q.field("RAZAO").asString(), "MARMORES DO SUL LTDA");
    EXPECT_EQ(q.field("UF").asString(), "RS");
    kit::settings().remove(QStringLiteral("web"));
}

TEST_F(NewerSupplierTest, TheListDeletesOnlyWhatHasNoPayablesAndTellsTheHistory)
{
    insertSupplier(5, "PEDRAS SA");
    insertSupplier(6, "AREIA LTDA");
    insert("CONTASP", {{"CODIGO", 1}, {"CODFOR", "6"}});
    TfrmFornecedor list(nullptr, ctx);
    // The search opens dm->qrFornecedor; only then can locate() stand on a supplier, and excluir()
    // acts on the one it stands on.
    list.pesquisar();
    auto& q = dm->qrFornecedor;
    ASSERT_TRUE(q.locate("CODIGO", 6));
    // No question is scripted for supplier 6: the payable is found before the user is asked
    // anything.
    prompts->expectWarning("Fornecedor com movimentação no sistema, não é possível Excluir...");
    EXPECT_FALSE(list.excluir());
    ASSERT_TRUE(q.locate("CODIGO", 5));
    prompts->expectConfirm("Deseja realmente Excluir esse Fornecedor?", true);
    ASSERT_TRUE(list.excluir());
    EXPECT_EQ(count("FORNECEDORES"), 1);
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Exclusão no Cadastro de Fornecedores - Fornecedor Excluído: 5-PEDRAS SA."));
    // The history keeps the user as text filled with zeros to five places, so user 7 is "00007";
    // the older register's ARQLOG is searched with the number 7.
    EXPECT_EQ(scalar("select USUCODIGO from HISTORICO").toString(), QStringLiteral("00007"));
}

// Another seat files a payable of the supplier while "Deseja realmente
// Excluir esse Fornecedor?" is open: the delete asks again, with the
// supplier's row taken, and the supplier stays.
TEST_F(NewerSupplierTest, APayableFiledWhileTheDeleteIsAskedKeepsTheSupplier)
{
    insertSupplier(5, "PEDRAS SA");
    TfrmFornecedor list(nullptr, ctx);
    list.pesquisar();
    ASSERT_TRUE(dm->qrFornecedor.locate("CODIGO", 5));
    // This test scripts its prompts on `seat` instead of the fixture's `prompts`; its `meanwhile`
    // has to be set before excluir() opens the question.
    registerstest::SeatAtTheQuestion seat;
    seat.meanwhile = [this] {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("insert into CONTASP (CODIGO, CODFOR) values (1, '5')"));
        tr.commit();
    };
    // The payable does not exist when the delete starts, so the first check lets it through to the
    // question. The warning after the "yes" can come only from a second look at CONTASP.
    seat.expectConfirm("Deseja realmente Excluir esse Fornecedor?", true)
        .expectWarning("Fornecedor com movimentação no sistema, não é possível Excluir...");
    EXPECT_FALSE(list.excluir());
    EXPECT_TRUE(seat.pending().isEmpty());
    EXPECT_EQ(count("FORNECEDORES"), 1);
    EXPECT_EQ(count("HISTORICO"), 0);
    // The refused delete must also end its transaction, or the row taken for the second check
    // would stay locked for the other seats.
    EXPECT_FALSE(dm->sharedTransaction().isActive());
}

// Another seat deletes the supplier while "Deseja realmente Excluir esse
// Fornecedor?" waits, and the list is read again meanwhile: its neighbour is
// neither deleted nor told in the history.
TEST_F(NewerSupplierTest, ASupplierDeletedWhileTheDeleteIsAskedLeavesItsNeighbourAlone)
{
    insertSupplier(5, "PEDRAS SA");
    insertSupplier(6, "AREIA LTDA");
    TfrmFornecedor list(nullptr, ctx);
    list.pesquisar();
    ASSERT_TRUE(dm->qrFornecedor.locate("CODIGO", 5));
    // refresh() inside the question does what a new reading of the list would: the query no longer
    // finds 5 and stands on 6. A delete that took the current row after the "yes" would remove
    // AREIA LTDA, so the supplier asked about has to be remembered by its code.
    prompts->expectConfirm("Deseja realmente Excluir esse Fornecedor?", true)
        .meanwhile([this] {
            auto other = openAnother();
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("delete from FORNECEDORES where CODIGO = 5"));
            tr.commit();
            dm->qrFornecedor.refresh();
        })
        .expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(list.excluir());
    EXPECT_EQ(scalar("select list(CODIGO) from FORNECEDORES").toString(), QStringLiteral("6"));
    EXPECT_EQ(count("HISTORICO"), 0);
}

TEST_F(NewerSupplierTest, TheListsSearchKeepsTheCaseOfWhatIsTyped)
{
    insertSupplier(5, "PEDRAS SA");
    TfrmFornecedor list(nullptr, ctx);
    // The stored name is in capitals, so "pedras" finds nothing and "PEDRAS" finds one row. The
    // first search would also give one if the typed text were turned to capitals on the way.
    list.findChild<QLineEdit*>("edtNome")->setText("pedras");
    list.pesquisar();
    EXPECT_TRUE(dm->qrFornecedor.isEmpty());
    list.findChild<QLineEdit*>("edtNome")->setText("PEDRAS");
    list.pesquisar();
    EXPECT_EQ(dm->qrFornecedor.recordCount(), 1);
}

TEST_F(SupplierTest, ThePickerClosedWithoutChoosingLeavesTheCallersChoiceAlone)
{
    insertSupplier(5, "PEDRAS SA");
    insertSupplier(6, "AREIA LTDA");
    // The search is registered for the whole program, so the one found here is kept and put back
    // at the end for the tests that follow.
    const auto previous = shell::registerSupplierSearch([] { return pesquisaFornecedor(); });
    // The same object goes through both calls by way of the shell: the first fills it with
    // supplier 5, and the last must leave that in place instead of clearing it.
    shell::SearchChoices choices;
    forms->expect("frmPesqFornecedor", [](QDialog& f) {
        auto& dlg = static_cast<TfrmPesqFornecedor&>(f);
        ASSERT_TRUE(dlg.list().locate("CODIGO", 5));
        dlg.findChild<QPushButton*>("btnSelecionar")->click();
    });
    shell::pesquisaFornecedor(choices);
    EXPECT_EQ(choices.CodFornecedor, 5);
    EXPECT_EQ(choices.NomeFornecedor, QStringLiteral("PEDRAS SA"));

    forms->expect("frmPesqFornecedor", [](QDialog& f) {
        auto& dlg = static_cast<TfrmPesqFornecedor&>(f);
        ASSERT_TRUE(dlg.list().locate("CODIGO", 6));
        dlg.reject();  // the close box
    });
    // Supplier 6 was the current row when the dialog was closed, and still nothing comes back:
    // standing on a row is no choice, only the button makes it one.
    EXPECT_FALSE(pesquisaFornecedor().has_value());
    forms->expect("frmPesqFornecedor", [](QDialog& f) { static_cast<TfrmPesqFornecedor&>(f).reject(); });
    shell::pesquisaFornecedor(choices);
    EXPECT_EQ(choices.CodFornecedor, 5);
    shell::registerSupplierSearch(previous);
}

}  // namespace
