// Internal messages: who counts a message as unread, who marks it read, the
// refusals of a message nobody can receive, and the main window's indicator.
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/Keys.h"
#include "shell/messages/Agenda.h"
#include "shell/messages/MessageIndicator.h"
#include "shell/messages/U_Agenda_IN.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace shell;

namespace {

// Exercises internal messages against a real test database, first through AgendaBook, then through
// the TF_Agenda_IN dialog and the MessageIndicator. A message is a row of AGENDA_I, and it counts
// as unread for its recipient until LIDO is set to "X". A book or dialog works in its own
// transaction, so its changes reach the checks only after a commit: at the end of the book's
// scope, or by an explicit commit() on a dialog that is still open. That is why the inner blocks
// and their ends matter.
const QDate kDay(2024, 12, 14);

class Messages : public testsupport::DbTest {
protected:
    // The base SetUp() comes first because the inserts need its database. The three users give a
    // sender, a recipient and a bystander, and they are what a recipient's code is looked up
    // against. Only the first pair names its type; the other braces take theirs from it.
    void SetUp() override
    {
        DbTest::SetUp();
        for (auto [code, name] : {std::pair{"00001", "ANA"}, {"00002", "BRUNO"}, {"00003", "CARLA"}})
            exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME) values (:c, :n)"),
                 {{"c", QString::fromLatin1(code)}, {"n", QString::fromLatin1(name)}});
    }
    // Sends from `from` to `to` and releases the dialog's data (commit).
    QString send(const char* from, const char* fromName, const QString& to, const QString& text = QStringLiteral("OI"))
    {
        // The book is local, so the message is committed when this function returns and a caller
        // can query it at once. The result is an empty string on success and the refusal text
        // otherwise.
        AgendaBook book(db(), QString::fromLatin1(from), QString::fromLatin1(fromName));
        book.open();
        return book.send(to, kDay, QStringLiteral("09:15:42"), text);
    }
    // Asks through db() and not through a book, so it sees only what has been committed.
    bool unread(const char* user) { return hasUnreadMessages(db(), QString::fromLatin1(user)); }
    int messages() { return scalar(QStringLiteral("select count(*) from AGENDA_I")).toInt(); }
};

TEST_F(Messages, UnreadForTheRecipientOnlyUntilTheRecipientClicksIt)
{
    EXPECT_EQ(send("00001", "ANA", QStringLiteral("00002"), QStringLiteral("LIGAR PARA O CLIENTE")), QString());
    // Joins the columns into one string to compare them in a single check. The names are stored
    // next to the codes, and the time given as 09:15:42 is kept as 09:15.
    EXPECT_EQ(scalar(QStringLiteral("select ORIGEM || '|' || ORIGEM_NOM || '|' || DESTINO || '|' || DESTINO_NOM "
                                    "|| '|' || HORA from AGENDA_I"))
                  .toString(),
              QStringLiteral("00001|ANA|00002|BRUNO|09:15"));
    EXPECT_EQ(scalar(QStringLiteral("select DATA from AGENDA_I")).toDate(), kDay);
    EXPECT_TRUE(unread("00002"));
    EXPECT_FALSE(unread("00001"));
    EXPECT_FALSE(unread("00003"));

    {  // the sender's click marks nothing
        AgendaBook ana(db(), QStringLiteral("00001"), QStringLiteral("ANA"));
        ana.open();
        // The sender's list also holds the messages she sent, so there is a current one to click;
        // the result is false because she is not its recipient.
        EXPECT_FALSE(ana.markCurrentRead());
    }
    EXPECT_TRUE(unread("00002"));

    {  // the recipient's click does, once the dialog is released
        AgendaBook bruno(db(), QStringLiteral("00002"), QStringLiteral("BRUNO"));
        bruno.open();
        // True means this call marked the message. The change stays in the book's transaction, so
        // the next check still finds it unread until the block ends.
        EXPECT_TRUE(bruno.markCurrentRead());
        EXPECT_TRUE(unread("00002"));  // not committed yet
    }
    EXPECT_FALSE(unread("00002"));
    EXPECT_EQ(scalar(QStringLiteral("select LIDO from AGENDA_I")).toString(), QStringLiteral("X"));
}

// One user on two seats: a message read on the other seat since this one
// listed it is simply read here too, and the dialog goes on sending.
TEST_F(Messages, AMessageReadAtAnotherSeatLeavesTheDialogSending)
{
    ASSERT_EQ(send("00001", "ANA", QStringLiteral("00002")), QString());
    {
        AgendaBook bruno(db(), QStringLiteral("00002"), QStringLiteral("BRUNO"));
        bruno.open();
        {
            // The second seat is a separate connection. It changes the row after bruno's list was
            // opened and commits before he clicks, so his list is out of date but no open
            // transaction holds the row.
            auto other = openAnother();
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("update AGENDA_I set LIDO = 'X'"));
            tr.commit();
        }
        // False because there was nothing left to mark. The send that follows shows that the
        // book's transaction is still usable after that.
        EXPECT_FALSE(bruno.markCurrentRead());
        EXPECT_EQ(bruno.send(QStringLiteral("00001"), kDay, QStringLiteral("10:00:00"), QStringLiteral("RESPOSTA")),
                  QString());
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from AGENDA_I where MENSAGEM = 'RESPOSTA'")).toInt(), 1);
}

