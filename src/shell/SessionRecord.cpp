#include "shell/SessionRecord.h"

#include "kit/db/Query.h"
#include "kit/ui/Prompts.h"

namespace shell {

namespace {
const QString kWorking = QStringLiteral("1");
const QString kClosed = QStringLiteral("2");
}  // namespace

SessionRecord::Opened SessionRecord::open(int userCode, const QString& userName, const QDate& day)
{
    key_.reset();
    ds_.close();
    ds_.setSql(QStringLiteral("select * from CONTUSU where CODUSU = :codusu and DATA = :data order by CODIGO"));
    ds_.setUpdateTable(QStringLiteral("CONTUSU"), {QStringLiteral("CODIGO")});
    ds_.bind(QStringLiteral("codusu"), userCode).bind(QStringLiteral("data"), day);
    ds_.open();
    if (ds_.isEmpty()) {
        ds_.append();
        ds_.setValue(QStringLiteral("CODUSU"), userCode);
        ds_.setValue(QStringLiteral("NOME"), userName);
        ds_.setValue(QStringLiteral("DATA"), day);
        ds_.setValue(QStringLiteral("STATUS"), kWorking);
        ds_.post();
        // the database gives the key; read it back to close this very row
        ds_.refresh();
        ds_.last();
    } else if (ds_.field(QStringLiteral("STATUS")).asString() != kWorking) {
        ds_.edit();
        ds_.setValue(QStringLiteral("STATUS"), kWorking);
        ds_.post();
    } else if (kit::ui::prompts().confirm(
                   QStringLiteral("Consta que o sistema já esta em uso para este usuario, deseja liberar? "))) {
        // taken over: the row stays at "1", now for this seat
        ds_.edit();
        ds_.setValue(QStringLiteral("STATUS"), kWorking);
        ds_.post();
    } else {
        ds_.close();
        return Opened::Declined;
    }
    key_ = ds_.field(QStringLiteral("CODIGO")).asInt64();
    return Opened::Yes;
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
