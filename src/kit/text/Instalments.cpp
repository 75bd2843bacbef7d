// Instalment plans that sum back to the amount sold, to the cent.
#include "kit/text/Money.h"

#include <stdexcept>

namespace kit::text {

std::vector<Money> splitInstalments(Money total, int count, SplitRule rule)
{
    if (count < 1)
        throw std::invalid_argument("O número de parcelas deve ser maior que zero.");
    const Money each = total.dividedBy(count, rule.each);
    std::vector<Money> plan(std::size_t(count), each);
    // Rounded to the nearest, the instalments may also pass the total: the
    // same instalment then gives the difference back.
    const Money difference = total - each * count;
    (rule.remainderOn == Remainder::First ? plan.front() : plan.back()) += difference;
    return plan;
}

}  // namespace kit::text
