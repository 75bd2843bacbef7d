/*
 * Works out the document's summary in a transaction of its own, then hands the result to the form
 * and the print sheet. btResumoClick drives it: buildCompleteSummary takes the items from the work
 * tables, adds up their costs and builds the product lines. After the commit the costs go into the
 * form's boxes, the item and client data are read again and the sheet opens over the new rows. A
 * document without items stops before the commit.
 */
#include "printing/dispatch/CompleteSummary.h"

#include "printing/dispatch/FormPrintSupport.h"
#include "printing/dispatch/PrintSteps.h"
#include "printing/dispatch/PrintWorkTables.h"

#include "sales/form/U_Vendas.h"
#include "sales/summaries/SummaryCopies.h"
#include "ui_U_Vendas.h"

#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QHash>

namespace printing {

SummaryCosts summaryCostsOf(kit::db::Transaction& tr, const QVector<QVariantMap>& items)
{
    SummaryCosts s;
    // The groups' minutes per unit and people per job.
    QHash<int, double> minutesPerUnit;
    // Read once into a hash, so the item loop needs no query per item. A null time or head count
    // makes the product 0.
    for (const QVariantMap& g :
         kit::report::queryRows(tr, QStringLiteral("select CODIGO, TEMPO_PROD, QTDE_FUN from SERVICO")))
        minutesPerUnit.insert(
            g.value(QStringLiteral("CODIGO")).toInt(),
            g.value(QStringLiteral("TEMPO_PROD")).toDouble() * g.value(QStringLiteral("QTDE_FUN")).toDouble());
    for (const QVariantMap& item : items) {
        // Added before the group test, so an item without a service group still counts its
        // freight.
        s.freight += kit::text::Money::fromVariant(item.value(QStringLiteral("ID_FRETE")));
        const QVariant group = item.value(QStringLiteral("ITEM_SERV"));
        // A null group would read as 0 and could match a group with that code.
        if (group.isNull() || !minutesPerUnit.contains(group.toInt()))
            continue;
        const bool material = item.value(QStringLiteral("LINHA")).toString() == QLatin1String("1");
        const double amount = item.value(material ? QStringLiteral("QTDE_M2") : QStringLiteral("QTDE")).toDouble();
        // With 30 minutes and 2 people a group has 60 per unit: an item of LINHA "1" with 1.5 m²
        // adds 90, another kind with QTDE 3 adds 180.
        s.productionMinutes += minutesPerUnit.value(group.toInt()) * amount;
    }
    return s;
}

void showSummaryCosts(sales::TF_Vendas& f, const SummaryCosts& costs)
{
    f.ui->RealEdit46->setMoney(costs.freight);
    f.ui->CustoAdm->setValue(costs.productionMinutes);
}

CompleteSummary buildCompleteSummary(kit::db::Transaction& tr, int user)
{
    CompleteSummary s;
    PrintWorkTables tables(tr, user);
    const QVector<QVariantMap> items = tables.items();
    // Leaves before buildProducts, with hasItems false and zero costs.
    if (items.isEmpty())
        return s;
    s.hasItems = true;
    s.costs = summaryCostsOf(tr, items);
    tables.buildProducts(items);
    return s;
}

void btResumoClick(sales::TF_Vendas& f)
{
    // 1 to 8, in one transaction of the command's own.
    kit::db::Transaction tr(f.database());
    const CompleteSummary s = buildCompleteSummary(tr, f.user());
    if (!s.hasItems) {
        kit::ui::prompts().information(sales::kSemOrcamentoParaResumo);
        return;
    }
    // Other transactions see the new rows only once committed, and the lists opened below are not
    // given this one.
    tr.commit();
    showSummaryCosts(f, s.costs);
    // Set only once there are items, so a run without them leaves the earlier mode in place.
    sales::U_Vendas.ResumoModo = QStringLiteral("1");
    // 9. The items read again stand on the first one: the boxes of the rows
    // the user chose in the item lists show it, as after the other prints.
    kit::ui::moveByCode(f.tMovitemp, [&f] { f.scratch.openItems(f.tMovitemp, sales::ItemOrder::ByRoomJoint); });
    f.openClient(printedDocumentClient(f));
    // 10.
    if (!f.context().granted(107)) {
        kit::ui::prompts().information(kResumoNaoAutorizado);
        return;
    }
    openWorkRows(f.tMovitemp1, "X_MOVITEMP1", "LINHA", f.user());
    openWorkRows(f.tAmbiente, "X_AMBIENTE", "NOME", f.user());
    openPrintSheet(f, QStringLiteral("TF_Resumo"));
    f.tMovitemp1.close();
}

}  // namespace printing
