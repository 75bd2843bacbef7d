/*
 * Prints the list a window is showing. The list's statement is run again, the items of its orders
 * are read in the same transaction, and both go to a TF_Relordprod layout that the preview
 * displays.
 */
#include "operations/production/initial/FormHelpers.h"

#include "operations/production/initial/InitialModelPrints.h"
#include "operations/production/initial/ProductionOrders.h"
#include "operations/production/initial/U_Improd.h"
#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"

namespace operations::production::forms {

void previewList(const kit::db::DataSet& shown, const registers::Context& ctx, const ListPrint& list, QWidget* parent)
{
    if (!shown.isActive() || shown.isEmpty()) {
        kit::ui::prompts().information(kNoRowsToPrint);
        return;
    }
    kit::db::Transaction tr(ctx.database());
    const QVector<QVariantMap> orders = kit::report::queryRows(tr, list.sql, list.params);
    // The codes keep the order of the rows just read, and itemsOfProductionOrders returns the
    // items grouped in that same order.
    QVector<int> codes;
    for (const QVariantMap& o : orders)
        codes << o.value(QStringLiteral("CODIGO")).toInt();
    TF_Relordprod layout(orders, itemsOfProductionOrders(tr, codes, list.deliveryList), list.title, ctx.companyName,
                         list.deliveryList);
    kit::report::preview(layout, parent);
}

}  // namespace operations::production::forms
