// The data module's shared queries: a new row gets its key (and its default
// date) as it is posted, and is committed at once; an edit keeps the key.
#include "SessionFixture.h"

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
