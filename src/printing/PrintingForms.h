// Every layout and print form of the printing area, for the form registry:
// the program calls printing::registerForms() once at start.
#pragma once

namespace printing {

void registerForms();

}  // namespace printing
