// The client register's rules on top of the pattern: the save checks in
// their order, the history rows, the movement guard before the rights test,
// the duplicate warning, the special-table right and the key beside the
// newer forms' numbering.
#include "../PeopleFixture.h"
#include "../SeatAtTheQuestion.h"

#include "registers/clients/ClientRegister.h"
#include "registers/clients/ClientRules.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

using namespace registers;
using namespace peopletest;

namespace {

class ClientRegisterTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        openRegister();
    }
    // The register as its window opens it: the list read at once, so clients
    // a test inserts must be there before (call it again after inserting).
    void openRegister()
    {
        clients.reset();
        core = std::make_unique<RegisterCore>(ctx, ClientRegister::spec());
        clients = std::make_unique<ClientRegister>(*core);
        core->open();
    }
    void TearDown() override
    {
        clients.reset();
        core.reset();
        PeopleTest::TearDown();
    }
    void set(const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            core->query().setValue(it.key(), it.value());
    }
    // A new client holding what every save check asks for, then `over`.
    void newClient(const QVariantMap& over = {})
    {
        ASSERT_TRUE(clients->incluir());
        set({{"CLI_TIPO", 1},
             {"CLI_NOME", "ANA SOUZA"},
             {"CLI_CPF", "529.982.247-25"},
             {"CLI_ENDERECO", "RUA A"},
             {"CLI_END_COB", "RUA A, 1"},
             {"CLI_CEP", "88000-000"},
             {"CLI_CEP_COB", "88000-000"},
             {"CLI_TELEFONE", "4833330000"}});
        set(over);
    }
    // Positions the register on a client as a closed search does.
    void search(int number) { clients->pesquisado(number); }

    std::unique_ptr<RegisterCore> core;
    std::unique_ptr<ClientRegister> clients;
};

struct SaveCase {
    const char* what;
    QVariantMap row;  // over a complete client
    QString refusal;
};

TEST_F(ClientRegisterTest, TheSaveChecksRefuseInTheirOrderAndWriteNothing)
{
    const SaveCase cases[] = {
        {"no tax number, no address at all",
         {{"CLI_CPF", ""}, {"CLI_ENDERECO", ""}, {"CLI_CEP", ""}, {"CLI_TELEFONE", ""}},
         "É obrigatório informar o CPF/CNPJ"},
        {"only the mask's blanks", {{"CLI_CPF", "   .   .   -  "}}, "É obrigatório informar o CPF/CNPJ"},
        {"a street without billing street comes before the CEP",
         {{"CLI_END_COB", ""}, {"CLI_CEP", ""}},
         "É obrigatório informar o endereço de entrega"},
        {"no CEP", {{"CLI_CEP", ""}, {"CLI_CEP_COB", ""}}, "É obrigatório informar o CEP no endereço do cliente"},
        {"no billing CEP", {{"CLI_CEP_COB", ""}}, "É obrigatório informar o CEP no endereço de cobrança"},
        {"no street", {{"CLI_ENDERECO", ""}, {"CLI_TELEFONE", ""}}, "É obrigatório informar o endeereço"},
        {"no telephone", {{"CLI_TELEFONE", ""}}, "É obrigatório informar o telefone"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        newClient(c.row);
        prompts->expectInformation(c.refusal);
        EXPECT_FALSE(clients->gravar());
        EXPECT_TRUE(core->query().isEditing());
        prompts->expectConfirm(kConfirmCancel, true);
        ASSERT_TRUE(clients->cancelar());
    }
    EXPECT_EQ(count("CLIENTES"), 0);
    EXPECT_EQ(count("HISTORICO"), 0);
}

TEST_F(ClientRegisterTest, ANewClientIsWrittenWithTheBoxesOfTheFormAndItsHistoryRow)
{
    newClient();
    clients->sellerBox = QStringLiteral("JOÃO");
    clients->specialBox = true;
    clients->historyMemo = QStringLiteral("cliente antigo");
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());

    const int number = scalar("select CLI_NUMERO from CLIENTES").toInt();
    EXPECT_GT(number, 0);
    EXPECT_EQ(scalar("select CLI_DATA_CADASTRO from CLIENTES").toDate(), QDate::currentDate());
    EXPECT_EQ(scalar("select CLI_VENDEDOR from CLIENTES").toString(), QStringLiteral("JOÃO"));
    EXPECT_EQ(scalar("select T_ESP from CLIENTES").toString(), QStringLiteral("X"));
    EXPECT_EQ(scalar("select CLI_HIST from CLIENTES").toString(), QStringLiteral("cliente antigo"));
    EXPECT_EQ(scalar("select HISLOCAL from HISTORICO").toString(), QStringLiteral("Cadastros Pessoais - Clientes"));
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Inclusão no cadastro de clientes - Cliente Incluído: %1 - ANA SOUZA.").arg(number));
}

