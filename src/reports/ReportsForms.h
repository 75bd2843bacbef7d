// Every form of the reports area, for the form registry: the program calls
// reports::registerForms() once at start.
#pragma once

namespace reports {

void registerForms();
void registerDreForms();        // the income statements (finance/dre)
void registerStatementForms();  // the account statement, the cash flow, the financial situation

// The financial movement and the credit and debit listings.
void registerFinanceListingForms();

}  // namespace reports
