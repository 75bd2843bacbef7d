#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "support/DbFixture.h"

#include <QElapsedTimer>

using namespace kit::db;

class QueryTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(
            QStringLiteral("create table T_TESTE (CODIGO integer not null primary key, NOME varchar(20), "
                           "VALOR double precision, PRECO numeric(18,4), DATA date, MOMENTO timestamp, "
                           "FOTO blob sub_type binary, OBS blob sub_type text, TIPO char(1))"));
        exec(QStringLiteral("create generator GEN_T_TESTE_ID"));
    }
};

TEST_F(QueryTest, ValuesRoundTripThroughBoundParameters)
{
    const QByteArray photo("\x00\xff\x10jpeg", 7);
    const QString obs = QString(70000, QLatin1Char('x')) + QStringLiteral(" ação");
    {
        Transaction tr(db());
        Query q(tr, QStringLiteral("insert into T_TESTE (CODIGO, NOME, VALOR, PRECO, DATA, MOMENTO, FOTO, OBS, TIPO) "
                                   "values (:c, :n, :v, :p, :d, :m, :f, :o, :t)"));
        q.bind(QStringLiteral("c"), 1)
            .bind(QStringLiteral("n"), QStringLiteral("D'Ávila \"x\""))
            .bind(QStringLiteral("v"), 1234.5)
            .bind(QStringLiteral("p"), 10.12345)
            .bind(QStringLiteral("d"), QDate(2024, 7, 25))
            .bind(QStringLiteral("m"), QDateTime(QDate(2024, 7, 25), QTime(13, 45, 7)))
            .bind(QStringLiteral("f"), photo)
            .bind(QStringLiteral("o"), obs)
            .bind(QStringLiteral("t"), QStringLiteral("1"));
        EXPECT_EQ(q.exec(), 1);
        tr.commit();
    }
    Transaction tr(db());
    Query q(tr, QStringLiteral("select * from T_TESTE where NOME = :n"));
    q.bind(QStringLiteral("N"), QStringLiteral("D'Ávila \"x\""));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(QStringLiteral("codigo")).asInt(), 1);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("VALOR")).asDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("PRECO")).asDouble(), 10.1235);  // four decimals, rounded
    EXPECT_EQ(q.field(QStringLiteral("DATA")).asDate(), QDate(2024, 7, 25));
    EXPECT_EQ(q.field(QStringLiteral("MOMENTO")).asDateTime(), QDateTime(QDate(2024, 7, 25), QTime(13, 45, 7)));
    EXPECT_EQ(q.field(QStringLiteral("FOTO")).asBytes(), photo);
    EXPECT_EQ(q.field(QStringLiteral("OBS")).asString(), obs);
    EXPECT_EQ(q.field(QStringLiteral("TIPO")).asString(), QStringLiteral("1"));
    q.next();
    EXPECT_TRUE(q.eof());
}

// One statement run row after row keeps its message layout while the values'
// types stay; a row whose values differ (a null, a number bound where a text
// was, a text longer than the column) still goes as it is.
TEST_F(QueryTest, OneStatementRunWithValuesOfChangingTypes)
{
    const struct {
        QVariant nome, valor, preco, tipo;
        QString read;  // NOME|VALOR|PRECO|TIPO as read back
    } rows[] = {
        {QStringLiteral("ab"), 1.5, 2, QStringLiteral("x"), QStringLiteral("ab|1,5|2|x")},
        {QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("|||")},
        {QStringLiteral("çãõáéíóúâêôàüñ€ß¢"), 3, QStringLiteral("4.25"), true,
         QStringLiteral("çãõáéíóúâêôàüñ€ß¢|3|4,25|1")},
        {12345, QStringLiteral("7"), 1.25, QStringLiteral("y"), QStringLiteral("12345|7|1,25|y")},
        {QStringLiteral("ab"), 1.5, 2, QStringLiteral("x"), QStringLiteral("ab|1,5|2|x")},
    };
    Transaction tr(db());
    Query q(tr, QStringLiteral("insert into T_TESTE (CODIGO, NOME, VALOR, PRECO, TIPO) values (:c, :n, :v, :p, :t)"));
    int c = 0;
    for (const auto& r : rows)
        q.bind(QStringLiteral("c"), ++c)
            .bind(QStringLiteral("n"), r.nome)
            .bind(QStringLiteral("v"), r.valor)
            .bind(QStringLiteral("p"), r.preco)
            .bind(QStringLiteral("t"), r.tipo)
            .exec();
    // a text longer than its column is refused by the server, and the next row goes
    EXPECT_THROW(q.bind(QStringLiteral("c"), 90).bind(QStringLiteral("n"), QString(21, u'x')).exec(), DbError);
    q.bind(QStringLiteral("c"), 91).bind(QStringLiteral("n"), QString(20, u'x')).exec();
    tr.commit();
    Query s(tr, QStringLiteral("select NOME, VALOR, PRECO, TIPO from T_TESTE order by CODIGO"));
    QStringList read;
    for (s.open(); !s.eof(); s.next()) {
        QStringList values;
        for (int i = 0; i < 4; ++i)
            values << (i == 1 || i == 2
                           ? (s.field(i).isNull() ? QString() : kit::text::floatToStr(s.field(i).asDouble()))
                           : s.field(i).asString());
        read << values.join(u'|');
    }
    ASSERT_EQ(read.size(), int(std::size(rows)) + 1);
    for (int i = 0; i < int(std::size(rows)); ++i)
        EXPECT_EQ(read[i], rows[i].read) << i;
    EXPECT_EQ(read.last(), QString(20, u'x') + QStringLiteral("|1,5|2|x"));  // the other values as last bound
}

