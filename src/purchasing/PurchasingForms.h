// Every form of the purchasing area, for the form registry: the program
// calls purchasing::registerForms() once at start.
#pragma once

namespace purchasing {

void registerForms();

}  // namespace purchasing
