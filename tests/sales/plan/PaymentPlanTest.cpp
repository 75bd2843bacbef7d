// The payment plan: the instalments of the amount left to pay, their due
// dates, the interest by the number of instalments, the checks of "Gerar"
// and "Confirmar", and the user's scratch rows the save reads.
#include "sales/form/ScratchTables.h"
#include "sales/plan/PaymentPlan.h"
#include "sales/plan/PlanRows.h"

#include "kit/db/Query.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

using namespace sales;
using kit::text::Money;

namespace {

// Amounts in the case tables are written with a decimal comma, as in "1000,50". The parse result
// is dereferenced directly, so each text given here must be a valid amount.
Money planMoney(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// Takes the values in instalment order, because the tests check which instalment carries the
// difference and not just the sum.
std::vector<Money> planValues(const GeneratedPlan& p)
{
    std::vector<Money> v;
    for (const Instalment& i : p.instalments)
        v.push_back(i.value);
    return v;
}

// One split to check. The amount divided is total less received less down, and instalments lists
// the expected values from first to last. noRounding switches from whole values, with the
// difference on the first, to four decimals, with the difference on the last.
struct PlanSplitCase {
    const char* name;
    const char* total;
    const char* received;
    const char* down;
    int count;
    bool noRounding;
    std::vector<const char*> instalments;
};

// Each share is rounded to a whole value and the first instalment absorbs what is left, which can
// make it larger or smaller than the others. 1000 / 3 rounds to 333, so the first is 1000 - 666 =
// 334; 1000 / 6 rounds up to 167, so the first is 1000 - 835 = 165. With 1000,50 / 3 = 333,5 the
// half rounds up to 334 and the cents remain on the first: 1000,50 - 668 = 332,5.
TEST(PaymentPlanAmounts, WholeInstalmentsWithTheDifferenceOnTheFirstOrExactOnTheLast)
{
    const PlanSplitCase cases[] = {
        {"1000 / 3: the first takes the rest", "1000", "0", "0", 3, false, {"334", "333", "333"}},
        {"1000 / 3 unrounded: the rest on the last", "1000", "0", "0", 3, true, {"333,3333", "333,3333", "333,3334"}},
        {"1000 / 6: rounded up, the first gives it back",
         "1000",
         "0",
         "0",
         6,
         false,
         {"165", "167", "167", "167", "167", "167"}},
        {"cents stay on the first", "1000,50", "0", "0", 3, false, {"332,5", "334", "334"}},
        {"received and down payment come off", "1500", "200", "300", 4, false, {"250", "250", "250", "250"}},
        {"one instalment", "99,99", "0", "0", 1, false, {"99,99"}},
    };
    for (const PlanSplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanRequest r;
        r.grandTotal = planMoney(c.total);
        r.received = planMoney(c.received);
        r.downPayment = planMoney(c.down);
        r.count = c.count;
        // No interest is set in these requests, so the amount of the plan has to equal the plain
        // amount left to pay.
        r.today = QDate(2026, 10, 1);
        r.firstDue = QDate(2026, 10, 15);
        r.noRounding = c.noRounding;
        const GeneratedPlan p = generatePlan(r);
        std::vector<Money> expected;
        Money sum;
        for (const char* v : c.instalments) {
            expected.push_back(planMoney(v));
            sum += planMoney(v);
        }
        EXPECT_EQ(planValues(p), expected);
        // The expected values are summed apart from the plan, which also proves the case table: a
        // row whose values did not add up to the amount to pay would fail here. For 1500 with 200
        // received and 300 down, 4 x 250 gives the 1000 left.
        EXPECT_EQ(sum, p.amount);
        EXPECT_EQ(p.amount, amountToPay(r));
    }
}

// One run of due dates from a typed first date. With sameMonth the month stays that of the first
// date, while the year still follows the ordinary monthly count.
struct PlanDueCase {
    const char* name;
    QDate first;
    int count;
    bool sameMonth;
    std::vector<QDate> dates;
};

// The day typed is remembered, not the day last used: from 31 January the second date falls back
// to 28 February, yet the third is 31 March again. February is cut at 28 even in a leap year. With
// sameMonth, three instalments from 15/11/2026 would ordinarily fall in November, December and
// January, so the third takes the year 2027 but keeps November.
TEST(PaymentPlanDueDates, TheTypedDayInEachMonthKeptWithinShortMonths)
{
    const PlanDueCase cases[] = {
        {"end of January", QDate(2027, 1, 31), 3, false, {QDate(2027, 1, 31), QDate(2027, 2, 28), QDate(2027, 3, 31)}},
        {"year wrap", QDate(2026, 11, 15), 3, false, {QDate(2026, 11, 15), QDate(2026, 12, 15), QDate(2027, 1, 15)}},
        {"one due month: the year still turns",
         QDate(2026, 11, 15),
         3,
         true,
         {QDate(2026, 11, 15), QDate(2026, 11, 15), QDate(2027, 11, 15)}},
        {"thirty-day months",
         QDate(2026, 8, 31),
         4,
         false,
         {QDate(2026, 8, 31), QDate(2026, 9, 30), QDate(2026, 10, 31), QDate(2026, 11, 30)}},
        {"February of a leap year keeps 28", QDate(2028, 1, 29), 2, false, {QDate(2028, 1, 29), QDate(2028, 2, 28)}},
        {"December on", QDate(2026, 12, 30), 3, false, {QDate(2026, 12, 30), QDate(2027, 1, 30), QDate(2027, 2, 28)}},
    };
    for (const PlanDueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dueDates(c.first, c.count, c.sameMonth), c.dates);
    }
    // Thirteen instalments from January end in the next January.
    const std::vector<QDate> year = dueDates(QDate(2027, 1, 10), 13, false);
    EXPECT_EQ(year.back(), QDate(2028, 1, 10));
    // The twelfth date is still in December of the first year. The year must turn after December
    // and not on it, which is where a month count taken modulo twelve easily goes wrong.
    EXPECT_EQ(year[11], QDate(2027, 12, 10));
}

// daysToFirst counts from today to the first due date and is negative for a date already past.
// amount is the whole sum with interest, before it is split.
struct PlanInterestCase {
    const char* name;
    int daysToFirst;
    int count;
    const char* amount;
};

// Interest is simple and runs to the last instalment, counting 30 days for each instalment after
// the first and taking off the free days. For 30 days and 2 instalments that is 30 + 30 - 30 = 30
// days at 0,1 %, or 3 % of 1000. Twelve instalments give 30 + 330 - 30 = 330 days, or 33 %. With a
// first date ten days past, -10 + 30 = 20 days stay within the free ones.
TEST(PaymentPlanInterest, ByTheDaysToTheLastInstalmentUpToTwelve)
{
    // PAR1 0,1 % a day, PAR2 30 days free, on 1000.
    const PlanInterestCase cases[] = {
        {"30 days and 2 instalments: 30 days of interest", 30, 2, "1030"},
        {"one instalment in 30 days: none", 30, 1, "1000"},
        {"one instalment in 45 days: 15 days", 45, 1, "1015"},
        {"twelve instalments: 330 days", 30, 12, "1330"},
        {"thirteen instalments never bear interest", 30, 13, "1000"},
        {"a first due date in the past", -10, 2, "1000"},
    };
    for (const PlanInterestCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withInterest(1000, c.daysToFirst, c.count, 0.1, 30), planMoney(c.amount));
    }
    // The same first case taken through generatePlan, which has to work out the 30 days from today
    // and firstDue itself. The interest is added before the split, so 1030 / 2 gives two
    // instalments of 515.
    PlanRequest r;
    r.grandTotal = 1000;
    r.count = 2;
    r.today = QDate(2026, 10, 1);
    r.firstDue = r.today.addDays(30);
    r.interestPerDay = 0.1;
    r.daysFree = 30;
    EXPECT_EQ(planValues(generatePlan(r)), (std::vector<Money>{515, 515}));
}

