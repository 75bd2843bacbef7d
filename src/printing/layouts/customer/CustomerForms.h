// The customer layouts under their form names, for the print dispatch:
// the dot-matrix budget and order, the budget of model 7 and the budgets and
// orders of the brenol, qrt, vsn and lum firms.
#pragma once

namespace printing::layouts::customer {

void registerCustomerLayouts();

}  // namespace printing::layouts::customer
