#include "sales/summaries/VendasSummaries.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/summaries/DocumentClient.h"
#include "sales/summaries/RuleItemsPanel.h"
#include "sales/summaries/SummaryCopies.h"
#include "sales/tools/VendasTools.h"

#include "shell/FormRegistry.h"

#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QAction>

namespace sales {

namespace {

bool summaryHeaderLoaded(const TF_Vendas& f)
{
    return f.QY_MOVIMENTO.isActive() && !f.QY_MOVIMENTO.isEmpty();
}

QString summaryHeaderText(const TF_Vendas& f, const char* column)
{
    return summaryHeaderLoaded(f) ? f.QY_MOVIMENTO.field(QString::fromLatin1(column)).asString() : QString();
}

// The form's data set over one of the user's work copies, on its rows.
void reopenSummaryCopy(TF_Vendas& f, kit::db::DataSet& ds, ScratchTable table, const QString& orderBy)
{
    ds.close();
    ds.setSql(QStringLiteral("select * from %1 where USUARIO = :usuario order by %2")
                  .arg(ScratchTables::tableName(table), orderBy));
    ds.bind(QStringLiteral("usuario"), f.user());
    ScratchTables::writable(ds, table);
    ds.open();
}

// The items read again for a print stand on the first one in the grid's own
// order: the boxes of the rows the user chose in the item lists (the line
// discount's room and material, the delivery list's room, the room raised)
// show it, as after the other prints, never the row chosen before over it.
void readItemsAgainForPrint(TF_Vendas& f)
{
    kit::ui::moveByCode(f.tMovitemp, [&f] {
        f.scratch.openItems(f.tMovitemp, ItemOrder::ByRoom);
        f.tMovitemp.first();
    });
}

void runSimpleSummary(TF_Vendas& f, SimpleSummary kind)
{
    const ToolOutcome built =
        SummaryCopies(f.database(), f.user()).buildSimpleSummary(kind, f.totals().discountPercent);
    if (built.refused()) {
        kit::ui::prompts().information(built.refusal);
        return;
    }
    U_Vendas.ResumoModo = resumoModoOf(kind);
    reopenSummaryCopy(f, f.tAmbiente, ScratchTable::Rooms, QStringLiteral("NOME"));
    reopenSummaryCopy(f, f.tMovitemp1, ScratchTable::Items1, QStringLiteral("LINHA"));
    readItemsAgainForPrint(f);
    f.openClient(printedDocumentClient(f));
    shell::openForm(kLayoutResumo, &f);
    f.tMovitemp1.close();
    f.tAmbiente.close();
}

// What the measurement sheet changes on the form while it prints, put back
// however the print ends.
class MeasurementSheetPrinting {
public:
    explicit MeasurementSheetPrinting(TF_Vendas& f) : f_(f)
    {
        U_Vendas.PlanilhaMedicaoModo = QStringLiteral("1");
        f_.ui->BitBtn11->setEnabled(false);
    }
    ~MeasurementSheetPrinting()
    {
        U_Vendas.PlanilhaMedicaoModo.clear();
        f_.ui->BitBtn11->setEnabled(true);
        f_.ui->Panel7->hide();
    }
    MeasurementSheetPrinting(const MeasurementSheetPrinting&) = delete;
    MeasurementSheetPrinting& operator=(const MeasurementSheetPrinting&) = delete;

private:
    TF_Vendas& f_;
};

void connectSummaryCommand(TF_Vendas& form, const char* name, void (*handler)(TF_Vendas&))
{
    QAction* a = form.item(QString::fromLatin1(name));
    a->setEnabled(true);
    kit::ui::onTriggered(a, &form, [&form, handler] { handler(form); });
}

}  // namespace

void installSummaries(TF_Vendas& form)
{
    auto* panel = new RuleItemsPanel(&form);
    panel->move(10, 150);
    // The rule items typed belong to the edit: a cancel or another load
    // drops them, a save has stored them.
    form.documentScope().panel(panel, [panel] { panel->forget(); });
    connectSummaryCommand(form, "ResumoSimplesSemValoresdeVenda1", &ResumoSimplesSemValoresdeVenda1Click);
    connectSummaryCommand(form, "ResumoSimplesSomenteInstalao1", &ResumoSimplesSomenteInstalao1Click);
    connectSummaryCommand(form, "Normasparaexecuodopedido1", &Normasparaexecuodopedido1Click);
    connectSummaryCommand(form, "Inclusodeitensnasnormasparaexecuodopedido1",
                          &Inclusodeitensnasnormasparaexecuodopedido1Click);
    connectSummaryCommand(form, "ChecklistdeColocao1", &ChecklistdeColocao1Click);
    connectSummaryCommand(form, "menVendasPlanilhaMedicaoArq", &menVendasPlanilhaMedicaoArqClick);
    connectSummaryCommand(form, "ImpressodoResumoSimples1", &ImpressodoResumoSimples1Click);
    connectSummaryCommand(form, "ResumoSimplesMateriasPerdaXVlVenda1", &ResumoSimplesMateriasPerdaXVlVenda1Click);
    connectSummaryCommand(form, "Comparativo1", &Comparativo1Click);
    connectSummaryCommand(form, "FormpMedicodeColocao1", &FormpMedicodeColocao1Click);
}

RuleItemsPanel* ruleItemsPanelOf(const TF_Vendas& form)
{
    return form.findChild<RuleItemsPanel*>(QString(), Qt::FindDirectChildrenOnly);
}

QString ruleItemsToSave(const TF_Vendas& form)
{
    const RuleItemsPanel* panel = ruleItemsPanelOf(form);
    if (!summaryHeaderLoaded(form))
        return {};
    if (panel && panel->document() == form.QY_MOVIMENTO.field(QStringLiteral("CODIGO")).asInt())
        return panel->text();
    return summaryHeaderText(form, "SERVICO");
}

void ResumoSimplesSemValoresdeVenda1Click(TF_Vendas& form)
{
    runSimpleSummary(form, SimpleSummary::WithoutSaleValues);
}

void ResumoSimplesSomenteInstalao1Click(TF_Vendas& form)
{
    runSimpleSummary(form, SimpleSummary::InstallationWithDiscount);
}

void Normasparaexecuodopedido1Click(TF_Vendas& form)
{
    form.openClient(form.ui->Edit5->text());
    shell::openForm(kLayoutNormas, &form);
}

void Inclusodeitensnasnormasparaexecuodopedido1Click(TF_Vendas& form)
{
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        kit::ui::prompts().information(kArquivoNaoEmEdicao);
        return;
    }
    const int codigo = summaryHeaderLoaded(form) ? form.QY_MOVIMENTO.field(QStringLiteral("CODIGO")).asInt() : 0;
    ruleItemsPanelOf(form)->open(codigo, summaryHeaderText(form, "SERVICO"));
}

