// The history log: the writer's numbering and user, and the browser's search
// (its conditions as parameters; the last day of a period included whole).
#include "SessionFixture.h"

#include "kit/db/Error.h"
#include "shell/FormRegistry.h"
#include "shell/HistoryFilter.h"
#include "shell/untHistorico.h"
#include "ui_untHistorico.h"

namespace {

// event() writes rows past the history writer, with codes and times the test picks, while search()
// runs the data module's own query, the same one the browser form uses.
class History : public testsupport::SessionTest {
protected:
    // A null text pointer is stored as a null HISTEXTO, not as an empty string. Place and text are
    // read as UTF-8 because they carry accents.
    void event(int code, const QDateTime& when, const char* user, const char* place, const char* text)
    {
        exec(QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, USUCODIGO) "
                            "values (:c, :d, :l, :t, :u)"),
             {{QStringLiteral("c"), code},
              {QStringLiteral("d"), when},
              {QStringLiteral("l"), QString::fromUtf8(place)},
              {QStringLiteral("t"), text ? QVariant(QString::fromUtf8(text)) : QVariant()},
              {QStringLiteral("u"), QString::fromLatin1(user)}});
    }

    // The codes the search lists, in its order.
    QList<int> search(const shell::HistoryFilter& f)
    {
        // The query is shared, so it is closed before its conditions change and again after
        // reading. Each search thus starts from a closed query, and no case leaves rows to the
        // next.
        shell::SharedQuery& q = dm->qrHistorico;
        q.close();
        shell::applyHistoryFilter(q, f);
        q.open();
        QList<int> codes;
        for (int row = 0; row < q.recordCount(); ++row)
            codes << q.fieldAt(row, QStringLiteral("HISCODIGO")).asInt();
        q.close();
        return codes;
    }
};

TEST_F(History, TheWriterNumbersTheRowsAndNamesTheSessionUser)
{
    addUser(QStringLiteral("00007"), QStringLiteral("ANA"), QStringLiteral("ABC123"));
    // no session user: nothing can be written
    EXPECT_THROW(dm->GravaHistorico(QStringLiteral("Compras"), QStringLiteral("x")), kit::db::DbError);

    session->start();
    // An ASSERT, since without a logged-in user the writes below would throw.
    ASSERT_EQ(session->login(QStringLiteral("ABC123")), shell::LoginOutcome::LoggedIn);  // writes number 1
    dm->GravaHistorico(QStringLiteral("Compras"), QStringLiteral("Inclusão de compra - NF: 10."));
    // an older program numbering by the largest plus one writes number 3
    event(3, QDateTime::currentDateTime(), "00007", "Compras", "Outro programa.");
    // The login took 1, the purchase 2 and the other program 3, so this row must get 4. A writer
    // that only counted its own rows would try 3 again and collide.
    dm->GravaHistorico(QStringLiteral("Compras"), QStringLiteral("Exclusão de compra."));

    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from HISTORICO")), 4);
    EXPECT_EQ(committed(QStringLiteral("select HISLOCAL from HISTORICO where HISCODIGO = 1")).toString(),
              QStringLiteral("Abertura do Sistema"));
    EXPECT_EQ(committed(QStringLiteral("select HISTEXTO from HISTORICO where HISCODIGO = 4")).toString(),
              QStringLiteral("Exclusão de compra."));
    // The foreign row was given the same user, hence 4 and not 3.
    EXPECT_EQ(committedCount(QStringLiteral("select count(*) from HISTORICO where USUCODIGO = '00007'")), 4);
}

TEST_F(History, SearchConditions)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("A1"));
    addUser(QStringLiteral("00002"), QStringLiteral("BRUNO"), QStringLiteral("B2"));
    const QDate d(2024, 7, 25);
    // Events 1 to 4 sit on the edges of the day: one second before it, its first moment, its last
    // minute, and the midnight that already belongs to the next day.
    event(1, QDateTime(d.addDays(-1), QTime(23, 59, 59)), "00001", "Financeiro - Contas a Pagar", "Exclusão de conta.");
    event(2, QDateTime(d, QTime(0, 0, 0)), "00002", "Compras", "Inclusão de compra.");
    event(3, QDateTime(d, QTime(23, 59, 30)), "00001", "Financeiro - Pagamento", "Pagamento da conta 12.");
    event(4, QDateTime(d.addDays(1), QTime(0, 0, 0)), "00002", "Compras", "Exclusão de compra.");
    // Events 5 and 6 are in no expected list, not even under the empty filter: a row without a
    // known user or without a text is not listed.
    event(5, QDateTime(d, QTime(12, 0)), "00009", "Compras", "Usuário apagado.");  // unknown user
    event(6, QDateTime(d, QTime(12, 1)), "00001", "Compras", nullptr);             // no text

    struct {
        const char* name;
        // The braces below fill the filter in the order text, user, place, first day, last day; an
        // empty pair leaves that condition unset.
        shell::HistoryFilter filter;
        // Compared as a list, so the order of the rows counts too.
        QList<int> expected;
    } cases[] = {
        {"everything", {}, {1, 2, 3, 4}},
        {"the whole last day", {{}, {}, {}, d, d}, {2, 3}},
        {"a period of two days", {{}, {}, {}, d.addDays(-1), d}, {1, 2, 3}},
        {"text, a to z in any case", {QStringLiteral("exclus"), {}, {}, {}, {}}, {1, 4}},
        {"text in capitals", {QStringLiteral("PAGAMENTO"), {}, {}, {}, {}}, {3}},
        {"text in lower case", {QStringLiteral("compra"), {}, {}, {}, {}}, {2, 4}},
        {"place in lower case", {{}, {}, QStringLiteral("financeiro"), {}, {}}, {1, 3}},
        {"place of blanks only sets nothing", {{}, {}, QStringLiteral("   "), {}, {}}, {1, 2, 3, 4}},
        {"user by name", {{}, QStringLiteral("BRU"), {}, {}, {}}, {2, 4}},
        {"a quote in a filter is just text", {QStringLiteral("'"), QStringLiteral("A' or '1'='1"), {}, {}, {}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search(c.filter), c.expected) << c.name;
}

TEST_F(History, TheBrowserListsEverythingAndLeavesTheQueryAsItFoundIt)
{
    addUser(QStringLiteral("00001"), QStringLiteral("ANA"), QStringLiteral("A1"));
    event(1, QDateTime(QDate(2024, 7, 25), QTime(9, 0)), "00001", "Compras", "Inclusão de compra.");
    // Taken before the form exists, because searching changes the lines of the shared query.
    const QStringList designLines = dm->qrHistorico.lines();
    {
        auto* form = new shell::TfrmHistorico();
        // Closing the form also disposes of it, so the pointer must not be used after close().
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        EXPECT_EQ(form->ui->cmbUsuario->itemText(0), QStringLiteral("Todos"));
        EXPECT_EQ(form->ui->cmbUsuario->itemText(1), QStringLiteral("ANA"));
        EXPECT_EQ(dm->qrHistorico.recordCount(), 1);

        // The place alone would match the one event in any case; it is the period of today that
        // shuts out a row of 2024.
        form->ui->chkData->setChecked(true);  // today to today
        form->ui->edtLocal->setText(QStringLiteral("compras"));
        form->btnPesquisarClick();
        EXPECT_EQ(dm->qrHistorico.recordCount(), 0);
        form->close();
    }
    // The form must put the lines back when it closes, or its last conditions would stay on for
    // the next user of the query.
    EXPECT_EQ(dm->qrHistorico.lines(), designLines);
    EXPECT_FALSE(dm->qrHistorico.isActive());
}

}  // namespace
