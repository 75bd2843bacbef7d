/*
 * Prints an order's packing list straight from the items in the sales form. The command rebuilds
 * the user's rooms and printed lines in the form's work transaction, opens the form's data sets on
 * them and shows the sheet while those rows are still uncommitted, so the commit comes last.
 */
#include "printing/dispatch/DeliverySlip.h"

#include "printing/dispatch/FormPrintSupport.h"
#include "printing/dispatch/PrintSteps.h"
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/dispatch/WorkTransactionGuard.h"

#include "sales/form/U_Vendas.h"
#include "ui_U_Vendas.h"

#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

namespace printing {

void buildDeliverySlipTables(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& roomItems,
                             const LineOptions& options)
{
    PrintWorkTables tables(tr, user);
    tables.buildRooms(roomItems);
    // writeLines only inserts, so without this the lines of an earlier print would stay and print
    // again beside the new ones.
    tables.clearLines();
    std::vector<PrintedLine> lines = buildPrintedLines(tables.items(PrintWorkTables::ItemOrder::ByRoomSet), options);
    // Set totals move while the lines are still in memory, since writeLines stores each line's
    // total as it finds it.
    if (options.movesSetTotals())
        moveSetTotals(lines);
    tables.writeLines(lines);
}

void ImpressodeRomaneiosemordemdeproduo1Click(sales::TF_Vendas& f)
{
    // 1.
    if (!f.ui->RadioButton2->isChecked()) {
        kit::ui::prompts().information(kRomaneioCancelado);
        return;
    }
    // 2 to 5. In the form's work transaction, where the list reads them.
    WorkTransactionGuard guard(f.Transtemp);
    const QVector<QVariantMap> roomItems = documentItemsOf(f, f.Transtemp);
    const LineOptions options =
        LineOptions::deliverySlip(f.ui->CheckBox28->isChecked(), f.ui->CheckBox17->isChecked(),
                                  f.ui->CheckBox16->isChecked(), formParam(f, "N_DIAS_LIM").toInt());
    buildDeliverySlipTables(f.Transtemp, f.user(), roomItems, options);
    openWorkRows(f.tAmbiente, "X_AMBIENTE", "NOME", f.user());
    f.scratch.openItems(f.tMovitemp, sales::ItemOrder::ByRoomJoint);
    f.openClient(printedDocumentClient(f));
    // 6. The boxes of the rows the user chose in the item lists show the
    // first item too.
    kit::ui::moveByCode(f.tMovitemp, [&f] { f.tMovitemp.first(); });
    openWorkRows(f.tMovitemp2, "X_MOVITEMP2", "AMBIENTE, JUNTA, COD1", f.user());
    f.tMovitemp2.first();
    // 7.
    if (formSwitch(f, "ROMANEIO"))
        openPrintSheet(f, QStringLiteral("TF_Romaneio"));
    // A sheet that throws skips this, leaving the guard to end the work uncommitted.
    guard.commit();
}

}  // namespace printing
