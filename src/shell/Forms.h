// The shell's own forms in the form registry (called once by the program).
#pragma once

namespace shell {

void registerForms();

}  // namespace shell
