/*
 * Shows or edits the current client of the data module's qrCliente. It expects the opener to have
 * put the row into insert or edit state, since nothing here begins an edit. Most boxes are linked
 * to columns through a DataLink; the special-table mark, the client type and the code are carried
 * by hand. The postal-code lookup and the address copy write into the row being edited, and salvar
 * checks and posts it. Every way of closing passes through done, which cancels an edit that is
 * still open.
 */
#include "registers/untClienteDados.h"

#include "ui_untClienteDados.h"

#include "registers/ClientRules.h"
#include "registers/untClienteConsultaCNPJ.h"

#include "kit/db/Error.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"
#include "shell/routines/WebLookups.h"

#include <QKeyEvent>

namespace registers {

using kit::ui::prompts;

TfrmClienteDados::TfrmClienteDados(shell::Tdm& dm, bool editUse, const Context& ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmClienteDados>()), dm_(dm), ctx_(ctx), editUse_(editUse)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmClienteDados"));
    link_ = new kit::ui::DataLink(&dm_.qrCliente, this);
    // The opener alone decides whether the row may change, so typing must not start an edit by
    // itself.
    link_->setAutoEdit(false);
    const std::pair<QWidget*, const char*> bound[] = {
        {ui->edtDataCadastro, "CLI_DATA_CADASTRO"}, {ui->edtCNPJ, "CLI_CPF"}, {ui->edtVendedor, "CLI_VENDEDOR"},
        {ui->edtRazao, "CLI_NOME"}, {ui->edtFantasia, "CLI_FANTASIA"}, {ui->edtInscrEst, "CLI_RG"},
        {ui->edtContato, "CLI_CONTATO"}, {ui->edtTelefone, "CLI_TELEFONE"}, {ui->edtFax, "CLI_FAX"},
        {ui->edtMail, "CLI_EMAIL"}, {ui->edtSite, "CLI_SITE"}, {ui->edtDataExp, "CLI_DATA_EXP"},
        {ui->edtNascimento, "CLI_DATA_NASC"}, {ui->edtLocaNsc, "CLI_LOCAL_NASC"},
        {ui->edtNacionalidade, "CLI_NACIONALIDADE"}, {ui->edtCEP, "CLI_CEP"}, {ui->edtEndereco, "CLI_ENDERECO"},
        {ui->edtNumero, "CLI_NUM"}, {ui->edtComplemento, "CLI_COMPLEMENTO"}, {ui->edtBairro, "CLI_BAIRRO"},
        {ui->edtCidade, "CLI_CIDADE"}, {ui->edtUF, "CLI_UF"}, {ui->edtCodMunicipio, "CLI_CODMUN"},
        {ui->edtCEPCob, "CLI_CEP_COB"}, {ui->edtEnderecoCob, "CLI_END_COB"}, {ui->edtBairroCob, "CLI_BAIRRO_COB"},
        {ui->edtCidadeCob, "CLI_CIDADE_COB"}, {ui->edtUFCob, "CLI_UF_COB"}, {ui->edtObs, "CLI_HIST"},
    };
    for (const auto& [w, field] : bound)
        link_->bind(w, QLatin1String(field));
    for (QLineEdit* box : {ui->edtMail, ui->edtSite})
        connect(box, &QLineEdit::textEdited, box, [box](const QString& t) {
            // setText moves the cursor to the end, so it is called only when there is a capital to
            // replace: "WWW" becomes "www", while "www" is left alone. It does not emit
            // textEdited, so the handler does not call itself.
            if (t != t.toLower())
                box->setText(t.toLower());
        });
    // "X" marks the special table; an unmarked client keeps the column empty
    // (null), as the sales searches expect.
    connect(ui->edtTabelaEspecial, &QAbstractButton::clicked, this, [this](bool on) {
        if (dm_.qrCliente.isEditing())
            dm_.qrCliente.setValue(QStringLiteral("T_ESP"), on ? QVariant(QStringLiteral("X")) : QVariant());
    });
    // clicked is sent for the user's action but not for setChecked, so applyType can set these
    // buttons without coming back through setType.
    connect(ui->rbJuridica, &QRadioButton::clicked, this, [this] { setType(2); });
    connect(ui->rbFisica, &QRadioButton::clicked, this, [this] { setType(1); });
    connect(ui->btnSalvar, &QAbstractButton::clicked, this, [this] { salvar(); });
    connect(ui->btnCancelar, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(ui->btnPesqCEP, &QAbstractButton::clicked, this, [this] { pesquisarCep(false); });
    connect(ui->btnPesqCEPCob, &QAbstractButton::clicked, this, [this] { pesquisarCep(true); });
    connect(ui->btnCopiarEndereco, &QAbstractButton::clicked, this, [this] { copiarEndereco(); });
    connect(ui->btnPesqCNPJ, &QAbstractButton::clicked, this, [this] { pesquisarCnpj(); });
    kit::ui::installEnterNavigation(this);
    // Installed after the Enter navigation on purpose: of several filters on one object, Qt runs
    // the one installed last first.
    ui->edtObs->installEventFilter(this);

    // For viewing, the data group and the save button are switched off; salvar checks editUse_
    // again for itself.
    ui->grDados->setEnabled(editUse_);
    ui->btnSalvar->setEnabled(editUse_);
    {
        auto& q = dm_.qrCliente;
        const QSignalBlocker quiet(ui->edtTabelaEspecial);
        // Fields are read only when there is a row: the query is open and either holds rows or is
        // being edited, as with a new client in an empty list. Otherwise the mark is off and the
        // code is blank.
        ui->edtTabelaEspecial->setChecked(q.isActive() && (q.isEditing() || !q.isEmpty())
                                          && q.field(QStringLiteral("T_ESP")).asString() == QLatin1String("X"));
        ui->dbCodigo->setText(q.isActive() && (q.isEditing() || !q.isEmpty())
                                  ? q.field(QStringLiteral("CLI_NUMERO")).asString()
                                  : QString());
    }
    applyType();
}

TfrmClienteDados::~TfrmClienteDados() = default;

void TfrmClienteDados::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (editUse_)
        ui->edtCNPJ->setFocus();
}