TEST_F(QueryTest, NullsReadAsEmptyValues)
{
    exec(QStringLiteral("insert into T_TESTE (CODIGO) values (1)"));
    Transaction tr(db());
    Query q(tr, QStringLiteral("select NOME, VALOR, DATA from T_TESTE"));
    q.open();
    EXPECT_TRUE(q.field(QStringLiteral("NOME")).isNull());
    EXPECT_EQ(q.field(QStringLiteral("NOME")).asString(), QString());
    EXPECT_EQ(q.field(QStringLiteral("VALOR")).asDouble(), 0.0);
    EXPECT_FALSE(q.field(QStringLiteral("DATA")).asDate().isValid());
    EXPECT_THROW(q.field(QStringLiteral("NAO_EXISTE")), DbError);
}

TEST_F(QueryTest, GeneratorsAndLargestKeyPlusOne)
{
    Transaction tr(db());
    EXPECT_EQ(maxPlusOne(tr, QStringLiteral("T_TESTE"), QStringLiteral("CODIGO")), 1);
    EXPECT_EQ(nextValue(tr, QStringLiteral("GEN_T_TESTE_ID")), 1);
    EXPECT_EQ(nextValue(tr, QStringLiteral("GEN_T_TESTE_ID")), 2);
    setGenerator(tr, QStringLiteral("GEN_T_TESTE_ID"), 41);
    EXPECT_EQ(currentValue(tr, QStringLiteral("GEN_T_TESTE_ID")), 41);
    execute(tr, QStringLiteral("insert into T_TESTE (CODIGO) values (7)"));
    EXPECT_EQ(maxPlusOne(tr, QStringLiteral("T_TESTE"), QStringLiteral("CODIGO")), 8);
    EXPECT_THROW(maxPlusOne(tr, QStringLiteral("T_TESTE; drop table X"), QStringLiteral("CODIGO")), DbError);
}

TEST_F(QueryTest, ErrorsKeepTheServersText)
{
    Transaction tr(db());
    try {
        execute(tr, QStringLiteral("insert into TABELA_QUE_NAO_EXISTE values (1)"));
        FAIL() << "expected an error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.detail().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"))) << e.detail().toStdString();
    }
}

TEST_F(QueryTest, AConflictingUpdateFailsWithinTheLockTimeOut)
{
    exec(QStringLiteral("insert into T_TESTE (CODIGO, NOME) values (1, 'A')"));
    auto other = openAnother();
    other->setLockTimeout(1);

    Transaction mine(db());
    execute(mine, QStringLiteral("update T_TESTE set NOME = 'B' where CODIGO = 1"));

    Transaction theirs(*other, EndAction::Rollback);
    QElapsedTimer t;
    t.start();
    try {
        execute(theirs, QStringLiteral("update T_TESTE set NOME = 'C' where CODIGO = 1"));
        FAIL() << "the second seat should not get the row";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_LT(t.elapsed(), 5000);
    // a reader is never blocked by the writer and sees the committed value
    EXPECT_EQ(kit::db::scalar(theirs, QStringLiteral("select NOME from T_TESTE where CODIGO = 1")).toString(),
              QStringLiteral("A"));
}

TEST_F(QueryTest, CatalogueLookUps)
{
    EXPECT_TRUE(db().hasTable(QStringLiteral("t_teste")));
    EXPECT_TRUE(db().hasColumn(QStringLiteral("T_TESTE"), QStringLiteral("nome")));
    EXPECT_FALSE(db().hasColumn(QStringLiteral("T_TESTE"), QStringLiteral("SENHAMASTER")));
}

// What the reader cannot read or send is refused, never turned into NULL or
// a text cut to a wrapped length.
TEST_F(QueryTest, ColumnsItCannotReadAndTextsTooLongToSendAreRefused)
{
    exec(QStringLiteral("create table T_LISTA (CODIGO integer, VALORES integer[3])"));
    Transaction tr(db());
    try {
        Query q(tr, QStringLiteral("select CODIGO, VALORES from T_LISTA"));
        q.open();
        FAIL() << "an array column should be refused";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("VALORES"))) << e.message().toStdString();
    }
    // Past the server's widest text (and past what two bytes of length
    // hold); a long text for a blob parameter goes as a blob.
    for (int bytes : {32766, 70000}) {
        try {
            kit::db::scalar(tr, QStringLiteral("select count(*) from T_TESTE where NOME = :n"),
                            {{QStringLiteral("n"), QString(bytes, QLatin1Char('x'))}});
            ADD_FAILURE() << bytes << " bytes should be refused";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O texto do parâmetro N tem %1 bytes, mais do que o banco de dados "
                                                  "aceita (32765).")
                                       .arg(bytes));
        }
    }
}

