/*
 * Shows the clients in a grid and opens the detail dialog to add, change or view one. The grid and
 * the dialog work on the same client query in the data module, so the row that is current or being
 * edited here is the one the dialog receives. Adding and changing first put that query into the
 * matching state and open the dialog only if this succeeds; viewing leaves its state alone. The
 * query is closed together with the form.
 */
#include "registers/clients/untCliente.h"

#include "ui_untCliente.h"

#include "registers/clients/untClienteDados.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/FormLaunch.h"
#include "shell/Dm.h"

namespace registers {

TfrmCliente::TfrmCliente(QWidget* parent, const Context& ctx)
    : NewerListForm(parent), ui(std::make_unique<Ui::TfrmCliente>()), ctx_(ctx), dm_(newerDataModule())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCliente"));
    // Parented to the form, so Qt deletes the model with it.
    auto* model = new kit::db::DataSetModel(&dm_.qrCliente, this);
    const QString date = QStringLiteral("dd/MM/yyyy");
    model->setColumns({{QStringLiteral("CLI_NUMERO"), QStringLiteral("Código"), 60, {}},
                       {QStringLiteral("CLI_TIPO"), QStringLiteral("Tipo"), 35, {}},
                       {QStringLiteral("CLI_DATA_CADASTRO"), QStringLiteral("Data Cadastro"), 85, date},
                       {QStringLiteral("CLI_VENDEDOR"), QStringLiteral("Vendedor"), 120, {}},
                       {QStringLiteral("CLI_NOME"), QStringLiteral("Nome"), 220, {}},
                       {QStringLiteral("CLI_FANTASIA"), QStringLiteral("Nome Fantasia / Apelido"), 160, {}},
                       {QStringLiteral("CLI_CPF"), QStringLiteral("CPF / CNPJ"), 130, {}},
                       {QStringLiteral("CLI_RG"), QStringLiteral("RG / IE"), 110, {}},
                       {QStringLiteral("CLI_ENDERECO"), QStringLiteral("Endereço"), 200, {}},
                       {QStringLiteral("CLI_NUM"), QStringLiteral("Número"), 60, {}},
                       {QStringLiteral("CLI_BAIRRO"), QStringLiteral("Bairro"), 120, {}},
                       {QStringLiteral("CLI_CIDADE"), QStringLiteral("Cidade"), 120, {}},
                       {QStringLiteral("CLI_UF"), QStringLiteral("UF"), 30, {}},
                       {QStringLiteral("CLI_CEP"), QStringLiteral("CEP"), 80, {}},
                       {QStringLiteral("CLI_TELEFONE"), QStringLiteral("Telefone"), 110, {}},
                       {QStringLiteral("CLI_CELULAR"), QStringLiteral("Celular"), 110, {}},
                       {QStringLiteral("CLI_CONTATO"), QStringLiteral("Contato"), 120, {}},
                       {QStringLiteral("CLI_EMAIL"), QStringLiteral("e-mail"), 160, {}},
                       {QStringLiteral("CLI_REFERENCIA"), QStringLiteral("Referência"), 160, {}},
                       {QStringLiteral("CLI_HIST"), QStringLiteral("Histórico"), 200, {}}});
    ui->grdCliente->setDataSetModel(model);
    useNameBox(ui->edtNome, ui->btnPesquisar);
    kit::ui::onClicked(ui->btnAdicionar, this, [this] { adicionar(); });
    kit::ui::onClicked(ui->btnEditar, this, [this] { editar(); });
    kit::ui::onClicked(ui->btnVisualizar, this, [this] { visualizar(); });
    kit::ui::onEvent(ui->grdCliente, &QAbstractItemView::doubleClicked, this, [this] { visualizar(); });
    kit::ui::onClicked(ui->btnFechar, this, [this] { close(); });
    holdWhileEditing(dm_.qrCliente, QStringLiteral("CLI_NUMERO"), ui->grdCliente);
}

// Defined here, where ui_untCliente.h makes the Ui class complete; the unique_ptr needs that to
// delete it.
TfrmCliente::~TfrmCliente() = default;

// QDialog sends accept, reject and the closing of a visible dialog through here, so the list is
// closed whichever way the form ends.
void TfrmCliente::done(int result)
{
    closeList(dm_.qrCliente);
    QDialog::done(result);
}

void TfrmCliente::pesquisar()
{
    listContaining(dm_.qrCliente, {QStringLiteral("xNome")});
}

// Passes true when the row has just been put into insert or edit state, and false for viewing
// only.
void TfrmCliente::openDialog(bool editUse)
{
    kit::ui::openModal<TfrmClienteDados>(dm_, editUse, ctx_, this);
}

// Adding and changing test no right: the menu entry is the gate.
bool TfrmCliente::adicionar()
{
    // CLI_TIPO is set while the row is being appended, so the dialog already finds a type in it.
    // The true returned below means that the dialog was opened, not that the client was saved.
    if (!appendRow(dm_.qrCliente, [](kit::db::DataSet& row) { row.setValue(QStringLiteral("CLI_TIPO"), 2); }))
        return false;
    openDialog(true);
    return true;
}

bool TfrmCliente::editar()
{
    // If the row cannot be put into edit state, the dialog stays closed and the caller gets false.
    if (!editRow(dm_.qrCliente))
        return false;
    openDialog(true);
    return true;
}

void TfrmCliente::visualizar()
{
    auto& q = dm_.qrCliente;
    // Does nothing on a closed or empty list, where there is no current row to show.
    if (q.isActive() && !q.isEmpty())
        openDialog(false);
}

}  // namespace registers
