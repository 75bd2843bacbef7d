/*
 * Lets the user browse the stored modules and, when the window closes, loads the one under the
 * cursor into the module editor. The list is read on this window's own transaction, while the copy
 * of the items is written on the editor's Transtemp. done() must run FormClose before it closes
 * the list, since the module's code is taken from the list's current row.
 */
#include "sales/modules/U_Consped_mod.h"

#include "ui_U_Consped_mod.h"

#include "sales/modules/ModuleLoad.h"
#include "sales/modules/ModuleSave.h"
#include "sales/modules/ModuleTexts.h"
#include "sales/modules/U_Vendas_mod.h"
#include "ui_U_Vendas_mod.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace sales::modules {

using kit::ui::guarded;

TF_Consped_mod::TF_Consped_mod(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consped_mod>()),
      ctx_(ctx),
      IBTransaction1(ctx.database(), kit::db::EndAction::Rollback)
{
    ui->setupUi(this);
    list_ = std::make_unique<ModuleList>(IBTransaction1);
    view_ = new ModuleListView(this, *list_,
                               {ui->RadioButton1, ui->RadioButton2, ui->Edit1, ui->Edit2, ui->EvDBGrid3D1, ui->Image1},
                               {{QStringLiteral("CODIGO"), QStringLiteral("NÚMERO"), 70, {}},
                                {QStringLiteral("CODTIT"), QStringLiteral("COD. TITULO"), 100, {}},
                                {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO DO MODULO"), 380, {}}});
    auto* items = new kit::db::DataSetModel(&list_->items(), this);
    items->setColumns(moduleItemGridColumns(ItemGrid::Search));
    ui->DBGrid2->setDataSetModel(items);
    ui->Panel10->hide();
    kit::ui::installEnterNavigation(this);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Consped_mod::BitBtn1Click);
    kit::ui::onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { BitBtn1Click(); });
}

TF_Consped_mod::~TF_Consped_mod() = default;

void TF_Consped_mod::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // done() loads a module only if this is set, so a window that was never shown leaves the
    // editor alone.
    shown_ = true;
    guarded([this] { list_->open(); });
    view_->showPicture();
    view_->start();
    ui->Edit1->setFocus();
}

void TF_Consped_mod::BitBtn1Click()
{
    if (list_->isEmpty()) {
        kit::ui::prompts().information(kItemSelecionado);
        return;
    }
    close();
}

void TF_Consped_mod::done(int result)
{
    if (!closed_) {
        // Set before the load, so that a second call of done() does not append the module's items
        // to the editor twice.
        closed_ = true;
        if (shown_)
            guarded([this] { FormClose(); });
        guarded([this] { list_->close(); });
    }
    QDialog::done(result);
}

void TF_Consped_mod::FormClose()
{
    if (!F_Vendas_mod)
        return;
    ModuleEditor& editor = F_Vendas_mod->editor();
    // With no module to load, the editor's header is opened again and its scratch items stay as
    // they are.
    if (list_->isEmpty()) {
        kit::ui::prompts().information(kNaoPossuiDados);
        editor.reopenHeader();
        return;
    }
    const int code = list_->currentCode().toInt();
    ui->DBGrid2->hide();
    ui->ProgressBar1->setValue(0);
    ui->Panel10->show();
    // The load blocks the event loop, so the panel has to be painted now to be seen.
    ui->Panel10->repaint();
    QString version;
    const bool loaded = kit::ui::writeOrTell(
        editor.Transtemp,
        [&] {
            // The version first: whatever another seat stores from now on
            // is newer than what this seat copies, and its save is refused.
            version = storedModuleVersion(editor.Transtemp, code);
            loadModuleItems(editor.Transtemp, code, editor.user(), [this](int done, int total) {
                ui->ProgressBar1->setMaximum(total);
                ui->ProgressBar1->setValue(done);
            });
        },
        kit::ui::KeepOpen::Yes);
    // After a failed load the version is emptied, so the editor does not hold the version of items
    // it never received.
    editor.loadedVersion = loaded ? version : QString();
    // The title and the name as stored now, read after the version, not as
    // the list showed them when it was read.
    editor.openHeader(code);
    // If the editor has no module after openHeader, the title and name come from the list's row,
    // as it was read earlier.
    const kit::db::DataSet& header = editor.hasModule() ? editor.QY_MOVIMENTO : list_->modules();
    F_Vendas_mod->ui->Edit5->setText(header.field(QStringLiteral("CODTIT")).asString());
    F_Vendas_mod->ui->Edit2->setText(header.field(QStringLiteral("DESCRICAO")).asString());
    ui->Panel10->hide();
}

}  // namespace sales::modules
