/*
 * Shows one supplier, the current record of the shared qrFornecedor query, and lets it be edited
 * in edit use. A DataLink ties the boxes to fields; the checks, lookups and save then work on the
 * query, not on the boxes. The dialog calls neither edit nor insert, so the query must already be
 * in such a state when it opens, or saving and both lookups do nothing. A successful post accepts
 * the dialog, and done() cancels an edit that is still open.
 */
#include "registers/untFornecedorDados.h"

#include "ui_untFornecedorDados.h"

#include "registers/ClientRules.h"
#include "registers/SupplierRules.h"

#include "kit/db/Error.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"
#include "shell/routines/WebLookups.h"

#include <QKeyEvent>

namespace registers {

using namespace registers::suppliers;
using kit::ui::prompts;

// dm is kept as a reference and must outlive the dialog, while ctx is stored as a copy. setupUi()
// has to run first, since the rest of the body reaches into the widgets it creates.
TfrmFornecedorDados::TfrmFornecedorDados(shell::Tdm& dm, bool editUse, const Context& ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmFornecedorDados>()), dm_(dm), ctx_(ctx), editUse_(editUse)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFornecedorDados"));
    link_ = new kit::ui::DataLink(&dm_.qrFornecedor, this);
    link_->setAutoEdit(false);
    const std::pair<QWidget*, const char*> bound[] = {
        {ui->edtDataCadastro, "DTCAD"}, {ui->edtCGC, "CGC"}, {ui->edtInscricao, "INSCRICAO"},
        {ui->edtRazao, "RAZAO"}, {ui->edtFantasia, "FANTAZIA"}, {ui->edtNascimento, "FORNASCIMENTO"},
        {ui->edtContato, "CONTATO"}, {ui->edtTelefone, "TELEFONE"}, {ui->edtFax, "FAX"},
        {ui->edtMail, "EMAIL"}, {ui->edtSite, "SITE"}, {ui->edtPix, "FORPIX"}, {ui->edtBanco, "BANCO"},
        {ui->edtAgencia, "AGENCIA"}, {ui->edtConta, "CONTA"}, {ui->edtFavorecido, "FAVORECIDO"},
        {ui->edtCEP, "CEP"}, {ui->edtEndereco, "ENDERECO"}, {ui->edtComplemento, "COMPLEMENTO"},
        {ui->edtBairro, "BAIRRO"}, {ui->edtCidade, "CIDADE"}, {ui->edtUF, "UF"}, {ui->edtObs, "OBS"},
    };
    for (const auto& [w, field] : bound)
        link_->bind(w, QLatin1String(field));
    // The last two arguments are the values for ticked and unticked, so an unticked role is one
    // space, not an empty text.
    link_->bindCheck(ui->chkFornecedor, QStringLiteral("PESFORNECEDOR"), QStringLiteral("X"), QStringLiteral(" "));
    link_->bindCheck(ui->chkFuncionario, QStringLiteral("PESFUNCIONARIO"), QStringLiteral("X"), QStringLiteral(" "));
    link_->bindCheck(ui->chkTransportadora, QStringLiteral("PESTRANSPORTADORA"), QStringLiteral("X"),
                     QStringLiteral(" "));
    link_->bindCheck(ui->chkArquiteto, QStringLiteral("PESARQUITETO"), QStringLiteral("X"), QStringLiteral(" "));
    // textEdited is emitted for typing but not for setText(), so the rewrite does not call itself
    // again. The comparison spares text that is already lower case, because setText() would move
    // the cursor to the end: "Ana@x" is rewritten, "ana@x" is left alone.
    for (QLineEdit* box : {ui->edtMail, ui->edtSite})
        connect(box, &QLineEdit::textEdited, box, [box](const QString& t) {
            if (t != t.toLower())
                box->setText(t.toLower());
        });

    // clicked comes from the user and not from setChecked(), so applyType() can set the buttons
    // without writing TIPO back.
    connect(ui->rbJuridica, &QRadioButton::clicked, this, [this] { setType(QStringLiteral("2")); });
    connect(ui->rbFisica, &QRadioButton::clicked, this, [this] { setType(QStringLiteral("1")); });
    connect(ui->btnSalvar, &QAbstractButton::clicked, this, [this] { salvar(); });
    connect(ui->btnCancelar, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(ui->btnPesquisaCNPJ, &QAbstractButton::clicked, this, [this] { pesquisarCnpj(); });
    connect(ui->btnPesquisaCEP, &QAbstractButton::clicked, this, [this] { pesquisarCep(); });
    // The result is dropped here; on a duplicate, leaveTaxBox() itself brings the focus back.
    connect(ui->edtCGC, &QLineEdit::editingFinished, this, [this] { leaveTaxBox(); });
    kit::ui::installEnterNavigation(this);
    // Qt asks the latest installed filter first, so this one goes ahead of any filter the Enter
    // navigation has put on the notes box.
    ui->edtObs->installEventFilter(this);

    ui->grDados->setEnabled(editUse_);
    ui->btnSalvar->setEnabled(editUse_);
    applyType();
}

TfrmFornecedorDados::~TfrmFornecedorDados() = default;

void TfrmFornecedorDados::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (editUse_)
        ui->edtCGC->setFocus();
}