// The columns the save fills from the boxes beside the row.
const char* const kUnboundColumns[] = {"CLI_VENDEDOR", "T_ESP", "CLI_HIST"};

// "Incluir" after a search of a client with every box beside the row filled
// (seller, special table, history notes) starts as blank as a first
// "Incluir": the new client is neither priced from the special table nor
// carries another client's notes.
TEST_F(ClientRegisterTest, ANewClientStartsBlankWhateverClientWasShown)
{
    insertClient(1, "ANA", {{"CLI_VENDEDOR", "JOAO"}, {"T_ESP", "X"}, {"CLI_HIST", "paga em dia"}});
    openRegister();
    newClient({{"CLI_NOME", "PRIMEIRO"}});
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());

    search(1);
    ASSERT_TRUE(clients->specialBox);
    newClient({{"CLI_NOME", "SEGUNDO"}, {"CLI_CPF", "111.444.777-35"}});
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());

    for (const char* column : kUnboundColumns) {
        SCOPED_TRACE(column);
        const QString sql = QStringLiteral("select %1 from CLIENTES where CLI_NOME = :n").arg(QLatin1String(column));
        EXPECT_EQ(scalar(sql, {{"n", "SEGUNDO"}}), scalar(sql, {{"n", "PRIMEIRO"}}));
        EXPECT_TRUE(scalar(sql, {{"n", "SEGUNDO"}}).toString().isEmpty());
    }
}

// Whatever makes a client current, the boxes beside the row show that
// client: a move, a search, a delete (not the deleted client's seller), a
// cancelled addition and a save.
TEST_F(ClientRegisterTest, TheBoxesBesideTheRowShowEveryClientMadeCurrent)
{
    insertClient(1, "ANA", {{"CLI_VENDEDOR", "JOAO"}, {"T_ESP", "X"}, {"CLI_HIST", "paga em dia"}});
    insertClient(2, "BETO", {{"CLI_VENDEDOR", "PEDRO"}, {"CLI_HIST", "obra na praia"}});
    insertClient(3, "CAIO", {{"CLI_VENDEDOR", "LUIS"}, {"T_ESP", "X"}});
    openRegister();
    const auto showsCurrent = [this](const char* way) {
        SCOPED_TRACE(way);
        auto& q = core->query();
        ASSERT_TRUE(q.isActive() && !q.isEmpty());
        EXPECT_EQ(clients->sellerBox, q.field(QStringLiteral("CLI_VENDEDOR")).asString());
        EXPECT_EQ(clients->specialBox, q.field(QStringLiteral("T_ESP")).asString() == QLatin1String("X"));
        EXPECT_EQ(clients->historyMemo, q.field(QStringLiteral("CLI_HIST")).asString());
        EXPECT_EQ(clients->dateBox, q.field(QStringLiteral("CLI_DATA_CADASTRO")).asDate());
    };
    core->query().next();
    showsCurrent("a move");
    search(3);
    showsCurrent("a search");
    search(1);
    prompts->expectConfirm(kConfirmDelete, true);
    ASSERT_TRUE(clients->excluir());
    showsCurrent("a delete");

    search(3);
    newClient();
    prompts->expectConfirm(kConfirmCancel, true);
    ASSERT_TRUE(clients->cancelar());
    // the list closes with the cancel: no client is shown
    EXPECT_FALSE(core->query().isActive());
    EXPECT_FALSE(clients->specialBox);
    EXPECT_TRUE(clients->sellerBox.isEmpty() && clients->historyMemo.isEmpty());
    search(3);
    ASSERT_TRUE(clients->alterar());
    set({{"CLI_ENDERECO", "RUA C"},
         {"CLI_END_COB", "RUA C"},
         {"CLI_CEP", "88000-000"},
         {"CLI_CEP_COB", "88000-000"},
         {"CLI_TELEFONE", "4833330002"}});
    clients->sellerBox = QStringLiteral("MARIA");
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());
    showsCurrent("a save");
    core->query().first();
    showsCurrent("a move back");
}

