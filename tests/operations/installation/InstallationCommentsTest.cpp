/*
 * Drives the two comment windows against a test database: TF_Coloca1 stores an order's general
 * notes in AC_COLOCA, TF_Coloca2 an item's notes in OS_COMC. Each is built on a TF_Lancol that
 * already has the order loaded; the note typed in Memo1 is signed and added by GravarClick to the
 * history shown in Memo2. A second connection plays another seat, writing through appendComment
 * between a window's opening and its save. The cases pin down when a save appends, when it
 * replaces the history, and when it must be refused with nothing stored.
 */
#include "operations/installation/InstallationComments.h"
#include "operations/installation/U_Coloca1.h"
#include "operations/installation/U_Lancol.h"

#include "operations/MeasureFixture.h"

#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace operations::installation;

namespace {

class InstallationCommentsTwoSeats : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("MOVIMENTO", {{"CODIGO", 500}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE"}});
        insertRow("MOVIMENTO1", {{"I_VENDAS", 1}, {"N_VENDAS", 500}, {"TIPO_ITEM", "4"}, {"QTDE", 2}});
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
    }
    // Setting the text from code moves no focus, so the exit handler is called by hand. Call this
    // before building a comment window on the form.
    void load(TF_Lancol& f)
    {
        f.Edit1->setText("500");
        f.Edit1Exit();
    }
    // Exact text of a stored note: JOSE at 10:00 on 2 March 2026 gives "*JOSE - 02/03/2026 hr:
    // 10:00:00", CRLF, " - do outro.". Only notes given a fixed time can be compared whole; those
    // saved through a window are matched by their start and end.
    static QString entry(const char* user, const QDateTime& when, const char* note)
    {
        return QStringLiteral("*%1 - %2 hr: %3\r\n - %4.")
            .arg(QLatin1String(user), when.toString("dd/MM/yyyy"), when.toString("HH:mm:ss"), QString::fromUtf8(note));
    }
};

TEST_F(InstallationCommentsTwoSeats, GeneralCommentsAppendToOneRow)
{
    TF_Lancol entryForm;
    load(entryForm);
    TF_Coloca1 f(&entryForm);
    f.Memo1->setPlainText("primeira");
    f.GravarClick();
    f.GravarClick();  // the same note twice, each signed
    EXPECT_EQ(countRows("AC_COLOCA", "PEDIDO = 500 and CPD = 9"), 1);
    const QString text = scalar("select TEXTO from AC_COLOCA").toString();
    EXPECT_EQ(text.count(" - primeira."), 2);
    EXPECT_TRUE(text.startsWith("*MARIA - "));
    EXPECT_EQ(f.Memo2->toPlainText().count(" - primeira."), 2);
    // The entry form's small button now shows there are general comments.
    entryForm.itemSelected();
    // isHidden reads the button's own flag; isVisible would be false anyway while the form itself
    // is not on screen.
    EXPECT_FALSE(entryForm.SpeedButton1->isHidden());
}

TEST_F(InstallationCommentsTwoSeats, BothSeatsNotesAreKept)
{
    TF_Lancol entryForm;
    load(entryForm);
    TF_Coloca2 f(&entryForm);  // opened before the other seat writes
    const QDateTime when(QDate(2026, 3, 2), QTime(10, 0, 0));
    auto other = openAnother();
    {
        kit::db::Transaction tr(*other);
        const CommentTarget item{true, ItemSource::Order, 500, 1};
        appendComment(tr, item, "JOSE", "do outro", std::nullopt, when);
        tr.commit();
    }
    f.Memo1->setPlainText("desta");
    f.GravarClick();
    // PEDIDO holds the item's key here, 1, while the order's number, 500, goes to N_OS.
    const QString text = scalar("select TEXTO from OS_COMC where PEDIDO = 1").toString();
    // The window opened on an empty history, so writing back what it showed would lose JOSE's
    // note; the append must build on the stored text.
    EXPECT_TRUE(text.startsWith(entry("JOSE", when, "do outro") + "\r\n*MARIA - ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" - desta."));
    EXPECT_EQ(scalar("select N_OS from OS_COMC").toString(), "500");
    EXPECT_EQ(countRows("OS_COMC"), 1);
}

TEST_F(InstallationCommentsTwoSeats, AMastersEditOfTheHistoryIsStoredWhole)
{
    const QDateTime when(QDate(2026, 3, 2), QTime(10, 0, 0));
    {
        kit::db::Transaction tr(db());
        appendComment(tr, {true, ItemSource::Order, 500, 1}, "JOSE", "errada", std::nullopt, when);
        tr.commit();
    }
    ctx.master = true;
    TF_Lancol entryForm;
    load(entryForm);
    TF_Coloca2 f(&entryForm);
    EXPECT_FALSE(f.Memo2->isReadOnly());
    f.Memo2->setPlainText("corrigida\nem duas linhas");
    f.Memo1->setPlainText("nova");
    f.GravarClick();
    const QString text = scalar("select TEXTO from OS_COMC").toString();
    // The editor's plain line feed is stored as CRLF, the same break that separates notes.
    EXPECT_TRUE(text.startsWith("corrigida\r\nem duas linhas\r\n*MARIA - ")) << text.toStdString();
    EXPECT_FALSE(text.contains("errada"));
    // Not a master: the history cannot be edited.
    ctx.master = false;
    // The entry form is the one opened while the user was a master, so the new window must follow
    // the current right.
    TF_Coloca2 g(&entryForm);
    EXPECT_TRUE(g.Memo2->isReadOnly());
}

// A master's edit of the history replaces the history he read, not a note
// another seat saved since: refused, nothing written, his edit and his note
// kept on screen; read again, the other note is there to correct.
TEST_F(InstallationCommentsTwoSeats, AMastersEditDoesNotDropANoteSavedMeanwhile)
{
    const QDateTime when(QDate(2026, 3, 2), QTime(10, 0, 0));
    {
        kit::db::Transaction tr(db());
        appendComment(tr, {true, ItemSource::Order, 500, 1}, "JOSE", "primeira", std::nullopt, when);
        tr.commit();
    }
    ctx.master = true;
    TF_Lancol entryForm;
    load(entryForm);
    TF_Coloca2 f(&entryForm);
    auto other = openAnother();
    {
        kit::db::Transaction tr(*other);
        appendComment(tr, {true, ItemSource::Order, 500, 1}, "PEDRO", "do outro", std::nullopt, when);
        tr.commit();
    }
    // Taken after the other seat's commit, so the later comparison proves the refused save left
    // both notes untouched.
    const QString stored = scalar("select TEXTO from OS_COMC").toString();
    const QString edit = f.Memo2->toPlainText() + " (corrigido)";
    f.Memo2->setPlainText(edit);
    f.Memo1->setPlainText("nova");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    f.GravarClick();
    // An empty queue proves the refusal was really shown.
    EXPECT_TRUE(prompts->pending().isEmpty());
    EXPECT_EQ(scalar("select TEXTO from OS_COMC").toString(), stored);
    EXPECT_EQ(f.Memo2->toPlainText(), edit);
    EXPECT_EQ(f.Memo1->toPlainText(), "nova");

    // A window opened now shows both notes, and its edit is written.
    TF_Coloca2 g(&entryForm);
    // Stops here if the note is missing, since the edit below would then be made over an
    // incomplete history.
    ASSERT_TRUE(g.Memo2->toPlainText().contains("do outro"));
    g.Memo2->setPlainText(g.Memo2->toPlainText() + " (corrigido)");
    g.Memo1->setPlainText("nova");
    g.GravarClick();
    const QString text = scalar("select TEXTO from OS_COMC").toString();
    // The suffix lands right after the full stop that closes PEDRO's note, and the new signed note
    // follows on its own line.
    EXPECT_TRUE(text.contains("do outro. (corrigido)\r\n*MARIA - ")) << text.toStdString();
}

TEST_F(InstallationCommentsTwoSeats, AFailedWriteIsTold)
{
    exec("create exception E_NOTA 'nota recusada'");
    // The table is empty, so the first note needs an insert, which this trigger makes the server
    // refuse.
    exec("create trigger T_NOTA for AC_COLOCA before insert as begin exception E_NOTA; end");
    TF_Lancol entryForm;
    load(entryForm);
    TF_Coloca1 f(&entryForm);
    f.Memo1->setPlainText("x");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    f.GravarClick();
    EXPECT_EQ(countRows("AC_COLOCA"), 0);
    // The history must not show a note that was never stored.
    EXPECT_TRUE(f.Memo2->toPlainText().isEmpty());
}

}  // namespace
