/*
 * Answers each rights question from one character of the stored string; a master's exemption from
 * position 134 is decided before that character is read.
 */
#include "shell/Rights.h"

#include "kit/text/Format.h"

namespace shell {

bool Rights::granted(int p) const
{
    return kit::text::charAt(libera_, p) == QLatin1Char('S');
}

bool Rights::restricted(int p) const
{
    if (p == restriction::kFinanceDatesLocked && isMaster())
        return false;
    return granted(p);
}

bool Rights::presetsSeller() const
{
    return kit::text::charAt(libera_, kAllOrdersPosition) == QLatin1Char('N');
}

}  // namespace shell
