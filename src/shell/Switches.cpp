#include "shell/Switches.h"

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
    return std::max(0, nvias.toInt());
}

}  // namespace shell
