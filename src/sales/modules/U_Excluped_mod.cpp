/*
 * Shows the stored modules with their items and deletes the one the user confirms. The list is
 * read on Movimento, this window's transaction, but the deletion is given only the context, so the
 * list has to be refreshed afterwards to show the module gone. The list is opened at the first
 * show and closed in closeEvent.
 */
#include "sales/modules/U_Excluped_mod.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Excluped_mod.h"

#include "sales/modules/ModuleDeletion.h"
#include "sales/modules/ModuleTexts.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/Guarded.h"

#include <algorithm>

namespace sales::modules {

using kit::ui::guarded;

TF_Excluped_mod::TF_Excluped_mod(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Excluped_mod>()),
      ctx_(ctx),
      Movimento(ctx.database(), kit::db::EndAction::Rollback)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    list_ = std::make_unique<ModuleList>(Movimento);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    auto* modules = new kit::db::DataSetModel(&list_->modules(), this);
    modules->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("NÚMERO"), 70, {}},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO DO MODULO"), 420, {}}});
    ui->EvDBGrid3D1->setDataSetModel(modules);
    auto* items = new kit::db::DataSetModel(&list_->items(), this);
    items->setColumns(
        {{QStringLiteral("N_VENDAS"), QStringLiteral("NÚMERO"), 70, {}},
         {QStringLiteral("COD_PRODUTO"), QStringLiteral("COD. DESC."), 90, {}},
         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 300, {}},
         {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#########,0.00"), right},
         {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 70, QStringLiteral("#########,0.000"), right},
         {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}},
         {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMPRIMENTO"), 105, QStringLiteral("#########,0.000"), right},
         {QStringLiteral("LARGURA"), QStringLiteral("LARGURA"), 80, QStringLiteral("#########,0.000"), right}});
    ui->DBGrid2->setDataSetModel(items);
    // Ignored until the first show, because the list is not open before that.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown_)
            list_->searchDescription(t);
    });
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Excluped_mod::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Excluped_mod::~TF_Excluped_mod() = default;

void TF_Excluped_mod::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    guarded([this] { list_->open(); });
}

void TF_Excluped_mod::closeEvent(QCloseEvent* e)
{
    guarded([this] { list_->close(); });
    QDialog::closeEvent(e);
}

void TF_Excluped_mod::BitBtn2Click()
{
    if (list_->isEmpty())
        return;
    kit::db::DataSet& modules = list_->modules();
    // The row and the description are taken before the question, while the list still stands on
    // the module: the row serves to find the place again after the refresh.
    const int row = modules.recNo();
    const QString description = modules.field(QStringLiteral("DESCRICAO")).asString();
    // The module asked about, or none.
    ModuleDeletionResult result = ModuleDeletionResult::NotDeleted;
    // Ties the question to the CODIGO of the row shown. The deletion takes its code from the asked
    // row, not from the cursor, so it cannot fall on another module if the cursor moves meanwhile.
    const kit::ui::AskedRow shown(modules, {QStringLiteral("CODIGO")}, {list_->currentCode()});
    kit::ui::actOnAskedRow(shown, kConfirmaExclusaoModulo, [&](const kit::ui::AskedRow& asked) {
        result = ModuleDeletion(ctx_).remove(asked.key(QStringLiteral("CODIGO")).toInt(), description);
    });
    // A refused question leaves the starting value in place and ends here too, without reading the
    // list again.
    if (result == ModuleDeletionResult::NotDeleted)
        return;
    // The list as it stands now, near where the deleted module stood.
    modules.refresh();
    if (!modules.isEmpty())
        modules.moveTo(std::min(row, modules.recordCount() - 1));
}

}  // namespace sales::modules
