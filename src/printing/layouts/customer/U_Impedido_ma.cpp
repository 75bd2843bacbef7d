/*
 * Passes the Ma member to CustomerFrame and adds the same parts in the same sequence as
 * TF_Impedido_c_brenol, composed item cells and vertical word included, so here the two differ
 * only in the member; finishDesign comes last.
 */
#include "printing/layouts/customer/U_Impedido_ma.h"

#include "printing/layouts/customer/BudgetBands.h"
#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"

namespace printing::layouts {

TF_Impedido_ma::TF_Impedido_ma(SalesPrintContext context) : CustomerFrame(customer::Member::Ma, std::move(context))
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