// The number of instalments sets the width for the whole plan, so a plan of 120 starts at "001"
// and not "01". Equal widths keep the order of the texts the same as the order of the instalments.
TEST(PaymentPlanNumbers, TwoDigitsAndThreeFromAHundredInstalments)
{
    PlanRequest r;
    r.grandTotal = 12000;
    r.today = QDate(2026, 10, 1);
    r.firstDue = QDate(2026, 10, 15);
    for (const auto& [count, first, last] : {std::tuple{3, "01", "03"}, std::tuple{12, "01", "12"},
                                             std::tuple{99, "01", "99"}, std::tuple{120, "001", "120"}}) {
        r.count = count;
        const GeneratedPlan p = generatePlan(r);
        EXPECT_EQ(p.instalments.front().number, QString::fromLatin1(first));
        EXPECT_EQ(p.instalments.back().number, QString::fromLatin1(last));
    }
    // The accepted range is 1 to 120, and generatePlan throws just outside either end.
    // checkGenerate turns a count of zero into a message for the user, so a caller that asks it
    // first does not meet this exception.
    r.count = 0;
    EXPECT_THROW(generatePlan(r), std::invalid_argument);
    r.count = 121;
    EXPECT_THROW(generatePlan(r), std::invalid_argument);
}

// One press of "Gerar". refusal stops the plan, while warning lets it go on; nullptr stands for no
// message. dateFree is the right to type such dates, and dueToday allows only a due date equal to
// today.
struct PlanGenerateCase {
    const char* name;
    const char* form;
    QDate first;
    int count;
    const char* total;
    bool dateFree;
    bool dueToday;
    const char* refusal;
    const char* warning;
};

