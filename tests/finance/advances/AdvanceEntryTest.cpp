/*
 * Covers the recording of customer advances at two levels: recordAdvance called directly with a
 * filled Advance, and the window TF_Lanrea driven through its boxes and button handlers. A saved
 * advance is one CONTASA row, one CAIXA credit and one ARQLOG line, written together or not at
 * all. In the window the client box comes first, since leaving it looks up the name and lists that
 * client's advances; BitBtn1 then starts an entry, BitBtn3 saves it and BitBtn2 abandons it. The
 * later tests follow which advance the boxes show as the list, the client and the entry change.
 */
#include "../FinanceFixture.h"

#include "finance/advances/AdvanceEntry.h"
#include "finance/advances/U_Lanrea.h"
#include "kit/db/DataSet.h"
#include "ui_U_Lanrea.h"

namespace financetest {

using namespace finance::advances;

class AdvanceEntryTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // All the CONTROLE1 switches start off, so no open cash is demanded until a test turns on
        // position 44.
        controle1On({});
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        insert("CLIENTES", {{"CLI_NUMERO", 1},
                            {"CLI_TIPO", 1},
                            {"CLI_NOME", "ANA"},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_CPF", "529.982.247-25"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'N');
        // The user holds no single right but is a master, which leaves the entry date open for
        // typing.
        ctx.master = true;
    }
    registers::Context ctx;
};

TEST_F(AdvanceEntryTest, AdvanceWritesItsRecordAndReceiptButNotTheBalance)
{
    TF_Lanrea f(nullptr, ctx);
    f.ui->Edit1->setText("1");
    // Setting the text alone does nothing here; the exit handler is what looks up the client, as
    // it runs when the box loses focus.
    f.Edit1Exit();
    EXPECT_EQ(f.ui->Label5->text(), "ANA");
    ASSERT_TRUE(f.ui->BitBtn1->isEnabled());
    f.BitBtn1Click();
    // The advances listed stay put while the new one is typed; the client box
    // stays open, its value is written.
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    EXPECT_TRUE(f.ui->Edit1->isEnabled());
    f.ui->MaskEdit1->setDate(QDate(2026, 12, 14));
    // The account is picked by the code held as item data, so the test does not depend on the
    // order or the wording of the list.
    f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findData("CX"));
    f.ui->RealEdit1->setMoney(Money(500));
    f.ui->Edit3->setText("SINAL");
    f.BitBtn3Click();
    // The order box was left empty, which is stored as C_VENDA 0. The amount goes to VALOR_PA,
    // with VALOR_PG at 0.
    EXPECT_EQ(count("CONTASA",
                    "C_CLIENTE = 1 and C_VENDA = 0 and VALOR_PA = 500 and VALOR_PG = 0 and HIST_PGTO = '0' "
                    "and TIPO = '0' and CONTABIL = 'SINAL'"),
              1);
    EXPECT_EQ(count("CAIXA",
                    "CREDI = 500 and HIST = 'Adiantamento: - ANA' and HIST1 = 'SINAL' and PLCON = '1010' and "
                    "TITUL = 'LOJA'"),
              1);
    // The money shows up in CAIXA only: no LANCRE row is made, and the balance of CX stays null as
    // the fixture left it.
    EXPECT_EQ(count("LANCRE"), 0);
    EXPECT_TRUE(saldo().isNull());
    EXPECT_EQ(count("ARQLOG"), 1);
    EXPECT_TRUE(scalar("select TEXTO from ARQLOG")
                    .toString()
                    .contains(" - CLIENTE = 1-ANA - VENCIMENTO VENCIMENTO - VALOR R$ 500,00."));
    EXPECT_EQ(f.Qy_Contasa().recordCount(), 1);
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());
    // The history typed went with the advance saved, and with one given up.
    EXPECT_EQ(f.ui->Edit3->text(), "");
    // A second entry, abandoned this time, shows that the history box is emptied by the cancel as
    // well as by the save.
    f.BitBtn1Click();
    f.ui->Edit3->setText("DESISTIDO");
    f.BitBtn2Click();
    EXPECT_EQ(f.ui->Edit3->text(), "");
}

