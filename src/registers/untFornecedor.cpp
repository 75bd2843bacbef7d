/*
 * Keeps a searchable grid over the data module's shared qrFornecedor and acts on its current row.
 * The first time the form is shown it lists the suppliers with an empty search; later searches
 * close the query, change two lines of its SQL and open it again. Adding and changing put the
 * dataset into insert or edit state before the record dialog opens on the same row. Database
 * errors are caught within each action and shown as a message, and closing the form restores the
 * query's SQL.
 */
#include "registers/untFornecedor.h"

#include "ui_untFornecedor.h"

#include "registers/SupplierRules.h"
#include "registers/untFornecedorDados.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

#include <stdexcept>

namespace registers {

using namespace registers::suppliers;
using kit::ui::prompts;

namespace {

// Called while the constructor initialises dm_, which is a reference and cannot stand for a
// missing module. If there is none, the exception stops the form from being built at all.
shell::Tdm& dataModule()
{
    if (!shell::dm)
        throw std::logic_error("data module not created");
    return *shell::dm;
}

}  // namespace

TfrmFornecedor::TfrmFornecedor(QWidget* parent, const Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmFornecedor>()), ctx_(ctx), dm_(dataModule())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFornecedor"));
    ui->cmbPesquisa->addItems({QStringLiteral("Razão Social"), QStringLiteral("Nome Fantasia")});

    // The model reads the shared query directly, so the grid and the record dialog work on the
    // same current row. The form is its parent and deletes it.
    auto* model = new kit::db::DataSetModel(&dm_.qrFornecedor, this);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, {}},
                       {QStringLiteral("DTCAD"), QStringLiteral("Data Cadastro"), 90, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("CGC"), QStringLiteral("CNPJ / CPF"), 130, {}},
                       {QStringLiteral("PESFORNECEDOR"), QStringLiteral("Forn."), 40, {}},
                       {QStringLiteral("PESFUNCIONARIO"), QStringLiteral("Func."), 40, {}},
                       {QStringLiteral("PESTRANSPORTADORA"), QStringLiteral("Transp."), 45, {}},
                       {QStringLiteral("PESARQUITETO"), QStringLiteral("Arquit."), 45, {}},
                       {QStringLiteral("RAZAO"), QStringLiteral("Razão Social"), 220, {}},
                       {QStringLiteral("FANTAZIA"), QStringLiteral("Nome Fantasia"), 180, {}},
                       {QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 200, {}},
                       {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 120, {}},
                       {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 120, {}},
                       {QStringLiteral("CEP"), QStringLiteral("CEP"), 80, {}},
                       {QStringLiteral("UF"), QStringLiteral("UF"), 30, {}},
                       {QStringLiteral("CONTATO"), QStringLiteral("Contato"), 120, {}},
                       {QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), 110, {}},
                       {QStringLiteral("EMAIL"), QStringLiteral("e-mail"), 160, {}},
                       {QStringLiteral("SITE"), QStringLiteral("Site"), 140, {}},
                       {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 35, {}},
                       {QStringLiteral("OBS"), QStringLiteral("Observação"), 200, {}}});
    ui->grdFornecedor->setDataSetModel(model);

    connect(ui->btnPesquisar, &QAbstractButton::clicked, this, [this] { pesquisar(); });
    connect(ui->edtNome, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    kit::ui::keepEnterInWidget(ui->edtNome);
    connect(ui->btnAdicionar, &QAbstractButton::clicked, this, [this] { adicionar(); });
    connect(ui->btnEditar, &QAbstractButton::clicked, this, [this] { editar(); });
    connect(ui->btnVisualizar, &QAbstractButton::clicked, this, [this] { visualizar(); });
    connect(ui->grdFornecedor, &kit::ui::DbGrid::rowActivated, this, [this] { visualizar(); });
    connect(ui->btnExcluir, &QAbstractButton::clicked, this, [this] { excluir(); });
    connect(ui->btnFechar, &QAbstractButton::clicked, this, [this] { close(); });
}

TfrmFornecedor::~TfrmFornecedor() = default;

void TfrmFornecedor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends further show events, for instance when a minimised window is restored. Without this
    // flag each of them would empty the search box and run the list again.
    if (shown_)
        return;
    shown_ = true;
    ui->edtNome->clear();
    // The box has just been cleared, so this first search uses the pattern "%%" and lists every
    // supplier whose name is not null.
    pesquisar();
    ui->edtNome->setFocus();
}

