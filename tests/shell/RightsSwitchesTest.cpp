// The readers every guarded function and every option uses: a right is an
// "S" at its position of LIBERA, an option a "V" at its position of CONTROLE
// or CONTROLE1; anything else, and anything past the end, is no.
#include "shell/Gates.h"
#include "shell/Rights.h"
#include "shell/Switches.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

namespace {

// "S" at the given positions, "N" elsewhere, `length` characters.
QString libera(std::initializer_list<int> granted, int length = 198)
{
    QString s(length, QLatin1Char('N'));
    // Positions count from 1 and string indexes from 0, so position 23 is written at index 22.
    // Each position must lie within `length`, because writing through `s[p - 1]` does not extend
    // the string.
    for (int p : granted)
        s[p - 1] = QLatin1Char('S');
    return s;
}

// One reading of a rights string. The last two fields differ only where the master mark is exactly
// "S" and the position itself holds no "S".
struct RightCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    QString libera;
    const char* master;
    int position;
    bool granted;
    bool grantedOrMaster;
};

class RightsReader : public ::testing::TestWithParam<RightCase> {};

TEST_P(RightsReader, ReadsOnePositionAndTheMasterMark)
{
    const RightCase& c = GetParam();
    const shell::Rights r(c.libera, QString::fromLatin1(c.master));
    EXPECT_EQ(r.granted(c.position), c.granted);
    EXPECT_EQ(r.grantedOrMaster(c.position), c.grantedOrMaster);
    // The gates are asked with the same rights object, so a gate and the direct reader cannot
    // drift apart without a case failing.
    EXPECT_EQ(shell::Gate::right(c.position).passes(r), c.granted);
    EXPECT_EQ(shell::Gate::rightOrMaster(c.position).passes(r), c.grantedOrMaster);
    // This has no expected column of its own: it only ties the master gate to isMaster().
    EXPECT_EQ(shell::Gate::master().passes(r), r.isMaster());
}

