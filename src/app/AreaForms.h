// Every area's forms joined to the form registry, as the program does at
// start (the shell opens them by name and never includes a later area).
#pragma once

namespace app {

void registerAreaForms();

}  // namespace app
