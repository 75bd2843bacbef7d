#include "sales/tools/VendasTools.h"

#include "ui_MaterialPanel.h"
#include "ui_RoomCopyPanel.h"
// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/QuickEntryPanel.h"
#include "sales/tools/RoomCopyPanel.h"
#include "sales/tools/VendasGridTools.h"
#include "sales/tools/VendasJointTools.h"
#include "sales/tools/VendasPriceTools.h"
#include "sales/tools/VendasRedo.h"
#include "sales/tools/VendasRoomTools.h"
#include "sales/tools/VendasSiteTools.h"

#include "shell/FormRegistry.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QAction>

namespace sales {

using kit::text::Money;

namespace {

// The form's own drawing of a panel stays hidden and nameless: the names of
// its controls belong to the tools' panel that stands in its place.
void retireDrawnPanel(QWidget* drawn)
{
    drawn->hide();
    drawn->setEnabled(false);
    for (QObject* o : drawn->findChildren<QObject*>())
        o->setObjectName(QString());
    drawn->setObjectName(QString());
}

template <class Panel>
Panel* standInFor(QWidget* drawn)
{
    auto* panel = new Panel(drawn->parentWidget());
    panel->move(drawn->pos());
    // Setting the same size again marks the widget as resized explicitly, so Qt keeps that size at
    // the first show instead of adjusting it to the size hint.
    panel->resize(panel->width(), panel->height());
    return panel;
}

MaterialPanel* installMaterialPanel(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    // Kept before u.Panel15 is overwritten: afterwards this is the pointer through which the drawn
    // panel can still be retired.
    QWidget* drawn = u.Panel15;
    MaterialPanel* panel = standInFor<MaterialPanel>(drawn);
    Ui::MaterialPanel& m = *panel->ui;
    u.Panel15 = panel;
    u.lb_47 = m.Label67;
    u.Edit26 = m.Edit26;
    u.Edit24 = m.Edit24;
    u.lb_48 = m.Label68;
    u.Edit27 = m.Edit27;
    u.Edit25 = m.Edit25;
    u.SpeedButton6 = m.SpeedButton6;
    u.CheckBox21 = m.CheckBox21;
    u.Edit28 = m.Edit28;
    u.CheckBox57 = m.CheckBox57;
    u.RealEdit70 = m.RealEdit70;
    u.Button5 = m.Button5;
    u.CheckBox60 = m.CheckBox60;
    u.RealEdit72 = m.RealEdit72;
    u.Button6 = m.Button6;
    u.BitBtn22 = m.BitBtn22;
    retireDrawnPanel(drawn);
    return panel;
}

// Works as installMaterialPanel does. A connection made through u.DBGrid2 or u.BitBtn14 before
// this call would stay on the hidden control, so whatever connects to them has to come later.
RoomCopyPanel* installRoomCopyPanel(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    QWidget* drawn = u.Panel9;
    RoomCopyPanel* panel = standInFor<RoomCopyPanel>(drawn);
    Ui::RoomCopyPanel& r = *panel->ui;
    u.Panel9 = panel;
    u.lb_49 = r.Label58;
    u.Edit21 = r.Edit21;
    u.lb_50 = r.Label59;
    u.Edit22 = r.Edit22;
    u.CheckBox41 = r.CheckBox41;
    u.DBGrid2 = r.DBGrid2;
    u.BitBtn14 = r.BitBtn14;
    retireDrawnPanel(drawn);
    return panel;
}

// INDICE of the locality chosen in the header; none chosen (or one no longer
// in the list) adds no freight.
Money chosenLocalityIndex(const TF_Vendas& f)
{
    const QString chosen = f.ui->DBLookupComboBox4->currentText().trimmed();
    const kit::db::DataSet& local = f.Qy_Local;
    if (chosen.isEmpty() || !local.isActive())
        return 0;
    // Rows are read by number, with no call here that moves the list's current row. Both sides are
    // trimmed but case counts, and of two rows with the same description the first gives the
    // index.
    for (int row = 0; row < local.recordCount(); ++row)
        if (local.fieldAt(row, QStringLiteral("DESCRICAO")).asString().trimmed() == chosen)
            return local.fieldAt(row, QStringLiteral("INDICE")).money();
    return 0;
}

// The database, user, master and grid are taken once, when the context is built. The callbacks
// read parameters and boxes at each call, so ticking CheckBox32 counts from the next pricing on.
// They hold the form by reference and must not outlive it.
ItemToolsContext toolsContextOf(TF_Vendas& f)
{
    ItemToolsContext c;
    c.db = &f.database();
    c.user = f.user();
    c.master = f.context().master;
    c.items = &f.tMovitemp;
    c.itemGrid = f.ui->DBGrid1;
    c.priceEditSwitch = [&f] { return f.params().on1(64); };
    c.itemLineRefuses = [&f] { return f.itemLineRefuses(); };
    c.priceSettings = [&f] {
        UnitPriceSettings s;
        s.indSer = f.params().indSer == QLatin1String("1");
        s.widthInML = f.params().on1(17);
        s.localityFreight = f.params().on1(21);
        s.localityIndex = chosenLocalityIndex(f);
        s.specialTable = f.ui->CheckBox32->isChecked();
        return s;
    };
    // The mode comes from the shared U_Vendas, not from the form passed in.
    c.inEdit = [] { return U_Vendas.VendaModo == QLatin1String("1") || U_Vendas.VendaModo == QLatin1String("2"); };
    c.documentNumber = [&f] { return f.ui->Edit1->text(); };
    c.clientName = [&f] { return f.ui->Edit2->text(); };
    // The item lists move by code through their followers: the rooms and
    // materials the other panels hold show the row the list reached.
    c.reopenItems = [&f](const QString& materialCode) {
        // An empty code lists all the items by room and joint; a given code narrows the list to
        // that product. Either way the list ends on its first row, inside moveByCode so that the
        // followers go with it.
        kit::ui::moveByCode(f.tMovitemp, [&f, materialCode] {
            if (materialCode.isEmpty()) {
                f.scratch.openItems(f.tMovitemp, ItemOrder::ByRoomJoint);
            } else {
                f.tMovitemp.close();
                // The table holds rows of several users, told apart by USUARIO: without that
                // condition another user's items would enter the list.
                f.tMovitemp.setSql(
                    QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario and "
                                   "COD_PRODUTO = :produto order by AMBIENTE, JUNTA, COD1"));
                f.tMovitemp.bind(QStringLiteral("usuario"), f.user());
                f.tMovitemp.bind(QStringLiteral("produto"), materialCode);
                ScratchTables::writable(f.tMovitemp, ScratchTable::Items);
                f.tMovitemp.open();
            }
            f.tMovitemp.first();
        });
    };
    c.refreshItems = [&f] { kit::ui::moveByCode(f.tMovitemp, [&f] { f.tMovitemp.refresh(); }); };
    c.roomRenamed = [&f](const QString& from, const QString& to) {
        // The texts are read again before the room tools hear of the new name. The tools are
        // looked up at the call, because this context is built before they are installed.
        f.scratch.openRoomTexts(f.Qy_X_Hamb);
        if (VendasRoomTools* rooms = roomToolsOf(f))
            rooms->roomRenamed(from, to);
    };
    c.substitutionSettings = [&f] {
        // The first five settings come from the same sources as in priceSettings; a change to one
        // belongs in the other, or a substituted item would be priced under different switches.
        SubstitutionSettings s;
        s.indSer = f.params().indSer == QLatin1String("1");
        s.widthInML = f.params().on1(17);
        s.localityFreight = f.params().on1(21);
        s.localityIndex = chosenLocalityIndex(f);
        s.specialTable = f.ui->CheckBox32->isChecked();
        s.rtPercent = f.ui->RealEdit16->value();
        s.clNotAdded = f.params().cl == QLatin1String("1");
        s.rtOnResale = f.params().rt == QLatin1String("X");
        return s;
    };
    // The discount goes whole, its percentage with its value, as a deletion
    // clears it: a percentage left in its box would come back on a Tab
    // through it and take its share of the IPI freight at the save.
    c.clearDiscount = [&f] {
        f.ui->RealEdit9->setValue(0);
        f.ui->RealEdit13->setValue(0);
        // With no discount the two amounts are equal: 1.000,00 in RealEdit10 gives 1.000,00 in
        // RealEdit11.
        f.ui->RealEdit11->setMoney(f.ui->RealEdit10->money());
    };
    c.totalsFollowItems = [&f] { f.totalsFollowItems(); };
    c.majoration = [&f] {
        const VendasPriceTools* t = priceToolsOf(f);
        return t ? t->documentMajoration() : 0.0;
    };
    c.settle = [&f] {
        // A retaining commit stores the work and keeps the transaction's context, so the lists
        // open on it need not be reopened.
        if (f.Transtemp.isActive())
            f.Transtemp.commitRetaining();
    };
    c.openForm = [&f](const QString& name) { shell::openForm(name, &f); };
    return c;
}

// Gives an empty text when the list is closed or has no rows, so a panel can be opened without a
// current item.
QString currentItemText(const kit::db::DataSet& items, const char* column)
{
    if (!items.isActive() || items.isEmpty())
        return {};
    return items.field(QString::fromLatin1(column)).asString();
}

}  // namespace