// Runs for accept, reject and the closing of the visible window alike, so later users of the query
// find it in its usual form.
void TfrmFornecedor::done(int result)
{
    // The shared query goes back to its name search, closed.
    auto& q = dm_.qrFornecedor;
    // A row still being edited is given up explicitly before the query is closed.
    if (q.isEditing())
        q.cancel();
    q.close();
    q.setLine(2, QStringLiteral("where Razao like :xRazao"));
    q.setLine(7, QStringLiteral("order by Razao"));
    QDialog::done(result);
}

void TfrmFornecedor::pesquisar()
{
    auto& q = dm_.qrFornecedor;
    // Index 1 is "Nome Fantasia", the second entry of the box; any other index searches and sorts
    // by Razao.
    const bool fantasia = ui->cmbPesquisa->currentIndex() == 1;
    try {
        q.close();
        q.setLine(2, fantasia ? QStringLiteral("Where Fantazia like :xRazao") : QStringLiteral("Where Razao like :xRazao"));
        q.setLine(7, fantasia ? QStringLiteral("order by Fantazia") : QStringLiteral("order by Razao"));
        // The text may stand anywhere in the name: "mad" is bound as "%mad%". A % or _ typed by
        // the user acts as a wildcard too. The parameter is named xRazao even when Fantazia is
        // searched.
        q.bind(QStringLiteral("xRazao"), QString(QLatin1Char('%') + ui->edtNome->text() + QLatin1Char('%')));
        q.open();
    } catch (const kit::db::DbError& e) {
        // The query can be left closed after an error, which is why the other actions ask isActive
        // before they touch a row.
        prompts().error(e.message());
    }
}

// The dialog receives the data module rather than a copy of the supplier, so the current row must
// not be moved between preparing it and this call.
void TfrmFornecedor::openDialog(bool editUse)
{
    kit::ui::openModal<TfrmFornecedorDados>(dm_, editUse, ctx_, this);
}

void TfrmFornecedor::adicionar()
{
    auto& q = dm_.qrFornecedor;
    try {
        // A row can be appended only to an open query, so after a failed or missing search the
        // list is opened first.
        if (!q.isActive())
            pesquisar();
        q.append();
        // The new row starts as a firm with the supplier role marked "X" and the other three roles
        // set to a blank. The user can change all of this in the dialog.
        q.setValue(QStringLiteral("TIPO"), QStringLiteral("2"));
        q.setValue(QStringLiteral("PESFORNECEDOR"), QStringLiteral("X"));
        for (const char* role : {"PESFUNCIONARIO", "PESTRANSPORTADORA", "PESARQUITETO"})
            q.setValue(QLatin1String(role), QStringLiteral(" "));
    } catch (const kit::db::DbError& e) {
        prompts().error(e.message());
        // The dialog is not opened when the new row could not be prepared.
        return;
    }
    openDialog(true);
}

void TfrmFornecedor::editar()
{
    auto& q = dm_.qrFornecedor;
    if (!q.isActive() || q.isEmpty())
        return;
    try {
        // Edit state comes first, because the dialog's save does nothing on a row that is not
        // being edited.
        q.edit();
    } catch (const kit::db::DbError& e) {
        prompts().error(e.message());
        return;
    }
    openDialog(true);
}

void TfrmFornecedor::visualizar()
{
    auto& q = dm_.qrFornecedor;
    if (!q.isActive() || q.isEmpty())
        return;
    // The dataset is left out of edit state, so the dialog only displays the row.
    openDialog(false);
}

// Needs a current row, then the user's right, then a supplier without payables, and only then
// asks. Each refusal shows its own message, while a "no" to the question returns false silently.
bool TfrmFornecedor::excluir()
{
    auto& q = dm_.qrFornecedor;
    if (!q.isActive() || q.isEmpty()) {
        prompts().warning(kNoneSelected);
        return false;
    }
    if (!ctx_.granted(kRightExclui)) {
        prompts().warning(kRefusal);
        return false;
    }
    try {
        // Code and name are both read before the removal, as the history text needs them once the
        // row has gone.
        const qint64 code = q.field(QStringLiteral("CODIGO")).asInt64();
        if (hasPayables(dm_.sharedTransaction(), code)) {
            prompts().warning(kHasMovement);
            return false;
        }
        if (!prompts().confirm(kConfirmDeleteNewer, QStringLiteral("Exclusão")))
            return false;
        const QString name = q.field(QStringLiteral("RAZAO")).asString();
        q.remove();
        // Reached only when the removal did not throw. For code 12 and name ABC the text ends with
        // "12-ABC.".
        dm_.gravaHistorico(ctx_.userCode, kPlace,
                           QStringLiteral("Exclusão no Cadastro de Fornecedores - Fornecedor Excluído: ")
                               + QString::number(code) + u'-' + name + u'.');
    } catch (const kit::db::DbError& e) {
        prompts().error(e.message());
        return false;
    }
    return true;
}

}  // namespace registers
