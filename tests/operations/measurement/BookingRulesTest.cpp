/*
 * Exercises the booking rules of the ordinary and street agendas against the fixture's database:
 * the daily limit, who may change a booking, the day strip, and what a save stores. Test rows are
 * inserted directly, so the starting state does not depend on the save under test, and results are
 * read back with SQL rather than trusted from return values. Limits, switches and rights are set
 * inside a test and stay in force for its later steps, so the order of steps matters. The last
 * tests open a second connection to play another seat deleting or saving at the same time.
 */
#include "operations/measurement/BookingRules.h"
#include "operations/measurement/MeasurementLists.h"

#include "operations/MeasureFixture.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include <gtest/gtest.h>
#include <thread>

using namespace operations::measurement;

namespace {

class BookingRulesTest : public measuretest::MeasureTest {
protected:
    // Inserts straight into the agenda's table, passing by saveBooking, so a day can be filled
    // without a limit check or an audit line.
    void book(const QDate& d, Agenda a = Agenda::Ordinary, int codusu = 7)
    {
        const QString table = bookingTable(a);
        // The code comes from the agenda's own generator, so later rows get higher codes; tests
        // rely on this when they pick a booking with min or max(CODIGO).
        const int code =
            scalar(QStringLiteral("select gen_id(") + bookingGenerator(a) + QStringLiteral(", 1) from rdb$database"))
                .toInt();
        insertRow(table,
                  {{"CODIGO", code}, {"DTMARC", QDateTime(d, QTime(0, 0))}, {"CODUSU", codusu}, {"NOMCLI", "X"}});
    }
    // The first value limits the ordinary agenda and the second the street one. A null variant
    // means no limit, so setLimit(2) leaves the street agenda unlimited.
    void setLimit(const QVariant& lim, const QVariant& limr = {})
    {
        // An update without a where clause: it needs PARAM to hold a row already, and would change
        // nothing in an empty table.
        exec(QStringLiteral("update PARAM set LIM_MED = :a, LIM_MEDR = :b"), {{"a", lim}, {"b", limr}});
    }
    // The smallest booking the tests save. Measurer, marketing name, architect and notes stay
    // unset, so a test that checks one of them sets it itself.
    BookingInput input(const QDate& d)
    {
        BookingInput in;
        in.nomcli = QStringLiteral("JOSÉ DA SILVA");
        in.endereco = QStringLiteral("RUA A");
        in.dtanot = QDate(2026, 12, 1);
        in.dtmarc = d;
        return in;
    }
    const QDate day{2026, 12, 15};
};

TEST_F(BookingRulesTest, LimitVerdictByUser)
{
    struct Case {
        // No value means no limit, which differs from 0: with 0 even the first booking of a day is
        // refused.
        std::optional<int> limit;
        // Bookings already on the day, without the new one. With limit 3, a count of 2 passes
        // because the new booking is the third; a count of 3 is refused because it would be the
        // fourth.
        int count;
        bool master;
        bool right188;
        LimitVerdict expected;
    };
    const Case cases[] = {
        {std::nullopt, 50, false, false, LimitVerdict::Pass},
        {3, 2, false, false, LimitVerdict::Pass},
        {3, 3, false, false, LimitVerdict::Refuse},
        {2, 2, true, false, LimitVerdict::Warn},
        {2, 2, false, true, LimitVerdict::Warn},
        {0, 0, false, false, LimitVerdict::Refuse},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so a master flag or right set for one does not leak into the
        // next.
        registers::Context u = ctx;
        u.master = c.master;
        if (c.right188)
            u.libera[187] = u'S';
        EXPECT_EQ(limitVerdict(c.limit, c.count, u), c.expected) << c.count;
    }
    // The number in the message is the new booking's place in the day, count + 1: a count of 2
    // gives "n. 3".
    EXPECT_EQ(limitMessage(LimitVerdict::Refuse, LimitStage::Incluir, 2),
              "Medição n. 3, Não é possível este agendamento, ultrapassa o limite para esta data");
    EXPECT_EQ(limitMessage(LimitVerdict::Warn, LimitStage::Incluir, 2), "Medição n. 3, Ultrapassa o limite de medição");
    EXPECT_EQ(limitMessage(LimitVerdict::Warn, LimitStage::Gravar, 2), "Medição n. 3, Ultrapassou o limite de medição");
}

TEST_F(BookingRulesTest, OwnerRule)
{
    EXPECT_TRUE(mayChange(ctx, 99));  // switch 72 off: everybody
    switch1On(72);
    EXPECT_FALSE(mayChange(ctx, 99));
    // With the switch on, a booking without an owner is refused like another user's; null does not
    // count as a match.
    EXPECT_FALSE(mayChange(ctx, QVariant()));
    EXPECT_TRUE(mayChange(ctx, 7));
    registers::Context master = ctx;
    master.master = true;
    EXPECT_TRUE(mayChange(master, 99));
    // Granted last, since the refusals above need a user without this right.
    grant(189);
    EXPECT_TRUE(mayChange(ctx, 99));
}

TEST_F(BookingRulesTest, StripFromSaturdayAcrossTheYear)
{
    const QVector<StripDay> sat = rebuildStrip(db(), Agenda::Ordinary, QDate(2026, 12, 12), ctx.userCode);
    // The strip includes its starting day: 12/12 is index 0 and 26/12 is index 14.
    ASSERT_EQ(sat.size(), 15);
    EXPECT_EQ(sat[0].title, "12/12-SAB");
    EXPECT_EQ(sat[0].color, QColor(Qt::blue));
    EXPECT_EQ(sat[1].title, "13/12-DOM");
    EXPECT_EQ(sat[1].color, QColor(Qt::red));
    EXPECT_EQ(sat[2].title, "14/12-SEG");
    EXPECT_EQ(sat[2].color, QColor(Qt::black));

    // Placed on the edges of a strip starting on 25/12: its first two days, its last day (25/12 +
    // 14 = 08/01), and one day beyond.
    book(QDate(2026, 12, 25));
    book(QDate(2026, 12, 26));
    book(QDate(2026, 12, 26));
    book(QDate(2027, 1, 8));
    book(QDate(2027, 1, 9));  // past the strip
    // Same day as an ordinary booking, so s[14].count would be 2 if the agendas were mixed.
    book(QDate(2027, 1, 8), Agenda::Street);
    const QVector<StripDay> s = rebuildStrip(db(), Agenda::Ordinary, QDate(2026, 12, 25), ctx.userCode);
    EXPECT_EQ(s[0].count, 1);
    EXPECT_EQ(s[1].count, 2);
    EXPECT_EQ(s[1].date, QDate(2026, 12, 26));
    EXPECT_EQ(s[14].date, QDate(2027, 1, 8));
    EXPECT_EQ(s[14].count, 1);
    // The strip was built twice for user 7 and one row remains, so a rebuild replaces the user's
    // row instead of adding another.
    EXPECT_EQ(countRows("X_NMED", "USUARIO = 7"), 1);
    // The columns count from 1 and the vector from 0: N02 holds s[1] and N15 holds s[14].
    EXPECT_EQ(scalar("select N02 from X_NMED where USUARIO = 7").toInt(), 2);
    EXPECT_EQ(scalar("select N15 from X_NMED where USUARIO = 7").toInt(), 1);
    rebuildStrip(db(), Agenda::Street, QDate(2026, 12, 25), QStringLiteral("8"));
    // User 8 gets a separate row and user 7's stays, so one user's rebuild does not wipe another's
    // strip.
    EXPECT_EQ(countRows("X_NMED"), 2);
    EXPECT_EQ(scalar("select N15 from X_NMED where USUARIO = 8").toInt(), 1);
}

TEST_F(BookingRulesTest, SaveWritesTheColumnsAndTheAuditLine)
{
    BookingInput in = input(day);
    in.codmed = 4;
    in.nomedi = QStringLiteral("PEDRO");
    in.orcped = QStringLiteral("123");
    in.obsC = QStringLiteral("linha 1\nlinha 2");
    // Without a code the save inserts a new booking, and the outcome returns the code it was
    // given. The selects below have no where clause because this is the table's single row.
    const SaveOutcome out = saveBooking(db(), Agenda::Ordinary, ctx, std::nullopt, in, false);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(scalar("select CODMED from ORDMED").toInt(), 4);
    // A code left unset is stored as null, not as 0.
    EXPECT_TRUE(scalar("select CODVEN from ORDMED").isNull());
    EXPECT_EQ(scalar("select NOMEDI from ORDMED").toString(), "PEDRO");
    EXPECT_EQ(scalar("select CODUSU from ORDMED").toInt(), 7);
    EXPECT_EQ(scalar("select USUARIO from ORDMED").toString(), "MARIA");
    EXPECT_EQ(scalar("select ORCPED from ORDMED").toString(), "123");
    EXPECT_EQ(scalar("select OBS_C from ORDMED").toString(), "linha 1\nlinha 2");
    EXPECT_EQ(scalar("select cast(DTMARC as date) from ORDMED").toDate(), day);
    EXPECT_TRUE(scalar("select CODPER from ORDMED").isNull());

    // Altered with the measurer cleared (Esc): the name and its code go.
    in.codmed.reset();
    in.nomedi.clear();
    // Passing the code turns the save into an update of that booking; the row count below proves
    // that no second one was inserted.
    saveBooking(db(), Agenda::Ordinary, ctx, out.code, in, false);
    EXPECT_TRUE(scalar("select CODMED from ORDMED").isNull());
    EXPECT_EQ(scalar("select NOMEDI from ORDMED").toString(), "");
    EXPECT_EQ(countRows("ORDMED"), 1);

    const QString log = scalar("select TEXTO from ARQLOG where CODUSU = 7").toString();
    EXPECT_TRUE(log.contains("-ROTINA DIARIA - ORDEM DE MEDIÇÃO"));
    EXPECT_TRUE(log.contains(auditAction(out.code, "JOSÉ DA SILVA", QDate::currentDate())));
    // The check above builds its expected text with auditAction itself, so the exact wording,
    // spacing and date format are pinned here with fixed values.
    EXPECT_EQ(auditAction(12, "ANA", QDate(2026, 12, 14)),
              QStringLiteral(" - INCLUSÃO DE ORDEM DE MEDIÇÃO N° 12   -  CLIENTE:  ANA   EM 14/12/2026"));
}

// The marketing name "&Pesquisar Endereço da Obra" brings from the order
// (up to 50 characters) is stored whole in either agenda.
TEST_F(BookingRulesTest, TheMarketingNameIsStoredWhole)
{
    const QString name = QStringLiteral("INDICACAO DE ARQUITETO PARCEIRO LOJA");  // 36
    for (Agenda a : {Agenda::Ordinary, Agenda::Street}) {
        BookingInput in = input(day);
        in.nomcol = name;
        const SaveOutcome out = saveBooking(db(), a, ctx, std::nullopt, in, false);
        ASSERT_TRUE(out.saved);
        // Read back by code from the agenda's own table, so each pass checks the row it has just
        // saved.
        EXPECT_EQ(scalar(QStringLiteral("select NOMCOL from ") + bookingTable(a) + QStringLiteral(" where CODIGO = :c"),
                         {{"c", out.code}})
                      .toString(),
                  name);
    }
}

// The architect's two telephones, as the agenda shows them beside the
// architect (each up to the register's 32, chosen by the keyboard's longer
// "Tel.: "), are stored whole in either agenda.
TEST_F(BookingRulesTest, TheArchitectsTelephonesAreStoredWhole)
{
    // 6 characters of label, 32 of the first number, 3 of separator and 32 of the second make 73.
    // Each number ends in its own letter, so a cut at either end shows in the comparison.
    const QString phones =
        QStringLiteral("Tel.: ") + QString(31, u'9') + u'A' + QStringLiteral(" / ") + QString(31, u'3') + u'Z';
    ASSERT_EQ(phones.size(), 73);
    for (Agenda a : {Agenda::Ordinary, Agenda::Street}) {
        BookingInput in = input(day);
        in.arquiteto = QStringLiteral("ALICE");
        in.foneAr = phones;
        const SaveOutcome out = saveBooking(db(), a, ctx, std::nullopt, in, false);
        ASSERT_TRUE(out.saved);
        EXPECT_EQ(
            scalar(QStringLiteral("select FONE_AR from ") + bookingTable(a) + QStringLiteral(" where CODIGO = :c"),
                   {{"c", out.code}})
                .toString(),
            phones);
    }
}

TEST_F(BookingRulesTest, LimitCheckedWhereTheBookingIsWritten)
{
    setLimit(2);
    book(day);
    book(day);
    // An ordinary user: refused, nothing written.
    SaveOutcome out = saveBooking(db(), Agenda::Ordinary, ctx, std::nullopt, input(day), true);
    EXPECT_FALSE(out.saved);
    // A refused save still reports the count it found, which the caller needs for the message.
    EXPECT_EQ(out.count, 2);
    EXPECT_EQ(countRows("ORDMED"), 2);
    EXPECT_EQ(countRows("ARQLOG"), 0);
    // Altering a booking of the full day: it is not counted twice.
    const int first = scalar("select min(CODIGO) from ORDMED").toInt();
    // The day holds 2 with a limit of 2; leaving out the booking being altered gives 1, so it
    // still fits.
    EXPECT_TRUE(saveBooking(db(), Agenda::Ordinary, ctx, first, input(day), true).saved);
    // Moving a booking of another day onto the full one: refused.
    book(day.addDays(1));
    const int other = scalar("select max(CODIGO) from ORDMED").toInt();
    EXPECT_FALSE(saveBooking(db(), Agenda::Ordinary, ctx, other, input(day), true).saved);
    // The refused move must leave the stored date as it was.
    EXPECT_EQ(scalar("select cast(DTMARC as date) from ORDMED where CODIGO = :c", {{"c", other}}).toDate(),
              day.addDays(1));
    // A master user or right 188: saved over the limit.
    registers::Context master = ctx;
    master.master = true;
    EXPECT_TRUE(saveBooking(db(), Agenda::Ordinary, master, std::nullopt, input(day), true).saved);
    // Comes after the refusals, which need ctx to be an ordinary user without the right.
    grant(188);
    EXPECT_TRUE(saveBooking(db(), Agenda::Ordinary, ctx, std::nullopt, input(day), true).saved);
    // The two bookings made at the start plus the two saved over the limit; the refused move
    // stayed on the next day. The temporary transaction lives until the end of the full
    // expression, long enough for the count.
    EXPECT_EQ(countOn(*std::make_unique<kit::db::Transaction>(db()), Agenda::Ordinary, day), 4);
}

TEST_F(BookingRulesTest, NoLimitAndTheStreetAgendaCountsItsOwn)
{
    // Ordinary agenda without a limit, street agenda limited to 2.
    setLimit(QVariant(), 2);
    book(day);
    book(day);
    book(day);
    EXPECT_TRUE(saveBooking(db(), Agenda::Ordinary, ctx, std::nullopt, input(day), true).saved);
    // Four ordinary bookings do not fill the street agenda's day.
    EXPECT_TRUE(saveBooking(db(), Agenda::Street, ctx, std::nullopt, input(day), true).saved);
    book(day, Agenda::Street);
    // One saved and one inserted street booking fill the limit of 2, so the third is refused and
    // the table stays at two rows.
    EXPECT_FALSE(saveBooking(db(), Agenda::Street, ctx, std::nullopt, input(day), true).saved);
    EXPECT_EQ(countRows("ORDMEDR"), 2);
}

// Adds nothing to the fixture; it gives the tests that use a second connection a suite name of
// their own.
class AgendaLimitTwoSeats : public BookingRulesTest {};

// A booking another seat deleted since the agenda listed it: its deletion,
// or its print mark taken off, is refused instead of reported done.
TEST_F(AgendaLimitTwoSeats, AWriteOnABookingDeletedElsewhereIsRefused)
{
    for (const Agenda a : {Agenda::Ordinary, Agenda::Street}) {
        book(day, a);
        const int code = scalar(QStringLiteral("select max(CODIGO) from ") + bookingTable(a)).toInt();
        auto other = openAnother();
        {
            // The inner scope ends the other seat's transaction, already committed, before this
            // seat tries to write.
            kit::db::Transaction t(*other);
            kit::db::execute(t, QStringLiteral("delete from ") + bookingTable(a) + QStringLiteral(" where CODIGO = :c"),
                             {{QStringLiteral("c"), code}});
            t.commit();
        }
        try {
            deleteBooking(db(), a, code);
            // Reached when no exception was thrown. The try block is used instead of EXPECT_THROW
            // because the message is checked too.
            ADD_FAILURE() << "deletion reported done";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_EQ(e.message(), kit::db::kRowGoneText);
        }
        EXPECT_THROW(unmarkPrinted(db(), a, code), kit::db::RowChangedError);
    }
}

TEST_F(AgendaLimitTwoSeats, TwoSeatsSavingAtOnceDoNotOverbook)
{
    // Limit 2 with one booking present leaves a single free place for two savers.
    setLimit(2);
    book(day);
    // Each thread works on its own connection, and the second context points to the same one that
    // is passed to its save.
    auto seatB = openAnother();
    registers::Context a = ctx;
    registers::Context b = ctx;
    b.db = seatB.get();
    b.userCode = QStringLiteral("8");
    b.userName = QStringLiteral("JOÃO");
    SaveOutcome outA, outB;
    std::thread ta([&] { outA = saveBooking(db(), Agenda::Ordinary, a, std::nullopt, input(day), true); });
    std::thread tb([&] { outB = saveBooking(*seatB, Agenda::Ordinary, b, std::nullopt, input(day), true); });
    // The lambdas write the outcomes by reference, so both threads must finish before either is
    // read.
    ta.join();
    tb.join();
    // Exactly one save succeeds; which one depends on timing, so the test does not name a winner.
    EXPECT_NE(outA.saved, outB.saved);
    EXPECT_EQ(countRows("ORDMED"), 2);
    const SaveOutcome& refused = outA.saved ? outB : outA;
    // The message says "n. 3" if the refused seat counted 2, that is, if it saw the winner's
    // booking; a stale count of 1 would give "n. 2".
    EXPECT_EQ(limitMessage(LimitVerdict::Refuse, LimitStage::Gravar, refused.count),
              "Medição n. 3, Não é possível este agendamento, ultrapassa o limite para esta data");
}

}  // namespace