// accept() and reject() both end here, and Esc or the window's close button arrive through
// reject(). The cancel comes before the base call, so the query has left its edit by the time a
// modal caller resumes.
void TfrmFornecedorDados::done(int result)
{
    // Closing without a save leaves nothing half-edited in the shared query.
    if (dm_.qrFornecedor.isEditing())
        dm_.qrFornecedor.cancel();
    QDialog::done(result);
}

// In the notes box, Enter from the main block or the keypad moves to the save button. Returning
// true swallows the key, so it adds no line break.
bool TfrmFornecedorDados::eventFilter(QObject* watched, QEvent* e)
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

// TIPO is written before applyType() reads it back. Outside an edit nothing is written, and
// applyType() returns the buttons to the stored type.
void TfrmFornecedorDados::setType(const QString& type)
{
    auto& q = dm_.qrFornecedor;
    if (q.isEditing())
        q.setValue(QStringLiteral("TIPO"), type);
    applyType();
}

// TIPO "1", with blanks around it trimmed, gives the person labels (CPF, RG); any other value, an
// empty one included, gives the company labels. The state checks come first so that TIPO is not
// read from a closed query, or from an empty one outside an edit.
void TfrmFornecedorDados::applyType()
{
    auto& q = dm_.qrFornecedor;
    const bool person = q.isActive() && (q.isEditing() || !q.isEmpty())
                        && q.field(QStringLiteral("TIPO")).asString().trimmed() == QLatin1String("1");
    {
        const QSignalBlocker a(ui->rbFisica), b(ui->rbJuridica);
        ui->rbFisica->setChecked(person);
        ui->rbJuridica->setChecked(!person);
    }
    ui->lblCGC->setText(person ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    ui->lblInscricao->setText(person ? QStringLiteral("Identidade (RG)") : QStringLiteral("Insc. Estadual"));
    ui->lblRazao->setText(person ? QStringLiteral("Nome Completo") : QStringLiteral("Razão Social"));
    ui->lblFantasia->setText(person ? QStringLiteral("Apelido") : QStringLiteral("Nome de Fantasia"));
}

bool TfrmFornecedorDados::salvar()
{
    auto& q = dm_.qrFornecedor;
    if (!editUse_ || !q.isEditing())
        return false;
    // The current labels go into the message, so it names CPF or CNPJ according to the type on
    // screen.
    const SaveRefusal refusal = newerSaveRefusal(q);
    if (refusal != SaveRefusal::None) {
        prompts().warning(refusalText(refusal, ui->lblCGC->text(), ui->lblRazao->text()));
        if (refusal == SaveRefusal::TaxNumber)
            ui->edtCGC->setFocus();
        else
            ui->edtRazao->setFocus();
        return false;
    }
    try {
        q.post();
    } catch (const kit::db::DbError& e) {
        prompts().error(e.message());
        return false;
    }
    // Must follow the post: accept() leads to done(), which would cancel an edit still open.
    accept();
    return true;
}

// Checks for a duplicate only while inserting, since an existing supplier would find its own
// number. A database error is shown but still gives true.
bool TfrmFornecedorDados::leaveTaxBox()
{
    auto& q = dm_.qrFornecedor;
    if (q.state() != kit::db::DataSet::State::Insert)
        return true;
    // Punctuation is dropped before the search: "12.345.678/0001-90" becomes "12345678000190".
    QString digits = q.field(QStringLiteral("CGC")).asString();
    digits.remove(u'.').remove(u'-').remove(u'/');
    if (digits.trimmed().isEmpty())
        return true;
    try {
        if (const auto holder = holderOfDigits(dm_.sharedTransaction(), digits)) {
            prompts().warning(QStringLiteral("Cadastro existente: ") + *holder + QStringLiteral(".\n")
                              + QStringLiteral("Verifique os dados..."));
            ui->edtCGC->setFocus();
            return false;
        }
    } catch (const kit::db::DbError& e) {
        prompts().error(e.message());
    }
    return true;
}

void TfrmFornecedorDados::pesquisarCnpj()
{
    auto& q = dm_.qrFornecedor;
    if (!q.isEditing())
        return;
    const QString box = q.field(QStringLiteral("CGC")).asString();
    // An empty text means the lookup may go ahead; otherwise it is the message to show.
    const QString refusal = cnpjLookupRefusal(q.field(QStringLiteral("TIPO")).asString(), box);
    if (!refusal.isEmpty()) {
        prompts().warning(refusal);
        return;
    }
    QString digits = box;
    digits.remove(u'.').remove(u'-').remove(u'/');
    shell::TResultCNPJ found;
    if (shell::consultaCNPJ(digits, found) == shell::LookupOutcome::Failed)
        return;
    applyCnpj(q, digits.trimmed(), found);
}

void TfrmFornecedorDados::pesquisarCep()
{
    auto& q = dm_.qrFornecedor;
    if (!q.isEditing())
        return;
    const QString cep = q.field(QStringLiteral("CEP")).asString();
    if (!clients::cepWellTyped(cep)) {
        prompts().information(clients::kCepBadlyTyped);
        return;
    }
    shell::TResultCEP found;
    if (shell::consultaCEP(cep, found) == shell::LookupOutcome::Failed)
        return;
    // Either the switch or the company match is enough to turn on the last argument.
    applyCep(q, found, ctx_.controle1On(kUpperAddressSwitch) || ctx_.companyIs(kUpperAddressFirm));
}

}  // namespace registers
