// The start-up check of the database and the support mode it prepares.
#include "kit/db/Query.h"
#include "shell/BuiltInCodes.h"
#include "shell/CallerCodes.h"
#include "shell/check/DatabaseCheck.h"
#include "shell/check/SchemaUpgrade.h"
#include "shell/check/SupportMode.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace shell;

namespace {

const QString kOutdated =
    QStringLiteral("Banco de Dados Desatualizado, entre em contato com a Veltrums para Atualização...");

// Runs the check against the fixture's database and records what it reports, so that a test can
// compare log lines, progress values and the outcome together.
class DatabaseCheck : public testsupport::DbTest {
protected:
    // Only log is emptied here. progress keeps growing from one call to the next, so a test that
    // compares it has to call this once.
    CheckOutcome check()
    {
        log.clear();
        CheckDisplay d;
        d.log = [this](const QString& line) { log << line; };
        d.progress = [this](int v) { progress << v; };
        return runDatabaseCheck(db(), d);
    }
    // A step of 0 reads the generator without advancing it, so looking at the value does not
    // change what the test measures.
    qint64 generator()
    {
        return scalar(QStringLiteral("select gen_id(GEN_ContasP_ID, 0) from RDB$DATABASE")).toLongLong();
    }

    QStringList log;
    QList<int> progress;
};

TEST_F(DatabaseCheck, LogsEveryStepAndWarnsOfAnOlderSchema)
{
    // One below the 1646 that the check compares with, the nearest value that still counts as
    // older.
    exec(QStringLiteral("update PARAM set TABDEF = 1645"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning(kOutdated);
    const CheckOutcome out = check();
    EXPECT_TRUE(out.outdated);
    // The whole list is compared, so the wording, the order and the spacer lines are all fixed; a
    // step added to the check has to be added here too.
    EXPECT_EQ(log, (QStringList{
                       "- Inicilizando o Sistema.",
                       " ",
                       "- Verificando a versão do banco de Dados.",
                       " ",
                       "- Comparando a Atualização x Versão Banco de Dados.",
                       " ",
                       "- Versão Instalada: 1645     - Versão Atual: 1646",
                       " ",
                       "- Verificando a Senha Master do Sistema.",
                       " ",
                       "- Verificando a Senha Master do Sistema.",
                       " ",
                       "- Senha Master atualizada.",
                       " ",
                       "- Verificando Chave Primária do Contas a Pagar.",
                       " ",
                       "- Verificando Código do Contas a Pagar.",
                       " ",
                       "- Inicialização Completa.",
                   }));
    EXPECT_EQ(progress, (QList<int>{5, 15, 35, 60, 100}));
}

TEST_F(DatabaseCheck, OnlyAnOlderSchemaWarns)
{
    // A null TABDEF counts as older, like 1645. An equal version (1646) and a newer one (1700)
    // both pass without a warning.
    struct Case {
        QVariant tabdef;
        bool warned;
    } cases[] = {{1645, true}, {QVariant(), true}, {1646, false}, {1700, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabdef.toString().toStdString());
        exec(QStringLiteral("update PARAM set TABDEF = :v"), {{QStringLiteral("v"), c.tabdef}});
        // A new guard for each case, so a warning scripted for one cannot answer for the next.
        testsupport::ScriptedPromptsGuard prompts;
        if (c.warned)
            prompts->expectWarning(kOutdated);
        EXPECT_EQ(check().outdated, c.warned);
        // Has to follow the check() above, which refills log. The line with both versions is
        // logged only when the schema is older, hence 1 or 0.
        EXPECT_EQ(log.filter(QStringLiteral("Versão Instalada")).size(), c.warned ? 1 : 0);
    }
}

TEST_F(DatabaseCheck, AMissingPasswordColumnIsAddedAndGetsTheDefaultHashed)
{
    exec(QStringLiteral("alter table PARAM drop SENHAMASTER"));
    // A single run must both add the column and fill it, so the two flags are expected together.
    const CheckOutcome out = check();
    EXPECT_TRUE(out.columnAdded);
    EXPECT_TRUE(out.passwordSet);
    const QString stored = scalar(QStringLiteral("select SENHAMASTER from PARAM")).toString();
    EXPECT_NE(stored, supportModeDefaultPassword());  // never in clear
    EXPECT_TRUE(supportPasswordMatches(db(), QStringLiteral("Lbibgs@3651")));

    // The next start finds it set and leaves it.
    const CheckOutcome again = check();
    EXPECT_FALSE(again.columnAdded);
    EXPECT_FALSE(again.passwordSet);
    // The same stored text as before shows that the second run did not write the password again.
    EXPECT_EQ(scalar(QStringLiteral("select SENHAMASTER from PARAM")).toString(), stored);
}

TEST_F(DatabaseCheck, BlankOrClearPasswordsOfOlderDatabasesEndUpHashed)
{
    // defaultSet is true only where there was nothing to keep, as with blanks or null. A password
    // in clear stays the accepted one and only its stored form changes, so passwordSet is false
    // for it.
    struct Case {
        const char* what;
        const char* ddl;  // the column as an older database has it
        QVariant stored;
        QString accepted;
        bool defaultSet;
    } cases[] = {
        {"blanks", nullptr, QStringLiteral("   "), QStringLiteral("Lbibgs@3651"), true},
        {"null", nullptr, QVariant(), QStringLiteral("Lbibgs@3651"), true},
        {"a password in clear", nullptr, QStringLiteral("Suporte#1"), QStringLiteral("Suporte#1"), false},
        {"50 characters in clear", "alter table PARAM alter SENHAMASTER type varchar(50)", QStringLiteral("Velha@12"),
         QStringLiteral("Velha@12"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropping the column and adding it again leaves it empty at the older width, so the
        // case's value can only be written afterwards.
        if (c.ddl) {
            exec(QStringLiteral("alter table PARAM drop SENHAMASTER"));
            exec(QStringLiteral("alter table PARAM add SENHAMASTER varchar(50)"));
        }
        exec(QStringLiteral("update PARAM set SENHAMASTER = :s"), {{QStringLiteral("s"), c.stored}});
        // Must run before the two checks below, since this is the call that turns the stored text
        // into a hash.
        EXPECT_EQ(check().passwordSet, c.defaultSet);
        EXPECT_TRUE(supportPasswordMatches(db(), c.accepted));
        EXPECT_NE(scalar(QStringLiteral("select SENHAMASTER from PARAM")).toString(), c.accepted);
    }
}

// Raised to the largest key, never lowered: a seat at work may hold the
// numbers above it.
TEST_F(DatabaseCheck, PayablesGeneratorIsRaisedToTheLargestKey)
{
    // The expected value is the larger of the generator and the largest key: with keys 7, 120 and
    // 33, a generator at 90 goes to 120, while 120 and 125 stay. With no rows it keeps its value,
    // 5 or 0. realigned is true only when the value moved.
    struct Case {
        QList<int> keys;
        qint64 generatorBefore;
        qint64 generatorAfter;
        bool realigned;
    } cases[] = {
        {{7, 120, 33}, 125, 125, false},
        {{7, 120, 33}, 120, 120, false},
        {{7, 120, 33}, 90, 120, true},
        {{}, 5, 5, false},
        {{}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generatorBefore);
        // Removes the rows of the case before, which would otherwise count towards this one's
        // largest key and collide with its repeated keys.
        exec(QStringLiteral("delete from CONTASP"));
        for (int k : c.keys)
            exec(QStringLiteral("insert into CONTASP (CODIGO) values (:k)"), {{QStringLiteral("k"), k}});
        // The value is put into the text because this statement takes a literal, not a bound
        // parameter.
        exec(QStringLiteral("set generator GEN_ContasP_ID to %1").arg(c.generatorBefore));
        EXPECT_EQ(check().generatorRealigned, c.realigned);
        EXPECT_EQ(generator(), c.generatorAfter);
    }
}

// A database of an older program: the newer key generators missing, the
// others left behind the rows numbered as largest plus one, with holes.
TEST_F(DatabaseCheck, KeyGeneratorsExistAndStandAtTheLargestKey)
{
    // The check has to create this generator again and also set it. The keys 1, 2 and 7 have
    // holes, so their count (3) differs from the largest (7), which is the value expected.
    exec(QStringLiteral("drop generator GEN_HISTORICO_ID"));
    for (int k : {1, 2, 7})
        exec(QStringLiteral("insert into HISTORICO (HISCODIGO, USUCODIGO) values (:k, '00001')"),
             {{QStringLiteral("k"), k}});
    for (int k : {1, 4, 9})
        exec(QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
                            "values (:k, 1, '2024-01-10', 'ANA', '')"),
             {{QStringLiteral("k"), k}});
    // Behind the largest key, 9, so it must rise to 9 and the next number taken is 10.
    exec(QStringLiteral("set generator GEN_CLIENTES_ID to 3"));
    // Nothing is inserted for this one, so it must stay at 40 and not be lowered.
    exec(QStringLiteral("set generator GEN_COMPRA_ID to 40"));

    check();
    check();  // a second start changes nothing
    // A generator's name is an identifier and cannot be bound as a parameter, so it is placed in
    // the text.
    auto current = [this](const char* g) {
        return scalar(QStringLiteral("select gen_id(%1, 0) from RDB$DATABASE").arg(QLatin1String(g))).toLongLong();
    };
    EXPECT_EQ(current("GEN_HISTORICO_ID"), 7);
    EXPECT_EQ(current("GEN_CLIENTES_ID"), 9);
    EXPECT_EQ(current("GEN_COMPRA_ID"), 40);
}

// A database of an older program: the work tables without their index on the
// user's code. The start gives each the index the schema makes; a table
// another seat is writing in keeps its state until a later start.
TEST_F(DatabaseCheck, WorkTablesGetTheirIndexOnTheUserAtStart)
{
    // Looks the index up by table and column instead of by name, so the tests below also prove
    // which column it covers. trim removes the padding of the system table's names; without such
    // an index the result is an empty string.
    auto indexOnUser = [this](const char* table, const char* column = "USUARIO") {
        return scalar(QStringLiteral("select trim(i.RDB$INDEX_NAME) from RDB$INDICES i "
                                     "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                     "where i.RDB$RELATION_NAME = :t and s.RDB$FIELD_NAME = :c"),
                      {{QStringLiteral("t"), QString::fromLatin1(table)},
                       {QStringLiteral("c"), QString::fromLatin1(column)}})
            .toString();
    };
    auto indexCount = [this] {
        return scalar(QStringLiteral("select count(*) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"))
            .toInt();
    };
    // A new database has them all: the start finds none to make.
    EXPECT_TRUE(upgradeSchema(db()).isEmpty());
    // The count of a complete schema. Coming back to it after the four drops shows that each index
    // was made once and none twice.
    const int all = indexCount();

    exec(QStringLiteral("drop index X_MOVPRAZO1_IDX8"));
    exec(QStringLiteral("drop index X_AMBIENTE1_IDX1"));
    exec(QStringLiteral("drop index X_CARTA_IDX4"));
    exec(QStringLiteral("drop index X_RELMATV_IDX1"));  // its owner's column is CODUSU
    // Another seat at work in its own rows of one of them holds nothing up,
    // and keeps its rows.
    auto seat = openAnother();
    {
        // Stays open, with its insert uncommitted, while check() runs, so the index on X_CARTA has
        // to be made beside another seat's unfinished work.
        kit::db::Transaction theirs(*seat);
        kit::db::execute(theirs, QStringLiteral("insert into X_CARTA (COD, USUARIO) values (1, 8)"));
        check();
        EXPECT_EQ(indexOnUser("X_MOVPRAZO1"), QStringLiteral("X_MOVPRAZO1_IDX8"));
        EXPECT_EQ(indexOnUser("X_AMBIENTE1"), QStringLiteral("X_AMBIENTE1_IDX1"));
        EXPECT_EQ(indexOnUser("X_RELMATV", "CODUSU"), QStringLiteral("X_RELMATV_IDX1"));
        EXPECT_EQ(indexOnUser("X_CARTA"), QStringLiteral("X_CARTA_IDX4"));
        theirs.commit();
        EXPECT_EQ(kit::db::scalar(theirs, QStringLiteral("select count(*) from X_CARTA where USUARIO = 8")).toInt(), 1);
    }
    EXPECT_EQ(indexCount(), all);

    // The next start changes nothing.
    EXPECT_TRUE(upgradeSchema(db()).isEmpty());
    check();
    EXPECT_EQ(indexCount(), all);
}

// ModoSuporte is shared state that outlives a test, so it is put back to 0 both before and after
// each one, even if the test before left it on.
class SupportMode : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Needs the base SetUp first, for the database. The display is empty: the check must run
        // without log or progress callbacks.
        runDatabaseCheck(db(), {});  // gives the database its support-mode password
        ModoSuporte = 0;
    }
    void TearDown() override
    {
        ModoSuporte = 0;
        DbTest::TearDown();
    }
    // The password dialog, with what the user types and clicks.
    static std::function<void(QDialog&)> typing(QStringList attempts, bool cancelAtEnd = false)
    {
        // Both values are captured by copy, because the function runs later, when the dialog opens
        // and typing() has long returned.
        return [attempts, cancelAtEnd](QDialog& f) {
            auto* edit = f.findChild<QLineEdit*>(QStringLiteral("edtSenha"));
            auto* ok = f.findChild<QPushButton*>(QStringLiteral("btnOK"));
            // All attempts go into the same dialog, so it has to stay open after a refused one.
            // The widgets are found by object name; renaming them breaks this.
            for (const QString& typed : attempts) {
                edit->setText(typed);
                ok->click();
            }
            // With an empty list of attempts this is the only click the dialog gets.
            if (cancelAtEnd)
                f.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        };
    }
};

TEST_F(SupportMode, TheExactPasswordTurnsItOnAfterARefusedTry)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    prompts->expectWarning(QStringLiteral("Falha no acesso do Modo Suporte..."))
        .expectWarning(QStringLiteral("Falha no acesso do Modo Suporte..."))
        .expectWarning(QStringLiteral("Modo Suporte Ativado..."));
    // The first try differs from the password only in the case of a letter and the second only by
    // a space at the end. Both must be refused, so the comparison may neither ignore case nor
    // trim.
    forms->expect(QStringLiteral("TfrmLogin"), typing({QStringLiteral("lbibgs@3651"), QStringLiteral("Lbibgs@3651 "),
                                                       QStringLiteral("Lbibgs@3651")}));
    toggleSupportMode(db());
    EXPECT_EQ(ModoSuporte, 1);
}

TEST_F(SupportMode, CancellingLeavesItOffWithoutAWord)
{
    // No message is scripted: cancelling must close the dialog without a warning.
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TfrmLogin"), typing({}, true));
    toggleSupportMode(db());
    EXPECT_EQ(ModoSuporte, 0);
}

TEST_F(SupportMode, TheButtonTurnsItOffWithoutAskingForThePassword)
{
    // Set directly, so the test starts in the on state without going through the password dialog.
    ModoSuporte = 1;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;  // no dialog expected
    prompts->expectWarning(QStringLiteral("Modo Suporte Desativado..."));
    toggleSupportMode(db());
    EXPECT_EQ(ModoSuporte, 0);
}

}  // namespace