TEST_F(AdvanceEntryTest, AFailedWriteSaysSoAndLeavesNothing)
{
    exec("create exception E_TESTE_CAIXA 'recusado'");
    // Makes each insert into CAIXA fail, so the advance breaks partway through its writes.
    exec("create trigger T_TESTE_CAIXA for CAIXA before insert as begin exception E_TESTE_CAIXA; end");
    Advance a;
    a.client = 1;
    a.date = QDate(2026, 12, 14);
    a.value = Money(10);
    a.conta = "CX";
    prompts->expectInformation(QStringLiteral("Houve erro na Gravação!"));
    EXPECT_EQ(recordAdvance(ctx, a), EntryResult::Failed);
    // Neither the advance nor the log line may survive the failed cash row; the three stand or
    // fall together.
    EXPECT_EQ(count("CONTASA"), 0);
    EXPECT_EQ(count("ARQLOG"), 0);
}

// Each step mends the fault of the one before, so a single Advance passes through the refusals in
// turn and is finally saved.
TEST_F(AdvanceEntryTest, RefusalsWriteNothing)
{
    Advance a;
    a.client = 1;
    a.date = QDate(2026, 12, 14);
    a.value = Money(10);
    // The account has not been set yet; the client, date and value are already good.
    prompts->expectInformation(finance::advances::kInformarConta);
    EXPECT_EQ(recordAdvance(ctx, a), EntryResult::Refused);
    a.conta = "CX";
    a.value = Money(0);
    prompts->expectInformation(kValorInvalido);
    // A zero value has a result of its own, apart from the plain Refused of a missing account.
    EXPECT_EQ(recordAdvance(ctx, a), EntryResult::RefusedEndingEntry);
    a.value = Money(-5);  // a negative value is posted as typed
    // With position 44 on, the date needs an open cash. None was opened here, so the entry is
    // refused until the switch goes off again.
    controle1On({44});
    prompts->expectInformation("Não possui Caixa Aberto para esta Data");
    EXPECT_EQ(recordAdvance(ctx, a), EntryResult::Refused);
    EXPECT_EQ(count("CONTASA"), 0);
    controle1On({});
    EXPECT_EQ(recordAdvance(ctx, a), EntryResult::Saved);
    EXPECT_EQ(count("CAIXA", "CREDI = -5"), 1);
}

// A row of the full list clicked puts its client's code and name together,
// and the save reads the name the code has: no advance carries one client's
// code and another's name. Nothing fills the boxes but a click.
TEST_F(AdvanceEntryTest, TheCodeAndTheNameStoredAreOneClients)
{
    insert("CLIENTES", {{"CLI_NUMERO", 2},
                        {"CLI_TIPO", 1},
                        {"CLI_NOME", "BRUNO"},
                        {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                        {"CLI_CPF", "111.444.777-35"}});
    // BRUNO's advance is the only row in the full list, so a window that filled its boxes from the
    // current row would show him at once.
    insert("CONTASA", {{"CODIGO", 100},
                       {"C_VENDA", 0},
                       {"C_CLIENTE", 2},
                       {"CLIENTE", "BRUNO"},
                       {"DTLAN", QDate(2026, 11, 1)},
                       {"VALOR_PA", 50},
                       {"VALOR_PG", 0},
                       {"HIST_PGTO", "0"},
                       {"SEQU", 0},
                       {"TIPO", "0"}});
    TF_Lanrea f(nullptr, ctx);
    EXPECT_EQ(f.ui->Edit1->text(), "");  // the opening fills nothing
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    EXPECT_EQ(f.ui->Label5->text(), "ANA");
    // Leaving the box empty goes back to the full list. The row is there, yet the code, the name
    // and BitBtn1 stay blank or off until something is chosen.
    f.ui->Edit1->clear();
    f.Edit1Exit();
    ASSERT_EQ(f.Qy_Contasa().recordCount(), 1);
    EXPECT_EQ(f.ui->Edit1->text(), "");
    EXPECT_EQ(f.ui->Label5->text(), "");
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    // The click is emitted by hand on the first row, the advance of BRUNO.
    Q_EMIT f.ui->DBGrid1->clicked(f.ui->DBGrid1->model()->index(0, 0));
    EXPECT_EQ(f.ui->Edit1->text(), "2");
    EXPECT_EQ(f.ui->Label5->text(), "BRUNO");
    f.ui->Edit1->setText("1");  // typed over, not left: the label still names BRUNO
    f.BitBtn1Click();
    f.ui->MaskEdit1->setDate(QDate(2026, 12, 14));
    f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findData("CX"));
    f.ui->RealEdit1->setMoney(Money(30));
    f.BitBtn3Click();
    // The box said 1 and the label BRUNO when it was saved; code 1 decides, so both the advance
    // and the cash history must carry ANA.
    EXPECT_EQ(count("CONTASA", "C_CLIENTE = 1 and CLIENTE = 'ANA' and VALOR_PA = 30"), 1);
    EXPECT_EQ(count("CAIXA", "CREDI = 30 and HIST = 'Adiantamento: - ANA'"), 1);
    EXPECT_EQ(count("CONTASA", "C_CLIENTE <> 1 and CLIENTE = 'ANA'"), 0);
}

