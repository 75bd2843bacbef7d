#include "shell/check/untLogin.h"

#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"
#include "shell/CallerCodes.h"
#include "shell/check/SupportMode.h"
#include "ui_untLogin.h"

namespace shell {

TfrmLogin::TfrmLogin(kit::db::Database& db, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmLogin>()), db_(db)
{
    ui->setupUi(this);
    // Closable from the window's own menu only: no help or minimise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    kit::ui::onClicked(ui->btnOK, this, &TfrmLogin::btnOKClick);
    kit::ui::onClicked(ui->btnCancelar, this, &TfrmLogin::btnCancelarClick);
    // Enter in the password box moves to "&OK" (never presses it: a second
    // Enter there does).
    kit::ui::installEnterNavigation(this);
    setTabOrder(ui->edtSenha, ui->btnOK);
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui->edtSenha->setFocus();
}

void TfrmLogin::btnOKClick()
{
    if (supportPasswordMatches(db_, ui->edtSenha->text())) {
        ModoSuporte = 1;
        accept();
        return;
    }
    kit::ui::prompts().warning(QStringLiteral("Falha no acesso do Modo Suporte..."));
}

void TfrmLogin::btnCancelarClick()
{
    reject();
}

}  // namespace shell
