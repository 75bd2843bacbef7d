/*
 * Puts an order together from shared parts under the QrtOrder member: the items are composed
 * cells, as in some of the budgets, but OrderTotals takes the place of BudgetTotals, and
 * finishDesign is called after the last part is added.
 */
#include "printing/layouts/customer/U_Impevenda_qrt.h"

#include "printing/layouts/customer/BudgetBands.h"
#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/OrderTotals.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"

namespace printing::layouts {

TF_Impevenda_qrt::TF_Impevenda_qrt(SalesPrintContext context)
    : CustomerFrame(customer::Member::QrtOrder, std::move(context))
{
    addPart<customer::PageHeader>();
    addPart<customer::ClientBlock>();
    addPart<customer::RoomHeader>();
    addPart<customer::ComposedItemCells>();
    addPart<customer::RoomFooter>();
    addPart<customer::OrderTotals>();
    addPart<customer::PageFooter>();
    finishDesign();
}

}  // namespace printing::layouts
