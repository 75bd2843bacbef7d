// The audit log: the day's text of a user as entries are appended, the
// viewer's searches, its print and its export.
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/export/ExportDialog.h"
#include "kit/report/PageModel.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/ArqLogSearch.h"
#include "shell/audit/AuditHeaders.h"
#include "shell/audit/U_Arqlog.h"
#include "shell/audit/U_Arqlog1.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

using namespace shell;

namespace {

// The first two moments share a day and the third is the day after, so entries at them land in the
// same row or in different rows.
const QDateTime kMorning(QDate(2024, 12, 14), QTime(9, 15, 2));
const QDateTime kNoon(QDate(2024, 12, 14), QTime(12, 0, 40));
const QDateTime kNextDay(QDate(2024, 12, 15), QTime(8, 0, 0));
// The code is zero-padded text while ARQLOG holds an integer, so 00003 is found as 3.
const AuditUser kMaria{QStringLiteral("00003"), QStringLiteral("MARIA")};
const AuditUser kJose{QStringLiteral("00012"), QStringLiteral("JOSÉ")};

// Reads the log back with plain SQL, so what the append code wrote is not checked through that
// same code.
class AuditLog : public testsupport::DbTest {
protected:
    QString textOf(const AuditUser& u, const QDate& d)
    {
        return scalar(QStringLiteral("select TEXTO from ARQLOG where CODUSU = :u and DATA = :d"),
                      {{"u", u.codigo.toInt()}, {"d", d}})
            .toString();
    }
    int rows() { return scalar(QStringLiteral("select count(*) from ARQLOG")).toInt(); }

    // The rows a search finds: "CODUSU DATA" each.
    QStringList found(const LogSearch& s)
    {
        // Runs the search with its bound parameters and keeps the order in which the rows arrive.
        // The year is left out, so the 14th for user 3 reads: 3 14/12.
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, s.sql);
        q.bindAll(s.params);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2")
                       .arg(q.field("CODUSU").asInt())
                       .arg(q.field("DATA").asDate().toString("dd/MM"));
        return out;
    }

    // Three entries that make three rows: Maria and José on the 14th, and Maria again on the 15th.
    void fill()
    {
        appendAuditEntry(db(), kMaria, audit::kExclusaoOrcamentosPedidos,
                         QStringLiteral(" - EXCLUSÃO DO PEDIDO = 120."), kMorning);
        appendAuditEntry(db(), kJose, audit::kFinanceiroPagamentos, QStringLiteral(" - PAGAMENTO DA CONTA = 55."),
                         kNoon);
        appendAuditEntry(db(), kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - PAGAMENTO DA CONTA = 56."),
                         kNextDay);
    }
};

