// Two seats on one database, as a shop runs them: embedded in the plain run,
// and through a Firebird server on loopback in the test command's server run
// (the seats then reach the database as the shop's seats reach theirs).
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "support/DbFixture.h"

#include <QCoreApplication>

namespace {

class AttachmentsTwoSeats : public testsupport::DbTest {};

// The monitoring tables tell who serves each seat: on a server, another
// process, reached over TCP by this one; embedded, this process itself.
TEST_F(AttachmentsTwoSeats, EachSeatIsServedWhereTheRunSays)
{
    auto other = openAnother();
    const bool onServer = testsupport::testServer().has_value();
    const qint64 self = QCoreApplication::applicationPid();
    for (kit::db::Database* seat : {&db(), other.get()}) {
        kit::db::Transaction tr(*seat, kit::db::EndAction::Rollback);
        kit::db::Query q(tr, QStringLiteral("select MON$SERVER_PID, MON$REMOTE_PROTOCOL, MON$REMOTE_PID "
                                            "from MON$ATTACHMENTS where MON$ATTACHMENT_ID = current_connection"));
        q.open();
        ASSERT_FALSE(q.eof());
        if (onServer) {
            EXPECT_NE(q.field(0).asInt64(), self);
            EXPECT_EQ(q.field(1).asString(), QStringLiteral("TCPv4"));
            EXPECT_EQ(q.field(2).asInt64(), self);
        } else {
            EXPECT_EQ(q.field(0).asInt64(), self);
            EXPECT_TRUE(q.field(1).isNull());
        }
    }
    // both seats are attached to the one database at once
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0")).toInt(), 2);
}

// A row one seat changed and has not committed yet: the other seat waits its
// lock time-out and is refused as a lock conflict (the message the forms
// turn into "in use by another seat"), then sees the row once it is
// committed.
TEST_F(AttachmentsTwoSeats, ARowHeldByOneSeatIsRefusedToTheOtherUntilCommitted)
{
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'GRANITO')"));
    auto other = openAnother();
    other->setLockTimeout(1);

    kit::db::Transaction first(db());
    kit::db::execute(first, QStringLiteral("update GRUPOS set DESCRICAO = 'MARMORE' where CODIGO = 1"));

    kit::db::Transaction second(*other, kit::db::EndAction::Rollback);
    try {
        kit::db::execute(second, QStringLiteral("update GRUPOS set DESCRICAO = 'QUARTZO' where CODIGO = 1"));
        ADD_FAILURE() << "the second seat changed a row the first one holds";
    } catch (const kit::db::DbError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    second.rollback();
    first.commit();

    kit::db::Transaction later(*other, kit::db::EndAction::Rollback);
    EXPECT_EQ(kit::db::scalar(later, QStringLiteral("select DESCRICAO from GRUPOS where CODIGO = 1")).toString(),
              QStringLiteral("MARMORE"));
}

}  // namespace
