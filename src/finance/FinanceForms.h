// Every form of the finance area, for the form registry: the program calls
// finance::registerForms() once at start. Each job registers its own forms.
#pragma once

namespace finance {

void registerForms();

// One per job folder, each in its own file.
void registerCollectionForms();     // ledger, accounts, cash day, receivables, cheques, advances
void registerListForms();           // the summary after login and the receivables list
void registerPayablesForms();       // charts, payables, cheques after entry, credits, debits, transfers
void registerSundryForms();         // fixed assets, the advances listing
void registerUtilityForms();        // the chart-code adjustment, the receivables-versus-orders check
void registerExtrasBanksForms();    // the orders' extras, the bank register, the cash-entry correction
void registerCashBookForms();       // the cash-book correction and its two listings
void registerCommissionForms();     // commission and RT payment, sharing out, manual control
void registerReceiptForms();        // receipts, the commission and RT statements
void registerNewerPayablesForms();  // cost centres, the newer payables list and its dialogs
void registerDashboardForms();      // the management dashboard

}  // namespace finance
