// The installation windows' writes on an item, an entry, an order or a
// report another seat deleted since this seat read it: refused with the
// reason, nothing written, never reported as done; the entry asked about is
// the one changed; an occurrence report altered writes only what the user
// changed over the report as shown.
#include "operations/installation/InstallationComments.h"
#include "operations/installation/InstallationEntries.h"
#include "operations/installation/InstallerChange.h"
#include "operations/installation/U_Trocac.h"
#include "operations/installation/occurrences/OccurrenceReports.h"
#include "operations/installation/occurrences/U_Boletim.h"
#include "operations/installation/scheduling/InstallationSchedule.h"

#include "operations/MeasureFixture.h"

#include "kit/db/BusyCursor.h"
#include "kit/db/DataSet.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

using namespace operations::installation;

namespace {

class InstallationActionsTwoSeats : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        grant(137);
        other_ = openAnother();
    }
    void TearDown() override
    {
        other_.reset();
        MeasureTest::TearDown();
    }
    void elsewhere(const QString& sql)
    {
        kit::db::Transaction t(*other_);
        kit::db::execute(t, sql);
        t.commit();
    }
    std::unique_ptr<kit::db::Database> other_;
};

TEST_F(InstallationActionsTwoSeats, AWriteOnARowAnotherSeatDeletedIsRefused)
{
    const Installer beto{2, QStringLiteral("BETO")};
    struct Case {
        const char* what;
        const char* seatB;
        std::function<void()> act;
        QString refusal;
    };
    const Case cases[] = {
        {"item altered", "delete from MOVIMENTO1 where I_VENDAS = 10",
         [&] { alterItem(db(), ctx, 10, kit::text::Money(50), kit::text::Money(2), ItemSource::Order); },
         kit::db::kRowDeletedText},
        {"item scheduled", "delete from MOVIMENTO1 where I_VENDAS = 10",
         [&] { scheduleItem(db(), ctx, 10, beto, QDate(2030, 1, 2), QStringLiteral("02/01/2030")); },
         kit::db::kRowDeletedText},
        {"schedule mark", "delete from MOVIMENTO1 where I_VENDAS = 10", [&] { toggleScheduled(db(), 10, beto); },
         kit::db::kRowDeletedText},
        {"entry moved", "delete from COMICOLO where CODIGO = 4",
         [&] {
             kit::db::Transaction tr(db());
             moveCredit(tr, 4, beto);
             tr.commit();
         },
         kit::db::kRowDeletedText},
        {"order comment", "delete from MOVIMENTO1 where N_VENDAS = 1532; delete from MOVIMENTO where CODIGO = 1532",
         [&] {
             kit::db::Transaction tr(db());
             appendComment(tr, {false, ItemSource::Order, 1532, 0}, QStringLiteral("MARIA"), QStringLiteral("ok"),
                           std::nullopt, QDateTime(QDate(2030, 1, 2), QTime(9, 0)));
             tr.commit();
         },
         kit::db::kRowDeletedText},
        {"report deleted", "delete from BOLETIM where CODIGO = 91",
         [&] {
             kit::db::Transaction tr(db());
             deleteOccurrence(tr, 91);
             tr.commit();
         },
         kit::db::kRowGoneText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* t : {"AC_COLOCA", "BOLETIM", "COMICOLO", "MOVIMENTO1", "MOVIMENTO", "TERCERIZADO"})
            exec(QStringLiteral("delete from ") + QLatin1String(t));
        insertRow("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "ANA"}});
        insertRow("MOVIMENTO1", {{"I_VENDAS", 10}, {"N_VENDAS", 1532}, {"TIPO_ITEM", "4"}, {"QTDE", 1}});
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
        insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "BETO"}});
        insertRow("COMICOLO", {{"CODIGO", 4}, {"VENDA", 1532}, {"CODCOL", 1}, {"COLOCADOR", "ZECA"}, {"CREDI", 5}});
        insertRow("BOLETIM", {{"CODIGO", 91}, {"PEDIDO", 1532}, {"OCORRENCIA", "antes"}, {"CPD", 0}});
        for (const QString& sql : QString::fromLatin1(c.seatB).split(QStringLiteral("; ")))
            elsewhere(sql);
        try {
            c.act();
            ADD_FAILURE() << "reported done";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        EXPECT_EQ(countRows("AC_COLOCA"), 0);
        EXPECT_EQ(countRows("HISTORICO"), 0);
    }
}

