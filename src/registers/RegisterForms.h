// Every form of the registers, for the main menu: the program calls
// registers::registerForms() once at start.
#pragma once

namespace registers {

// Installs the session as the registers' context and registers the forms of
// the pattern registers, the people registers and the catalogue.
void registerForms();

}  // namespace registers