TEST_F(Messages, AMessageToOneselfIsUnreadForOneself)
{
    // Sender and recipient are the same user here, so the rule that a sender's click marks nothing
    // must not stop her from marking it as the recipient.
    send("00003", "CARLA", QStringLiteral("00003"));
    EXPECT_TRUE(unread("00003"));
    {
        AgendaBook carla(db(), QStringLiteral("00003"), QStringLiteral("CARLA"));
        carla.open();
        EXPECT_TRUE(carla.markCurrentRead());
    }
    EXPECT_FALSE(unread("00003"));
}

TEST_F(Messages, AMessageNobodyCanReceiveIsRefused)
{
    // Blanks alone count as no recipient, not as an unknown one. The text with quotes has to be
    // looked up as a plain code: pasted into the SQL it would make the condition true and find a
    // user.
    struct Case {
        QString to;
        QString refusal;
    } cases[] = {
        {QString(), AgendaBook::kNoRecipient},
        {QStringLiteral("   "), AgendaBook::kNoRecipient},
        {QStringLiteral("00009"), AgendaBook::kUnknownRecipient},
        {QStringLiteral("' or ''='"), AgendaBook::kUnknownRecipient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        EXPECT_EQ(send("00001", "ANA", c.to), c.refusal);
    }
    // Checked after the books have been released, so a refused message that was left pending and
    // then committed would show up here.
    EXPECT_EQ(messages(), 0);
}

// Follows one message through the dialog: the fields are locked until "BitBtn1" starts a message,
// and sending with "BitBtn5" locks them again.
TEST_F(Messages, TheDialogSendsToTheCodeInParaAndRefusesAnEmptyOne)
{
    TF_Agenda_IN dialog(db(), QStringLiteral("00001"), QStringLiteral("ANA"));
    dialog.show();
    auto* incluir = dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* enviar = dialog.findChild<QPushButton*>(QStringLiteral("BitBtn5"));
    auto* para = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("ANA"));
    EXPECT_FALSE(enviar->isEnabled());
    EXPECT_FALSE(para->isEnabled());

    incluir->click();
    EXPECT_TRUE(enviar->isEnabled());
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("REUNIAO AS 10"));
    {
        testsupport::ScriptedPromptsGuard prompts;
        // Scripted before the click, since the warning comes up while the click is being handled.
        prompts->expectWarning(AgendaBook::kNoRecipient);
        enviar->click();
    }
    EXPECT_TRUE(enviar->isEnabled());  // still writing

    para->setText(QStringLiteral("00003"));
    // setText() moves no focus, so the exit handler is called directly; it looks up the code and
    // puts the recipient's name in "Label8".
    dialog.Edit1Exit();
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("CARLA"));
    enviar->click();
    EXPECT_FALSE(enviar->isEnabled());
    EXPECT_TRUE(incluir->isEnabled());
    EXPECT_EQ(dialog.book().Qy_Agenda.recordCount(), 1);
    // The dialog is still open and its transaction with it, so without this commit the two checks
    // below would not see the message.
    dialog.book().transaction().commit();
    EXPECT_TRUE(unread("00003"));
    EXPECT_EQ(scalar(QStringLiteral("select MENSAGEM from AGENDA_I")).toString(), QStringLiteral("REUNIAO AS 10"));
}

