// Codes the shop's program carried written into it. Here each is a setting of
// the seat (marmoraria.ini, group "codigos") whose default is the old value,
// so an installation can change them without a new build.
#pragma once

#include <QString>

namespace shell {

// The password that, typed at the login, also shows the maintenance items of
// "Utilitários" (SQL console, corrections).
QString maintenancePassword();
// The code that unlocks the statement box of the SQL console.
QString consoleCode();
// The support-mode password a database gets when it has none. It is stored
// only as a hash in PARAM.SENHAMASTER.
QString supportModeDefaultPassword();

}  // namespace shell
