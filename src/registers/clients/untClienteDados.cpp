/*
 * Shows or edits one client of the data module's qrCliente. Most boxes are bound to their columns
 * through the base's link, while the special-table mark, the client number and the captions are
 * set by hand. The CEP, billing-address and CNPJ buttons change the row only while it is in edit,
 * and nothing reaches the database until salvar() has checked the row and handed it to
 * postAndAccept().
 */
#include "registers/clients/untClienteDados.h"

#include "ui_untClienteDados.h"

#include "registers/clients/ClientRules.h"
#include "registers/clients/untClienteConsultaCNPJ.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

namespace registers {

using kit::ui::prompts;

TfrmClienteDados::TfrmClienteDados(shell::Tdm& dm, bool editUse, const Context& ctx, QWidget* parent)
    : NewerRecordDialog(dm, dm.qrCliente, QStringLiteral("CLI_TIPO"), editUse, ctx, parent),
      ui(std::make_unique<Ui::TfrmClienteDados>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmClienteDados"));
    const std::pair<QWidget*, const char*> bound[] = {
        {ui->edtDataCadastro, "CLI_DATA_CADASTRO"},
        {ui->edtCNPJ, "CLI_CPF"},
        {ui->edtVendedor, "CLI_VENDEDOR"},
        {ui->edtRazao, "CLI_NOME"},
        {ui->edtFantasia, "CLI_FANTASIA"},
        {ui->edtInscrEst, "CLI_RG"},
        {ui->edtContato, "CLI_CONTATO"},
        {ui->edtTelefone, "CLI_TELEFONE"},
        {ui->edtFax, "CLI_FAX"},
        {ui->edtMail, "CLI_EMAIL"},
        {ui->edtSite, "CLI_SITE"},
        {ui->edtDataExp, "CLI_DATA_EXP"},
        {ui->edtNascimento, "CLI_DATA_NASC"},
        {ui->edtLocaNsc, "CLI_LOCAL_NASC"},
        {ui->edtNacionalidade, "CLI_NACIONALIDADE"},
        {ui->edtCEP, "CLI_CEP"},
        {ui->edtEndereco, "CLI_ENDERECO"},
        {ui->edtNumero, "CLI_NUM"},
        {ui->edtComplemento, "CLI_COMPLEMENTO"},
        {ui->edtBairro, "CLI_BAIRRO"},
        {ui->edtCidade, "CLI_CIDADE"},
        {ui->edtUF, "CLI_UF"},
        {ui->edtCodMunicipio, "CLI_CODMUN"},
        {ui->edtCEPCob, "CLI_CEP_COB"},
        {ui->edtEnderecoCob, "CLI_END_COB"},
        {ui->edtBairroCob, "CLI_BAIRRO_COB"},
        {ui->edtCidadeCob, "CLI_CIDADE_COB"},
        {ui->edtUFCob, "CLI_UF_COB"},
        {ui->edtObs, "CLI_HIST"},
    };
    for (const auto& [w, field] : bound)
        link().bind(w, QLatin1String(field));
    // "X" marks the special table; an unmarked client keeps the column empty
    // (null), as the sales searches expect.
    kit::ui::onClicked(ui->edtTabelaEspecial, this, [this](bool on) {
        // Setting a value needs a row in edit, so a click on a client that is merely shown writes
        // nothing.
        if (dm_.qrCliente.isEditing())
            dm_.qrCliente.setValue(QStringLiteral("T_ESP"), on ? QVariant(QStringLiteral("X")) : QVariant());
    });
    kit::ui::onClicked(ui->btnPesqCEP, this, [this] { pesquisarCep(false); });
    kit::ui::onClicked(ui->btnPesqCEPCob, this, [this] { pesquisarCep(true); });
    kit::ui::onClicked(ui->btnCopiarEndereco, this, [this] { copiarEndereco(); });
    kit::ui::onClicked(ui->btnPesqCNPJ, this, [this] { pesquisarCnpj(); });
    // The base gets the widgets it works with here; the two type numbers are the values of
    // CLI_TIPO, 1 for a person and 2 for a firm.
    setupRecord({.data = ui->grDados,
                 .save = ui->btnSalvar,
                 .cancel = ui->btnCancelar,
                 .taxBox = ui->edtCNPJ,
                 .notes = ui->edtObs,
                 .mail = ui->edtMail,
                 .site = ui->edtSite,
                 .person = ui->rbFisica,
                 .firm = ui->rbJuridica,
                 .personType = 1,
                 .firmType = 2});
    {
        // Signals stay blocked to the end of this block, so that ticking the box from the row
        // cannot run the handler above and write to the row. Only an exact "X" ticks it; a null
        // column or no row leaves it clear.
        const QSignalBlocker quiet(ui->edtTabelaEspecial);
        ui->edtTabelaEspecial->setChecked(rowShown() && dm_.qrCliente.field(QStringLiteral("T_ESP")).asString() ==
                                                            QLatin1String("X"));
        ui->dbCodigo->setText(rowShown() ? dm_.qrCliente.field(QStringLiteral("CLI_NUMERO")).asString() : QString());
    }
    // Comes after setupRecord, which has by now given the base the type buttons and their values.
    applyType();
}

TfrmClienteDados::~TfrmClienteDados() = default;

// The same columns serve both types: CLI_CPF holds a CPF or a CNPJ, CLI_RG an identity card or a
// state registration. So a change of type swaps captions, not bindings. salvar() quotes these
// captions in its warnings, which therefore follow the type.
void TfrmClienteDados::applyType()
{
    const bool person = showType();
    ui->lblCNPJ->setText(person ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    ui->lblInscrEst->setText(person ? QStringLiteral("RG (Identidade)") : QStringLiteral("Inscr. Estadual"));
    ui->lblRazao->setText(person ? QStringLiteral("Nome Completo") : QStringLiteral("Razão Social"));
    ui->lblFantasia->setText(person ? QStringLiteral("Apelido") : QStringLiteral("Fantasia"));
    ui->btnPesqCNPJ->setEnabled(!person);
}

// Returns false without posting when the dialog is for showing, when the row is not in edit or
// when a required field fails. The name is tested before the CPF/CNPJ, so the user gets one
// warning at a time.
bool TfrmClienteDados::salvar()
{
    auto& q = dm_.qrCliente;
    if (!editUse() || !q.isEditing())
        return false;
    auto required = [this](const QString& caption) {
        prompts().warning(QStringLiteral("Campo ") + caption +
                          QStringLiteral(", deve ser preenchido obrigatoriamente..."));
        ui->edtRazao->setFocus();
        return false;
    };
    if (q.field(QStringLiteral("CLI_NOME")).asString().trimmed().isEmpty())
        return required(ui->lblRazao->text());
    // Counts characters after trimming, punctuation included: a CPF typed as 11 bare digits passes
    // (11 > 10), while ten characters are refused.
    if (q.field(QStringLiteral("CLI_CPF")).asString().trimmed().size() <= 10)
        return required(ui->lblCNPJ->text());
    return postAndAccept();
}

// `billing` picks the CEP column to read and the set of columns to fill, so one address never
// overwrites the other. The CEP comes from the row, not from the box.
void TfrmClienteDados::pesquisarCep(bool billing)
{
    auto& q = dm_.qrCliente;
    if (!q.isEditing())
        return;
    const QString cep = q.field(billing ? QStringLiteral("CLI_CEP_COB") : QStringLiteral("CLI_CEP")).asString();
    shell::TResultCEP found;
    // Badly typed, or a CEP the service does not know: nothing is filled (the
    // older register empties its columns instead).
    if (clients::consultaCepOfNewerDialog(cep, found) != shell::LookupOutcome::Found)
        return;
    shell::copyCep(q, found, billing ? clients::kBillingCep : clients::kClientCepWithComplement);
    if (billing)
        ui->edtCEPCob->setFocus();
    else
        ui->edtCEP->setFocus();
}

void TfrmClienteDados::copiarEndereco()
{
    auto& q = dm_.qrCliente;
    if (!q.isEditing())
        return;
    // The dialog has no billing box for a number or a complement, so the helper is asked for the
    // street form that carries the complement.
    clients::copyAddressToBilling(q, clients::BillingStreet::WithComplement);
}

void TfrmClienteDados::pesquisarCnpj()
{
    // applyType() already disables the button for a person; this test also covers a direct call of
    // the method.
    if (ui->rbFisica->isChecked()) {
        prompts().information(QStringLiteral("A Consulta esta disponível somente para CNPJ."));
        return;
    }
    // The consultation fills the row itself, so its result needs no handling here. It starts from
    // the text now in the box.
    kit::ui::openModal<TfrmClienteConsultaCNPJ>(dm_.qrCliente, ui->edtCNPJ->text(), this);
}

}  // namespace registers