TEST_F(ClientRegisterTest, AnAlteredClientKeepsItsDateAndAnUntickedBoxEmptiesTheMark)
{
    insertClient(1, "ANA",
                 {{"CLI_ENDERECO", "RUA A"},
                  {"CLI_END_COB", "RUA A"},
                  {"CLI_CEP", "1"},
                  {"CLI_CEP_COB", "1"},
                  {"CLI_TELEFONE", "1"},
                  {"T_ESP", "X"}});
    openRegister();
    search(1);
    EXPECT_TRUE(clients->specialBox);
    ASSERT_TRUE(clients->alterar());
    clients->specialBox = false;
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());
    EXPECT_EQ(scalar("select CLI_DATA_CADASTRO from CLIENTES").toDate(), QDate(2024, 1, 10));
    EXPECT_TRUE(scalar("select T_ESP from CLIENTES").isNull());
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Alteração no cadastro de clientes - Cliente Alterado: 1 - ANA."));
}

// "O Endereço de Cobrança é o Mesmo do Cliente" with the longest street and
// number the client's boxes take: the billing street keeps the house number
// whole, as the billing sheet and the romaneio print it.
TEST_F(ClientRegisterTest, TheBillingStreetCopiedKeepsTheLongestStreetAndNumberWhole)
{
    const QString street = QString(49, u'R') + u'S', number = QStringLiteral("1234567890");
    insertClient(1, "ANA",
                 {{"CLI_ENDERECO", street},
                  {"CLI_NUM", number},
                  {"CLI_END_COB", "RUA A"},
                  {"CLI_BAIRRO", "CENTRO"},
                  {"CLI_CEP", "88000-000"},
                  {"CLI_CEP_COB", "1"},
                  {"CLI_TELEFONE", "1"}});
    openRegister();
    search(1);
    ASSERT_TRUE(clients->alterar());
    clients->copyAddress();
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());
    EXPECT_EQ(scalar("select CLI_END_COB from CLIENTES").toString(), street + QStringLiteral(", ") + number);
    EXPECT_EQ(scalar("select CLI_BAIRRO_COB || '|' || CLI_CEP_COB from CLIENTES").toString(),
              QStringLiteral("CENTRO|88000-000"));
}

TEST_F(ClientRegisterTest, ANoToTheConfirmationKeepsTheRowInEditing)
{
    newClient();
    prompts->expectConfirm(kConfirmSave, false);
    EXPECT_FALSE(clients->gravar());
    EXPECT_TRUE(core->query().isEditing());
    EXPECT_EQ(core->toolBar(), (ToolBarState{.grava = true, .cancela = true, .editing = true}));
    EXPECT_EQ(count("CLIENTES"), 0);
}

// "Não" to "Cancelar a edição?" keeps the edit exactly as it was: the new
// client is still a new one when saved, with its date and history row.
TEST_F(ClientRegisterTest, NoToCancelKeepsTheNewClientNewForItsSave)
{
    newClient();
    prompts->expectConfirm(kConfirmCancel, false);
    EXPECT_FALSE(clients->cancelar());
    EXPECT_TRUE(core->query().isEditing());
    EXPECT_EQ(core->cadastroModo, QStringLiteral("1"));
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());
    EXPECT_EQ(scalar("select CLI_DATA_CADASTRO from CLIENTES").toDate(), QDate::currentDate());
    EXPECT_EQ(scalar("select count(*) from HISTORICO where HISTEXTO starting with 'Inclusão no cadastro de clientes'")
                  .toInt(),
              1);
    EXPECT_TRUE(core->cadastroModo.isEmpty());
}

TEST_F(ClientRegisterTest, AClientNamedInASaleCannotBeDeletedEvenWithoutTheRight)
{
    insertClient(1, "ANA");
    insertClient(2, "BETO");
    insert("MOVIMENTO", {{"CODIGO", 10}, {"CODCLI", "1"}});
    ctx.libera = rightsWithout({17});
    openRegister();

    search(1);
    prompts->expectInformation("Este Cliente Possui Movimento, Não Pode Ser Excluido");
    EXPECT_FALSE(clients->excluir());
    search(2);
    prompts->expectInformation(kRefusal);
    EXPECT_FALSE(clients->excluir());
    EXPECT_EQ(count("CLIENTES"), 2);
}

