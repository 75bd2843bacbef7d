// The one-time fix-ups of the login over a small older database: each runs
// once, sets its marker, and a later login touches nothing.
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "shell/fixups/LoginFixUps.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

using namespace shell;

namespace {

// These are in the order runLoginFixUps reports them: the tests compare its returned list with
// this one whole, so a fix-up that runs out of turn fails as surely as one that is missing. V_05
// is not here, and the first test checks that its column stays null.
const QStringList kMarkers{"V_01", "V_02", "V_03", "V_04", "V_06", "V_07", "V_08", "V_09"};

// SetUp seeds rows in pairs, one that a fix-up must change and one it must leave alone. A test
// then runs the fix-ups in a transaction and reads the rows back through text() and value(). The
// expected values come from the seeds, so changing a seeded row means changing the checks that
// name its key.
class FixUps : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A null marker is what makes a fix-up due, so all eight run at the first call.
        exec(
            QStringLiteral("update PARAM set V_01 = null, V_02 = null, V_03 = null, V_04 = null, V_06 = null, "
                           "V_07 = null, V_08 = null, V_09 = null"));
        // Service orders: 1 concluded, 2 not; delivery orders: 3 with a date, 4 without.
        exec(
            QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, DATA, DT_CONCLUSAO) "
                           "values (1, '1', '2024-03-01', '2024-03-10')"));
        // With no DT_CONCLUSAO this is the counterpart of order 1: its item 21 must keep a null
        // PARCIAL.
        exec(QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, DATA) values (2, '1', '2024-03-02')"));
        exec(
            QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, DATA, DT_ENTREGA) "
                           "values (3, '2', '2024-04-01', '2024-04-05')"));
        // Order 4 has a DATA but no DT_ENTREGA, so its item must end with the first and without
        // the second.
        exec(QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, DATA) values (4, '2', '2024-05-01')"));
        // The tens digit of an item's key is its order: 11 and 12 belong to order 1, 21 to 2, 31
        // to 3, 41 to 4.
        item(11, 1, QVariant(), QVariant());
        // PARCIAL is already set, so the item is not open and V_01 must pass it by although its
        // order is concluded.
        item(12, 1, QStringLiteral("P"), QVariant());
        item(21, 2, QVariant(), QVariant());
        item(31, 3, QVariant(), QVariant());
        // This date disagrees with order 4, which has none; it shows whether the fix-up overwrites
        // a date or only fills empty ones.
        item(41, 4, QVariant(), QStringLiteral("2024-01-01"));

        // Clients on the special table and their orders.
        client(7, QStringLiteral("X"));
        // A client without T_ESP: order 101 must keep a null C_ESP, while order 100 takes the 'X'
        // of client 7.
        client(8, QVariant());
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, CODCLI) values (100, '1', '7')"));
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, CODCLI) values (101, '2', '8')"));

        // Orders, their sellers and the credit journal.
        exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, DTADM) values (5, 'JOAO', '2020-01-01')"));
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, VENDEDOR) values (200, '2', 'JOAO')"));
        // PEDRO has no row in FUNCIONARIOS, so his name can be copied to the journal but no seller
        // code can be found for him.
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, VENDEDOR) values (201, '2', 'PEDRO')"));
        journal(1, QStringLiteral("PEDIDO Nº 200- PARCELA 1"), QVariant());
        // 2001 begins with the digits of order 200. A match that stopped before the dash would tie
        // this row to the wrong order.
        journal(2, QStringLiteral("PEDIDO Nº 2001- PARCELA 1"), QVariant());
        // CODVEN is filled beforehand, so a failed lookup of PEDRO that wrote null would show.
        journal(3, QStringLiteral("PEDIDO Nº 201- PARCELA 2"), 9);
        // Order 200 is named, but not at the start of the text and with no dash after it, so the
        // row must stay without PEDIDO.
        journal(4, QStringLiteral("ESTORNO DO RECEBIMENTO DO PEDIDO Nº 200"), QVariant());

        exec(QStringLiteral("insert into RECIBO (NUMERO, HISTORICO) values (1, 'REFERENTE AO PEDIDO 200')"));
        // Both production bases start above zero, so the zeroing shows, and so does its undoing in
        // the rollback tests.
        exec(QStringLiteral("insert into PRODUTOS (CODIGO, BCFP) values (1, 3.5)"));
        exec(QStringLiteral("insert into SERVICO (CODIGO, DESCRICAO, IFP) values (1, 'POLIMENTO', 2)"));
    }

    // TIPO, DATA and DT_CONCLUSAO are not given here, since filling them from the header is the
    // fix-ups' work. A default QVariant binds as null.
    void item(int key, int header, const QVariant& parcial, const QVariant& dtEntrega)
    {
        exec(QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, PARCIAL, DTENTREGA) values (:k, :h, :p, :d)"),
             {{"k", key}, {"h", header}, {"p", parcial}, {"d", dtEntrega}});
    }
    void client(int number, const QVariant& tEsp)
    {
        exec(QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, T_ESP) "
                            "values (:n, 1, '2020-01-01', 'CLIENTE', '000.000.000-00', :t)"),
             {{"n", number}, {"t", tEsp}});
    }
    // PEDIDO and VENDEDOR are left out because V_03 has to work them out from the text in HIST.
    void journal(int key, const QString& hist, const QVariant& codven)
    {
        exec(QStringLiteral("insert into LANCRE (CODIGO, HIST, CODVEN) values (:k, :h, :c)"),
             {{"k", key}, {"h", hist}, {"c", codven}});
    }

    // Rows and markers are committed together in one transaction. The result names the fix-ups
    // that ran and is empty when none was due. The default display has no callbacks, so the
    // fix-ups must also run without a panel to write to.
    QStringList runAndCommit(const FixUpDisplay& d = {})
    {
        kit::db::Transaction tr(db());
        const QStringList done = runLoginFixUps(db(), tr, d);
        tr.commit();
        return done;
    }
    // A null reads as an empty string here, so the checks for null go through value() and isNull()
    // instead.
    QString text(const QString& sql) { return scalar(sql).toString(); }
    QVariant value(const QString& sql) { return scalar(sql); }

    // The boxes that close by themselves, in order.
    static void expectBoxes(kit::ui::ScriptedPrompts& p)
    {
        // Eight fix-ups show only five boxes, and the delivery date text comes twice. The script
        // must keep both copies, as each expectation answers one box.
        p.expectTimedInformation(
             QStringLiteral("Atualizando a estrutura do Banco de Dados, para controle de Produção, Aguarde..."))
            .expectTimedInformation(
                QStringLiteral("Criando relação entre movimento e clientes com tabela especial, Aguarde..."))
            .expectTimedInformation(QStringLiteral("Criando relação de recebimentos com Vendedores, Aguarde..."))
            .expectTimedInformation(QStringLiteral("Corrigindo data da ordem de entrega..."))
            .expectTimedInformation(QStringLiteral("Corrigindo data da ordem de entrega..."));
    }
};

