#include "shell/SessionRecord.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/ui/Prompts.h"
#include "shell/UserRowGuard.h"

namespace shell {

namespace {
const QString kWorking = QStringLiteral("1");
const QString kClosed = QStringLiteral("2");
}  // namespace

SessionRecord::Found SessionRecord::read(const QString& userCode, int userNumber, const QDate& day)
{
    ds_.close();
    // a second seat of the same user waits here until this one's row of the
    // day is committed, then reads it
    takeUserRow(ds_.transaction(), userCode);
    ds_.setSql(QStringLiteral("select * from CONTUSU where CODUSU = :codusu and DATA = :data order by CODIGO"));
    ds_.setUpdateTable(QStringLiteral("CONTUSU"), {QStringLiteral("CODIGO")});
    ds_.bind(QStringLiteral("codusu"), userNumber).bind(QStringLiteral("data"), day);
    ds_.open();
    if (ds_.isEmpty())
        return Found::None;
    return ds_.field(QStringLiteral("STATUS")).asString() == kWorking ? Found::Working : Found::Closed;
}

SessionRecord::Opened SessionRecord::open(const QString& userCode, int userNumber, const QString& userName,
                                          const QDate& day)
{
    key_.reset();
    kit::db::Transaction& tr = ds_.transaction();
    Found found = read(userCode, userNumber, day);
    if (found == Found::Working) {
        // nothing stays taken while the question waits for an answer
        ds_.close();
        tr.rollback();
        if (!kit::ui::prompts().confirm(
                QStringLiteral("Consta que o sistema já esta em uso para este usuario, deseja liberar? ")))
            return Opened::Declined;
        // taken over: whatever the other seat did meanwhile, the row is
        // this seat's at "1"
        found = read(userCode, userNumber, day);
    }
    if (found == Found::None) {
        ds_.append();
        ds_.setValue(QStringLiteral("CODUSU"), userNumber);
        ds_.setValue(QStringLiteral("NOME"), userName);
        ds_.setValue(QStringLiteral("DATA"), day);
        ds_.setValue(QStringLiteral("STATUS"), kWorking);
        ds_.post();
        // the database gives the key; read it back to close this very row
        ds_.refresh();
        ds_.last();
    } else {
        ds_.edit();
        ds_.setValue(QStringLiteral("STATUS"), kWorking);
        ds_.post();
    }
    key_ = ds_.field(QStringLiteral("CODIGO")).asInt64();
    before_ = found;
    tr.commit();
    return Opened::Yes;
}

void SessionRecord::undo()
{
    if (!key_)
        return;
    const qint64 key = *key_;
    key_.reset();
    ds_.close();
    if (before_ == Found::Working)
        return;  // it was at "1" before this login, and stays so
    kit::db::Transaction& tr = ds_.transaction();
    const QVariantMap row{{QStringLiteral("codigo"), QVariant::fromValue(key)}};
    if (before_ == Found::None)
        kit::db::takeRows(tr, QStringLiteral("delete from CONTUSU where CODIGO = :codigo and STATUS = '1'"), row);
    else
        kit::db::takeRows(tr, QStringLiteral("update CONTUSU set STATUS = '2' where CODIGO = :codigo and STATUS = '1'"),
                          row);
    tr.commit();
}

SessionRecord::Closing SessionRecord::close()
{
    Closing c;
    if (!key_)
        return c;
    ds_.close();
    ds_.setSql(QStringLiteral("select * from CONTUSU where CODIGO = :codigo"));
    ds_.setUpdateTable(QStringLiteral("CONTUSU"), {QStringLiteral("CODIGO")});
    ds_.bind(QStringLiteral("codigo"), *key_);
    ds_.open();
    if (ds_.isEmpty())
        return c;
    c.found = true;
    c.userCode = ds_.field(QStringLiteral("CODUSU")).asInt();
    if (ds_.field(QStringLiteral("STATUS")).asString() == kWorking) {
        ds_.edit();
        ds_.setValue(QStringLiteral("STATUS"), kClosed);
        ds_.post();
        c.wasWorking = true;
    }
    return c;
}

}  // namespace shell