// "Confirma a Alteração?" waits while another seat deletes the entry shown
// and the list is read again (it now stands on the next entry): the change
// is refused and the next entry keeps its installer.
TEST_F(InstallationActionsTwoSeats, TheEntryAskedAboutIsTheOneChanged)
{
    insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
    insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "BETO"}});
    for (int k : {4, 5})
        insertRow("COMICOLO", {{"CODIGO", k}, {"VENDA", 1532}, {"CODCOL", 1}, {"COLOCADOR", "ZECA"}, {"CREDI", 5}});
    TF_Trocac t;
    t.Edit1->setText("1532");
    t.Edit1Exit();
    t.credits().first();
    t.installers().locate("NOME", "BETO");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true).meanwhile([&] {
        elsewhere(QStringLiteral("delete from COMICOLO where CODIGO = 4"));
        t.credits().refresh();
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    t.ConfirmaClick();
    EXPECT_EQ(countRows("COMICOLO", "CODCOL = 1"), 1);
    EXPECT_EQ(countRows("COMICOLO", "CODCOL = 2"), 0);
}

// A report altered on the form is written by what the user changed over
// the report as shown: another seat's change of the statement stays; of the
// occurrence itself, the save is refused with the text left as typed.
TEST_F(InstallationActionsTwoSeats, AnAlteredReportKeepsWhatAnotherSeatChangedElsewhere)
{
    insertRow("MOVIMENTO", {{"CODIGO", 40}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE"}});
    insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "ZECA"}});
    insertRow("FUNCIONARIOS", {{"CODIGO", 5}, {"NOME", "INSPETOR"}, {"DTADM", QDate(2020, 1, 1)}});
    for (const bool sameColumn : {false, true}) {
        SCOPED_TRACE(sameColumn);
        exec("delete from BOLETIM");
        insertRow("BOLETIM", {{"CODIGO", 91},
                              {"PEDIDO", 40},
                              {"DATA", QDateTime(QDate(2026, 5, 4), QTime(0, 0))},
                              {"OCORRENCIA", "antes"},
                              {"TEXTO", "declaracao"},
                              {"COLOCADOR", "ZECA"},
                              {"CODCOL", 2},
                              {"VISTORIADOR", "INSPETOR"},
                              {"CODVEN", 5},
                              {"CPD", 0}});
        TF_Boletim f;
        f.showReport(91);
        f.AlterarClick();
        f.Memo1->setPlainText("depois");
        elsewhere(sameColumn ? QStringLiteral("update BOLETIM set OCORRENCIA = 'outra' where CODIGO = 91")
                             : QStringLiteral("update BOLETIM set TEXTO = 'nova declaracao' where CODIGO = 91"));
        testsupport::ScriptedPromptsGuard prompts;
        if (sameColumn)
            prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
        f.GravarClick();
        EXPECT_EQ(scalar("select OCORRENCIA from BOLETIM where CODIGO = 91").toString(),
                  sameColumn ? "outra" : "depois");
        EXPECT_EQ(scalar("select TEXTO from BOLETIM where CODIGO = 91").toString(),
                  sameColumn ? "declaracao" : "nova declaracao");
        EXPECT_EQ(f.mode(), sameColumn ? TF_Boletim::Mode::Alter : TF_Boletim::Mode::None);
        EXPECT_EQ(f.Memo1->toPlainText(), "depois");
    }
}

// "Troca de Colocadores" moves an entry the item still shows, and the item
// then names the entry's new installer; another seat schedules the item
// (BETO on 20/12) at any moment of that change. A schedule saved is never
// overwritten by the change: the item ends on BETO 20/12 whenever the other
// seat's save went through, and on the moved entry otherwise.
TEST_F(InstallationActionsTwoSeats, AScheduleSavedWhileAnEntryMovesStays)
{
    const QDateTime entryDate(QDate(2026, 12, 10), QTime(0, 0));
    insertRow("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "ANA"}});
    insertRow("MOVIMENTO1", {{"I_VENDAS", 10}, {"N_VENDAS", 1532}, {"TIPO_ITEM", "4"}, {"QTDE", 1}});
    insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
    insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "BETO"}});
    insertRow("TERCERIZADO", {{"CODIGO", 3}, {"NOME", "CARLOS"}});
    insertRow("COMICOLO", {{"CODIGO", 4},
                           {"VENDA", 1532},
                           {"I_VENDA", 10},
                           {"CODCOL", 1},
                           {"COLOCADOR", "ZECA"},
                           {"DATA", entryDate},
                           {"CREDI", 5}});
    // The other seat does not wait: a save that meets this seat's change
    // uncommitted is refused there, and nothing of it is stored.
    other_->setLockTimeout(0);
    // The other seat saves its schedule as this seat's statement number
    // `at` starts, for every statement the change runs.
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        exec("update COMICOLO set CODCOL = 1, COLOCADOR = 'ZECA' where CODIGO = 4");
        exec("update MOVIMENTO1 set OC = null, CODCOL = 1, NOMCOL = 'ZECA', DTCOL = :d where I_VENDAS = 10",
             {{QStringLiteral("d"), entryDate}});
        exec("delete from HISTORICO");
        TF_Trocac t;
        t.Edit1->setText("1532");
        t.Edit1Exit();
        t.installers().locate("NOME", "CARLOS");
        int started = 0;
        bool inside = false;
        bool fired = false;
        bool scheduled = false;
        kit::db::BusyCursor::setWorkObserver([&] {
            if (inside || ++started != at)
                return;
            inside = true;
            fired = true;
            try {
                scheduleItem(*other_, ctx, 10, Installer{2, QStringLiteral("BETO")}, QDate(2026, 12, 20),
                             QStringLiteral("20/12/2026"));
                scheduled = true;
            } catch (const std::exception&) {}
            inside = false;
        });
        {
            testsupport::ScriptedPromptsGuard prompts;
            prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
            t.ConfirmaClick();
        }
        kit::db::BusyCursor::setWorkObserver({});
        if (!fired)
            break;
        EXPECT_EQ(scalar("select COLOCADOR from COMICOLO where CODIGO = 4").toString(), "CARLOS");
        EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 10").toString(),
                  scheduled ? "BETO" : "CARLOS");
        EXPECT_EQ(scalar("select cast(DTCOL as date) from MOVIMENTO1 where I_VENDAS = 10").toDate(),
                  scheduled ? QDate(2026, 12, 20) : QDate(2026, 12, 10));
    }
}

}  // namespace
