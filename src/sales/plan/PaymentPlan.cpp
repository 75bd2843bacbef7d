/*
 * Works out a payment plan and checks it before and after it is made, with functions that keep no
 * state between calls. checkGenerate screens the request; generatePlan then takes the amount to
 * pay, adds interest, splits it and pairs each value with a due date. checkConfirm later weighs
 * the sum of the instalments against the value sold. Refusals come back as text, empty when there
 * is none, while generatePlan throws on a bad count.
 */
#include "sales/plan/PaymentPlan.h"

#include "sales/load/DocumentLoader.h"

#include <stdexcept>

namespace sales {

using kit::text::Money;

Money amountToPay(const PlanRequest& r)
{
    return r.grandTotal - r.received - r.downPayment;
}

Money withInterest(Money amount, int daysToFirst, int count, double perDay, double daysFree)
{
    // With 30 days to the first of 3 instalments the term is 30 + 60 = 90 days; with 30 days free,
    // 60 bear interest, and at 0.1 percent a day 1000 becomes 1060. Above twelve instalments the
    // term is 0, which leaves the amount as it is when daysFree is zero or more.
    const int term = count >= 1 && count <= 12 ? daysToFirst + 30 * (count - 1) : 0;
    const double late = term - daysFree;
    if (late <= 0)
        return amount;
    return amount + amount.percent(perDay * late);
}

std::vector<QDate> dueDates(QDate first, int count, bool sameMonth)
{
    std::vector<QDate> dates;
    if (!first.isValid() || count < 1)
        return dates;
    const int day = first.day();
    int month = first.month();
    int year = first.year();
    // Turns the year every twelve instalments, whatever the months do.
    int counter = month;
    for (int k = 1; k <= count; ++k) {
        // Each date starts again from the typed day, so a short month does not shorten the later
        // ones: from 31 January the plan goes to 28 February and then 31 March.
        int d = day;
        if (month == 2 && d > 28)
            d = 28;
        else if ((month == 4 || month == 6 || month == 9 || month == 11) && d > 30)
            d = 30;
        dates.emplace_back(year, month, d);
        if (!sameMonth)
            month = month == 12 ? 1 : month + 1;
        if (++counter > 12) {
            ++year;
            counter = month;
        }
    }
    return dates;
}

QString checkGenerate(const QString& paymentForm, const PlanRequest& r, bool dateFree, bool dueTodayAllowed,
                      QString* warning)
{
    if (paymentForm.trimmed().isEmpty())
        return kSelecioneFormaPagamento;
    if (r.count < 1 || r.count > kMaxParcelas)
        return kNumeroParcelasInvalido;
    if (!r.firstDue.isValid())
        return kVencimentoInvalido;
    if (!dateFree) {
        if (r.firstDue < r.today && warning)
            *warning = kVencimentoInvalido;
        if (r.firstDue == r.today && !dueTodayAllowed)
            return kVencimentoHoje;
    }
    if (amountToPay(r).sign() <= 0)
        return kNadaAParcelar;
    return {};
}

GeneratedPlan generatePlan(const PlanRequest& r)
{
    if (r.count < 1 || r.count > kMaxParcelas)
        throw std::invalid_argument(kNumeroParcelasInvalido.toStdString());
    GeneratedPlan plan;
    plan.amount = withInterest(amountToPay(r), int(r.today.daysTo(r.firstDue)), r.count, r.interestPerDay, r.daysFree);
    const kit::text::SplitRule rule =
        r.noRounding
            ? kit::text::SplitRule{.each = kit::text::kMoneyPlaces, .remainderOn = kit::text::Remainder::Last}
            : kit::text::SplitRule{.each = kit::text::kWholeHalfEven, .remainderOn = kit::text::Remainder::First};
    const std::vector<Money> values = kit::text::splitInstalments(plan.amount, r.count, rule);
    // dueDates gives an empty list for an invalid firstDue, and the loop below would then index
    // past its end, so the date must have passed checkGenerate first.
    const std::vector<QDate> dates = dueDates(r.firstDue, r.count, r.sameMonth);
    const int width = qMax(2, int(QString::number(r.count).size()));
    for (int k = 1; k <= r.count; ++k)
        plan.instalments.push_back({instalmentNumber(k, width), dates[std::size_t(k - 1)], values[std::size_t(k - 1)]});
    return plan;
}

PlanConfirmResult checkConfirm(const PlanConfirmInput& in)
{
    PlanConfirmResult r;
    if (in.paymentForm.trimmed().isEmpty()) {
        r.refusal = kInformarFormaPagamento;
        return r;
    }
    const Money planned = in.instalments + in.downPayment;
    // With a total of 1000, 100 received and 200 down, instalments of 699.99 pass and 699.98 are
    // refused; upwards, 700.01 passes and 700.02 counts as too much.
    if (planned < in.grandTotal - in.received - kToleranciaParcelas) {
        r.refusal = kParcelasMenor;
        return r;
    }
    if (in.received + planned > in.grandTotal + kToleranciaParcelas) {
        if (in.refuseAbove) {
            r.refusal = kParcelasMaior;
            return r;
        }
        r.warning = kParcelasMaior;
    }
    if (!in.editing)
        return r;
    // A plan without rows gets this far when the receipts and the down payment alone cover the
    // total to within the cent.
    if (in.rows == 0) {
        r.refusal = kGerarParcelas;
        return r;
    }
    if (in.instalments.sign() <= 0) {
        r.refusal = kParcelasSemValor;
        return r;
    }
    r.enableSave = true;
    return r;
}

}  // namespace sales
