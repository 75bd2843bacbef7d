/*
 * Puts a budget together in the constructor from shared parts, from the page header to the totals
 * and footer, with the items as composed cells and the vertical word added last; finishDesign is
 * called once every part is in.
 */
#include "printing/layouts/customer/U_Impedido_c_brenol.h"

#include "printing/layouts/customer/BudgetBands.h"
#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"

namespace printing::layouts {

TF_Impedido_c_brenol::TF_Impedido_c_brenol(SalesPrintContext context)
    : CustomerFrame(customer::Member::BrenolBudget, std::move(context))
{
    addPart<customer::PageHeader>();
    addPart<customer::ClientBlock>();
    addPart<customer::RoomHeader>();
    addPart<customer::ComposedItemCells>();
    addPart<customer::RoomFooter>();
    addPart<customer::BudgetTotals>();
    addPart<customer::PageFooter>();
    addPart<customer::VerticalWord>();
    finishDesign();
}

}  // namespace printing::layouts
