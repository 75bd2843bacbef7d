/*
 * Shows or edits the current supplier of the data module's qrFornecedor. The boxes are linked to
 * columns, so the checks, the lookups and the save read and write the dataset rather than the
 * widgets. NewerRecordDialog carries the behaviour common to record dialogs and is told which
 * widgets to use; this class adds the captions, the save checks, the warning about a number
 * already registered and the two lookups. Saving and both lookups do nothing unless the row is
 * being edited, and a lookup's result is kept only once the row is posted.
 */
#include "registers/suppliers/untFornecedorDados.h"

#include "ui_untFornecedorDados.h"

#include "registers/clients/ClientRules.h"
#include "registers/suppliers/SupplierRules.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

#include <QCheckBox>

namespace registers {

using namespace registers::suppliers;
using kit::ui::prompts;

TfrmFornecedorDados::TfrmFornecedorDados(shell::Tdm& dm, bool editUse, const Context& ctx, QWidget* parent)
    : NewerRecordDialog(dm, dm.qrFornecedor, QStringLiteral("TIPO"), editUse, ctx, parent),
      ui(std::make_unique<Ui::TfrmFornecedorDados>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFornecedorDados"));
    // Pairs each box with its column in FORNECEDORES; a box left out of this table would neither
    // show nor change anything in the row.
    const std::pair<QWidget*, const char*> bound[] = {
        {ui->edtDataCadastro, "DTCAD"},
        {ui->edtCGC, "CGC"},
        {ui->edtInscricao, "INSCRICAO"},
        {ui->edtRazao, "RAZAO"},
        {ui->edtFantasia, "FANTAZIA"},
        {ui->edtNascimento, "FORNASCIMENTO"},
        {ui->edtContato, "CONTATO"},
        {ui->edtTelefone, "TELEFONE"},
        {ui->edtFax, "FAX"},
        {ui->edtMail, "EMAIL"},
        {ui->edtSite, "SITE"},
        {ui->edtPix, "FORPIX"},
        {ui->edtBanco, "BANCO"},
        {ui->edtAgencia, "AGENCIA"},
        {ui->edtConta, "CONTA"},
        {ui->edtFavorecido, "FAVORECIDO"},
        {ui->edtCEP, "CEP"},
        {ui->edtEndereco, "ENDERECO"},
        {ui->edtComplemento, "COMPLEMENTO"},
        {ui->edtBairro, "BAIRRO"},
        {ui->edtCidade, "CIDADE"},
        {ui->edtUF, "UF"},
        {ui->edtObs, "OBS"},
    };
    for (const auto& [w, field] : bound)
        link().bind(w, QLatin1String(field));
    const std::pair<QCheckBox*, const char*> roles[] = {{ui->chkFornecedor, "PESFORNECEDOR"},
                                                        {ui->chkFuncionario, "PESFUNCIONARIO"},
                                                        {ui->chkTransportadora, "PESTRANSPORTADORA"},
                                                        {ui->chkArquiteto, "PESARQUITETO"}};
    // A marked box stores "X" and an unmarked one a single blank, matching what
    // TfrmFornecedor::adicionar puts into a new row.
    for (const auto& [box, field] : roles)
        link().bindCheck(box, QLatin1String(field), QStringLiteral("X"), QStringLiteral(" "));
    kit::ui::onClicked(ui->btnPesquisaCNPJ, this, [this] { pesquisarCnpj(); });
    kit::ui::onClicked(ui->btnPesquisaCEP, this, [this] { pesquisarCep(); });
    kit::ui::onExit(ui->edtCGC, this, [this] { leaveTaxBox(); });
    // Names the widgets the base class works with, and the TIPO values behind the two buttons: "1"
    // for a person, "2" for a firm.
    setupRecord({.data = ui->grDados,
                 .save = ui->btnSalvar,
                 .cancel = ui->btnCancelar,
                 .taxBox = ui->edtCGC,
                 .notes = ui->edtObs,
                 .mail = ui->edtMail,
                 .site = ui->edtSite,
                 .person = ui->rbFisica,
                 .firm = ui->rbJuridica,
                 .personType = QStringLiteral("1"),
                 .firmType = QStringLiteral("2")});
    // Gives the captions their first text. A virtual call inside a constructor reaches this
    // class's own version, even if a further class overrides it.
    applyType();
}

TfrmFornecedorDados::~TfrmFornecedorDados() = default;

// The captions are more than decoration: salvar puts those of the number and the name into its
// refusals, so a person is told about the CPF and a firm about the CNPJ.
void TfrmFornecedorDados::applyType()
{
    const bool person = showType();
    ui->lblCGC->setText(person ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    ui->lblInscricao->setText(person ? QStringLiteral("Identidade (RG)") : QStringLiteral("Insc. Estadual"));
    ui->lblRazao->setText(person ? QStringLiteral("Nome Completo") : QStringLiteral("Razão Social"));
    ui->lblFantasia->setText(person ? QStringLiteral("Apelido") : QStringLiteral("Nome de Fantasia"));
}

// False means that nothing was saved, be it view use, a row not in edit, a refusal or a failed
// post.
bool TfrmFornecedorDados::salvar()
{
    auto& q = dm_.qrFornecedor;
    if (!editUse() || !q.isEditing())
        return false;
    const SaveRefusal refusal = newerSaveRefusal(q);
    if (refusal != SaveRefusal::None) {
        prompts().warning(refusalText(refusal, ui->lblCGC->text(), ui->lblRazao->text()));
        // Only a refused tax number leads back to its own box; the other refusals lead to the
        // name.
        if (refusal == SaveRefusal::TaxNumber)
            ui->edtCGC->setFocus();
        else
            ui->edtRazao->setFocus();
        return false;
    }
    return postAndAccept();
}

bool TfrmFornecedorDados::leaveTaxBox()
{
    auto& q = dm_.qrFornecedor;
    // Checked for new rows only: a supplier already stored holds its own number and would be
    // reported as a duplicate of itself.
    if (q.state() != kit::db::DataSet::State::Insert)
        return true;
    QString digits = q.field(QStringLiteral("CGC")).asString();
    // Reduces the number to its digits, so 12.345.678/0001-95 is looked up as 12345678000195. A
    // blank number is not looked up.
    digits.remove(u'.').remove(u'-').remove(u'/');
    if (digits.trimmed().isEmpty())
        return true;
    std::optional<QString> holder;
    // A failed query and a number nobody holds end alike: the user may leave the box without the
    // warning.
    if (!kit::ui::guarded([&] { holder = holderOfDigits(dm_.sharedTransaction(), digits); }) || !holder)
        return true;
    prompts().warning(QStringLiteral("Cadastro existente: ") + *holder + QStringLiteral(".\n") +
                      QStringLiteral("Verifique os dados..."));
    ui->edtCGC->setFocus();
    return false;
}

void TfrmFornecedorDados::pesquisarCnpj()
{
    auto& q = dm_.qrFornecedor;
    if (!q.isEditing())
        return;
    const QString box = q.field(QStringLiteral("CGC")).asString();
    // The refusal depends on the supplier's type as well as on the number, and an empty text means
    // that the lookup may go ahead.
    const QString refusal = cnpjLookupRefusal(q.field(QStringLiteral("TIPO")).asString(), box);
    if (!refusal.isEmpty()) {
        prompts().warning(refusal);
        return;
    }
    QString digits = box;
    digits.remove(u'.').remove(u'-').remove(u'/');
    shell::TResultCNPJ found;
    switch (shell::consultaCNPJ(digits, found)) {
    // Leaves the row untouched and adds no message of its own.
    case shell::LookupOutcome::Failed: return;
    case shell::LookupOutcome::NotFound:
        // what was typed or stored stays: an unknown number empties nothing
        prompts().error(kCnpjNaoEncontrado);
        return;
    case shell::LookupOutcome::Found: break;
    }
    // Writes into the row being edited; the user can still correct it, or drop it by cancelling.
    applyCnpj(q, digits.trimmed(), found);
}

void TfrmFornecedorDados::pesquisarCep()
{
    auto& q = dm_.qrFornecedor;
    if (!q.isEditing())
        return;
    shell::TResultCEP found;
    const auto outcome = clients::consultaCep(q.field(QStringLiteral("CEP")).asString(), found);
    // Without an outcome, or after a failed lookup, the address stays as it was.
    if (!outcome || *outcome == shell::LookupOutcome::Failed)
        return;
    // Either the switch or the particular company is enough to have the address written in
    // capitals.
    const bool upper = ctx_.controle1On(kUpperAddressSwitch) || ctx_.companyIs(kUpperAddressFirm);
    shell::copyCep(q, found, kSupplierCep, upper ? shell::LookupCase::Capitals : shell::LookupCase::AsGiven);
}

}  // namespace registers
