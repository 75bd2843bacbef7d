// The program's context provider: the registers read the shell's session
// (user, rights, company, switches) and the data module's database.
#pragma once

#include "registers/pattern/RegisterContext.h"

namespace registers {

Context sessionContext();
// Installs sessionContext() as the provider of currentContext().
void useSessionContext();

}  // namespace registers
