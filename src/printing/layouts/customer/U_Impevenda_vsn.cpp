/*
 * Puts an order together from shared parts under the VsnOrder member, with a RulesBand added
 * between the room header and the item lines, which the other orders built this way do without;
 * finishDesign is called after the last part.
 */
#include "printing/layouts/customer/U_Impevenda_vsn.h"

#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/OrderItemLine.h"
#include "printing/layouts/customer/OrderTotals.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"

namespace printing::layouts {

TF_Impevenda_vsn::TF_Impevenda_vsn(SalesPrintContext context)
    : CustomerFrame(customer::Member::VsnOrder, std::move(context))
{
    addPart<customer::PageHeader>();
    addPart<customer::ClientBlock>();
    addPart<customer::RoomHeader>();
    addPart<customer::RulesBand>();
    addPart<customer::OrderItemLines>();
    addPart<customer::RoomFooter>();
    addPart<customer::OrderTotals>();
    addPart<customer::PageFooter>();
    finishDesign();
}

}  // namespace printing::layouts
