// The forms of the menu that the shell itself provides, in the form registry:
// the audit-log viewer TF_Arqlog and the internal messages TF_Agenda_IN.
// Called once at start, with the shell's other registrations.
#pragma once

namespace shell {

void registerMenuForms();

}  // namespace shell
