/*
 * Keeps the print model boxes of the sales form consistent with one another and builds the panel
 * in which joint codes are typed item by item. The panel's grid works on the form's own item
 * dataset, so a code goes to that dataset's current record. Ticking a box from code runs its
 * handler too, and the handlers rely on this to pass a change on. reload sets the order of the
 * items and puts the list back on its first row.
 */
#include "sales/tools/VendasJointTools.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/tools/ItemGridColumns.h"
#include "sales/tools/PanelBuilder.h"
#include "sales/tools/VendasRoomTools.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

VendasJointTools::VendasJointTools(TF_Vendas& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("VendasJointTools"));
    Ui::TF_Vendas& u = *form.ui;
    using namespace panels;
    Panel14 = frame(&form, QStringLiteral("Panel14"), 10, 174, 900, 300);
    form.documentScope().panel(Panel14);
    label(Panel14, QStringLiteral("Codigo:"), 8, 8);
    // JUNTA holds two characters.
    Edit23 = edit(Panel14, QStringLiteral("Edit23"), 64, 8, 60, 2);
    Button2 = button(Panel14, QStringLiteral("Button2"), QStringLiteral("OK"), 130, 6, 60);
    DBGrid3 = grid(Panel14, QStringLiteral("DBGrid3"), 8, 40, 884, 214);
    model_ = new kit::db::DataSetModel(&form.tMovitemp, DBGrid3);
    QVector<kit::db::GridColumn> cols = itemToolsGridColumns();
    cols.prepend({QStringLiteral("JUNTA"), QStringLiteral("FT"), 30});
    model_->setColumns(cols);
    DBGrid3->setDataSetModel(model_);
    BitBtn23 = button(Panel14, QStringLiteral("BitBtn23"), QStringLiteral("&Fechar"), 800, 264, 90);
    CheckBox18 = check(Panel14, QStringLiteral("CheckBox18"),
                       QStringLiteral("Aparacer as unidades como UN, na impressão do orçamento."), 8, 266, 400);
    CheckBox18->hide();
    kit::ui::onClicked(Button2, this, &VendasJointTools::Button2Click);
    kit::ui::onClicked(BitBtn23, this, &VendasJointTools::BitBtn23Click);
    kit::ui::onToggled(u.CheckBox13, this, [this](bool on) { CheckBox13Click(on); });
    kit::ui::onToggled(u.CheckBox16, this, [this](bool on) { CheckBox16Click(on); });
    kit::ui::onToggled(u.CheckBox17, this, [this](bool on) { CheckBox17Click(on); });
    kit::ui::onToggled(u.CheckBox28, this, [this](bool on) { CheckBox28Click(on); });
    Edit23->installEventFilter(this);
    DBGrid3->installEventFilter(this);
}

VendasJointTools::~VendasJointTools() = default;

bool VendasJointTools::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (watched == DBGrid3 && key == Qt::Key_F5) {
        // The key is consumed even when the room tools are not installed, so the grid never
        // handles F5 itself.
        if (VendasRoomTools* rooms = roomToolsOf(form_))
            kit::ui::guarded([this, rooms, key] { rooms->DBGrid1KeyDown(key, *DBGrid3); });
        return true;
    }
    // Key_Return is the main key and Key_Enter the one on the keypad; both must be tested.
    if (watched == Edit23 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        kit::ui::guarded([this] { Button2Click(); });
        return true;
    }
    return false;
}

void VendasJointTools::reload(bool byJoint)
{
    kit::db::DataSet& ds = form_.tMovitemp;
    // The reload runs inside moveByCode, so that the row it lands on is not taken for one the user
    // chose.
    kit::ui::moveByCode(ds, [this, &ds, byJoint] {
        if (byJoint) {
            form_.scratch.openItems(ds, ItemOrder::ByRoomJoint);
        } else {
            ds.close();
            ds.setSql(QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario order by AMBIENTE, COD1"));
            ds.bind(QStringLiteral("usuario"), form_.user());
            // Set before the opening because Button2Click edits and posts on this same dataset.
            ScratchTables::writable(ds, ScratchTable::Items);
            ds.open();
        }
        ds.first();
    });
}

void VendasJointTools::CheckBox13Click(bool on)
{
    // Only ticking excludes the others; unticking returns here, which also ends the chain of
    // handlers.
    if (!on)
        return;
    form_.ui->CheckBox14->setChecked(false);
    form_.ui->CheckBox16->setChecked(false);
}

void VendasJointTools::CheckBox16Click(bool on)
{
    if (on) {
        form_.ui->CheckBox13->setChecked(false);
        form_.ui->CheckBox14->setChecked(false);
    } else {
        // Unticking box 16 takes box 28 with it, whose own handler then reloads the items and
        // hides the panel when the model is 4.
        form_.ui->CheckBox28->setChecked(false);
    }
}

void VendasJointTools::CheckBox17Click(bool on)
{
    // While codes are typed the items stand by room and COD1, so the codes do not decide the
    // order; unticking brings the joint order back.
    reload(!on);
    if (on) {
        panels::showAt(Panel14, 10);
        Edit23->setFocus();
    } else {
        Panel14->hide();
    }
}

void VendasJointTools::CheckBox28Click(bool on)
{
    Ui::TF_Vendas& u = *form_.ui;
    const bool model4 = form_.params().nDiasLim == 4;
    if (on) {
        u.CheckBox17->setChecked(true);
        if (!model4) {
            {
                // Without the quiet scope, unticking would run this handler's other branch and
                // show the same message twice.
                kit::ui::QuietLoad quiet{u.CheckBox28};
                u.CheckBox28->setChecked(false);
            }
            kit::ui::prompts().information(kModelo4NoParametro);
            return;
        }
        // Has to follow the ticking of box 17, whose handler may just have loaded the items in
        // COD1 order.
        reload(true);
        u.CheckBox16->setChecked(true);
        panels::showAt(Panel14, 10);
        Edit23->setFocus();
        return;
    }
    if (!model4) {
        kit::ui::prompts().information(kModelo4NoParametro);
        return;
    }
    // Box 28 is already off here, so box 16's handler finds nothing to untick and the chain stops.
    u.CheckBox16->setChecked(false);
    reload(true);
    Panel14->hide();
}

void VendasJointTools::Button2Click()
{
    kit::db::DataSet& ds = form_.tMovitemp;
    if (!ds.isActive() || ds.isEmpty())
        return;
    ds.edit();
    ds.setValue(QStringLiteral("JUNTA"), Edit23->text().left(2));
    ds.post();
    // Commits the code at once but keeps the transaction going, so the typing can continue on the
    // open items.
    if (form_.Transtemp.isActive())
        form_.Transtemp.commitRetaining();
    kit::ui::moveByCode(ds, [&ds] { ds.next(); });
    Edit23->setFocus();
}

void VendasJointTools::BitBtn23Click()
{
    Panel14->hide();
    reload(true);
}

void installJointTools(TF_Vendas& form)
{
    new VendasJointTools(form);
}

VendasJointTools* jointToolsOf(const TF_Vendas& form)
{
    // Null when installJointTools has not run for this form.
    return form.findChild<VendasJointTools*>(QStringLiteral("VendasJointTools"), Qt::FindDirectChildrenOnly);
}

}  // namespace sales