TEST_F(FixUps, EachRunsOnceAndSetsItsMarker)
{
    // The callback appends to this list by reference, so the list has to outlive each run that
    // uses the display.
    QStringList panels;
    FixUpDisplay d;
    d.showPanel = [&](const QString& t) { panels << t; };
    {
        // The block ends this script of boxes before the second login, which gets a script of its
        // own.
        testsupport::ScriptedPromptsGuard prompts;
        expectBoxes(prompts.prompts());
        EXPECT_EQ(runAndCommit(d), kMarkers);
        for (const kit::ui::PromptRecord& r : prompts->shown())
            EXPECT_EQ(r.msec, 500);
    }
    // value() gives an empty string for an index past the end, so a missing panel fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(panels.value(2), QStringLiteral("Criando Relação Entre recebimentos e Vendedores"));
    EXPECT_EQ(panels.value(3), QStringLiteral("Ajustando tabela de intens entregues, Aguarde..."));
    EXPECT_EQ(panels.value(4), QStringLiteral("Criando Base de Calculo para Fabricação de Peças..."));
    for (const QString& m : kMarkers)
        EXPECT_EQ(text(QStringLiteral("select %1 from PARAM").arg(m)), QStringLiteral("E")) << m.toStdString();
    EXPECT_TRUE(value(QStringLiteral("select V_05 from PARAM")).isNull());

    // V_01: the concluded service order completes its open items only.
    EXPECT_EQ(text(QStringLiteral("select PARCIAL from MOVENTREGA1 where I_VENDAS = 11")), QStringLiteral("C"));
    // The date is copied from order 1, not taken from the day of the run.
    EXPECT_EQ(value(QStringLiteral("select DT_CONCLUSAO from MOVENTREGA1 where I_VENDAS = 11")).toDate(),
              QDate(2024, 3, 10));
    EXPECT_EQ(text(QStringLiteral("select PARCIAL from MOVENTREGA1 where I_VENDAS = 12")), QStringLiteral("P"));
    EXPECT_TRUE(value(QStringLiteral("select DT_CONCLUSAO from MOVENTREGA1 where I_VENDAS = 12")).isNull());
    EXPECT_TRUE(value(QStringLiteral("select PARCIAL from MOVENTREGA1 where I_VENDAS = 21")).isNull());
    // V_09 and V_04: the items take their header's kind.
    EXPECT_EQ(text(QStringLiteral("select TIPO from MOVENTREGA1 where I_VENDAS = 21")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("select TIPO from MOVENTREGA1 where I_VENDAS = 31")), QStringLiteral("2"));
    // V_04 and V_08: delivery dates and dates of the delivery orders' items.
    EXPECT_EQ(value(QStringLiteral("select DTENTREGA from MOVENTREGA1 where I_VENDAS = 31")).toDate(),
              QDate(2024, 4, 5));
    // The item's own 2024-01-01 is replaced by its order's empty date: the header wins even when
    // it has nothing.
    EXPECT_TRUE(value(QStringLiteral("select DTENTREGA from MOVENTREGA1 where I_VENDAS = 41")).isNull());
    EXPECT_EQ(value(QStringLiteral("select DATA from MOVENTREGA1 where I_VENDAS = 41")).toDate(), QDate(2024, 5, 1));
    // V_02
    EXPECT_EQ(text(QStringLiteral("select C_ESP from MOVIMENTO where CODIGO = 100")), QStringLiteral("X"));
    EXPECT_TRUE(value(QStringLiteral("select C_ESP from MOVIMENTO where CODIGO = 101")).isNull());
    // V_03: only "PEDIDO Nº <order>-" rows; an unknown seller leaves CODVEN.
    EXPECT_EQ(value(QStringLiteral("select PEDIDO from LANCRE where CODIGO = 1")).toInt(), 200);
    EXPECT_EQ(text(QStringLiteral("select VENDEDOR from LANCRE where CODIGO = 1")), QStringLiteral("JOAO"));
    // The code is found by way of the name: journal row 1 gives order 200, the order gives JOAO,
    // and FUNCIONARIOS gives 5.
    EXPECT_EQ(value(QStringLiteral("select CODVEN from LANCRE where CODIGO = 1")).toInt(), 5);
    EXPECT_TRUE(value(QStringLiteral("select PEDIDO from LANCRE where CODIGO = 2")).isNull());
    EXPECT_EQ(value(QStringLiteral("select PEDIDO from LANCRE where CODIGO = 3")).toInt(), 201);
    // The name is stored although no employee bears it; only the lookup of the code comes up
    // empty, which leaves the 9 below.
    EXPECT_EQ(text(QStringLiteral("select VENDEDOR from LANCRE where CODIGO = 3")), QStringLiteral("PEDRO"));
    EXPECT_EQ(value(QStringLiteral("select CODVEN from LANCRE where CODIGO = 3")).toInt(), 9);
    EXPECT_TRUE(value(QStringLiteral("select PEDIDO from LANCRE where CODIGO = 4")).isNull());
    // V_06 and V_07
    EXPECT_EQ(text(QStringLiteral("select HISTORICO1 from RECIBO")), QStringLiteral("REFERENTE AO PEDIDO 200"));
    EXPECT_EQ(value(QStringLiteral("select BCFP from PRODUTOS")).toDouble(), 0.0);
    EXPECT_EQ(value(QStringLiteral("select IFP from SERVICO")).toDouble(), 0.0);

    // A second login: no box, no panel, no row touched.
    item(13, 1, QVariant(), QVariant());
    // The 7 does the same for V_07, which would zero it.
    exec(QStringLiteral("update PRODUTOS set BCFP = 7"));
    panels.clear();
    {
        // Nothing is scripted, as no box may appear.
        testsupport::ScriptedPromptsGuard prompts;
        EXPECT_TRUE(runAndCommit(d).isEmpty());
    }
    EXPECT_TRUE(panels.isEmpty());
    EXPECT_TRUE(value(QStringLiteral("select PARCIAL from MOVENTREGA1 where I_VENDAS = 13")).isNull());
    EXPECT_EQ(value(QStringLiteral("select BCFP from PRODUTOS")).toDouble(), 7.0);
}

