/*
 * Puts a budget together from shared parts under the ImBudget member: the items go through
 * OrderItemLines, a part that some order layouts also use, while BudgetTotals closes the document,
 * and finishDesign is called after the last addPart.
 */
#include "printing/layouts/customer/U_Impedido_im.h"

#include "printing/layouts/customer/BudgetBands.h"
#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/OrderItemLine.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"

namespace printing::layouts {

TF_Impedido_im::TF_Impedido_im(SalesPrintContext context)
    : CustomerFrame(customer::Member::ImBudget, std::move(context))
{
    addPart<customer::PageHeader>();
    addPart<customer::ClientBlock>();
    addPart<customer::RoomHeader>();
    addPart<customer::OrderItemLines>();
    addPart<customer::RoomFooter>();
    addPart<customer::BudgetTotals>();
    addPart<customer::PageFooter>();
    finishDesign();
}

}  // namespace printing::layouts
