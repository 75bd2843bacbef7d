/*
 * Answers option questions from single characters and numbers of the parameter record.
 */
#include "shell/Switches.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <algorithm>

namespace shell {

bool switchOn(const QString& switches, int p)
{
    return kit::text::charAt(switches, p) == QLatin1Char('V');
}

bool switchNotOff(const QString& switches, int p)
{
    return kit::text::charAt(switches, p) != QLatin1Char('F');
}

std::optional<int> preprintedHeader(const QString& controle, const QVariant& nvias)
{
    if (!switchOn(controle, 14))
        return std::nullopt;
    // An empty or negative NVIAS gives 0, which still means the option is on; only nullopt means
    // off.
    return std::max(0, nvias.toInt());
}

bool observationsInMemo(kit::db::Transaction& tr)
{
    // A NULL converts to 0, not 7, so it reads as no memo.
    return observationsInMemo(kit::db::scalar(tr, QStringLiteral("select first 1 N_DIAS_LIM from PARAM")).toInt());
}

}  // namespace shell