// The attachment keeps a bounded number of statements: one run now and then
// in many texts (a save's header, one text for each set of columns) does
// not keep out a statement run after them (a print's), which takes the
// place of the text used longest ago.
TEST_F(QueryTest, StatementsOfManyTextsDoNotKeepALaterOneFromBeingKept)
{
    const auto kept = [this](const char* start) {
        Transaction tr(db());
        return kit::db::scalar(tr,
                               QStringLiteral("select count(*) from MON$STATEMENTS where MON$ATTACHMENT_ID = "
                                              "CURRENT_CONNECTION and MON$SQL_TEXT starting with :s"),
                               {{QStringLiteral("s"), QString::fromLatin1(start)}})
            .toInt();
    };
    for (int text = 0; text < 70; ++text) {
        Transaction tr(db());
        kit::db::execute(tr, QStringLiteral("update T_TESTE set NOME = NOME where CODIGO = :c /* %1 */").arg(text),
                         {{QStringLiteral("c"), 0}}, Reuse::Keep);
        tr.commit();
    }
    EXPECT_EQ(kept("update T_TESTE"), 64);
    const QString print = QStringLiteral("insert into T_TESTE (CODIGO, NOME) values (:c, :n)");
    for (int code = 1; code <= 2; ++code) {
        Transaction tr(db());
        kit::db::execute(tr, print, {{QStringLiteral("c"), code}, {QStringLiteral("n"), QStringLiteral("PEDRA")}},
                         Reuse::Keep);
        tr.commit();
        EXPECT_EQ(kept("insert into T_TESTE"), 1);
        EXPECT_EQ(kept("update T_TESTE"), 63);
    }
}

// A statement kept prepared serves the next statement of its text, in any
// transaction, also while another one of the text is running; the attachment
// lets them go when it closes.
TEST_F(QueryTest, KeptStatementsServeTheNextStatementOfTheirText)
{
    const QString insert = QStringLiteral("insert into T_TESTE (CODIGO, NOME) values (:c, :n)");
    const auto kept = [this] {
        Transaction tr(db());
        return kit::db::scalar(
                   tr, QStringLiteral("select count(*) from MON$STATEMENTS where MON$ATTACHMENT_ID = "
                                      "CURRENT_CONNECTION and MON$SQL_TEXT starting with 'insert into T_TESTE'"))
            .toInt();
    };
    for (int code = 1; code <= 3; ++code) {
        Transaction tr(db());
        Query q(tr, insert);
        q.setReuse(Reuse::Keep);
        q.bind(QStringLiteral("c"), code).bind(QStringLiteral("n"), QStringLiteral("PEDRA %1").arg(code));
        EXPECT_EQ(q.exec(), 1);
        if (code == 3) {
            // a second one of the same text while the first is alive
            Query other(tr, insert);
            other.setReuse(Reuse::Keep);
            other.bind(QStringLiteral("c"), 4).bind(QStringLiteral("n"), QStringLiteral("PEDRA 4"));
            EXPECT_EQ(other.exec(), 1);
        }
        tr.commit();
    }
    EXPECT_EQ(kept(), 2);  // the two of the last round, nothing more

    {
        Transaction tr(db());
        EXPECT_EQ(kit::db::scalar(
                      tr, QStringLiteral("select list(NOME, ',') from (select NOME from T_TESTE order by CODIGO)"))
                      .toString(),
                  QStringLiteral("PEDRA 1,PEDRA 2,PEDRA 3,PEDRA 4"));
        // a failed run leaves the kept statement good for the next one
        Query dup(tr, insert);
        dup.setReuse(Reuse::Keep);
        dup.bind(QStringLiteral("c"), 1).bind(QStringLiteral("n"), QStringLiteral("REPETIDA"));
        EXPECT_THROW(dup.exec(), DbError);
        tr.rollback();
    }
    {
        Transaction tr(db());
        EXPECT_EQ(
            kit::db::execute(tr, insert, {{QStringLiteral("c"), 5}, {QStringLiteral("n"), QStringLiteral("PEDRA 5")}},
                             Reuse::Keep),
            1);
        tr.commit();
    }
    db().close();
    db().open(databaseLocation(), databasePassword());
    EXPECT_EQ(kept(), 0);
}