// Meant to run once per form: a second call would stand new panels over the first ones and connect
// the commands twice.
void installItemTools(TF_Vendas& form)
{
    MaterialPanel* material = installMaterialPanel(form);
    RoomCopyPanel* rooms = installRoomCopyPanel(form);
    material->setContext(toolsContextOf(form));
    rooms->setContext(toolsContextOf(form));

    for (const char* name : {"SubstituirMaterial1", "CopiarAmbiente1"})
        form.item(QString::fromLatin1(name))->setEnabled(true);
    kit::ui::onTriggered(form.item(QStringLiteral("SubstituirMaterial1")), &form,
                         [&form] { SubstituirMaterial1Click(form); });
    kit::ui::onTriggered(form.item(QStringLiteral("CopiarAmbiente1")), &form, [&form] { CopiarAmbiente1Click(form); });

    // What the panels held open on the document on screen closes with it.
    kit::ui::DocumentScope& scope = form.documentScope();
    // Closing goes through the panel's own button handler instead of a bare hide, so its closing
    // steps run here too.
    scope.panel(rooms, [rooms] { rooms->BitBtn19Click(); });
    scope.panel(material, [material] { material->BitBtn24Click(); });

    installPriceTools(form);
    installRoomTools(form);
    installSiteTools(form);
    installRedo(form);
    installJointTools(form);
    installQuickEntry(form);
    installGridTools(form);
    QAction* negative = form.item(QStringLiteral("LanarcomValorNegativo1"));
    negative->setEnabled(true);
    kit::ui::onTriggered(negative, &form, [&form] { form.LanarcomValorNegativo1Click(); });
}

