// Every form of the reports area, for the form registry: the program calls
// reports::registerForms() once at start.
#pragma once

namespace reports {

void registerForms();
// The finance reports (payables listing, revenue chart), in their own file.
void registerFinanceReportForms();
void registerDreForms();  // the income statements (finance/dre)

// The financial movement and the credit and debit listings.
void registerFinanceListingForms();

}  // namespace reports