TEST_F(AdvanceEntryTest, ACodeNoClientHasIsRefused)
{
    Advance a;
    // No CLIENTES row has number 99. The other fields are good, so the client is the only ground
    // for refusal.
    a.client = 99;
    a.date = QDate(2026, 12, 14);
    a.value = Money(10);
    a.conta = "CX";
    prompts->expectInformation(kClienteNaoEncontrado);
    EXPECT_EQ(recordAdvance(ctx, a), EntryResult::Refused);
    EXPECT_EQ(count("CONTASA"), 0);
    EXPECT_EQ(count("CAIXA"), 0);
}

// Right 134 holds a user who is no master to today's entry date.
TEST_F(AdvanceEntryTest, OnlyAMasterOrAUserWithoutRight134TypesTheDate)
{
    struct Case {
        bool right134, master, typesDate;
    };
    // The date is locked in one case only, a user with the right who is no master. Being a master
    // lifts the lock, and so does not having the right.
    for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        ctx.libera = QString(200, u'N');
        // Rights are counted from 1 and the string from 0, so right 134 sits at index 133.
        if (c.right134)
            ctx.libera[133] = u'S';
        ctx.master = c.master;
        TF_Lanrea f(nullptr, ctx);
        EXPECT_EQ(f.ui->MaskEdit1->isEnabled(), c.typesDate) << c.right134 << c.master;
    }
}

