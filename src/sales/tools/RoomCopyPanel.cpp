/*
 * Drives the panel that copies a room's items into another room or renames the room. setContext
 * must run before the other handlers, because it builds the transaction, the item list and the
 * grid models they use. Leaving Edit21 reads the source room into the grid, and leaving Edit22
 * warns about equal names. BitBtn14Click hands the typed names to RoomCopy, which writes in a
 * transaction of its own, and then tells the form through the context's callbacks.
 */
#include "sales/tools/RoomCopyPanel.h"

#include "ui_RoomCopyPanel.h"

#include "sales/tools/ItemGridColumns.h"
#include "sales/tools/RoomCopy.h"
#include "sales/tools/VendasTools.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

namespace sales {

RoomCopyPanel::RoomCopyPanel(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::RoomCopyPanel>())
{
    ui->setupUi(this);
    hide();
    kit::ui::onExit(ui->Edit21, this, &RoomCopyPanel::Edit21Exit);
    kit::ui::onExit(ui->Edit22, this, &RoomCopyPanel::Edit22Exit);
    kit::ui::onToggled(ui->CheckBox41, this, &RoomCopyPanel::CheckBox41Click);
    kit::ui::onClicked(ui->BitBtn14, this, &RoomCopyPanel::BitBtn14Click);
    kit::ui::onClicked(ui->BitBtn19, this, &RoomCopyPanel::BitBtn19Click);
}

RoomCopyPanel::~RoomCopyPanel() = default;

void RoomCopyPanel::setContext(ItemToolsContext ctx)
{
    ctx_ = std::move(ctx);
    // The grid lets go of its model first, then the models, the data set and the transaction are
    // replaced in that order, since each is built on the next. Another order would leave a live
    // object pointing at a freed one.
    ui->DBGrid2->setDataSetModel(nullptr);
    allItemsModel_.reset();
    sourceModel_.reset();
    tMovDupli_.reset();
    tr_ = std::make_unique<kit::db::Transaction>(*ctx_.db);
    tMovDupli_ = std::make_unique<kit::db::DataSet>(*tr_);
    sourceModel_ = std::make_unique<kit::db::DataSetModel>(tMovDupli_.get());
    sourceModel_->setColumns(itemToolsGridColumns());
    if (ctx_.items) {
        allItemsModel_ = std::make_unique<kit::db::DataSetModel>(ctx_.items);
        allItemsModel_->setColumns(itemToolsGridColumns());
    }
    showGridOf(tMovDupli_.get());
}

void RoomCopyPanel::open()
{
    move(10, y());
    show();
    raise();
}

// Whatever is not the panel's own list is shown through the model of the document's items, which
// is null when the context brought none.
void RoomCopyPanel::showGridOf(kit::db::DataSet* items)
{
    ui->DBGrid2->setDataSetModel(items == tMovDupli_.get() ? sourceModel_.get() : allItemsModel_.get());
}

void RoomCopyPanel::Edit21Exit()
{
    // The room is read afresh at each exit, so the grid follows the name now in Edit21, and an
    // unknown name leaves it empty.
    tMovDupli_->close();
    tMovDupli_->setSql(QStringLiteral(
        "select * from X_MOVITEMP where AMBIENTE = :amb and USUARIO = :u order by AMBIENTE, COD2, COD1 desc"));
    tMovDupli_->bind(QStringLiteral("amb"), ui->Edit21->text());
    tMovDupli_->bind(QStringLiteral("u"), ctx_.user);
    tMovDupli_->open();
    // The rows stay in the panel; nothing is held on the server.
    tr_->commit();
}

void RoomCopyPanel::Edit22Exit()
{
    // The message and setFocus below move the focus and can bring this handler back in. The flag
    // ends that nested call, so the message is not repeated.
    if (leaving_)
        return;
    ui->BitBtn14->setEnabled(!ctx_.clientName().isEmpty());
    const QString from = ui->Edit21->text();
    const QString to = ui->Edit22->text();
    // Only a warning: an empty name passes here, and confirm tests both names again before it
    // writes.
    if (!from.isEmpty() && !to.isEmpty() && sameRoomName(from, to)) {
        leaving_ = true;
        kit::ui::prompts().information(kAmbientesIguais);
        ui->Edit22->setFocus();
        leaving_ = false;
    }
}

void RoomCopyPanel::CheckBox41Click(bool checked)
{
    ui->Edit21->setEnabled(!checked);
    ui->Edit22->setEnabled(!checked);
    ui->Label58->setText(checked ? QStringLiteral("Subst. Ambiente:") : QStringLiteral("Copiar do Ambiente:"));
    ui->Label59->setText(checked ? QStringLiteral("Pelo o Ambiente:") : QStringLiteral("Para o Ambiente:"));
    // Without document items the grid stays on the source room even while renaming.
    showGridOf(checked && ctx_.items ? ctx_.items : tMovDupli_.get());
}

void RoomCopyPanel::BitBtn14Click()
{
    // Copied or renamed only in the document being edited, never in one
    // only shown.
    if (!ctx_.inEdit()) {
        kit::ui::prompts().information(kAmbienteForaDeEdicao);
        return;
    }
    const bool renameOnly = ui->CheckBox41->isChecked();
    const ToolOutcome out = RoomCopy(*ctx_.db, ctx_.user)
                                .confirm(ui->Edit21->text(), ui->Edit22->text(), renameOnly, ctx_.documentNumber());
    // A refusal leaves the panel, its names and the grid as they were, so the user can correct and
    // confirm again.
    if (out.refused()) {
        kit::ui::prompts().information(out.refusal);
        return;
    }
    // After a copy the source list is emptied, and it fills again when Edit21 is next left.
    if (renameOnly)
        ctx_.roomRenamed(ui->Edit21->text(), ui->Edit22->text());
    else
        tMovDupli_->close();
    ctx_.refreshItems();
    ctx_.totalsFollowItems();
}

void RoomCopyPanel::BitBtn19Click()
{
    tMovDupli_->close();
    hide();
}

}  // namespace sales
