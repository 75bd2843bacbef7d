// The searches of the deletion and dead-archive windows, live and archived,
// as one table: kind x client, number and period.
#include "ConsultFixture.h"

#include "sales/consult/DocumentSearch.h"
#include "sales/consult/archive/DeadArchive.h"

#include "kit/report/RowSource.h"

using namespace sales::consult;
using namespace salesconsulttest;

namespace {

// Checks the SQL and parameters built by the kind, client, number and period searches by running
// them and comparing the document numbers returned, order included. One table of cases runs first
// on the live documents; they are then sent to the dead archive, and the same cases must give the
// same answers there.
class DocumentSearchTest : public ConsultTest {
protected:
    QList<int> found(const DocumentSearch& s)
    {
        kit::db::Transaction tr(db());
        QList<int> out;
        for (const QVariantMap& r : kit::report::queryRows(tr, s.sql, s.params))
            out << r.value(QStringLiteral("CODIGO")).toInt();
        return out;
    }
};

TEST_F(DocumentSearchTest, KindTimesClientNumberAndPeriodLiveAndArchived)
{
    // Takes day before month, in 2026; the hour defaults to midnight.
    auto at = [](int d, int m, int h = 0) { return QDateTime(QDate(2026, m, d), QTime(h, 0)); };
    storeHeader(5, "1", {{"NOMCLI", "ANA"}, {"DATA", at(5, 1)}});
    storeHeader(15, "2", {{"NOMCLI", "JOÃO D'ÁVILA"}, {"DATA", at(15, 1, 15)}});
    // Stored at 15:00 on the last day of the period searched below, so an end bound at midnight of
    // the 31st would miss it.
    storeHeader(50, "1", {{"NOMCLI", "ANA MARIA"}, {"DATA", at(31, 1, 15)}, {"OP", "D"}});
    storeHeader(105, "3", {{"NOMCLI", "PEDRO"}, {"DATA", at(1, 2)}});
    // A typed null QVariant stores NULL in NOMCLI, which is not the same as an empty name.
    storeHeader(7, "2", {{"NOMCLI", QVariant(QMetaType(QMetaType::QString))}, {"DATA", at(10, 1)}});

    enum class By { Kind, Client, Number, Period };
    struct Case {
        DocumentKind kind;
        By by;
        QString typed;  // the text, or the period "dd/mm/yyyy-dd/mm/yyyy"
        QList<int> expected;
        PeriodOrder order = PeriodOrder::ByCode;
    };
    // A number matches anywhere in the code, so "5" finds 5, 15, 50 and 105 but not 7. Names match
    // regardless of case, and a period whose start is after its end finds nothing.
    const QList<Case> cases = {
        {DocumentKind::Todos, By::Number, "5", {5, 15, 50, 105}},
        {DocumentKind::Orcamento, By::Number, "5", {5, 50}},
        {DocumentKind::Cancelados, By::Number, "5", {105}},
        {DocumentKind::Descartados, By::Kind, {}, {50}},
        {DocumentKind::Pedido, By::Kind, {}, {7, 15}},
        {DocumentKind::Todos, By::Client, "d'ávila", {15}},
        {DocumentKind::Todos, By::Client, "an%ria", {50}},        // "%" is a wildcard
        {DocumentKind::Todos, By::Client, "", {5, 15, 50, 105}},  // a client without name is not listed
        {DocumentKind::Orcamento, By::Client, "ana", {5, 50}},
        {DocumentKind::Todos, By::Period, "15/01/2026-31/01/2026", {15, 50}},  // both days whole
        {DocumentKind::Pedido, By::Period, "01/01/2026-31/01/2026", {7, 15}, PeriodOrder::ByDate},
        {DocumentKind::Todos, By::Period, "01/01/2026-31/01/2026", {5, 7, 15, 50}, PeriodOrder::ByDate},
        {DocumentKind::Todos, By::Period, "31/01/2026-01/01/2026", {}},
    };
    auto search = [](DocumentTable t, const Case& c) {
        switch (c.by) {
        case By::Kind: return kindList(t, c.kind);
        case By::Client: return clientSearch(t, c.kind, c.typed);
        case By::Number: return numberSearch(t, c.kind, c.typed);
        case By::Period: break;
        }
        // The dates use slashes, so the dash splits the text into exactly the two ends.
        const QStringList d = c.typed.split(u'-');
        return periodSearch(t, c.kind, QDate::fromString(d[0], "dd/MM/yyyy"), QDate::fromString(d[1], "dd/MM/yyyy"),
                            c.order);
    };
    // Live has to come first, because its pass ends by filling the archive that the second pass
    // reads.
    for (const DocumentTable t : {DocumentTable::Live, DocumentTable::Archive}) {
        for (const Case& c : cases)
            EXPECT_EQ(found(search(t, c)), c.expected)
                << int(t) << " " << c.typed.toStdString() << " " << int(c.kind) << " " << int(c.by);
        if (t == DocumentTable::Live)
            DeadArchive(ctx).sendAll({5, 15, 50, 105, 7});
    }
    // The searches only say where the cursor should start: the plain kind list on the last
    // document, a client or number search not.
    EXPECT_TRUE(kindList(DocumentTable::Live, DocumentKind::Todos).standOnLast);
    EXPECT_FALSE(clientSearch(DocumentTable::Live, DocumentKind::Todos, "a").standOnLast);
    EXPECT_FALSE(numberSearch(DocumentTable::Archive, DocumentKind::Todos, "1").standOnLast);
}

}  // namespace
