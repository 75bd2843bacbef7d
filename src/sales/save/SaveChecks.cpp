/*
 * Settles which document total the plan was made from, then tests the plan's coverage against it.
 */
#include "sales/save/SaveChecks.h"

#include "sales/plan/PaymentPlan.h"

namespace sales::save {

using kit::text::Money;

namespace {

// Two figures that agree to the cent the plan's panel tolerates.
bool agree(Money a, Money b)
{
    const Money cent = Money::fromDouble(0.01);
    return a - b <= cent && b - a <= cent;
}

}  // namespace

QString planRefusal(Money planned, const PlanCheck& c)
{
    Money base = c.total;
    if (c.base) {
        // Extras count only when the plan's figure matches them and not the plain total.
        if (agree(*c.base, c.totalWithExtras) && !agree(*c.base, c.total))
            base = c.totalWithExtras;
        else if (!agree(*c.base, c.total))
            return kValorMudouParcelas;
    }
    // With 100.00 due and 30.00 received, 69.99 passes and 69.98 is refused.
    if (planned + c.downPayment < base - c.received - Money::fromDouble(0.01))
        return kParcelasMenor;
    return {};
}

}  // namespace sales::save