// The markers are cleared by hand here, so the fix-ups themselves must give the same result on
// rows they have already corrected.
TEST_F(FixUps, RunningAgainOverFixedRowsLeavesThemAsTheyAre)
{
    {
        testsupport::ScriptedPromptsGuard prompts;
        expectBoxes(prompts.prompts());
        runAndCommit();
    }
    // The whole table becomes one string, so a single comparison covers each row and column named.
    // coalesce is needed because joining a null makes the entire row null, and list() skips nulls;
    // the ordered subselect keeps the two readings comparable.
    const QString rowsSql = QStringLiteral(
        "select list(I_VENDAS || ':' || coalesce(TIPO, '-') || ':' || coalesce(PARCIAL, '-') || ':' || "
        "coalesce(cast(DT_CONCLUSAO as varchar(30)), '-') || ':' || "
        "coalesce(cast(DTENTREGA as varchar(30)), '-') || ':' || coalesce(cast(DATA as varchar(30)), '-'), ' ') "
        "from (select * from MOVENTREGA1 order by I_VENDAS)");
    const QString before = text(rowsSql);
    // By the same method journal row 1 reads 1:200:5 and row 3 reads 3:201:9.
    const QString journalSql = QStringLiteral(
        "select list(CODIGO || ':' || coalesce(cast(PEDIDO as varchar(30)), '-') || ':' || "
        "coalesce(cast(CODVEN as varchar(30)), '-'), ' ') from (select * from LANCRE order by CODIGO)");
    const QString journalBefore = text(journalSql);
    // V_02, V_06 and V_07 keep their markers: the tables they change are in neither snapshot.
    exec(QStringLiteral("update PARAM set V_01 = null, V_03 = null, V_04 = null, V_08 = null, V_09 = null"));
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts
            ->expectTimedInformation(
                QStringLiteral("Atualizando a estrutura do Banco de Dados, para controle de Produção, Aguarde..."))
            .expectTimedInformation(QStringLiteral("Criando relação de recebimentos com Vendedores, Aguarde..."))
            .expectTimedInformation(QStringLiteral("Corrigindo data da ordem de entrega..."))
            .expectTimedInformation(QStringLiteral("Corrigindo data da ordem de entrega..."));
        // Only the cleared markers come back, still in the order of kMarkers.
        EXPECT_EQ(runAndCommit(), (QStringList{"V_01", "V_03", "V_04", "V_08", "V_09"}));
    }
    EXPECT_EQ(text(rowsSql), before);
    EXPECT_EQ(text(journalSql), journalBefore);
}

