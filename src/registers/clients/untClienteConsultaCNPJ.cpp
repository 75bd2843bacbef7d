/*
 * Fetches a firm's data by CNPJ after a captcha and writes it into the client row the caller is
 * editing. Opening starts a one-shot timer that loads the first captcha; consultar() then sends
 * number and captcha to the installed consultation and accepts the dialog only if that succeeds.
 * The row is held by reference and never posted here, so it must outlive the dialog, and saving
 * stays with the caller.
 */
#include "registers/clients/untClienteConsultaCNPJ.h"

#include "ui_untClienteConsultaCNPJ.h"

#include "registers/clients/ClientRules.h"
#include "registers/clients/CnpjConsultation.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"

#include <QTimer>
#include "kit/ui/EnterNavigation.h"

namespace registers {

TfrmClienteConsultaCNPJ::TfrmClienteConsultaCNPJ(kit::db::DataSet& client, const QString& cnpj, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmClienteConsultaCNPJ>()), client_(client)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(QStringLiteral("frmClienteConsultaCNPJ"));
    ui->edtCNPJ->setText(cnpj);
    kit::ui::onClicked(ui->lblAtualizarCaptcha, this, [this] { atualizarCaptcha(); });
    kit::ui::onClicked(ui->btnConsultar, this, [this] { consultar(); });
    kit::ui::onClicked(ui->btnSair, this, [this] { reject(); });
    // The captcha is fetched once the window is on screen.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    kit::ui::onEvent(timer_, &QTimer::timeout, this, [this] {
        atualizarCaptcha();
        ui->edtCNPJ->setFocus();
    });
    timer_->start();
}

TfrmClienteConsultaCNPJ::~TfrmClienteConsultaCNPJ() = default;

void TfrmClienteConsultaCNPJ::atualizarCaptcha()
{
    // A manual refresh within the first 100 ms cancels the pending timer, which would otherwise
    // fetch a second captcha and clear what was typed.
    timer_->stop();
    ui->imgCaptcha->setBytes(cnpjConsultation().captcha());
    ui->edtCaptcha->clear();
    ui->edtCaptcha->setFocus();
}

bool TfrmClienteConsultaCNPJ::consultar()
{
    if (ui->edtCaptcha->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("É necessário digitar o captcha."));
        ui->edtCaptcha->setFocus();
        return false;
    }
    shell::TResultCNPJ firm;
    if (!cnpjConsultation().consult(ui->edtCNPJ->text(), ui->edtCaptcha->text(),
                                    ui->ckRemoverEspacosDuplos->isChecked(), firm))
        return false;
    // A row that is not in edit gets no values, though the dialog still closes as accepted.
    if (client_.isEditing()) {
        client_.setValue(QStringLiteral("CLI_CPF"), ui->edtCNPJ->text());
        shell::copyCnpj(client_, firm, clients::kClientCnpj);
    }
    accept();
    return true;
}

}  // namespace registers