void releaseItemTools(TF_Vendas& form)
{
    delete quickEntryOf(form);
}

MaterialPanel* materialPanelOf(const TF_Vendas& form)
{
    return qobject_cast<MaterialPanel*>(form.ui->Panel15);
}

RoomCopyPanel* roomCopyPanelOf(const TF_Vendas& form)
{
    return qobject_cast<RoomCopyPanel*>(form.ui->Panel9);
}

void SubstituirMaterial1Click(TF_Vendas& form)
{
    // Majorated as stored, or by "Executar" in this edit.
    if (materialPanelOf(form)->context().majoration() > 0) {
        kit::ui::prompts().information(kOrcamentoMajorado);
        return;
    }
    // Only mode "2" passes; mode "1", which CopiarAmbiente1Click accepts, is refused here.
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        kit::ui::prompts().information(kArquivoNaoEmEdicao);
        return;
    }
    // Product, description and room are read from the current item before the list goes to its
    // first row; read after that move, they would be the first item's.
    materialPanelOf(form)->openFor(currentItemText(form.tMovitemp, "COD_PRODUTO"),
                                   currentItemText(form.tMovitemp, "DESCRICAO"),
                                   currentItemText(form.tMovitemp, "AMBIENTE"));
    if (form.tMovitemp.isActive())
        kit::ui::moveByCode(form.tMovitemp, [&form] { form.tMovitemp.first(); });
}

void CopiarAmbiente1Click(TF_Vendas& form)
{
    if (U_Vendas.VendaModo != QLatin1String("1") && U_Vendas.VendaModo != QLatin1String("2")) {
        kit::ui::prompts().information(kAmbienteForaDeEdicao);
        return;
    }
    roomCopyPanelOf(form)->open();
}

}  // namespace sales
