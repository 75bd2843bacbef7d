// Every form of the reports area, for the form registry: the program calls
// reports::registerForms() once at start.
#pragma once

namespace reports {

void registerForms();

// The finance reports, each job in its own file.
void registerDreForms();             // the income statements
void registerStatementForms();       // the account statement, the cash flow, the financial situation
void registerFinanceReportForms();   // the payables listing, the revenue chart
void registerFinanceListingForms();  // the financial movement, the credit and debit listings

}  // namespace reports