// "Arquivo Morto" moves a document into MOVIMENTO_M and leaves its
// receivables and commissions: restored, it names the client again, so the
// archived document keeps the client as a live one does.
TEST_F(ClientRegisterTest, AClientNamedOnlyInAnArchivedDocumentCannotBeDeleted)
{
    insertClient(1, "ANA");
    insert("MOVIMENTO_M", {{"CODG", 1}, {"CODIGO", 10}, {"CODCLI", "1"}});
    openRegister();
    search(1);
    prompts->expectInformation("Este Cliente Possui Movimento, Não Pode Ser Excluido");
    EXPECT_FALSE(clients->excluir());
    EXPECT_EQ(count("CLIENTES"), 1);
}

TEST_F(ClientRegisterTest, ADeletedClientLeavesItsHistoryRowAndNothingElse)
{
    insertClient(1, "ANA");
    insertClient(2, "BETO");
    openRegister();
    search(2);
    prompts->expectConfirm(kConfirmDelete, true);
    ASSERT_TRUE(clients->excluir());
    EXPECT_EQ(count("CLIENTES", "where CLI_NUMERO = 2"), 0);
    EXPECT_EQ(count("CLIENTES"), 1);
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Exclusão no cadastro de clientes - Cliente Excluído: 2 - BETO."));
}

struct KnownNumberCase {
    int type;
    const char* typed;
    const char* holder;
    const char* masked;  // what the box holds once left
};

TEST_F(ClientRegisterTest, ANewClientWithAKnownTaxNumberIsWarnedButMayBeSaved)
{
    insertClient(1, "ANA", {{"CLI_CPF", "529.982.247-25"}});
    insertClient(2, "PEDRAS SA", {{"CLI_TIPO", 2}, {"CLI_CPF", "11.222.333/0001-81"}});
    openRegister();
    // The number is compared in the mask's form, as the box rewrites it when
    // left: typed through the mask or as raw digits, it meets the client
    // stored with the mask.
    const KnownNumberCase cases[] = {
        {1, "529.982.247-25", "ANA", "529.982.247-25"},
        {1, "52998224725", "ANA", "529.982.247-25"},
        {2, "11222333000181", "PEDRAS SA", "11.222.333/0001-81"},
    };
    for (const KnownNumberCase& c : cases) {
        SCOPED_TRACE(c.typed);
        newClient({{"CLI_TIPO", c.type}, {"CLI_CPF", c.typed}});
        prompts->expectInformation(QStringLiteral("Cliente cadastrado com o nome de: ") + c.holder);
        EXPECT_FALSE(clients->leaveTaxBox());
        EXPECT_EQ(core->query().field("CLI_CPF").asString(), QString::fromLatin1(c.masked));
        prompts->expectConfirm(kConfirmSave, true);
        EXPECT_TRUE(clients->gravar());
    }
    EXPECT_EQ(count("CLIENTES"), 5);

    // Altering the same client warns of nothing.
    search(1);
    ASSERT_TRUE(clients->alterar());
    EXPECT_TRUE(clients->leaveTaxBox());
}

TEST_F(ClientRegisterTest, TheTypeBoxTakesOnlyPersonOrFirm)
{
    newClient();
    for (const auto& [type, look] : {std::pair{QVariant(1), QStringLiteral("CPF:")}, {QVariant(2), "CNPJ:"}}) {
        set({{"CLI_TIPO", type}});
        EXPECT_TRUE(clients->leaveTypeBox());
        EXPECT_EQ(clients->look()->taxLabel, look);
    }
    set({{"CLI_TIPO", 3}});
    prompts->expectInformation("Codificação Errada...");
    EXPECT_FALSE(clients->leaveTypeBox());
}

struct SpecialCase {
    bool right154, master, kept;
};

TEST_F(ClientRegisterTest, TickingTheSpecialTableNeedsItsRightOrAMaster)
{
    for (const SpecialCase c : {SpecialCase{true, false, true}, {false, true, true}, {false, false, false}}) {
        ctx.libera = c.right154 ? allRights() : rightsWithout({154});
        ctx.master = c.master;
        RegisterCore other(ctx, ClientRegister::spec());
        ClientRegister rules(other);
        if (!c.kept)
            prompts->expectInformation("Usuario não Autorizado...");
        EXPECT_EQ(rules.setSpecial(true), c.kept);
        EXPECT_EQ(rules.specialBox, c.kept);
        EXPECT_FALSE(rules.setSpecial(false));  // unticking is always allowed
    }
}