// The login row's commit fails: every fix-up is undone with its marker, the
// production bases included, so the next login zeroes them once and never
// again over a value the shop set after it.
TEST_F(FixUps, AFailedLoginUndoesEveryFixUpWithItsMarker)
{
    {
        testsupport::ScriptedPromptsGuard prompts;
        expectBoxes(prompts.prompts());
        // The caller owns the transaction. runLoginFixUps must do its writing inside it, or the
        // rollback below could not take everything back.
        kit::db::Transaction tr(db());
        runLoginFixUps(db(), tr, {});
        tr.rollback();  // the login row's commit failed
    }
    EXPECT_EQ(value(QStringLiteral("select BCFP from PRODUTOS")).toDouble(), 3.5);
    EXPECT_EQ(value(QStringLiteral("select IFP from SERVICO")).toDouble(), 2.0);
    EXPECT_TRUE(value(QStringLiteral("select V_07 from PARAM")).isNull());
    EXPECT_TRUE(value(QStringLiteral("select PARCIAL from MOVENTREGA1 where I_VENDAS = 11")).isNull());
    EXPECT_TRUE(value(QStringLiteral("select HISTORICO1 from RECIBO")).isNull());

    {
        testsupport::ScriptedPromptsGuard prompts;
        // All five boxes are due again, since the markers went with the rollback.
        expectBoxes(prompts.prompts());
        EXPECT_EQ(runAndCommit(), kMarkers);
    }
    EXPECT_EQ(value(QStringLiteral("select BCFP from PRODUTOS")).toDouble(), 0.0);
    // A value set after the committed run must survive the next login, which finds V_07 set.
    exec(QStringLiteral("update PRODUTOS set BCFP = 7"));
    EXPECT_TRUE(runAndCommit().isEmpty());
    EXPECT_EQ(value(QStringLiteral("select BCFP from PRODUTOS")).toDouble(), 7.0);
}

