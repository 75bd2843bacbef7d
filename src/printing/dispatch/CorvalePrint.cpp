#include "printing/dispatch/CorvalePrint.h"

#include "printing/dispatch/CompleteSummary.h"
#include "printing/dispatch/FormPrintSupport.h"
#include "printing/dispatch/PrintSteps.h"
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/dispatch/PrintedLines.h"
#include "printing/dispatch/WorkTransactionGuard.h"

#include "sales/form/U_Vendas.h"
#include "ui_U_Vendas.h"

#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/ui/RowFollow.h"

namespace printing {

QHash<int, QString> serviceGroupNames(kit::db::Transaction& tr)
{
    QHash<int, QString> names;
    for (const QVariantMap& g : kit::report::queryRows(tr, QStringLiteral("select CODIGO, DESCRICAO from SERVICO")))
        names.insert(g.value(QStringLiteral("CODIGO")).toInt(), g.value(QStringLiteral("DESCRICAO")).toString());
    return names;
}

void btCorvaleClick(sales::TF_Vendas& f)
{
    // 1.
    PrintButtonsHold buttons(f);
    buttons.hold();
    const EntryShown entry(f);
    const DispatchFacts facts = dispatchFactsOf(f);
    kit::db::Transaction& tr = f.Transtemp;
    PrintWorkTables tables(tr, f.user());
    // A failure rolls back the work rows this print began.
    WorkTransactionGuard guard(tr);
    // 2.
    if (facts.pedido) {
        // 3. The rooms and the freight in the form's order.
        const QVector<QVariantMap> roomItems = documentItemsOf(f, tr);
        f.ui->RealEdit46->setMoney(tables.buildRooms(roomItems));
        // 5.
        f.scratch.openRoomTexts(f.Qy_X_Hamb);
        f.openClient(printedDocumentClient(f));
        // 6.
        tables.clearLines();
        openReceivables(f);
        // 4, 7, 8. By room, set, kind and position.
        QHash<int, QString> groups;
        {
            kit::db::Transaction read(f.database(), kit::db::EndAction::Rollback);
            groups = serviceGroupNames(read);
        }
        const LineOptions options = LineOptions::corvale(f.ui->CheckBox28->isChecked(), f.ui->CheckBox17->isChecked(),
                                                         f.ui->CheckBox16->isChecked(), facts.model, std::move(groups));
        std::vector<PrintedLine> lines =
            buildPrintedLines(tables.items(PrintWorkTables::ItemOrder::ByRoomSetKind), options);
        if (options.movesSetTotals())
            moveSetTotals(lines);
        tables.writeLines(lines);
        // 9. Not committed yet: the firm's sheets read the form's transaction.
        openWorkRows(f.tAmbiente, "X_AMBIENTE", "NOME", f.user());
        openWorkRows(f.tMovitemp2, "X_MOVITEMP2", "AMBIENTE, JUNTA, LINHA, COD1", f.user());
        if (!facts.order) {
            // 10.
            openPrintSheet(f, QStringLiteral("TF_Impedido_cvl"));
        } else {
            // 11.
            openOrderPlan(f, buildOrderPlan(f, tables));
            if (facts.matrix) {
                // The dot-matrix layout reads committed rows only.
                tr.commitRetaining();
                openPrintSheet(f, QStringLiteral("TF_Impevenda_im"));
            } else {
                openPrintSheet(f, QStringLiteral("TF_Impedido_cvl"));
            }
            if (facts.conferencia)
                openPrintSheet(f, QStringLiteral("TF_Conferencia"));
        }
    }
    // 12.
    entry.giveBack();
    // 14 to 17: the summary in the kind the form holds, the companions of an
    // order, as the standard print shows them.
    DispatchFacts standard = facts;
    standard.cnpj.clear();
    DispatchPlan plan = planDispatch(standard);
    plan.summaryMode.reset();
    if (facts.summaryRight && facts.resumo)
        plan.summaryMode = sales::U_Vendas.ResumoModo;
    // 13. The summary's lines are those of its kind, its costs this
    // document's.
    const QVector<QVariantMap> items = tables.items();
    tables.buildProducts(items, summaryLinesOf(f, plan));
    showSummaryCosts(f, summaryCostsOf(tr, items));
    openWorkRows(f.tMovitemp1, "X_MOVITEMP1", "AMBIENTE, JUNTA, COD1", f.user());
    openWorkRows(f.tAmbiente, "X_AMBIENTE", "NOME", f.user());
    f.scratch.openItems(f.tMovitemp, sales::ItemOrder::ByRoom);
    printSummaryAndCompanions(f, plan);
    guard.commit();
    // 18, 19.
    buttons.release();
    // The items read again stand on the first: the boxes of the rows the
    // user chose in the item lists show it.
    kit::ui::moveByCode(f.tMovitemp, [&f] {
        f.scratch.openItems(f.tMovitemp, sales::ItemOrder::ByRoom);
        if (f.tMovitemp.isActive())
            f.tMovitemp.first();
    });
}

}  // namespace printing
