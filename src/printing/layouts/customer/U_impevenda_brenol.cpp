/*
 * Puts an order together from shared parts under the BrenolOrder member, using OrderItemLines and
 * OrderTotals where the budget of the same name uses ComposedItemCells and BudgetTotals, and
 * without its vertical word; finishDesign follows the last part.
 */
#include "printing/layouts/customer/U_impevenda_brenol.h"

#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/OrderItemLine.h"
#include "printing/layouts/customer/OrderTotals.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"

namespace printing::layouts {

TF_impevenda_brenol::TF_impevenda_brenol(SalesPrintContext context)
    : CustomerFrame(customer::Member::BrenolOrder, std::move(context))
{
    addPart<customer::PageHeader>();
    addPart<customer::ClientBlock>();
    addPart<customer::RoomHeader>();
    addPart<customer::OrderItemLines>();
    addPart<customer::RoomFooter>();
    addPart<customer::OrderTotals>();
    addPart<customer::PageFooter>();
    finishDesign();
}

}  // namespace printing::layouts
