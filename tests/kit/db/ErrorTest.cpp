// The database's refusals as the user reads them: a Portuguese sentence by
// kind, the server's own text kept beneath it.
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "support/DbFixture.h"

#include <functional>

using namespace kit::db;

namespace {

// Provokes real server errors on a parent and a child table and checks how DbError words them. The
// second seat, where a test needs one, is another connection from openAnother().
class DbErrorTwoSeats : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // NOME holds five characters, so the eight of 'ABCDEFGH' overflow it.
        exec(QStringLiteral("create table T_PAI (ID integer not null primary key, NOME varchar(5))"));
        exec(
            QStringLiteral("create table T_FILHO (ID integer not null primary key, "
                           "PAI integer references T_PAI (ID))"));
        exec(QStringLiteral("insert into T_PAI (ID, NOME) values (1, 'A')"));
        // This child makes parent 1 impossible to delete.
        exec(QStringLiteral("insert into T_FILHO (ID, PAI) values (1, 1)"));
    }

    // The error of `sql` on this seat, in a transaction of its own.
    DbError failureOf(const QString& sql)
    {
        // Ends in a rollback, so a statement that unexpectedly succeeds does not alter the rows
        // the next case relies on.
        Transaction tr(db(), EndAction::Rollback);
        try {
            execute(tr, sql);
        } catch (const DbError& e) {
            return e;
        }
        // The test is marked as failed, and an empty error is returned so that the remaining cases
        // still run.
        ADD_FAILURE() << "no error from " << sql.toStdString();
        return DbError(QString());
    }
};

}  // namespace

TEST_F(DbErrorTwoSeats, EachKindHasItsSentenceAndKeepsTheServersText)
{
    // The two ForeignKey cases share a kind but not a sentence: deleting a parent in use and
    // naming a parent that does not exist, 99, call for different advice. The missing value case
    // also expects the field's name, ID, in its sentence. The last column is a piece of the
    // server's own text.
    const struct {
        const char* sql;
        DbError::Kind kind;
        const char* sentence;
        const char* inDetail;
    } cases[] = {
        {"insert into T_PAI (ID) values (1)", DbError::Kind::KeyViolation,
         "Este registro já existe: um código ou valor que não pode se repetir já está gravado.", "T_PAI"},
        {"delete from T_PAI where ID = 1", DbError::Kind::ForeignKey,
         "Este registro não pode ser excluído: há outros registros ligados a ele.", "T_FILHO"},
        {"insert into T_FILHO (ID, PAI) values (2, 99)", DbError::Kind::ForeignKey,
         "O valor informado não existe no cadastro a que se refere.", "T_FILHO"},
        {"update T_PAI set NOME = 'ABCDEFGH'", DbError::Kind::ValueTooLong,
         "Um valor digitado é maior do que o campo permite.", "truncation"},
        {"insert into T_FILHO (ID, PAI) values (null, 1)", DbError::Kind::MissingValue,
         "Informe o campo ID: ele não pode ficar em branco.", "*** null ***"},
        {"insert into TABELA_QUE_NAO_EXISTE values (1)", DbError::Kind::General,
         "Houve um erro no banco de dados e a operação não foi concluída.", "TABELA_QUE_NAO_EXISTE"},
    };
    for (const auto& c : cases) {
        const DbError e = failureOf(QString::fromUtf8(c.sql));
        EXPECT_EQ(e.kind(), c.kind) << c.sql;
        EXPECT_EQ(e.message(), QString::fromUtf8(c.sentence)) << c.sql;
        EXPECT_TRUE(e.detail().contains(QLatin1String(c.inDetail))) << e.detail().toStdString();
        // A code other than zero shows that the error came from the server and not from the kit.
        EXPECT_NE(e.gdsCode(), 0) << c.sql;
    }
    // the kit's own sentences stand as they are
    const DbError own(QStringLiteral("Campo 'X' não encontrado."));
    // Built from a text alone, an error is of kind Own: its message is not replaced by a general
    // sentence, and it has no server text to keep.
    EXPECT_EQ(own.kind(), DbError::Kind::Own);
    EXPECT_EQ(own.message(), QStringLiteral("Campo 'X' não encontrado."));
    EXPECT_TRUE(own.detail().isEmpty());
}

TEST_F(DbErrorTwoSeats, ARowAnotherSeatHoldsAndALostConnectionAreToldAsSuch)
{
    auto other = openAnother();
    // Both seats run in this one thread, so `mine` cannot let go while `theirs` waits. The timeout
    // makes the waiting update give up; without it the test could hang.
    other->setLockTimeout(1);
    Transaction mine(db());
    execute(mine, QStringLiteral("update T_PAI set NOME = 'B' where ID = 1"));
    try {
        Transaction theirs(*other, EndAction::Rollback);
        execute(theirs, QStringLiteral("update T_PAI set NOME = 'C' where ID = 1"));
        ADD_FAILURE() << "the second seat should not get the row";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict());
        EXPECT_EQ(e.message(), QStringLiteral("Este registro está sendo alterado em outro terminal. Aguarde um "
                                              "instante e tente novamente."));
        EXPECT_FALSE(e.detail().isEmpty());
    }
    // Releases the row and ends this seat's transaction before its connection is cut.
    mine.rollback();

    // The other seat ends this one's attachment, as a server shutting down
    // or the administrator would.
    const QVariant me = scalar(QStringLiteral("select current_connection from rdb$database"));
    {
        Transaction tr(*other);
        execute(tr, QStringLiteral("delete from mon$attachments where mon$attachment_id = :id"),
                {{QStringLiteral("id"), me}});
        tr.commit();
    }
    try {
        // Started inside the try, because on a dead connection the start itself may be what fails.
        Transaction tr(db(), EndAction::Rollback);
        kit::db::scalar(tr, QStringLiteral("select count(*) from T_PAI"));
        ADD_FAILURE() << "the ended attachment should fail";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.detail().toStdString();
        // Just the opening sentence is compared; the message may go on after it.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida.")));
    }
}
