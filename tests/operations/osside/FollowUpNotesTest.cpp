// Follow-up notes of a service order and of its sales order: appended with a
// stamp, never overwritten, also when two seats write at once.
#include "operations/osside/FollowUpNotes.h"
#include "operations/osside/U_OS_COM.h"
#include "operations/osside/U_OS_COMI.h"

#include "ui_U_OS_COM.h"

#include "OsSideFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/db/Error.h"
#include "kit/db/Transaction.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace ossidetest;
using operations::osside::FollowUpNotes;
using operations::osside::NotesScope;

namespace {

// Hour, minute and second are single digits, so the expected stamp 09:05:07 also checks the
// leading zeros.
const QDateTime kNoteMoment(QDate(2026, 12, 14), QTime(9, 5, 7));

class FollowUpNotesTest : public OsSideTest {};

TEST_F(FollowUpNotesTest, FirstNoteCreatesTheRowOfTheOsNumberWithItsStamp)
{
    // The note is keyed by ORC_ORIGEM, here 900/2, and not by the code 31 of the service order.
    view.current = order(31, {{"N_VENDA", 900}, {"ORC_ORIGEM", "900/2"}});
    operations::osside::TF_OS_COM form(view);
    // The window asks this function for the time, so replacing it makes the stamp predictable.
    form.clock = [] { return kNoteMoment; };
    form.show();
    EXPECT_TRUE(form.ui->Memo2->toPlainText().isEmpty());
    form.ui->Memo1->setPlainText(QStringLiteral("Cliente pediu urgência"));
    form.BitBtn5Click();

    // An entry is the author with the stamp, the text after " - " with a full stop added, and a
    // line holding one space that sets it apart from the next.
    const QString expected = QStringLiteral("*JOAO - 14/12/2026 hr: 09:05:07\r\n - Cliente pediu urgência.\r\n \r\n");
    EXPECT_EQ(scalar("select count(*) from OS_COM").toInt(), 1);
    EXPECT_EQ(scalar("select N_OS from OS_COM").toString(), "900/2");
    EXPECT_EQ(scalar("select PEDIDO from OS_COM").toInt(), 900);
    EXPECT_EQ(scalar("select TEXTO from OS_COM").toString(), expected);
    // The text box gives line ends back as a single \n, while the table keeps \r\n.
    EXPECT_EQ(form.ui->Memo2->toPlainText(), QString(expected).replace("\r\n", "\n"));
    // The note stays typed: a second "Gravar" appends it again.
    form.BitBtn5Click();
    EXPECT_EQ(scalar("select TEXTO from OS_COM").toString(), expected + expected);
}

// An empty search has no O.S. under its cursor: both windows say so and
// write nothing, and show no notes (not even notes that belong to nothing).
TEST_F(FollowUpNotesTest, WithoutAnOsGravarSaysSoAndWritesNothing)
{
    insertRow("OS_COM", {{"CODIGO", 1}, {"N_OS", ""}, {"TEXTO", "DE NINGUEM\r\n"}});
    view.current = {};
    using Make = std::function<std::unique_ptr<operations::osside::TF_OS_COM>()>;
    // The factories let one loop run the same steps on both windows; the global one is handled
    // through the type of the other.
    const std::pair<const char*, Make> windows[] = {
        {"TF_OS_COM", [this] { return std::make_unique<operations::osside::TF_OS_COM>(view); }},
        {"TF_OS_COMI", [this] { return std::make_unique<operations::osside::TF_OS_COMI>(view); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const auto form = make();
        form->show();
        EXPECT_TRUE(form->ui->Memo2->toPlainText().isEmpty());
        form->ui->Memo1->setPlainText(QStringLiteral("nota"));
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(operations::osside::kSemOrdemServico);
        form->BitBtn5Click();
        // The one row is the row inserted above, so no note was added.
        EXPECT_EQ(scalar("select count(*) from OS_COM").toInt(), 1);
        EXPECT_EQ(scalar("select count(*) from OS_COMI").toInt(), 0);
        // The typed text survives the refusal and need not be entered again.
        EXPECT_EQ(form->ui->Memo1->toPlainText(), "nota");
    }
}

TEST_F(FollowUpNotesTest, NotesOfTheOrderWithoutNumberAreTakenOverByTheOs)
{
    // This row names only the order, 900, and has no N_OS yet.
    insertRow("OS_COM", {{"CODIGO", 1}, {"PEDIDO", 900}, {"TEXTO", "ANTIGA\r\n"}});
    FollowUpNotes notes(db(), NotesScope::OrdemServico, 900, QStringLiteral("900/1"));
    EXPECT_EQ(notes.history(), "ANTIGA\r\n");
    kit::db::Transaction tr(db());
    // The note is written inside the caller's transaction and lasts only once that is committed.
    notes.append(tr, QStringLiteral("nova"), QStringLiteral("JOAO"), kNoteMoment);
    tr.commit();
    // The existing row receives the number and keeps its old text in front; no second row is
    // started for 900/1.
    EXPECT_EQ(scalar("select N_OS from OS_COM where CODIGO = 1").toString(), "900/1");
    EXPECT_TRUE(scalar("select TEXTO from OS_COM where CODIGO = 1").toString().startsWith("ANTIGA\r\n*JOAO"));
    // From now on found by the number; another O.S. of the order starts its own.
    FollowUpNotes other(db(), NotesScope::OrdemServico, 900, QStringLiteral("900/3"));
    // The row now belongs to 900/1, so looking for notes without a number finds nothing for 900/3.
    EXPECT_TRUE(other.history().isEmpty());
}

TEST_F(FollowUpNotesTest, GlobalNotesAreSharedByTheOrdersServiceOrders)
{
    const QVariantMap first = order(31, {{"ORC_ORIGEM", "900/1"}});
    const QVariantMap second = order(32, {{"ORC_ORIGEM", "900/2"}});
    view.current = first;
    {
        operations::osside::TF_OS_COMI form(view);
        EXPECT_EQ(form.objectName(), "TF_OS_COMI");
        EXPECT_EQ(form.windowTitle(), "Acompanhamento Global de O.S.");
        form.clock = [] { return kNoteMoment; };
        form.ui->Memo1->setPlainText(QStringLiteral("medição marcada"));
        form.BitBtn5Click();
    }
    // Global notes are stored under the order number alone: 900, without the "/1" of the service
    // order from which they were written.
    EXPECT_EQ(scalar("select N_OS from OS_COMI").toString(), "900");
    // Read through 900/2, the note written from 900/1 must appear, because both lead to the key
    // 900.
    FollowUpNotes fromSecond(db(), NotesScope::Global, second.value("N_VENDA"), second.value("ORC_ORIGEM").toString());
    EXPECT_TRUE(fromSecond.history().contains(" - medição marcada."));
    EXPECT_EQ(scalar("select count(*) from OS_COM").toInt(), 0);
}

class FollowUpNotesTwoSeats : public OsSideTest {};

TEST_F(FollowUpNotesTwoSeats, ANoteWrittenMeanwhileByAnotherSeatIsKept)
{
    view.current = order(31, {{"ORC_ORIGEM", "900/1"}});
    insertRow("OS_COM", {{"CODIGO", 1}, {"PEDIDO", 900}, {"N_OS", "900/1"}, {"TEXTO", "INICIO\r\n"}});
    // Both windows are open on the same history.
    operations::osside::TF_OS_COM mine(view);
    mine.clock = [] { return kNoteMoment; };
    // Showing the window loads the history now, before the other seat writes, so what it displays
    // is out of date by the time of saving.
    mine.show();

    auto other = openAnother();
    {
        FollowUpNotes theirs(*other, NotesScope::OrdemServico, 900, QStringLiteral("900/1"));
        kit::db::Transaction tr(*other);
        theirs.append(tr, QStringLiteral("do outro"), QStringLiteral("MARIA"), kNoteMoment);
        tr.commit();
    }
    mine.ui->Memo1->setPlainText(QStringLiteral("meu"));
    // Saving has to append to the text stored at this moment. Writing back the text shown in the
    // window would lose the note of MARIA.
    mine.BitBtn5Click();
    const QString texto = scalar("select TEXTO from OS_COM where CODIGO = 1").toString();
    // The expected order is the old text, then MARIA, who committed first, then JOAO.
    EXPECT_TRUE(texto.startsWith("INICIO\r\n*MARIA"));
    EXPECT_TRUE(texto.contains(" - do outro.\r\n \r\n*JOAO"));
    EXPECT_TRUE(texto.endsWith(" - meu.\r\n \r\n"));
}

TEST_F(FollowUpNotesTwoSeats, TheSecondSeatWaitsForTheFirstsNote)
{
    insertRow("OS_COM", {{"CODIGO", 1}, {"PEDIDO", 900}, {"N_OS", "900/1"}, {"TEXTO", "INICIO\r\n"}});
    auto other = openAnother();
    FollowUpNotes theirs(*other, NotesScope::OrdemServico, 900, QStringLiteral("900/1"));
    // This transaction stays open on purpose, so the row remains locked until the commit further
    // down.
    kit::db::Transaction held(*other);
    theirs.append(held, QStringLiteral("do outro"), QStringLiteral("MARIA"), kNoteMoment);
    // The first seat's note is not committed: the other seat's append meets
    // the lock and fails in words, writing nothing.
    db().setLockTimeout(1);
    // The short lock timeout set above is needed because the commit that frees the row comes later
    // in this same test; an unlimited wait would never end.
    FollowUpNotes mine(db(), NotesScope::OrdemServico, 900, QStringLiteral("900/1"));
    kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
    EXPECT_THROW(mine.append(tr, QStringLiteral("meu"), QStringLiteral("JOAO"), kNoteMoment), kit::db::DbError);
    tr.rollback();
    held.commit();
    // The text is the start plus exactly one entry, built by the same formatter, so nothing of the
    // failed note was left behind.
    EXPECT_EQ(scalar("select TEXTO from OS_COM where CODIGO = 1").toString(),
              "INICIO\r\n" + FollowUpNotes::entry("do outro", "MARIA", kNoteMoment));
}

}  // namespace