// A date in the past only warns, but a missing date refuses with the same words, so the text alone
// does not tell the two apart: what matters is whether it comes back as the result or through the
// warning argument.
TEST(PaymentPlanChecks, WhatGerarRefusesOrWarnsOf)
{
    const QDate today(2026, 10, 1);
    const PlanGenerateCase cases[] = {
        {"no payment form", "", today.addDays(30), 3, "1000", false, false, "Selecione Uma Forma de Pagamento",
         nullptr},
        {"due today", "BOLETO", today, 3, "1000", false, false, "Data de vencimento igual a data do pedido", nullptr},
        {"due today allowed", "BOLETO", today, 3, "1000", false, true, nullptr, nullptr},
        {"due in the past: a warning", "BOLETO", today.addDays(-1), 3, "1000", false, false, nullptr,
         "Data de vencimento invalida"},
        {"the date right lets both pass", "BOLETO", today, 3, "1000", true, false, nullptr, nullptr},
        {"no date", "BOLETO", QDate(), 3, "1000", false, false, "Data de vencimento invalida", nullptr},
        {"no instalment", "BOLETO", today.addDays(30), 0, "1000", false, false,
         "Informe o número de parcelas (de 1 a 120).", nullptr},
        {"nothing to pay", "BOLETO", today.addDays(30), 3, "0", false, false,
         "Não há valor a parcelar: o Total Geral, menos o Recebido e a Entrada, é zero.", nullptr},
    };
    for (const PlanGenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanRequest r;
        r.grandTotal = planMoney(c.total);
        r.count = c.count;
        r.firstDue = c.first;
        r.today = today;
        // Declared inside the loop so that a warning from one case cannot be taken for that of the
        // next.
        QString warning;
        EXPECT_EQ(checkGenerate(QString::fromLatin1(c.form), r, c.dateFree, c.dueToday, &warning),
                  c.refusal ? QString::fromUtf8(c.refusal) : QString());
        EXPECT_EQ(warning, c.warning ? QString::fromUtf8(c.warning) : QString());
    }
}

// One press of "Confirmar" against a grand total of 1000. refuseAbove turns the warning about a
// sum too high into a refusal, and rows is the number of instalments generated.
struct PlanConfirmCase {
    const char* name;
    const char* instalments;
    const char* down;
    const char* received;
    bool refuseAbove;
    bool editing;
    int rows;
    const char* refusal;
    const char* warning;
};

