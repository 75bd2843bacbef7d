// Every form of the sales area, for the main menu: the program calls
// sales::registerForms() once at start.
#pragma once

namespace sales {

void registerForms();

}  // namespace sales
