// Due dates composed from day, month and year, and month names.
#include "shell/routines/MonthDates.h"

#include "kit/text/Format.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the three numbers handed to montaData, the date it must give back and
// whether the user must be warned on the way. The date and the warning are stated apart because a
// row can expect the zero date with nothing said.
struct Compose {
    int dia, mes, ano;
    QDate expected;  // the zero date when none can be formed
    bool warns;      // "Data Inválida..."
};

class MontaDataTest : public ::testing::TestWithParam<Compose> {};

TEST_P(MontaDataTest, ComposesTheDueDate)
{
    const Compose& c = GetParam();
    testsupport::ScriptedPromptsGuard prompts;
    // Scripted before the call, since montaData gives the warning while it runs.
    if (c.warns)
        prompts->expectWarning(QStringLiteral("Data Inválida..."));
    EXPECT_EQ(shell::montaData(c.dia, c.mes, c.ano), c.expected);
}

// Initialised with the other namespace-scope objects, so zeroDate() can't count on anything a
// fixture sets up.
const QDate zero = kit::text::zeroDate();

// A day up to 31 that the month lacks is pulled back to its last day, so 31/4 gives 30 April.
// February ends on the 28th even in 2024. Day 32 is refused, not pulled back.
INSTANTIATE_TEST_SUITE_P(
    Instalments, MontaDataTest,
    ::testing::Values(Compose{15, 3, 2024, QDate(2024, 3, 15), false}, Compose{31, 1, 2024, QDate(2024, 1, 31), false},
                      Compose{31, 12, 2024, QDate(2024, 12, 31), false},
                      // the end of the shorter months
                      Compose{31, 2, 2024, QDate(2024, 2, 28), false},
                      Compose{29, 2, 2024, QDate(2024, 2, 28), false},  // leap year too
                      Compose{30, 2, 2023, QDate(2023, 2, 28), false}, Compose{31, 4, 2024, QDate(2024, 4, 30), false},
                      Compose{31, 6, 2024, QDate(2024, 6, 30), false}, Compose{31, 9, 2024, QDate(2024, 9, 30), false},
                      Compose{31, 11, 2023, QDate(2023, 11, 30), false},
                      // no month: nothing said
                      Compose{10, 13, 2024, zero, false}, Compose{10, 0, 2024, zero, false},
                      Compose{10, -1, 2024, zero, false},
                      // no such day or year
                      Compose{0, 1, 2024, zero, true}, Compose{-5, 3, 2024, zero, true},
                      Compose{32, 1, 2024, zero, true}, Compose{10, 5, -1, zero, true},
                      Compose{10, 5, 10000, zero, true}));

TEST(MesExtenso, NamesTheMonth)
{
    const char* names[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Day 15 exists in every month, so each date is valid. Month 3 is compared with names[2],
    // "Março".
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(shell::mesExtenso(QDate(2024, m, 15)), QString::fromUtf8(names[m - 1])) << m;
    EXPECT_EQ(shell::mesExtenso(QDate()), QString());
}

}  // namespace
