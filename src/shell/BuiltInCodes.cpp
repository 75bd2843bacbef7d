/*
 * Reads each code from the seat settings whenever it is asked for; nothing is stored here.
 */
#include "shell/BuiltInCodes.h"

#include "shell/routines/SeatSettings.h"

namespace shell {

QString maintenancePassword()
{
    return seat::text(seat::kMaintenancePassword);
}

QString consoleCode()
{
    return seat::text(seat::kConsoleCode);
}

QString supportModeDefaultPassword()
{
    return seat::text(seat::kSupportModePassword);
}

}  // namespace shell
