#include "printing/dispatch/VendasPrint.h"

#include "printing/dispatch/CompleteSummary.h"
#include "printing/dispatch/FormPrintSupport.h"
#include "printing/dispatch/LayoutChoice.h"
#include "printing/dispatch/PrintSteps.h"
#include "printing/dispatch/PrintWorkTables.h"
#include "printing/dispatch/PrintedLines.h"

#include "sales/form/U_Vendas.h"
#include "sales/form/VendasInstallers.h"
#include "sales/summaries/SummaryCopies.h"
#include "ui_U_Vendas.h"

#include "shell/FormRegistry.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <optional>

namespace printing {

using kit::text::Money;

namespace {

const QString kImprimirCaption = QStringLiteral("Imprimir");

LineOptions printLineOptionsOf(const sales::TF_Vendas& f, int model)
{
    LineOptions o;
    o.box6 = f.ui->CheckBox28->isChecked();
    o.box5 = f.ui->CheckBox17->isChecked();
    o.box4 = f.ui->CheckBox16->isChecked();
    o.markupPercent = f.ui->RealEdit59->value();
    o.model = model;
    return o;
}

// Steps 6 to 9: rooms, room texts, client, printed lines, and for an order
// its instalments; committed at once so the layouts, which read through
// transactions of their own, see them.
std::optional<InstalmentPlan> buildDocumentTables(sales::TF_Vendas& f, kit::db::Transaction& tr,
                                                  PrintWorkTables& tables, const QVector<QVariantMap>& items, int model,
                                                  bool order)
{
    f.ui->RealEdit46->setMoney(tables.buildRooms(items));
    f.scratch.openRoomTexts(f.Qy_X_Hamb);
    f.openClient(printedDocumentClient(f));

    tables.clearLines();
    openReceivables(f);

    const LineOptions options = printLineOptionsOf(f, model);
    std::vector<PrintedLine> lines = buildPrintedLines(items, options);
    if (options.movesSetTotals())
        moveSetTotals(lines);
    tables.writeLines(lines);
    std::optional<InstalmentPlan> instalments;
    if (order)
        instalments = buildOrderPlan(f, tables);
    tr.commit();
    openWorkRows(f.tAmbiente, "X_AMBIENTE", "NOME", f.user());
    openWorkRows(f.tMovitemp2, "X_MOVITEMP2", "AMBIENTE, JUNTA, COD1", f.user());
    return instalments;
}

}  // namespace

void openPrintSheet(sales::TF_Vendas& f, const QString& name)
{
    shell::openForm(name, &f);
}

InstalmentPlan buildOrderPlan(sales::TF_Vendas& f, PrintWorkTables& tables)
{
    // Without an entry receivable the entry is the one the form holds: the
    // open down payment a redone plan kept out of "Entrada:", or the box's.
    const Money held = sales::U_Vendas.ValorEntrada.isZero() ? f.ui->RealEdit15->money() : sales::U_Vendas.ValorEntrada;
    return tables.buildInstalments(orderNumber(f.ui->Edit1->text()), held);
}

EntryShown::EntryShown(sales::TF_Vendas& f) : f_(f), shown_(f.ui->RealEdit15->money()) {}

void EntryShown::giveBack() const
{
    f_.ui->RealEdit15->setMoney(shown_);
    sales::U_Vendas.ValorEntrada = 0;
}

void openOrderPlan(sales::TF_Vendas& f, const InstalmentPlan& plan)
{
    f.scratch.openInstalments(f.tParcetemp);
    f.tParcetemp.first();
    if (f.Qy_ContasR.isActive())
        f.Qy_ContasR.first();
    f.ui->RealEdit15->setMoney(plan.entry);
}

sales::ProductLineOptions summaryLinesOf(const sales::TF_Vendas& f, const DispatchPlan& plan)
{
    return sales::summaryLineOptions(plan.summaryMode.value_or(QString()), f.totals().discountPercent);
}

void printSummaryAndCompanions(sales::TF_Vendas& f, const DispatchPlan& plan)
{
    const QString client = printedDocumentClient(f);
    f.openClient(client);
    if (plan.summaryMode) {
        sales::U_Vendas.ResumoModo = *plan.summaryMode;
        openPrintSheet(f, QStringLiteral("TF_Resumo"));
    }

    f.ui->BitBtn5->setEnabled(true);
    f.ui->RealEdit19->setValue(0);
    f.openClient(client);

    for (const QString& sheet : plan.companions) {
        if (sheet == QLatin1String("TF_Contpro")) {
            f.Qy_PRODUCAO.close();
            f.Qy_PRODUCAO.setSql(QStringLiteral("select * from PRODUCAO order by CODIGO"));
            f.Qy_PRODUCAO.open();
            openPrintSheet(f, sheet);
            f.Qy_PRODUCAO.close();
        } else {
            openPrintSheet(f, sheet);
        }
    }
}

DispatchFacts dispatchFactsOf(const sales::TF_Vendas& f)
{
    DispatchFacts d;
    d.order = f.ui->RadioButton2->isChecked();
    d.box6 = f.ui->CheckBox28->isChecked();
    d.cnpj = f.context().companyCnpj;
    d.matrix = f.params().on(16);
    d.model = formParam(f, "N_DIAS_LIM").toInt();
    d.pedido = formSwitch(f, "PEDIDO");
    d.conferencia = formSwitch(f, "CONFERENCIA");
    d.resumo = formSwitch(f, "RESUMO");
    d.checkL = formSwitch(f, "CHECK_L");
    d.contrato = formSwitch(f, "CONTRATO");
    d.forma = formSwitch(f, "FORMA");
    d.odProducao = formSwitch(f, "OD_PRODUCAO");
    d.summaryRight = f.context().granted(107);
    d.labour = f.ui->RealEdit12->value() > 0;
    d.resumoModo = sales::U_Vendas.ResumoModo;
    return d;
}

void BitBtn6Click(sales::TF_Vendas& f)
{
    const DispatchFacts facts = dispatchFactsOf(f);
    const DispatchPlan plan = planDispatch(facts);
    if (plan.refused) {
        kit::ui::prompts().information(kOpcao6Obrigatoria);
        return;
    }

    PrintButtonsHold buttons(f);
    const EntryShown entry(f);
    const bool consultOn = f.ui->BitBtn5->isEnabled();
    f.ui->BitBtn6->setText(QStringLiteral("Aguarde..."));
    f.ui->BitBtn5->setEnabled(false);
    if (plan.handOff) {
        // the firm's own print, registered under its button's name
        openPrintSheet(f, QStringLiteral("btCorvale"));
        f.ui->BitBtn6->setText(kImprimirCaption);
        f.ui->BitBtn5->setEnabled(consultOn);
        return;
    }
    buttons.hold();
    // what the form still holds uncommitted is committed, as the print
    // always did, so the work rows below are the print's own
    if (f.Transtemp.isActive())
        f.Transtemp.commitRetaining();

    kit::db::Transaction tr(f.database());
    PrintWorkTables tables(tr, f.user());
    // the items as the form holds them; nothing edits them while the
    // previews stand open
    const QVector<QVariantMap> items = documentItemsOf(f, tr);
    if (plan.buildTables) {
        if (const auto instalments = buildDocumentTables(f, tr, tables, items, facts.model, facts.order))
            openOrderPlan(f, *instalments);
        if (plan.mainLayout)
            openPrintSheet(f, *plan.mainLayout);
        if (plan.checkReport)
            openPrintSheet(f, QStringLiteral("TF_Conferencia"));
    }

    f.ui->BitBtn6->setText(kImprimirCaption);
    entry.giveBack();

    // The summary's lines are those of the kind it prints.
    tables.buildProducts(items, summaryLinesOf(f, plan));
    // The summary's costs are this document's, whatever a summary of another
    // left on the form.
    showSummaryCosts(f, summaryCostsOf(tr, items));
    tr.commit();
    openWorkRows(f.tMovitemp1, "X_MOVITEMP1", "AMBIENTE, JUNTA, COD1", f.user());
    openWorkRows(f.tAmbiente, "X_AMBIENTE", "NOME", f.user());
    f.scratch.openItems(f.tMovitemp, sales::ItemOrder::ByRoom);
    printSummaryAndCompanions(f, plan);

    buttons.release();
    // The print leaves the items on the first one: the boxes of the rows the
    // user chose in the item lists (the line discount's room and material,
    // the delivery list's room, the room raised) show it, never the row
    // chosen before over it; the client material's room keeps the material's.
    kit::ui::moveByCode(f.tMovitemp, [&f] {
        if (f.tMovitemp.isActive())
            f.tMovitemp.first();
    });
}

void installPrintDispatch(sales::TF_Vendas& form)
{
    sales::TF_Vendas* f = &form;
    kit::ui::onClicked(form.ui->BitBtn6, &form, [f] { BitBtn6Click(*f); });
}

void registerPrintDispatch()
{
    sales::addVendasInstaller(QStringLiteral("impressao"), &installPrintDispatch);
}

}  // namespace printing