// A value or a client missing at "&Gravar" is told and the entry stays as
// typed (order, history, date and account kept, "&Incluir" off), so giving
// what was missing saves the advance without typing it again.
TEST_F(AdvanceEntryTest, AnEntryRefusedForAMissingValueOrClientKeepsWhatWasTyped)
{
    struct Case {
        const char* missing;
        QString message;
    };
    for (const Case& c : {Case{"value", kValorInvalido}, Case{"client", kClienteNaoInformado}}) {
        SCOPED_TRACE(c.missing);
        // The first pass ends with a saved advance; both tables are emptied so that the counts of
        // the second start from nothing.
        exec("delete from CAIXA");
        exec("delete from CONTASA");
        TF_Lanrea f(nullptr, ctx);
        f.ui->Edit1->setText("1");
        f.Edit1Exit();
        f.BitBtn1Click();
        f.ui->MaskEdit1->setDate(QDate(2026, 12, 14));
        f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findData("CX"));
        f.ui->Edit2->setText("77");
        f.ui->Edit3->setText("SINAL DA COZINHA");
        const bool noValue = QLatin1String(c.missing) == QLatin1String("value");
        f.ui->RealEdit1->setMoney(noValue ? Money(0) : Money(40));
        // The client is taken away only after the entry has begun, because BitBtn1 is off while no
        // client is chosen.
        if (!noValue) {
            f.ui->Edit1->clear();
            f.Edit1Exit();
        }
        prompts->expectInformation(c.message);
        f.BitBtn3Click();
        EXPECT_EQ(count("CONTASA"), 0);
        // BitBtn3 still enabled is the sign that the window remains in the entry after the
        // refusal.
        EXPECT_TRUE(f.ui->BitBtn3->isEnabled());  // still including
        EXPECT_TRUE(f.ui->Edit3->isEnabled());
        EXPECT_EQ(f.ui->Edit2->text(), "77");
        EXPECT_EQ(f.ui->Edit3->text(), "SINAL DA COZINHA");
        // Only the missing piece is given, the value in one pass and the client in the other; the
        // rest must come from what was typed before.
        if (noValue) {
            f.ui->RealEdit1->setMoney(Money(40));
        } else {
            f.ui->Edit1->setText("1");
            f.Edit1Exit();
        }
        EXPECT_FALSE(f.ui->BitBtn1->isEnabled());  // "&Incluir" would empty the entry
        f.BitBtn3Click();
        // Order 77, the history and the date were typed once, before the refusal, and must reach
        // the row unchanged.
        EXPECT_EQ(count("CONTASA",
                        "C_CLIENTE = 1 and C_VENDA = 77 and VALOR_PA = 40 and "
                        "CONTABIL = 'SINAL DA COZINHA' and DTLAN = '2026-12-14'"),
                  1);
        EXPECT_FALSE(f.ui->BitBtn3->isEnabled());
    }
}

}  // namespace financetest

namespace financetest {

// The client box left lists the client's advances on his last one, and the
// boxes show that advance, as a click on it does; a client with none blanks
// them: never the advance of the list left behind.
TEST_F(AdvanceEntryTest, TheBoxesFollowTheListOfTheClientTyped)
{
    // Together with ANA of the set-up there are three clients: ANA and CARLA get one advance each
    // below, and BRUNO gets none.
    for (const auto& [code, name, cpf] :
         {std::tuple{2, "BRUNO", "111.444.777-35"}, std::tuple{3, "CARLA", "390.533.447-05"}})
        insert("CLIENTES", {{"CLI_NUMERO", code},
                            {"CLI_TIPO", 1},
                            {"CLI_NOME", name},
                            {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                            {"CLI_CPF", cpf}});
    // The launch date is the same for each row, so the tests tell the advances apart by order,
    // value and due date.
    const auto advance = [this](int codigo, int client, const char* name, int order, double value, QDate due) {
        insert("CONTASA", {{"CODIGO", codigo},
                           {"C_VENDA", order},
                           {"C_CLIENTE", client},
                           {"CLIENTE", name},
                           {"DTLAN", QDate(2026, 11, 1)},
                           {"DTVEN", due},
                           {"VALOR_PA", value},
                           {"VALOR_PG", 0},
                           {"HIST_PGTO", "0"},
                           {"TIPO", "0"}});
    };
    advance(1, 1, "ANA", 700, 300, QDate(2026, 12, 1));
    advance(2, 3, "CARLA", 0, 80, QDate(2026, 12, 20));
    TF_Lanrea f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.Qy_Contasa().locate("CODIGO", 1));
    // Moving the query does not stand for a choice by the user; the grid's signal is what puts the
    // advance into the boxes.
    Q_EMIT f.ui->DBGrid1->rowChosen();
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(300));
    f.ui->Edit1->setText("3");
    f.Edit1Exit();
    // The list now holds CARLA's advance, and the boxes must have moved with it from 300 to 80
    // without a click.
    ASSERT_EQ(f.Qy_Contasa().field("CODIGO").asInt(), 2);
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(80));
    // An order stored as 0 is shown as "0", whereas no advance at all leaves the box empty, as
    // BRUNO's case shows below.
    EXPECT_EQ(f.ui->Edit2->text(), "0");
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate(2026, 12, 20));
    f.ui->Edit1->setText("2");
    f.Edit1Exit();
    // With an empty list there is no row to read from, so the 80 left by CARLA has to be cleared
    // explicitly.
    ASSERT_TRUE(f.Qy_Contasa().isEmpty());
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(0));
    EXPECT_EQ(f.ui->Edit2->text(), "");
    EXPECT_EQ(f.ui->Edit1->text(), "2") << "the client listed stays chosen";
    EXPECT_EQ(f.ui->Label5->text(), "BRUNO");
}