// An "Enviar" the database refuses keeps what was typed, and the next
// "Enviar" sends the message once.
TEST_F(Messages, AnEnviarRefusedByTheDatabaseSendsOnceWhenPressedAgain)
{
    // Sent before the trigger exists, so it neither gets refused nor uses up the sequence's first
    // value.
    send("00002", "BRUNO", QStringLiteral("00001"), QStringLiteral("BOM DIA"));
    exec(QStringLiteral("create sequence G_RECUSA_AGENDA"));
    exec(QStringLiteral("create exception E_RECUSA_AGENDA 'mensagem recusada'"));
    // Refuses the first insert only. gen_id() returns 1 for it and raises the exception, then 2
    // for the next, which passes. This works because a sequence is not wound back when the insert
    // fails; a counter kept in a table could return to its old value and refuse every attempt. The
    // sequence and the exception are created first because the trigger refers to them.
    exec(
        QStringLiteral("create trigger T_RECUSA_AGENDA for AGENDA_I before insert as begin "
                       "if (gen_id(G_RECUSA_AGENDA, 1) = 1) then exception E_RECUSA_AGENDA; end"));
    TF_Agenda_IN dialog(db(), QStringLiteral("00001"), QStringLiteral("ANA"));
    dialog.show();
    auto* enviar = dialog.findChild<QPushButton*>(QStringLiteral("BitBtn5"));
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("00002"));
    memo->setPlainText(QStringLiteral("REUNIAO AS 10"));
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectError(kit::db::kServerRefused);
        enviar->click();
    }
    EXPECT_TRUE(enviar->isEnabled());  // still writing
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("REUNIAO AS 10"));
    // nothing refused is left pending for a later post to send
    EXPECT_FALSE(dialog.book().Qy_Agenda.isEditing());
    // The one record is BRUNO's "BOM DIA"; the refused message must not remain in the list.
    EXPECT_EQ(dialog.book().Qy_Agenda.recordCount(), 1);

    enviar->click();
    EXPECT_FALSE(enviar->isEnabled());
    dialog.book().transaction().commit();
    // Counting by recipient leaves out "BOM DIA", which went to 00001. A result of 2 would mean
    // the refused message had been sent along with the second attempt.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from AGENDA_I where DESTINO = '00002'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select MENSAGEM from AGENDA_I where DESTINO = '00002'")).toString(),
              QStringLiteral("REUNIAO AS 10"));
    EXPECT_EQ(dialog.book().Qy_Agenda.recordCount(), 2);
}

// While a new message is typed the list of messages stands still: a click
// there put another message's text in the box, and "Enviar" sent that.
TEST_F(Messages, TheListStandsStillWhileAMessageIsTyped)
{
    // Two messages are needed so that the list has a second row to click, with a text different
    // from the one being typed.
    send("00002", "BRUNO", QStringLiteral("00001"), QStringLiteral("BOM DIA"));
    send("00003", "CARLA", QStringLiteral("00001"), QStringLiteral("BOA TARDE"));
    TF_Agenda_IN dialog(db(), QStringLiteral("00001"), QStringLiteral("ANA"));
    uitest::showActive(&dialog);
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("EvDBGrid3D1"));
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    memo->setPlainText(QStringLiteral("REUNIAO AS 10"));
    EXPECT_FALSE(list->isEnabled());
    // Row 1 is the second message. The list is disabled, so the click must neither select it nor
    // load its text into the memo.
    uitest::clickCell(list, list->model()->index(1, 0));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("REUNIAO AS 10"));

    // Edit1Exit() is not called here, so the recipient has to be taken from the field when the
    // message is sent, not from an earlier lookup of the name.
    dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("00002"));
    dialog.findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();
    dialog.book().transaction().commit();
    EXPECT_EQ(scalar(QStringLiteral("select MENSAGEM from AGENDA_I where DESTINO = '00002'")).toString(),
              QStringLiteral("REUNIAO AS 10"));
    // Sending ends the writing state, and the list can be used again.
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(Messages, TheIndicatorBlinksWhileUnreadMessagesExist)
{
    QWidget icon, button;
    // Both widgets are shown first because one that was never shown is invisible anyway; only then
    // do the checks below prove that the constructor hides them.
    icon.show();
    button.show();
    MessageIndicator indicator(db(), &icon, &button);
    EXPECT_FALSE(icon.isVisible());
    EXPECT_FALSE(button.isVisible());
    indicator.start(QStringLiteral("00002"));
    EXPECT_TRUE(indicator.Timer3.isActive());
    EXPECT_EQ(indicator.Timer3.interval(), 1000);
    EXPECT_EQ(indicator.Timer4.interval(), 500);

    // poll() is called by hand throughout, so the test does not have to wait for Timer3's 1000 ms.
    indicator.poll();
    EXPECT_FALSE(button.isVisible());
    EXPECT_FALSE(indicator.Timer4.isActive());

    // Two senders, so that the update further down can mark one message by ORIGEM and leave the
    // other unread.
    send("00001", "ANA", QStringLiteral("00002"));
    send("00003", "CARLA", QStringLiteral("00002"));
    indicator.poll();
    // Only the button is checked while Timer4 runs; the icon's state is left out until the
    // blinking has ended.
    EXPECT_TRUE(button.isVisible());
    EXPECT_TRUE(indicator.Timer4.isActive());

    // One of two read: still blinking.
    exec(QStringLiteral("update AGENDA_I set LIDO = 'X' where ORIGEM = '00001'"));
    indicator.poll();
    EXPECT_TRUE(button.isVisible());

    exec(QStringLiteral("update AGENDA_I set LIDO = 'X'"));
    // Puts the icon in its visible phase, so finding it hidden afterwards shows that poll() hid it
    // and not that the blinking happened to stop on the hidden phase.
    icon.show();
    indicator.poll();
    EXPECT_FALSE(button.isVisible());
    EXPECT_FALSE(icon.isVisible());
    EXPECT_FALSE(indicator.Timer4.isActive());
}

}  // namespace