// An entry is a heading line, a line with name and time, and the detail line, each ending in CRLF.
// The empty line goes before a later entry and not after each one, so the first text has none at
// its end.
TEST_F(AuditLog, TheDaysTextGrowsByThreeLinesAndAnEmptyOne)
{
    ASSERT_TRUE(appendAuditEntry(db(), kMaria, audit::kFinanceiroPagamentos,
                                 QStringLiteral(" - PAGAMENTO  - DOCUMENTO = 77."), kMorning));
    const QString first = QStringLiteral(
        "-FINANCEIRO - PAGAMENTOS\r\n"
        "*MARIA - 14/12/2024 hr: 09:15:02\r\n"
        " - PAGAMENTO  - DOCUMENTO = 77.\r\n");
    EXPECT_EQ(textOf(kMaria, kMorning.date()), first);
    EXPECT_EQ(scalar(QStringLiteral("select USUARIO from ARQLOG")).toString(), QStringLiteral("MARIA"));
    EXPECT_EQ(scalar(QStringLiteral("select CODUSU from ARQLOG")).toInt(), 3);

    ASSERT_TRUE(appendAuditEntry(db(), kMaria, audit::kCadastrosFornecedores,
                                 QStringLiteral(" - EXCLUSÃO NO CADASTRO DE FORNECEDORES ."), kNoon));
    EXPECT_EQ(textOf(kMaria, kMorning.date()), first + QStringLiteral("\r\n"
                                                                      "-CADASTROS PESSOAIS - FORNECEDORES\r\n"
                                                                      "*MARIA - 14/12/2024 hr: 12:00:40\r\n"
                                                                      " - EXCLUSÃO NO CADASTRO DE FORNECEDORES .\r\n"));
    // The second entry of the same user and day extended the existing row.
    EXPECT_EQ(rows(), 1);

    // Another user, or the next day, is another row.
    appendAuditEntry(db(), kJose, audit::kFinanceiroPagamentos, QStringLiteral(" - X."), kNoon);
    appendAuditEntry(db(), kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - Y."), kNextDay);
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(
        textOf(kMaria, kNextDay.date()).startsWith(QStringLiteral("-FINANCEIRO - PAGAMENTOS\r\n*MARIA - 15/12/2024")));
}

TEST_F(AuditLog, InTheCallersTransactionTheEntryStandsOrFallsWithTheChange)
{
    {
        // Given a transaction, the append leaves the commit to its owner, so the rollback takes
        // the entry away with it.
        kit::db::Transaction tr(db());
        appendAuditEntry(tr, kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - A."), kMorning);
        tr.rollback();
    }
    EXPECT_EQ(rows(), 0);
    kit::db::Transaction tr(db());
    appendAuditEntry(tr, kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - A."), kMorning);
    // The second append has to see the row the first one made although nothing is committed yet;
    // otherwise the day would get two rows.
    appendAuditEntry(tr, kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - B."), kNoon);
    tr.commit();
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(textOf(kMaria, kMorning.date())
                    .endsWith(QStringLiteral(" - A.\r\n\r\n-FINANCEIRO - PAGAMENTOS\r\n"
                                             "*MARIA - 14/12/2024 hr: 12:00:40\r\n - B.\r\n")));
}

// Adds nothing to its base; it groups the tests that need further connections.
class AuditLogTwoSeats : public AuditLog {};

// The same user at two seats appends at the same moment: every entry of
// both stays in the day's text.
TEST_F(AuditLogTwoSeats, EntriesAppendedAtOnceAreAllKept)
{
    // Creates the day's row before the threads start, so this test covers only appends to an
    // existing row. The race for the first row has its own test below.
    ASSERT_TRUE(appendAuditEntry(db(), kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - ABERTURA."), kMorning));
    constexpr int kEach = 15;
    // Each thread gets a connection of its own, as two seats would have.
    std::unique_ptr<kit::db::Database> seats[2] = {openAnother(), openAnother()};
    std::atomic<int> ready{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int s = 0; s < 2; ++s)
        threads.emplace_back([&, s] {
            // Each thread announces itself and then waits for the other, so the two loops start
            // together and overlap.
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                // An exception that leaves a thread function ends the whole program, so errors are
                // counted here and checked after the join.
                try {
                    // One transaction per entry, so the row passes back and forth between the
                    // seats instead of being held for a whole loop.
                    kit::db::Transaction tr(*seats[s]);
                    appendAuditEntry(tr, kMaria, audit::kFinanceiroPagamentos,
                                     QStringLiteral(" - SEAT %1 ENTRY %2.").arg(s).arg(i), kNoon);
                    tr.commit();
                } catch (const kit::db::DbError&) {
                    ++failures;
                }
            }
        });
    for (auto& t : threads)
        t.join();

    // Two seats meeting on the row must not end in an error for either; one has to get its turn
    // after the other.
    EXPECT_EQ(failures, 0);
    const QString text = textOf(kMaria, kMorning.date());
    // Looks for all 30 entries by their text. How the two seats interleave is left open.
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < kEach; ++i)
            EXPECT_TRUE(text.contains(QStringLiteral(" - SEAT %1 ENTRY %2.\r\n").arg(s).arg(i))) << s << " " << i;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("-FINANCEIRO - PAGAMENTOS\r\n*MARIA - 14/12/2024 hr: 09:15:02\r\n"
                                       " - ABERTURA.\r\n")));
}

// The first entries of a day from two seats of the same user: the second
// seat waits for the first one's row and appends to it; the day keeps one row.
TEST_F(AuditLogTwoSeats, TheFirstEntriesOfADayFromTwoSeatsShareOneRow)
{
    exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME) values ('00003', 'MARIA')"));
    auto other = openAnother();
    // Set once the other seat has written but not committed, so the append below starts while that
    // row is still pending.
    std::atomic<bool> appended{false};
    std::thread seat([&] {
        kit::db::Transaction theirs(*other);
        appendAuditEntry(theirs, kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - SEAT 2."), kMorning);
        appended = true;
        // Keeps the transaction open long enough for the main thread to run into it; an immediate
        // commit would leave nothing to wait for.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        theirs.commit();
    });
    while (!appended)
        std::this_thread::yield();
    // Not an ASSERT: leaving the test before the join would destroy a running thread, which
    // terminates the program.
    EXPECT_TRUE(appendAuditEntry(db(), kMaria, audit::kFinanceiroPagamentos, QStringLiteral(" - SEAT 1."), kNoon));
    seat.join();
    EXPECT_EQ(rows(), 1);
    const QString text = textOf(kMaria, kMorning.date());
    // The pending entry comes first and this seat's follows after the empty line, so the append
    // worked on the committed text and not on an empty one.
    EXPECT_TRUE(text.contains(QStringLiteral(" - SEAT 2.\r\n\r\n-FINANCEIRO - PAGAMENTOS"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" - SEAT 1.\r\n"))) << text.toStdString();
}

TEST_F(AuditLog, DaySearchesIgnoreCaseAndTheTextSearchDoesNot)
{
    fill();
    const QDate d14(2024, 12, 14), d15(2024, 12, 15);
    // A search and the rows it should find. The last argument of logSearchUser decides whether the
    // user code counts: with true only user 12 is found, with false both users of the day.
    struct Case {
        const char* what;
        LogSearch search;
        QStringList rows;
    } cases[] = {
        {"today", logSearchToday(d14), {"3 14/12", "12 14/12"}},
        {"the day, no filter", logSearchDay(d14, QString()), {"3 14/12", "12 14/12"}},
        {"the day, filter in lower case with accents", logSearchDay(d14, QStringLiteral("exclusão")), {"3 14/12"}},
        {"the day, filter that matches nothing", logSearchDay(d14, QStringLiteral("estorno")), {}},
        {"the period, by date", logSearchPeriod(d14, d15, QString()), {"3 14/12", "12 14/12", "3 15/12"}},
        {"the period, filtered", logSearchPeriod(d14, d15, QStringLiteral("conta = 56")), {"3 15/12"}},
        {"one user of the day", logSearchUser(d14, 12, true), {"12 14/12"}},
        {"every user of the day", logSearchUser(d14, 12, false), {"3 14/12", "12 14/12"}},
        {"text as typed", logSearchText(QStringLiteral("EXCLUSÃO"), d14, d15), {"3 14/12"}},
        {"text in another case", logSearchText(QStringLiteral("exclusão"), d14, d15), {}},
        {"text outside the period", logSearchText(QStringLiteral("CONTA = 56"), d14, d14), {}},
        // Quotes typed in the filter are only text.
        {"a quote in the filter", logSearchDay(d14, QStringLiteral("' or 1=1 --")), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList got = found(c.search);
        // Order is compared only when the search itself asks for one. Otherwise both lists are
        // sorted, and as text 12 14/12 comes before 3 14/12, so the expected list needs sorting as
        // well.
        if (!c.search.sql.contains(QLatin1String("order by")))
            got.sort();
        QStringList want = c.rows;
        if (!c.search.sql.contains(QLatin1String("order by")))
            want.sort();
        EXPECT_EQ(got, want);
    }
}

TEST_F(AuditLog, TheReadingPanelSeparatesTheRows)
{
    // Each row is preceded by a line of 92 dashes, CRLF becomes a plain line feed, and the break
    // at the very end is dropped.
    EXPECT_EQ(readingPanelText({QStringLiteral("A\r\nB\r\n"), QStringLiteral("C\r\n")}),
              QString(92, '-') + "\nA\nB\n" + QString(92, '-') + "\nC");
}

TEST_F(AuditLog, ThePrintNamesTheDayOrThePeriodAndEachUser)
{
    fill();
    kit::db::Transaction tr(db());
    kit::db::DataSet rows(tr);
    const LogSearch s = logSearchPeriod(QDate(2024, 12, 14), QDate(2024, 12, 15), QString());
    rows.setSql(s.sql);
    // The parameters are bound before the open, which runs the search with them.
    for (auto it = s.params.cbegin(); it != s.params.cend(); ++it)
        rows.bind(it.key(), it.value());
    rows.open();

    // No dates are passed in day mode, so the 14th in the title has to come from the rows,
    // although the set also holds one of the 15th.
    TF_Arqlog1 day(rows, false, QString(), QString());
    const kit::report::Document dayDoc = day.generate();
    // Fatal, because the next line takes the first page.
    ASSERT_FALSE(dayDoc.pages.isEmpty());
    const QStringList texts = dayDoc.pages.first().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Execuções realizadas no Sistema Veltrum$³ no dia: 14/12/2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3 - MARIA")));
    EXPECT_TRUE(texts.contains(QStringLiteral("12 - JOSÉ")));
    EXPECT_NE(dayDoc.pages.first().findText(QStringLiteral("*MARIA - 14/12/2024 hr: 09:15:02")), nullptr);

    // Prints the same open data set a second time, so generating must start again from its first
    // row. In period mode each user's heading also carries the row's date.
    TF_Arqlog1 period(rows, true, QStringLiteral("14/12/2024"), QStringLiteral("15/12/2024"));
    const QStringList ptexts = period.generate().pages.first().texts();
    EXPECT_TRUE(ptexts.contains(
        QStringLiteral("Execuções realizadas no Sistema Veltrum$³ no período de: 14/12/2024   Até   15/12/2024")));
    EXPECT_TRUE(ptexts.contains(QStringLiteral("3 - MARIA          EM  15/12/2024")));
}

TEST_F(AuditLog, ViewerPrintsAndExportsOnlyWhatItFound)
{
    fill();
    TF_Arqlog viewer(db());
    // The entries are dated 2024, so the viewer opens with an empty list and both buttons below
    // have nothing to work on.
    viewer.show();  // today's rows: none
    {
        // The block limits the scripted prompts to these two clicks, print first and export
        // second.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(QStringLiteral("Não Existe lançamento nesta data"))
            .expectInformation(QStringLiteral("Não possui registros para exportar"));
        viewer.findChild<QPushButton*>(QStringLiteral("BitBtn6"))->click();
        viewer.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    }

    // The day edit of the 14th: the grid's two columns go to the spreadsheet.
    auto* day = viewer.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    day->setText(QStringLiteral("14/12/2024"));
    // Setting the text from code moves no focus, so the handler for leaving the edit is called
    // directly to run the search.
    viewer.MaskEdit1Exit();
    // Maria's and José's rows of the 14th; the one of the 15th must not be carried into the
    // export.
    ASSERT_EQ(viewer.Qy_Arqlog.recordCount(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    // Has to be in place before the click, because the dialog is answered while the click is still
    // running.
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("ExportDialog"), [&](QDialog& f) {
        auto& d = static_cast<kit::xport::ExportDialog&>(f);
        // Checks the format the dialog proposes before switching to CSV, which the test can read
        // back as text.
        EXPECT_EQ(d.format(), kit::xport::Format::Xlsx);
        d.setFormat(kit::xport::Format::Csv);
        d.setFileName(path);
        d.setOpenAfter(false);
        d.accept();
    });
    viewer.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Removes the byte order mark, which would otherwise stick to the first heading and fail the
    // comparison. Empty parts are skipped because a line break after the last row would add one.
    const QStringList lines =
        QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The heading and two rows. The heading must come first, while the rows may come in either
    // order.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("DATA;USUÁRIO"));
    EXPECT_TRUE(lines.contains(QStringLiteral("14/12/2024;MARIA")));
    EXPECT_TRUE(lines.contains(QStringLiteral("14/12/2024;JOSÉ")));
}

}  // namespace
