// Internal messages between users (table AGENDA_I). A message goes from one
// user to another and stays unread (LIDO null) until its recipient clicks it
// in the message list, which marks it "X". Messages are never changed
// otherwise, nor deleted.
//
// AgendaBook is the data side of the message dialog: its own transaction
// (everything it writes is committed when the dialog is released), the user's
// messages and the user list.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDate>
#include <QString>

namespace shell {

// Does `userCode` have unread messages? Reads what other seats committed.
bool hasUnreadMessages(kit::db::Database& db, const QString& userCode);

class AgendaBook {
    kit::db::Transaction tr_;  // first: the data sets run on it

public:
    AgendaBook(kit::db::Database& db, QString userCode, QString userName);

    // The users (every one) and the messages the user sent or received, in
    // the order written, standing on the newest.
    void open();
    void close();

    // The user with this code, as the recipient box shows it: the name, or
    // empty when no user has it. Leaves the user list on that user.
    QString recipientName(const QString& code);

    // Sends a message to the user whose code is `to`. Refused, with the
    // reason as the result, when `to` is empty or no user has that code;
    // otherwise the message is stored (its key from GEN_AGENDA_I_ID), shown
    // in the list, and the result is empty. `time` as the dialog shows it
    // (hh:mm:ss); only hh:mm is kept.
    QString send(const QString& to, const QDate& date, const QString& time, const QString& text);

    // A click on the current message: marks it read when it was sent to this
    // user. Returns true when it was marked.
    bool markCurrentRead();

    kit::db::Transaction& transaction() { return tr_; }
    kit::db::DataSet Qy_Agenda;   // the user's messages
    kit::db::DataSet Qy_Usuario;  // the user list (CODIGO, NOME)

    static const QString kNoRecipient;
    static const QString kUnknownRecipient;

private:
    QString userCode_;
    QString userName_;
};

}  // namespace shell
