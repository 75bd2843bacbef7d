// The steps of "&Imprimir" that the Corvale firm's copy of the command runs
// too: the facts the dispatch decides by, a sheet opened by its form name,
// the order's instalment plan, and the summary and companion sheets after
// the main layout.
#pragma once

#include "printing/dispatch/LayoutChoice.h"
#include "printing/dispatch/PrintWorkTables.h"

#include <QString>

namespace sales {
class TF_Vendas;
}

namespace printing {

DispatchFacts dispatchFactsOf(const sales::TF_Vendas& f);

// A sheet by its name in the form registry, owned by the form.
void openPrintSheet(sales::TF_Vendas& f, const QString& name);

// The order's instalments (X_PARCETEMP) from its receivables, written
// through `tables`; then, once the caller's transaction shows them, the
// form's plan opened on them and the down payment into "Entrada:".
InstalmentPlan buildOrderPlan(sales::TF_Vendas& f, PrintWorkTables& tables);
void openOrderPlan(sales::TF_Vendas& f, const InstalmentPlan& plan);

// "Entrada:" as the print found it. The order's layouts read the entry the
// plan puts there while they show; once they are closed the box shows the
// document's own down payment again, as a load shows it, and the entry a
// redone plan kept for the print is spent.
class EntryShown {
public:
    explicit EntryShown(sales::TF_Vendas& f);
    void giveBack() const;

private:
    sales::TF_Vendas& f_;
    kit::text::Money shown_;
};

// The product lines of the summary the plan prints, in its kind.
sales::ProductLineOptions summaryLinesOf(const sales::TF_Vendas& f, const DispatchPlan& plan);

// The summary (in the plan's kind) and the companion sheets, in order, with
// the client on the document's.
void printSummaryAndCompanions(sales::TF_Vendas& f, const DispatchPlan& plan);

}  // namespace printing
