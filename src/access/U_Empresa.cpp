/*
 * Runs the company form: edits are bound to the columns of one row, and buttons send numbered tags
 * to Manutencao, which starts the edit, saves or closes. The row is opened when the form is first
 * shown and closed with it. The edit and save buttons take turns: a click swaps them before the
 * work runs, and a save that leaves the row in edit swaps them back.
 */
#include "access/U_Empresa.h"

#include "ui_U_Empresa.h"

#include "access/U_Imagem_eti.h"
#include "access/U_Imagemx.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

#include <QCloseEvent>

namespace admin {

TF_Empresa::TF_Empresa(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Empresa>()), record_(shell::dm->database())
{
    // The widgets exist only after this call, and the bindings and click handlers below need them.
    ui->setupUi(this);
    // typing in an edit puts the row in edit; only Grava saves
    auto* link = new kit::ui::DataLink(&record_.Qy_Empresa, this);
    const std::pair<QLineEdit*, const char*> edits[] = {
        {ui->edtEndereco, "ENDERECO"}, {ui->edtNumero, "NLOCAL"},     {ui->edtComplemento, "COMPL"},
        {ui->edtBairro, "BAIRRO"},     {ui->edtCep, "CEP"},           {ui->edtCidade, "CIDADE"},
        {ui->edtUf, "ESTADO"},         {ui->edtEmail, "EMAIL"},       {ui->edtSite, "SITE"},
        {ui->edtTelefone, "TELEFONE"}, {ui->edtWhatsapp, "WHATSAPP"},
    };
    for (const auto& [edit, column] : edits)
        link->bind(edit, QString::fromLatin1(column));
    kit::ui::installEnterNavigation(this);

    kit::ui::onClicked(ui->bt_alterar, this, [this] {
        ui->bt_alterar->setEnabled(false);
        ui->bt_grava->setEnabled(true);
        Manutencao(2);
    });
    kit::ui::onClicked(ui->bt_grava, this, [this] {
        ui->bt_alterar->setEnabled(true);
        ui->bt_grava->setEnabled(false);
        Manutencao(4);
    });
    kit::ui::onClicked(ui->bt_sair, this, [this] { Manutencao(7); });
    kit::ui::onClicked(ui->Button1, this, [this] { kit::ui::openModal<TF_Imagemx>(this); });
    kit::ui::onClicked(ui->Button2, this, [this] { kit::ui::openModal<TF_Imagem_eti>(this); });
    hold_.follow(record_.Qy_Empresa, {QStringLiteral("CODIGO")}, {});
}

TF_Empresa::~TF_Empresa() = default;

void TF_Empresa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it appears; the flag opens the row on the first only,
    // so a later one does not disturb an edit.
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { record_.open(); });
}

void TF_Empresa::Manutencao(int tag)
{
    kit::ui::guarded([&] {
        switch (tag) {
        case 2: record_.alterar(); break;
        case 4: try { record_.grava();
            } catch (const kit::db::RowChangedError&) {
                // refused for another seat's change: the edit goes on over
                // the row read again, and "&Grava" writes what was typed
                if (record_.Qy_Empresa.isEditing()) {
                    ui->bt_alterar->setEnabled(false);
                    ui->bt_grava->setEnabled(true);
                }
                // Passed on once the buttons are put right, so that guarded still receives the
                // refusal; swallowed here, a refused save would look done.
                throw;
            }
            // refused at the commit: the edit goes on as typed
            if (record_.Qy_Empresa.isEditing()) {
                ui->bt_alterar->setEnabled(false);
                ui->bt_grava->setEnabled(true);
            }
            break;
        case 7: close(); break;
        default: break;
        }
    });
}

// Tag 7 ends here too, because close() sends this event.
void TF_Empresa::closeEvent(QCloseEvent* e)
{
    record_.close();
    QDialog::closeEvent(e);
}

}  // namespace admin
