/*
 * Builds the waiting text, whose trailing dots follow the step: 0 and 1 give one dot, 6 gives six.
 */
#include "sales/tools/FormDetails.h"

namespace sales {

std::optional<QString> waitingText(int step)
{
    if (step < 0 || step > 6)
        return std::nullopt;
    const int dots = step <= 1 ? 1 : step;
    return QString(10, u' ') + QStringLiteral("A G U A R D E...") + QString(14, u' ') +
           QStringLiteral("F I N A L I Z A N D O") + QString(dots, u'.');
}

}  // namespace sales