// After a successful salvar the row is already posted and there is nothing to cancel. On any other
// way out this drops what was typed, so that the shared query is not left in edit state.
void TfrmClienteDados::done(int result)
{
    if (dm_.qrCliente.isEditing())
        dm_.qrCliente.cancel();
    QDialog::done(result);
}

// In the notes box Enter moves on to the save button instead of starting a new line, and returning
// true keeps the key from the box. Modifiers are not looked at, so Shift+Enter does the same.
bool TfrmClienteDados::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->edtObs && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->btnSalvar->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// When the row is not being edited nothing is stored, and applyType turns the buttons back to the
// type in the row.
void TfrmClienteDados::setType(int type)
{
    if (dm_.qrCliente.isEditing())
        dm_.qrCliente.setValue(QStringLiteral("CLI_TIPO"), type);
    applyType();
}

void TfrmClienteDados::applyType()
{
    auto& q = dm_.qrCliente;
    // Only "1", with blanks around it ignored, counts as a person. Any other value, an empty
    // column or no row at all is shown as a firm.
    const bool person = q.isActive() && (q.isEditing() || !q.isEmpty())
                        && q.field(QStringLiteral("CLI_TIPO")).asString().trimmed() == QLatin1String("1");
    {
        // Both blockers last until the closing brace, so listeners are not told of the moment when
        // the two buttons are being changed over.
        const QSignalBlocker a(ui->rbFisica), b(ui->rbJuridica);
        ui->rbFisica->setChecked(person);
        ui->rbJuridica->setChecked(!person);
    }
    ui->lblCNPJ->setText(person ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    ui->lblInscrEst->setText(person ? QStringLiteral("RG (Identidade)") : QStringLiteral("Inscr. Estadual"));
    ui->lblRazao->setText(person ? QStringLiteral("Nome Completo") : QStringLiteral("Razão Social"));
    ui->lblFantasia->setText(person ? QStringLiteral("Apelido") : QStringLiteral("Fantasia"));
    // The web lookup covers firms only; pesquisarCnpj makes the same check for calls that do not
    // come from the button.
    ui->btnPesqCNPJ->setEnabled(!person);
}

// Checks the name, then the number, then posts. True is returned only after the row was posted and
// the dialog accepted.
bool TfrmClienteDados::salvar()
{
    auto& q = dm_.qrCliente;
    if (!editUse_ || !q.isEditing())
        return false;
    // Returns false so that a failed check can warn and leave in one statement. The caption is
    // taken from the label, so it follows the client's type: "Nome Completo" or "Razão Social".
    auto required = [this](const QString& caption) {
        prompts().warning(QStringLiteral("Campo ") + caption + QStringLiteral(", deve ser preenchido obrigatoriamente..."));
        ui->edtRazao->setFocus();
        return false;
    };
    if (q.field(QStringLiteral("CLI_NOME")).asString().trimmed().isEmpty())
        return required(ui->lblRazao->text());
    // Only the length is tested: 10 characters are refused and 11, a CPF without punctuation,
    // pass. Dots and dashes count as characters.
    if (q.field(QStringLiteral("CLI_CPF")).asString().trimmed().size() <= 10)
        return required(ui->lblCNPJ->text());
    try {
        q.post();
    } catch (const kit::db::DbError& e) {
        // The dialog stays open, so the user can correct the data and save again.
        prompts().error(e.message());
        return false;
    }
    // Has to come after the post, because accept leads to done, which would cancel a row still in
    // edit.
    accept();
    return true;
}

// One routine serves both addresses; billing selects the column the postal code is read from and
// the address that is filled.
void TfrmClienteDados::pesquisarCep(bool billing)
{
    auto& q = dm_.qrCliente;
    if (!q.isEditing())
        return;
    const QString cep = q.field(billing ? QStringLiteral("CLI_CEP_COB") : QStringLiteral("CLI_CEP")).asString();
    // A badly typed code is turned away before the web service is asked.
    if (!clients::cepWellTyped(cep)) {
        prompts().information(clients::kCepBadlyTyped);
        return;
    }
    shell::TResultCEP found;
    if (shell::consultaCEP(cep, found) != shell::LookupOutcome::Found)
        return;  // nothing found: nothing filled
    if (billing) {
        clients::applyCep(q, found, clients::AddressOf::Billing);
        ui->edtCEPCob->setFocus();
        return;
    }
    clients::applyCep(q, found, clients::AddressOf::Client);
    // Set apart from applyCep and for the client's own address only; the dialog has no complement
    // box for billing.
    q.setValue(QStringLiteral("CLI_COMPLEMENTO"), found.Complemento);
    ui->edtCEP->setFocus();
}

void TfrmClienteDados::copiarEndereco()
{
    auto& q = dm_.qrCliente;
    if (!q.isEditing())
        return;
    // The billing address keeps street, number and complement in one column. "RUA A", "10" and
    // "SALA 2" become "RUA A, 10, SALA 2"; with a blank complement the result is "RUA A, 10".
    QString street = q.field(QStringLiteral("CLI_ENDERECO")).asString() + QStringLiteral(", ")
                     + q.field(QStringLiteral("CLI_NUM")).asString();
    const QString complement = q.field(QStringLiteral("CLI_COMPLEMENTO")).asString();
    if (!complement.trimmed().isEmpty())
        street += QStringLiteral(", ") + complement;
    // What the billing columns held before is replaced without a question.
    q.setValue(QStringLiteral("CLI_CEP_COB"), q.value(QStringLiteral("CLI_CEP")));
    q.setValue(QStringLiteral("CLI_END_COB"), street);
    q.setValue(QStringLiteral("CLI_BAIRRO_COB"), q.value(QStringLiteral("CLI_BAIRRO")));
    q.setValue(QStringLiteral("CLI_CIDADE_COB"), q.value(QStringLiteral("CLI_CIDADE")));
    q.setValue(QStringLiteral("CLI_UF_COB"), q.value(QStringLiteral("CLI_UF")));
}

void TfrmClienteDados::pesquisarCnpj()
{
    if (ui->rbFisica->isChecked()) {
        prompts().information(QStringLiteral("A Consulta esta disponível somente para CNPJ."));
        return;
    }
    // The number is taken from the box as it stands on the screen, and the lookup dialog is given
    // the same dataset that this one is editing.
    kit::ui::openModal<TfrmClienteConsultaCNPJ>(dm_.qrCliente, ui->edtCNPJ->text(), this);
}

}  // namespace registers