// "&Incluir" empties the boxes over the advance shown; "&Cancelar" shows it
// again, as a click on it shows it.
TEST_F(AdvanceEntryTest, AnAdvanceAbandonedShowsTheAdvanceItBeganOver)
{
    // Row n has order 700n, value 100n and both dates on day n, so any box shown tells which row
    // it came from: 700 and 100 mean advance 1.
    for (const int codigo : {1, 2})
        insert("CONTASA", {{"CODIGO", codigo},
                           {"C_VENDA", 700 * codigo},
                           {"C_CLIENTE", 1},
                           {"CLIENTE", "ANA"},
                           {"DTLAN", QDate(2026, 11, codigo)},
                           {"DTVEN", QDate(2026, 12, codigo)},
                           {"VALOR_PA", 100 * codigo},
                           {"VALOR_PG", 0},
                           {"HIST_PGTO", "0"},
                           {"TIPO", "0"}});
    TF_Lanrea f(nullptr, ctx);
    f.show();
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    // Leaving the client box stands on the last advance, so the first is chosen on purpose: a
    // cancel that merely went to the last would show 200 and not 100.
    ASSERT_TRUE(f.Qy_Contasa().locate("CODIGO", 1));
    Q_EMIT f.ui->DBGrid1->rowChosen();
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(100));
    f.BitBtn1Click();
    // The entry starts with the value at zero, so the 100 seen after the cancel was put back and
    // not simply left there.
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(0));
    f.BitBtn2Click();
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(100));
    EXPECT_EQ(f.ui->Edit2->text(), "700");
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate(2026, 11, 1));
    // The due date returns too, 1 December beside the launch date of 1 November, so the whole
    // advance is shown again and not just its value.
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate(2026, 12, 1));
}

// The client box erased during an addition lists every client's advances
// again, over no advance chosen: "&Cancelar" then shows the boxes blank, as
// the window opens over that list, not the advance the addition began over.
TEST_F(AdvanceEntryTest, AnAdvanceAbandonedAfterTheClientWasErasedShowsNoAdvance)
{
    // The same two advances as in the test before; what differs is that the client is erased
    // before the cancel.
    for (const int codigo : {1, 2})
        insert("CONTASA", {{"CODIGO", codigo},
                           {"C_VENDA", 700 * codigo},
                           {"C_CLIENTE", 1},
                           {"CLIENTE", "ANA"},
                           {"DTLAN", QDate(2026, 11, codigo)},
                           {"DTVEN", QDate(2026, 12, codigo)},
                           {"VALOR_PA", 100 * codigo},
                           {"VALOR_PG", 0},
                           {"HIST_PGTO", "0"},
                           {"TIPO", "0"}});
    TF_Lanrea f(nullptr, ctx);
    f.show();
    f.ui->Edit1->setText("1");
    f.Edit1Exit();
    ASSERT_TRUE(f.Qy_Contasa().locate("CODIGO", 1));
    Q_EMIT f.ui->DBGrid1->rowChosen();
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(100));
    f.BitBtn1Click();
    // Leaving the box empty replaces the list in the middle of the entry, so the advance the entry
    // began over is no longer the one chosen.
    f.ui->Edit1->clear();
    f.Edit1Exit();
    f.BitBtn2Click();
    // Advance 1 would give 100, order 700 and dates in 2026; blank means zero, no order and today
    // in both dates.
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(0));
    EXPECT_EQ(f.ui->Edit2->text(), "");
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate::currentDate());
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate::currentDate());
}

}  // namespace financetest
