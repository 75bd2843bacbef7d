// The data module's shared queries: a new row gets its key (and its default
// date) as it is posted, and is committed at once; an edit keeps the key;
// two seats never number two rows alike.
#include "SessionFixture.h"

#include "shell/HistoryRow.h"
#include "shell/TableKeys.h"

namespace {

class DataModule : public testsupport::SessionTest {};

TEST_F(DataModule, SharedQueriesKeyNewRowsAndCommitEachPost)
{
    shell::SharedQuery& q = dm->qrCliente;
    q.bind(QStringLiteral("xNome"), QStringLiteral("%"));
    q.open();
    for (const char* name : {"ANA PEDRAS", "BRUNO MARMORES"}) {
        q.append();
        q.setValue(QStringLiteral("CLI_NOME"), QString::fromLatin1(name));
        q.setValue(QStringLiteral("CLI_TIPO"), 1);
        q.setValue(QStringLiteral("CLI_CPF"), QStringLiteral("000.000.000-00"));
        q.post();
    }
    // another seat sees both at once
    EXPECT_EQ(committed(QStringLiteral("select CLI_NUMERO from CLIENTES where CLI_NOME = 'ANA PEDRAS'")).toInt(), 1);
    EXPECT_EQ(committed(QStringLiteral("select CLI_NUMERO from CLIENTES where CLI_NOME = 'BRUNO MARMORES'")).toInt(),
              2);
    EXPECT_EQ(committed(QStringLiteral("select CLI_DATA_CADASTRO from CLIENTES where CLI_NUMERO = 1")).toDate(),
              QDate::currentDate());

    q.close();
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("CLI_NOME"), QStringLiteral("ANA PEDRAS")));
    q.edit();
    q.setValue(QStringLiteral("CLI_NOME"), QStringLiteral("ANA PEDRAS LTDA"));
    q.post();
    EXPECT_EQ(committed(QStringLiteral("select CLI_NOME from CLIENTES where CLI_NUMERO = 1")).toString(),
              QStringLiteral("ANA PEDRAS LTDA"));
    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from CLIENTES")), 2);
}

}  // namespace

namespace {

// Another seat's save still open when this seat numbers a row: the numbers
// differ, and this seat does not wait for the other one's save.
class DataModuleTwoSeats : public testsupport::SessionTest {};

TEST_F(DataModuleTwoSeats, ANewRowNeverTakesTheNumberOfAnotherSeatsOpenSave)
{
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction theirs(*other, kit::db::EndAction::Rollback);
    const qint64 theirClient = shell::takeKey(theirs, shell::kClientesKey);
    kit::db::execute(theirs,
                     QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
                                    "values (:n, 1, current_date, 'OUTRA SEDE', '')"),
                     {{QStringLiteral("n"), theirClient}});
    shell::writeHistoryRow(theirs, QStringLiteral("00001"), QStringLiteral("Clientes"), QStringLiteral("da outra"));

    shell::SharedQuery& q = dm->qrCliente;
    q.bind(QStringLiteral("xNome"), QStringLiteral("%"));
    q.open();
    q.append();
    q.setValue(QStringLiteral("CLI_NOME"), QStringLiteral("ANA PEDRAS"));
    q.setValue(QStringLiteral("CLI_TIPO"), 1);
    q.setValue(QStringLiteral("CLI_CPF"), QStringLiteral("000.000.000-00"));
    q.post();
    dm->gravaHistorico(QStringLiteral("00001"), QStringLiteral("Clientes"), QStringLiteral("desta"));
    theirs.commit();

    EXPECT_EQ(committedCount(QStringLiteral("select count(distinct CLI_NUMERO) from CLIENTES")), 2);
    EXPECT_EQ(committedCount(QStringLiteral("select count(distinct HISCODIGO) from HISTORICO")), 2);
}

}  // namespace