TEST_F(ClientRegisterTest, ANewClientIsNumberedPastClientsNumberedAsLargestPlusOne)
{
    // Clients an older program numbered by the largest plus one leave the
    // generator behind.
    insertClient(1, "ANA");
    insertClient(2, "BETO");
    newClient();
    prompts->expectConfirm(kConfirmSave, true);
    ASSERT_TRUE(clients->gravar());
    EXPECT_EQ(scalar("select max(CLI_NUMERO) from CLIENTES").toInt(), 3);
}

TEST_F(ClientRegisterTest, TheSearchNeedsTheConsultRightAndLoadsTheBoxesOfTheChosenClient)
{
    insertClient(1, "ANA", {{"CLI_VENDEDOR", "PEDRO"}, {"CLI_HIST", "bom pagador"}});
    openRegister();
    search(1);
    EXPECT_EQ(clients->sellerBox, QStringLiteral("PEDRO"));
    EXPECT_EQ(clients->dateBox, QDate(2024, 1, 10));
    EXPECT_EQ(clients->historyMemo, QStringLiteral("bom pagador"));
    EXPECT_TRUE(core->alterEnabled());

    ctx.libera = rightsWithout({23});
    RegisterCore other(ctx, ClientRegister::spec());
    ClientRegister refused(other);
    prompts->expectInformation(kRefusal);
    EXPECT_FALSE(refused.mayPesquisar());
}

// Another seat saves a budget for the client while "Confirma a exclusão?" is
// open: the delete asks again inside its own transaction and the client, its
// documents' name, stays.
class ClientRegisterTwoSeats : public ClientRegisterTest {};

TEST_F(ClientRegisterTwoSeats, ABudgetSavedWhileTheDeleteIsAskedKeepsTheClient)
{
    insertClient(1, "ANA");
    openRegister();
    search(1);
    registerstest::SeatAtTheQuestion seat;
    seat.meanwhile = [this] {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("insert into MOVIMENTO (CODIGO, CODCLI) values (10, '1')"));
        tr.commit();
    };
    seat.expectConfirm(kConfirmDelete, true)
        .expectInformation(kDeleteError + u'\n' +
                           QStringLiteral("Este Cliente Possui Movimento, Não Pode Ser Excluido"));
    EXPECT_FALSE(clients->excluir());
    EXPECT_TRUE(seat.pending().isEmpty());
    EXPECT_EQ(count("CLIENTES", "where CLI_NUMERO = 1"), 1);
    EXPECT_EQ(count("HISTORICO"), 0);
}

// A document written on another seat between the delete's question and
// the delete itself: the delete has taken the client, so the document's
// write (which takes the client before naming it) is the one refused, and
// no document is left naming a deleted client.
TEST_F(ClientRegisterTwoSeats, ADocumentWrittenDuringTheDeleteNeverNamesADeletedClient)
{
    insertClient(1, "ANA");
    openRegister();
    search(1);
    QString documentRefused;
    const auto history = core->withinDelete;
    core->withinDelete = [&](kit::db::Transaction& tr) {
        auto other = openAnother();
        other->setLockTimeout(0);
        try {
            kit::db::Transaction seat(*other);
            if (!registers::clients::takeClientForDocument(seat, 1))
                throw kit::db::DbError(QStringLiteral("cliente não localizado"));
            kit::db::execute(seat, QStringLiteral("insert into MOVIMENTO (CODIGO, CODCLI) values (10, '1')"));
            seat.commit();
        } catch (const kit::db::DbError& e) {
            documentRefused = QString::fromUtf8(e.what());
        }
        history(tr);
    };
    prompts->expectConfirm(kConfirmDelete, true);
    EXPECT_TRUE(clients->excluir());

    EXPECT_FALSE(documentRefused.isEmpty());
    EXPECT_EQ(count("CLIENTES", "where CLI_NUMERO = 1"), 0);
    EXPECT_EQ(count("MOVIMENTO", "where CODCLI = '1'"), 0);
}

}  // namespace
