// The search's statements: status lists by right 76, the text searches under
// each status (the "Não Gerado PCP" one included), the period search; typed
// text and names always bound, and each statement runs on the database.
#include "OsFixture.h"

#include "operations/serviceorders/OsSearch.h"

using namespace operations::serviceorders;

namespace {

// One row of the status table. The first three fields are the inputs to statusList; the last two
// describe the statement it must give back.
struct StatusCase {
    OsStatus status;
    bool all;
    bool unauthorised;
    const char* where;  // expected condition text, or null: list unchanged
    // Kept per row because the ordering does not follow from the status alone: EmProducao is
    // ordered when all is true and unordered when it is false, while AEntregar is ordered both
    // ways.
    bool ordered;
};

class OsSearchStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(OsSearchStatus, ComposesTheList)
{
    const StatusCase& c = GetParam();
    const auto q = statusList(c.status, OsSearchFacts{c.all, QStringLiteral("PEDRO"), c.unauthorised});
    // This must come before the rest, since an empty result has no statement to look into and a
    // null pointer is no condition text.
    if (!c.where) {
        EXPECT_FALSE(q);
        return;
    }
    ASSERT_TRUE(q);
    EXPECT_EQ(q->sql, QStringLiteral("Select * from Moventrega") + QString::fromUtf8(c.where) +
                          (c.ordered ? QStringLiteral("\nOrder By Codigo") : QString()));
    // A missing parameter reads as an empty string here, so with all true this accepts either no
    // nome or an empty one.
    EXPECT_EQ(q->params.value(QStringLiteral("nome")).toString(), c.all ? QString() : QStringLiteral("PEDRO"));
    EXPECT_TRUE(q->cursorOnLast);
    EXPECT_FALSE(q->sql.contains(QStringLiteral("PEDRO")));
}

// The unauthorised flag is set in a single row, EmProducao with all true, where it adds AUTORIZA
// IS NULL between the type and date conditions. A new status needs a row for each value of all,
// because the two can differ in condition and in ordering.
INSTANTIATE_TEST_SUITE_P(
    Table, OsSearchStatus,
    ::testing::Values(
        StatusCase{OsStatus::EmProducao, true, false, " Where TIPO = '1' and DT_CONCLUSAO IS NULL", true},
        StatusCase{OsStatus::EmProducao, true, true, " Where TIPO = '1' and AUTORIZA IS NULL and DT_CONCLUSAO IS NULL",
                   true},
        StatusCase{OsStatus::EmProducao, false, false,
                   " Where TIPO = '1' and Vendedor = :nome and DT_CONCLUSAO IS NULL", false},
        StatusCase{OsStatus::Concluidas, true, false, " Where TIPO = '1' and NOT DT_CONCLUSAO IS NULL", true},
        StatusCase{OsStatus::Concluidas, false, false,
                   " Where TIPO = '1' and Vendedor = :nome and NOT DT_CONCLUSAO IS NULL", false},
        StatusCase{OsStatus::ProdConcl, true, false, " Where TIPO = '1'", true},
        StatusCase{OsStatus::ProdConcl, false, false, " Where TIPO = '1' and Vendedor = :nome", false},
        StatusCase{OsStatus::AEntregar, true, false, " Where TIPO = '2' and DT_ENTREGA IS NULL", true},
        StatusCase{OsStatus::AEntregar, false, false, " Where TIPO = '2' and Vendedor = :nome and DT_ENTREGA IS NULL",
                   true},
        StatusCase{OsStatus::Entregues, true, false, " Where TIPO = '2' and NOT DT_ENTREGA IS NULL", true},
        StatusCase{OsStatus::Entregues, false, false,
                   " Where TIPO = '2' and Vendedor = :nome and NOT DT_ENTREGA IS NULL", true},
        StatusCase{OsStatus::Todos, true, false, "", true},
        StatusCase{OsStatus::Todos, false, false, " Where Vendedor = :nome", true},
        StatusCase{OsStatus::NaoGeradoPcp, true, false, " Where TIPO = '1' and PCP IS NULL", true},
        StatusCase{OsStatus::NaoGeradoPcp, false, false, nullptr, false}));

struct TextCase {
    OsStatus status;
    OsSearchKey key;
    const char* sql;
};

class OsSearchText : public ::testing::TestWithParam<TextCase> {};

TEST_P(OsSearchText, ComposesTheSearch)
{
    const TextCase& c = GetParam();
    // The typed text checks three things at once: ana' must be upper-cased to match the UPPER(...)
    // column, wrapped in % to match anywhere, and keep its quote unchanged, giving %ANA'%.
    const OsSearchQuery q = textSearch(c.status, c.key, QStringLiteral("ana'"));
    EXPECT_EQ(q.sql, QString::fromUtf8(c.sql));
    EXPECT_EQ(q.params.value(QStringLiteral("N")).toString(), QStringLiteral("%ANA'%"));
    EXPECT_FALSE(q.cursorOnLast);
}

// The key picks the column: NOMCLI, CIDADE or ORC_ORIGEM. The Numero row is also the one that
// expects an ordering.
INSTANTIATE_TEST_SUITE_P(
    Table, OsSearchText,
    ::testing::Values(
        TextCase{OsStatus::EmProducao, OsSearchKey::Cliente,
                 "Select * From Moventrega\nWHERE TIPO = '1' and DT_CONCLUSAO IS NULL AND UPPER(NOMCLI) LIKE :N"},
        TextCase{OsStatus::AEntregar, OsSearchKey::Cidade,
                 "Select * From Moventrega\nWHERE TIPO = '2' AND DT_ENTREGA IS NULL AND UPPER(CIDADE) LIKE :N"},
        TextCase{OsStatus::Entregues, OsSearchKey::Numero,
                 "SELECT * FROM MOVENTREGA\nWHERE TIPO = '2' and NOT DT_ENTREGA IS NULL AND UPPER(ORC_ORIGEM) LIKE "
                 ":N\nOrder By ORC_ORIGEM"},
        TextCase{OsStatus::Todos, OsSearchKey::Cliente, "Select * From Moventrega\nWHERE UPPER(NOMCLI) LIKE :N"},
        TextCase{OsStatus::NaoGeradoPcp, OsSearchKey::Cliente,
                 "Select * From Moventrega\nWHERE TIPO = '1' and PCP IS NULL AND UPPER(NOMCLI) LIKE :N"}));

class OsSearchOnDb : public ostest::OsTest {};

TEST_F(OsSearchOnDb, EveryStatementRunsAndFindsItsRows)
{
    // Rows 1 and 3 share the number 1532 and the client but differ in TIPO, and row 2 has PCP
    // filled, so a dropped condition shows up as an extra code in the results.
    storeOs(1, 1532, 1, {{"NOMCLI", "ANA D'AVILA"}});
    storeOs(2, 1533, 1, {{"NOMCLI", "BRUNO"}, {"PCP", "PCP"}});
    storeOs(3, 1532, 2, {{"TIPO", "2"}, {"NOMCLI", "ANA D'AVILA"}, {"DT_ENTREGA", QDate(2025, 3, 5)}});
    // Runs a query in its own transaction and returns the codes sorted, because several statements
    // have no Order By and their row order is not fixed.
    auto rows = [this](const OsSearchQuery& q) {
        kit::db::Transaction tr(db());
        kit::db::Query query(tr, q.sql);
        query.bindAll(q.params);
        QList<int> out;
        for (query.open(); !query.eof(); query.next())
            out << query.field(QStringLiteral("CODIGO")).asInt();
        std::sort(out.begin(), out.end());
        return out;
    };
    // Empty text must not filter anything out by name, so the status decides alone: row 2 drops
    // out for its PCP and row 3 for its TIPO.
    EXPECT_EQ(rows(textSearch(OsStatus::NaoGeradoPcp, OsSearchKey::Cliente, QString())), QList<int>({1}));
    EXPECT_EQ(rows(textSearch(OsStatus::Todos, OsSearchKey::Cliente, QStringLiteral("d'av"))), QList<int>({1, 3}));
    EXPECT_EQ(rows(textSearch(OsStatus::Entregues, OsSearchKey::Numero, QStringLiteral("1532"))), QList<int>({3}));
    EXPECT_EQ(rows(*statusList(OsStatus::Entregues, OsSearchFacts{false, QStringLiteral("PEDRO"), false})),
              QList<int>({3}));
    // Row 3 is the only one with TIPO 2 and it has a delivery date, so nothing is left to deliver.
    EXPECT_EQ(rows(*statusList(OsStatus::AEntregar, OsSearchFacts{false, QStringLiteral("PEDRO"), false})),
              QList<int>());
    // Both limits inclusive, whatever the hour of the last day.
    exec(QStringLiteral("update MOVENTREGA set DATA = :d where CODIGO = 2"),
         {{"d", QDateTime(QDate(2025, 3, 1), QTime(17, 0))}});
    // Row 2 now stands at 17:00 on 1 March. An upper limit compared as midnight of that day would
    // lose it.
    EXPECT_EQ(rows(periodSearch(OsStatus::ProdConcl, QDate(2025, 3, 1), QDate(2025, 3, 1), false)), QList<int>({1, 2}));
    EXPECT_EQ(rows(periodSearch(OsStatus::Entregues, QDate(2025, 3, 5), QDate(2025, 3, 5), false)), QList<int>({3}));
    // Row 2 lies inside the period too, but its filled PCP keeps it out.
    EXPECT_EQ(rows(periodSearch(OsStatus::NaoGeradoPcp, QDate(2025, 3, 1), QDate(2025, 3, 2), false)), QList<int>({1}));
    EXPECT_FALSE(initialList(false));
    // The delivered row 3 stays out of the initial list. With false there is no query, so only the
    // true case may be dereferenced.
    EXPECT_EQ(rows(*initialList(true)), QList<int>({1, 2}));
}

}  // namespace
