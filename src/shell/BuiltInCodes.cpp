#include "shell/BuiltInCodes.h"

#include "kit/core/Settings.h"

namespace shell {

QString maintenancePassword()
{
    return kit::setting(QStringLiteral("codigos/senhaManutencao"), QStringLiteral("739105")).toString();
}

QString consoleCode()
{
    return kit::setting(QStringLiteral("codigos/codigoConsoleSql"), QStringLiteral("QWTRZ_74")).toString();
}

QString supportModeDefaultPassword()
{
    return kit::setting(QStringLiteral("codigos/senhaModoSuportePadrao"), QStringLiteral("Lbibgs@3651")).toString();
}

}  // namespace shell