// What is weighed is instalments plus down payment plus received, so 500 + 300 + 200 meets the
// 1000 exactly. The cent of tolerance holds both ways and even with refuseAbove: 1000,01 passes,
// 1000,02 does not. A plan worth zero is refused although the 1000 received covers the total. Out
// of edit, the missing rows are not held against the plan.
TEST(PaymentPlanChecks, ConfirmarWithinACentOfTheValueSold)
{
    // A grand total of 1000.
    const PlanConfirmCase cases[] = {
        {"exact", "1000", "0", "0", false, true, 3, nullptr, nullptr},
        {"a cent above passes silently", "1000,01", "0", "0", true, true, 3, nullptr, nullptr},
        {"a cent below passes", "999,99", "0", "0", false, true, 3, nullptr, nullptr},
        {"two cents below", "999,98", "0", "0", false, true, 3, "Valor das parcelas menor que valor vendido", nullptr},
        {"two cents above: a warning", "1000,02", "0", "0", false, true, 3, nullptr,
         "Valor das parcelas maior que valor vendido"},
        {"two cents above, refused by position 29", "1000,02", "0", "0", true, true, 3,
         "Valor das parcelas maior que valor vendido", nullptr},
        {"down payment and received count", "500", "300", "200", false, true, 2, nullptr, nullptr},
        {"no rows generated", "1000", "0", "0", false, true, 0, "É Obrigatório Gerar as Parcelas", nullptr},
        {"not in edit: only the sums", "1000", "0", "0", false, false, 0, nullptr, nullptr},
        {"a plan of nothing", "0", "0", "1000", false, true, 1,
         "A soma das parcelas é zero: gere as parcelas novamente.", nullptr},
    };
    for (const PlanConfirmCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanConfirmInput in;
        in.instalments = planMoney(c.instalments);
        in.downPayment = planMoney(c.down);
        in.received = planMoney(c.received);
        in.grandTotal = 1000;
        in.paymentForm = QStringLiteral("BOLETO");
        in.refuseAbove = c.refuseAbove;
        in.editing = c.editing;
        in.rows = c.rows;
        const PlanConfirmResult r = checkConfirm(in);
        EXPECT_EQ(r.refusal, c.refusal ? QString::fromUtf8(c.refusal) : QString());
        EXPECT_EQ(r.warning, c.warning ? QString::fromUtf8(c.warning) : QString());
        // A warning does not hold back the save; only a refusal does, or a document that is not in
        // edit.
        EXPECT_EQ(r.enableSave, !c.refusal && c.editing);
    }
    // The sums agree here, so the missing payment form is the reason left to be reported.
    PlanConfirmInput none;
    none.instalments = 1000;
    none.grandTotal = 1000;
    EXPECT_EQ(checkConfirm(none).refusal, QStringLiteral("É obrigatório Informar a Forma de Pagamento"));
}

class PlanRowsTest : public testsupport::DbTest {};

// The scratch table is shared by the users and told apart by USUARIO. One row of user 8 must
// survive, and an old row of user 7 must go, when user 7 generates a plan.
TEST_F(PlanRowsTest, GeneratingReplacesOnlyTheUsersRows)
{
    exec(QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VALOR, USUARIO) values (-1, '01', 50, 8)"));
    exec(QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VALOR, USUARIO) values (-2, '01', 70, 7)"));
    PlanRequest r;
    r.grandTotal = 1000;
    r.count = 12;
    r.today = QDate(2026, 10, 1);
    r.firstDue = QDate(2026, 10, 31);
    {
        kit::db::Transaction tr(db());
        ScratchTables scratch(tr, 7);
        writePlanRows(scratch, generatePlan(r), QStringLiteral("BOLETO"));
        // The sum is read through the same transaction that wrote the rows. Had the old row of 70
        // been left in place, it would come to 1070.
        EXPECT_EQ(planRowsSum(scratch), Money(1000));
        tr.commit();
    }
    // Twelve and not thirteen: the row user 7 had before is gone.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_PARCETEMP where USUARIO = 7")).toInt(), 12);
    EXPECT_EQ(scalar(QStringLiteral("select VALOR from X_PARCETEMP where USUARIO = 8")).toDouble(), 50);
    // Read by their number, the instalments keep their order past the ninth.
    kit::db::Transaction tr(db());
    kit::db::Query q(tr, QStringLiteral("select PARCELA, VENCIMENTO, VALOR, FPGTO from X_PARCETEMP where USUARIO = 7 "
                                        "order by PARCELA"));
    int k = 0;
    for (q.open(); !q.eof(); q.next(), ++k) {
        EXPECT_EQ(q.field(QStringLiteral("PARCELA")).asString(),
                  QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(q.field(QStringLiteral("FPGTO")).asString(), QStringLiteral("BOLETO"));
        // 1000 / 12 rounds to 83, and the first takes 1000 - 11 x 83 = 87.
        EXPECT_EQ(q.field(QStringLiteral("VALOR")).money(), k == 0 ? Money(87) : Money(83));
    }
    // The checks in the loop would pass unnoticed on an empty result, so the count proves that the
    // rows were really read.
    EXPECT_EQ(k, 12);
}

}  // namespace
