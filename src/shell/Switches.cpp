#include "shell/Switches.h"

#include "kit/text/Format.h"

namespace shell {

bool switchOn(const QString& switches, int p)
{
    return kit::text::charAt(switches, p) == QLatin1Char('V');
}

bool switchNotOff(const QString& switches, int p)
{
    return kit::text::charAt(switches, p) != QLatin1Char('F');
}

}  // namespace shell
