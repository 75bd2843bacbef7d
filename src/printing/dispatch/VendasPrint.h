// "&Imprimir" (BitBtn6) of the sales form: the work tables filled from the
// document, the main layout chosen by the tables of LayoutChoice, then with
// no question, in this order, the order's check report, the summary and the
// companion sheets the parameter record switches on. Every sheet is opened
// by its form name through the form registry, so a layout not in this
// version says so and the print goes on with the next sheet.
//
// The sales form runs installPrintDispatch when it is built (the printing
// area adds it with registerPrintDispatch at start).
#pragma once

namespace sales {
class TF_Vendas;
}

namespace printing {

// Connects BitBtn6 of the form to the dispatch.
void installPrintDispatch(sales::TF_Vendas& form);
// Makes every sales form built from now on install the dispatch.
void registerPrintDispatch();

// The command itself, on a live sales form.
void BitBtn6Click(sales::TF_Vendas& form);

}  // namespace printing
