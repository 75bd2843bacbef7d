// The user register's boxes: the rules between them when one changes, a load
// included.
#include "access/RightsBoxes.h"
#include "access/RightsTable.h"

#include <gtest/gtest.h>

namespace {

QString libera(std::initializer_list<int> granted)
{
    QString s(198, QLatin1Char('N'));
    for (int p : granted)
        s[p - 1] = QLatin1Char('S');
    return s;
}

TEST(RightsBoxes, TheStringIsExactly198SOrN)
{
    admin::RightsBoxes b;
    EXPECT_EQ(b.libera(), QString(198, QLatin1Char('N')));
    b.setBox(1, true);
    b.setBox(198, true);
    const QString s = b.libera();
    EXPECT_EQ(s.size(), 198);
    EXPECT_EQ(s.front(), QLatin1Char('S'));
    EXPECT_EQ(s.back(), QLatin1Char('S'));
    EXPECT_EQ(s.count(QLatin1Char('S')) + s.count(QLatin1Char('N')), 198);
    EXPECT_EQ(b.masterValue(), QStringLiteral("N"));
}

TEST(RightsBoxes, TickingMasterTicksAllButTheRestrictionsAndKeepsThree)
{
    for (const bool before : {false, true}) {
        admin::RightsBoxes b;
        for (int p : {131, 135, 137, 162, 184, 198})
            b.setBox(p, before);
        b.setMaster(true);
        for (int p = 1; p <= 198; ++p) {
            bool expected = true;
            if (p == 131 || p == 135 || p == 136 || p == 137 || p == 138)
                expected = false;
            if (p == 162 || p == 184 || p == 198)
                expected = before;
            EXPECT_EQ(b.box(p), expected) << "position " << p << " before=" << before;
        }
        // unticking it changes nothing else
        const QString ticked = b.libera();
        b.setMaster(false);
        EXPECT_EQ(b.libera(), ticked);
        EXPECT_EQ(b.masterValue(), QStringLiteral("N"));
    }
}

TEST(RightsBoxes, LineDiscountAndMarkupOnlyExcludeEachOther)
{
    admin::RightsBoxes b;
    b.setBox(129, true);
    b.setBox(136, true);
    EXPECT_FALSE(b.box(129));
    EXPECT_TRUE(b.box(136));
    b.setBox(129, true);
    EXPECT_TRUE(b.box(129));
    EXPECT_FALSE(b.box(136));
}

TEST(RightsBoxes, TheDashboardFollowsItsFinancePanel)
{
    struct {
        bool finance, expenses, sales;  // 192, 193, 194 before 192 changes last
        bool dashboard;                 // 191 afterwards
    } cases[] = {
        {true, false, false, true},
        {false, true, false, true},  // 192 unticked while 193 is ticked
        {false, false, true, true},
        {false, false, false, false},
    };
    for (const auto& c : cases) {
        admin::RightsBoxes b;
        b.setBox(193, c.expenses);
        b.setBox(194, c.sales);
        // make 192 change to its final state
        b.setBox(192, !c.finance);
        b.setBox(192, c.finance);
        EXPECT_EQ(b.box(191), c.dashboard) << c.finance << c.expenses << c.sales;
    }
    // 193 and 194 alone do not touch 191
    admin::RightsBoxes b;
    b.setBox(193, true);
    EXPECT_FALSE(b.box(191));
}

// A load changes the boxes one by one, so each change runs the rules: what
// shows (and what a later save stores) may differ from the stored string.
// A load shows the rights as stored, whatever row was shown before: no rule
// runs while the boxes are loaded, so an "&Alterar", "&Grava" with nothing
// ticked writes them back as they were.
TEST(RightsBoxes, ALoadShowsTheStoredRights)
{
    struct {
        const char* name;
        QString before;  // the row shown before
        const char* beforeMaster;
        QString libera;
        const char* master;
        QString shown;
    } cases[] = {
        {"master after another user", libera({5, 192}), "N", libera({1, 2, 184}), "S", libera({1, 2, 184})},
        {"master after a master", libera({}), "S", libera({1, 2, 184}), "S", libera({1, 2, 184})},
        {"user after a master", libera({1, 2, 184}), "S", libera({3}), "N", libera({3})},
        // 192 changes before 193 and 194 are loaded: 191 stays as stored
        {"dashboard", libera({5, 192}), "N", libera({191, 193}), "N", libera({191, 193})},
        {"no dashboard", libera({193, 194}), "N", libera({192}), "N", libera({192})},
        {"dashboard unticked", libera({192, 193, 194}), "N", libera({}), "N", libera({})},
        // a short string and odd characters read as unticked
        {"short", libera({5, 192}), "N", QStringLiteral("SSsX S"), "N", libera({1, 2, 6})},
        {"null", libera({5, 192}), "N", QString(), "N", libera({})},
        {"exclusive", libera({5, 192}), "N", libera({129, 136}), "N", libera({129, 136})},
    };
    for (const auto& c : cases) {
        admin::RightsBoxes b;
        b.load(c.before, QString::fromLatin1(c.beforeMaster));
        b.load(c.libera, QString::fromLatin1(c.master));
        EXPECT_EQ(b.libera(), c.shown) << c.name;
        EXPECT_EQ(b.masterValue(), QString::fromLatin1(c.master)) << c.name;
    }
    // the rules still run as the user ticks
    admin::RightsBoxes b;
    b.load(libera({193}), QStringLiteral("N"));
    b.setBox(192, true);
    b.setBox(192, false);
    EXPECT_TRUE(b.box(191));
    b.setMaster(true);
    EXPECT_FALSE(b.box(131));
}

TEST(RightsBoxes, ClearAllLeavesMaster)
{
    admin::RightsBoxes b;
    b.setMaster(true);
    b.clearAll();
    EXPECT_EQ(b.libera(), libera({}));
    EXPECT_TRUE(b.master());
}

TEST(RightsTable, EveryPositionHasItsBoxNamedAsTheRegister)
{
    EXPECT_EQ(admin::rightBoxName(1), QStringLiteral("CheckBox1"));
    EXPECT_EQ(admin::rightBoxName(98), QStringLiteral("CheckBox98"));
    EXPECT_EQ(admin::rightBoxName(99), QStringLiteral("CheckBox100"));
    EXPECT_EQ(admin::rightBoxName(101), QStringLiteral("CheckBox102"));
    EXPECT_EQ(admin::rightBoxName(102), QStringLiteral("CheckBox104"));
    EXPECT_EQ(admin::rightBoxName(190), QStringLiteral("CheckBox192"));
    EXPECT_EQ(admin::rightBoxName(196), QStringLiteral("CheckBox193"));
    EXPECT_EQ(admin::rightBoxName(198), QStringLiteral("chkNotificacaoPagar"));
    QSet<QString> names{admin::kMasterBoxName};
    for (int p = 1; p <= 198; ++p) {
        EXPECT_EQ(admin::rightBox(p).position, p);
        EXPECT_FALSE(names.contains(admin::rightBoxName(p))) << p;
        names.insert(admin::rightBoxName(p));
    }
}

}  // namespace