void ChecklistdeColocao1Click(TF_Vendas& form)
{
    if (!form.ui->RadioButton2->isChecked()) {
        kit::ui::prompts().information(kNaoSeTrataDePedido);
        return;
    }
    shell::openForm(kLayoutCheckList, &form);
}

void menVendasPlanilhaMedicaoArqClick(TF_Vendas& form)
{
    // The sheet is of the stored document: one on screen that is not the
    // loaded header (new, or derived and not yet saved) has nothing to measure.
    if (!summaryHeaderLoaded(form) || form.ui->Edit1->text().trimmed() != summaryHeaderText(form, "CODIGO")) {
        kit::ui::prompts().information(kErroPlanilhaMedicao);
        return;
    }
    MeasurementSheetPrinting printing(form);
    SummaryCopies(form.database(), form.user()).buildMeasurementRooms();
    reopenSummaryCopy(form, form.tAmbiente, ScratchTable::Rooms, QStringLiteral("NOME"));
    readItemsAgainForPrint(form);
    form.openClient(summaryHeaderText(form, "CODCLI"));
    reopenSummaryCopy(form, form.tMovitemp2, ScratchTable::Items2, QStringLiteral("AMBIENTE, JUNTA, COD1"));
    shell::openForm(kLayoutPlanilhaMedicao, &form);
}

void ImpressodoResumoSimples1Click(TF_Vendas& form)
{
    runSimpleSummary(form, SimpleSummary::Simple);
}

void ResumoSimplesMateriasPerdaXVlVenda1Click(TF_Vendas& form)
{
    runSimpleSummary(form, SimpleSummary::MaterialsWithLoss);
}

namespace {

// The room list the comparison and the measurement sheet print by, with the
// print button held off while the layout shows.
void printByRooms(TF_Vendas& form, const QString& layout)
{
    Ui::TF_Vendas& u = *form.ui;
    u.BitBtn11->setEnabled(false);
    struct Back {
        Ui::TF_Vendas& u;
        ~Back()
        {
            u.BitBtn11->setEnabled(true);
            u.Panel7->hide();
        }
    } back{u};
    {
        kit::db::Transaction tr(form.database(), kit::db::EndAction::Rollback);
        SummaryCopies::rebuildRoomList(tr, form.user());
        tr.commit();
    }
    reopenSummaryCopy(form, form.tAmbiente, ScratchTable::Rooms, QStringLiteral("NOME"));
    readItemsAgainForPrint(form);
    // An order not saved yet has no header: its client is the one on screen.
    form.openClient(printedDocumentClient(form));
    shell::openForm(layout, &form);
}

}  // namespace

void Comparativo1Click(TF_Vendas& form)
{
    if (!form.ui->RadioButton2->isChecked()) {
        kit::ui::prompts().information(kNaoSeTrataDePedido);
        return;
    }
    printByRooms(form, kLayoutComparativo);
}

void FormpMedicodeColocao1Click(TF_Vendas& form)
{
    if (!summaryHeaderLoaded(form) || form.ui->Edit1->text().trimmed() != summaryHeaderText(form, "CODIGO")) {
        kit::ui::prompts().information(kErroPlanilhaMedicao);
        return;
    }
    U_Vendas.PlanilhaMedicaoModo = QStringLiteral("1");
    struct Clear {
        ~Clear() { U_Vendas.PlanilhaMedicaoModo.clear(); }
    } clear;
    printByRooms(form, kLayoutPlanmed);
}

}  // namespace sales
