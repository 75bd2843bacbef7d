// The designs of the budgets' own bands: the item lines of the composed
// budgets (model 7, the brenol, qrt and vsn budgets and the qrt order), the
// budgets' totals band and the word "O R Ç A M E N T O" down the left margin.
// The set-up already decides what of them prints; the lines and totals
// themselves are filled by the budgets' handlers.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts::customer {

class ComposedItemCells : public BandPart {
public:
    explicit ComposedItemCells(CustomerFrame& frame);
};

class BudgetTotals : public BandPart {
public:
    explicit BudgetTotals(CustomerFrame& frame);
};

// "O R Ç A M E N T O", a letter a line down the left margin of every page.
class VerticalWord : public BandPart {
public:
    explicit VerticalWord(CustomerFrame& frame);
};

}  // namespace printing::layouts::customer
