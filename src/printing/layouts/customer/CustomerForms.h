// The customer layouts under their form names, for the print dispatch:
// the dot-matrix order and the orders of the brenol, vsn and lum firms.
#pragma once

namespace printing::layouts::customer {

void registerCustomerLayouts();

}  // namespace printing::layouts::customer