// A second seat holds a service row: the products fix-up fails on its lock
// time-out. The products it had zeroed are rolled back with it, so the next
// login, which runs it again, zeroes nothing the shop set in between.
class FixUpsTwoSeats : public FixUps {};

TEST_F(FixUpsTwoSeats, ALockTimeOutLeavesNoProductZeroedWithoutItsMarker)
{
    // Only V_07 is left due, so the lock conflict can come from no other fix-up.
    exec(
        QStringLiteral("update PARAM set V_01 = 'E', V_02 = 'E', V_03 = 'E', V_04 = 'E', V_06 = 'E', V_08 = 'E', "
                       "V_09 = 'E'"));
    db().setLockTimeout(1);
    // The lock must be held by a second connection, as another seat would hold it.
    auto other = openAnother();
    {
        // This transaction ends by rollback when the block closes, which drops the new description
        // and frees the row for the login after it.
        kit::db::Transaction holding(*other, kit::db::EndAction::Rollback);
        // Left uncommitted, the update keeps the row locked.
        kit::db::execute(holding, QStringLiteral("update SERVICO set DESCRICAO = 'LEVIGAMENTO' where CODIGO = 1"));
        kit::db::Transaction login(db());
        // A plain throw check would not do: the error must also say that it is a lock conflict,
        // and not some other refusal.
        try {
            runLoginFixUps(db(), login, {});
            ADD_FAILURE() << "the fix-up should meet the other seat's lock";
        } catch (const kit::db::DbError& e) {
            EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        }
        // The fix-up leaves the undoing to its caller, so the login has to roll back after the
        // error.
        login.rollback();
    }
    // The value is back at 3.5 and the marker still null: both or neither is the rule.
    EXPECT_EQ(value(QStringLiteral("select BCFP from PRODUTOS")).toDouble(), 3.5);
    EXPECT_TRUE(value(QStringLiteral("select V_07 from PARAM")).isNull());

    // The next login, with the row free, runs it whole.
    EXPECT_EQ(runAndCommit(), QStringList{QStringLiteral("V_07")});
    EXPECT_EQ(value(QStringLiteral("select BCFP from PRODUTOS")).toDouble(), 0.0);
    EXPECT_EQ(text(QStringLiteral("select V_07 from PARAM")), QStringLiteral("E"));
}

}  // namespace
