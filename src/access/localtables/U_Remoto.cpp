/*
 * Joins the users' grid, the alias box and two buttons to a RemoteAliases of the window's own. The
 * query opens when the window is first shown; one button puts the selected row in editing, the
 * other stores the typed text, and the two are enabled in turn. Closing gives up an edit still
 * open.
 */
#include "access/localtables/U_Remoto.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Remoto.h"

#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "shell/Dm.h"

#include <QCloseEvent>

namespace admin::localtables {

TF_Remoto::TF_Remoto(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Remoto>()), aliases_(shell::dm->database()), model_(&aliases_.Query1)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    model_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
                       {QStringLiteral("NOME"), QStringLiteral("NOME"), 220},
                       {QStringLiteral("ALIAS_REMOTO"), QStringLiteral("ALIAS"), 110}});
    ui->DBGrid1->setDataSetModel(&model_);
    kit::ui::onClicked(ui->bt_alterar, this, &TF_Remoto::bt_alterarClick);
    kit::ui::onClicked(ui->bt_grava, this, &TF_Remoto::bt_gravaClick);
    kit::ui::onClicked(ui->Bt_Sair, this, [this] { close(); });
    hold_.follow(aliases_.Query1, {QStringLiteral("CODIGO")}, {ui->DBGrid1});
}

TF_Remoto::~TF_Remoto() = default;

void TF_Remoto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the query opens, so a failed open is not tried again when the window is next
    // shown.
    shown_ = true;
    kit::ui::guarded([this] { aliases_.open(); });
}

void TF_Remoto::bt_alterarClick()
{
    ui->bt_alterar->setEnabled(false);
    ui->bt_grava->setEnabled(true);
    aliases_.alterar();
}

void TF_Remoto::bt_gravaClick()
{
    ui->bt_alterar->setEnabled(true);
    ui->bt_grava->setEnabled(false);
    // the alias typed stays in the box for the next user
    aliases_.grava(ui->Edit1->text());
    // refused at the commit: the edit goes on as typed
    if (aliases_.Query1.isEditing()) {
        // The buttons were switched before the save, so a refused commit has to switch them back.
        ui->bt_alterar->setEnabled(false);
        ui->bt_grava->setEnabled(true);
    }
}

void TF_Remoto::closeEvent(QCloseEvent* e)
{
    aliases_.close();
    QDialog::closeEvent(e);
}

}  // namespace admin::localtables