// The short strings matter as much as the full ones: reading position 123 of 120 characters must
// answer no, and only a master mark of "S" turns that into yes for the combined reading.
INSTANTIATE_TEST_SUITE_P(Cases, RightsReader,
                         ::testing::Values(RightCase{"Granted", libera({23}), "N", 23, true, true},
                                           RightCase{"NotGranted", libera({23}), "N", 24, false, false},
                                           RightCase{"ShorterThanThePosition", libera({120}, 120), "N", 123, false,
                                                     false},
                                           RightCase{"ShorterButMaster", libera({}, 120), "S", 123, false, true},
                                           RightCase{"LowerCaseS", QStringLiteral("NNs"), "N", 3, false, false},
                                           RightCase{"Blank", QStringLiteral("NN NN"), "N", 3, false, false},
                                           RightCase{"NullString", QString(), "N", 1, false, false},
                                           RightCase{"MasterWithNAtThePosition", libera({}), "S", 40, false, true},
                                           RightCase{"MasterMarkLowerCase", libera({}), "s", 40, false, false},
                                           RightCase{"LastPosition", libera({198}), "N", 198, true, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The two readings are not opposites. Anything but "S" at 76 limits the user, while the seller
// preset needs a real "N" there. With 75 characters "N" and then a blank, the user is limited but
// gets no preset.
TEST(RightsReader, Position76IsReadBothWays)
{
    struct {
        QString libera;
        bool limited;
        bool presetsSeller;
    } cases[] = {
        {libera({76}), false, false},   // sees every document, no preset seller
        {libera({}), true, true},       // "N": own documents, seller preset
        {libera({}, 75), true, false},  // ends before 76: limited, no preset
        {QString(75, QLatin1Char('N')) + QLatin1Char(' '), true, false},
    };
    for (const auto& c : cases) {
        const shell::Rights r(c.libera, QStringLiteral("N"));
        EXPECT_EQ(r.limitedToOwnDocuments(), c.limited) << c.libera.size();
        EXPECT_EQ(r.presetsSeller(), c.presetsSeller) << c.libera.size();
    }
}

TEST(RightsReader, RestrictingPositions)
{
    // At these positions an "S" takes something away instead of granting it, so a string of only
    // "N" restricts nothing.
    for (int p : {131, 134, 135, 136, 184}) {
        EXPECT_TRUE(shell::Rights(libera({p}), QStringLiteral("N")).restricted(p)) << p;
        EXPECT_FALSE(shell::Rights(libera({}), QStringLiteral("N")).restricted(p)) << p;
    }
    // 134 (locked finance dates) never restricts a master; the others do
    EXPECT_FALSE(shell::Rights(libera({134}), QStringLiteral("S")).restricted(134));
    // Four positions hold "S" here, but the call reads just 135.
    EXPECT_TRUE(shell::Rights(libera({131, 135, 136, 184}), QStringLiteral("S")).restricted(135));
    EXPECT_TRUE(shell::Rights(libera({184}), QStringLiteral("S")).restricted(184));
}

// Two readings of one character that part ways on everything except "V" and "F". For "FFv" at 3,
// switchOn says no and switchNotOff says yes; a null or too short value gives the same pair.
TEST(Switches, OnlyAVAtThePositionIsOn)
{
    struct {
        QString value;
        int position;
        bool on;
        bool notOff;  // the reading that takes anything but "F" as on
    } cases[] = {
        {QString(), 1, false, true},               // null
        {QStringLiteral("VVV"), 83, false, true},  // shorter than the position
        {QStringLiteral("FFV"), 3, true, true},
        {QStringLiteral("FFV"), 2, false, false},
        {QStringLiteral("FFv"), 3, false, true},  // lower case is not "V"
        {QStringLiteral("CFV"), 1, false, true},  // CONTROLE position 1 holds "C"
        {QStringLiteral("FF "), 3, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::switchOn(c.value, c.position), c.on) << c.value.toStdString() << " @" << c.position;
        EXPECT_EQ(shell::switchNotOff(c.value, c.position), c.notOff) << c.value.toStdString() << " @" << c.position;
    }
    // The replace works on index 80, which is position 81; position 83 therefore still holds "F".
    const shell::Switches s(QStringLiteral("VFV"), QString(86, QLatin1Char('F')).replace(80, 1, QStringLiteral("V")));
    EXPECT_TRUE(s.controle(3));
    EXPECT_FALSE(s.controle(2));
    EXPECT_TRUE(s.controle1(81));
    EXPECT_FALSE(s.controle1(83));
}

// The whole value is compared with the "on" mark, which is "1" unless a second argument names
// another. So "X" is off in one call and on in the other.
TEST(Switches, FlagsAreWholeColumns)
{
    EXPECT_TRUE(shell::flagOn(QStringLiteral("1")));
    EXPECT_FALSE(shell::flagOn(QStringLiteral("0")));
    EXPECT_FALSE(shell::flagOn(QString()));
    EXPECT_FALSE(shell::flagOn(QStringLiteral("X")));
    EXPECT_TRUE(shell::flagOn(QStringLiteral("X"), QStringLiteral("X")));  // PARAM.RT
}

TEST(Gates, WithoutASessionEveryGateRefuses)
{
    testsupport::ScriptedPromptsGuard prompts;
    // One prompt for each of the first three refusals below, in the same order: the default style,
    // Short and Box2. The last differs in kind as well as text, being a warning.
    prompts->expectInformation(QStringLiteral("Usuário Não Autorizado..., Acesso Negado..."))
        .expectInformation(QStringLiteral("Acesso Negado"))
        .expectWarning(QStringLiteral("Usuário Não Autorizado - Acesso Negado..."));
    EXPECT_FALSE(shell::passGate(shell::Gate::right(23)));
    EXPECT_FALSE(shell::passGate(shell::Gate::master(), shell::Refusal::Short));
    EXPECT_FALSE(shell::passGate(shell::Gate::rightOrMaster(155), shell::Refusal::Box2));
    // A silent refusal still returns false, but no prompt is scripted for it.
    EXPECT_FALSE(shell::passGate(shell::Gate::right(25), shell::Refusal::Silent));
    // A gate that asks for no right passes even when nobody is logged in.
    EXPECT_TRUE(shell::passGate(shell::Gate::none()));
}

}  // namespace
