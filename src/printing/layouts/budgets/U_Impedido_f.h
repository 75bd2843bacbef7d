// TF_Impedido_f: the budget by sets. Room by room, each set of the document
// (a printed line of X_MOVITEMP2) is a block of its text closed by a dotted
// line with "Vlr. do Conj.:" and its value; each room ends with "Total do
// Ambiente.:". Page header, closing block and footer as model 5, the header
// grey and naming the seller.
#pragma once

#include "printing/layouts/budgets/BudgetLayout.h"

namespace printing::layouts {

class TF_Impedido_f : public BudgetLayout {
public:
    explicit TF_Impedido_f(SalesPrintContext context);
};

}  // namespace printing::layouts
