/*
 * Lists suppliers from the data module's shared qrFornecedor and starts the work on one of them. A
 * search rewrites two lines of the query's SQL and lists again. Adding and changing first bring
 * the row into insert or edit state and only then open the record dialog, which works on that same
 * current row; viewing opens it without that step. Deletion is done here without the dialog.
 * Because the query is shared, closing the form has to put its SQL back.
 */
#include "registers/suppliers/untFornecedor.h"

#include "kit/ui/EnterNavigation.h"
#include "registers/pattern/RowHold.h"

#include "ui_untFornecedor.h"

#include "registers/suppliers/SupplierRules.h"
#include "registers/suppliers/untFornecedorDados.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

namespace registers {

using namespace registers::suppliers;
using kit::ui::prompts;

TfrmFornecedor::TfrmFornecedor(QWidget* parent, const Context& ctx)
    : NewerListForm(parent), ui(std::make_unique<Ui::TfrmFornecedor>()), ctx_(ctx), dm_(newerDataModule())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(QStringLiteral("frmFornecedor"));
    ui->cmbPesquisa->addItems({QStringLiteral("Razão Social"), QStringLiteral("Nome Fantasia")});

    auto* model = new kit::db::DataSetModel(&dm_.qrFornecedor, this);
    model->setColumns(QVector<kit::db::GridColumn>{
                          {QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, {}},
                          {QStringLiteral("DTCAD"), QStringLiteral("Data Cadastro"), 90, QStringLiteral("dd/MM/yyyy")},
                          {QStringLiteral("CGC"), QStringLiteral("CNPJ / CPF"), 130, {}},
                          {QStringLiteral("PESFORNECEDOR"), QStringLiteral("Forn."), 40, {}},
                          {QStringLiteral("PESFUNCIONARIO"), QStringLiteral("Func."), 40, {}},
                          {QStringLiteral("PESTRANSPORTADORA"), QStringLiteral("Transp."), 45, {}},
                          {QStringLiteral("PESARQUITETO"), QStringLiteral("Arquit."), 45, {}},
                          {QStringLiteral("RAZAO"), QStringLiteral("Razão Social"), 220, {}},
                          {QStringLiteral("FANTAZIA"), QStringLiteral("Nome Fantasia"), 180, {}}} +
                      newerGridTail());
    ui->grdFornecedor->setDataSetModel(model);

    useNameBox(ui->edtNome, ui->btnPesquisar);
    kit::ui::onClicked(ui->btnAdicionar, this, [this] { adicionar(); });
    kit::ui::onClicked(ui->btnEditar, this, [this] { editar(); });
    kit::ui::onClicked(ui->btnVisualizar, this, [this] { visualizar(); });
    kit::ui::onEvent(ui->grdFornecedor, &QAbstractItemView::doubleClicked, this, [this] { visualizar(); });
    kit::ui::onClicked(ui->btnExcluir, this, [this] { excluir(); });
    kit::ui::onClicked(ui->btnFechar, this, [this] { close(); });
    holdWhileEditing(dm_.qrFornecedor, QStringLiteral("CODIGO"), ui->grdFornecedor);
}

TfrmFornecedor::~TfrmFornecedor() = default;

// Accepting, rejecting and closing a visible dialog all arrive at done, so the query is put back
// whichever way the form is left.
void TfrmFornecedor::done(int result)
{
    // The shared query goes back to its name search, closed.
    auto& q = dm_.qrFornecedor;
    closeList(q);
    q.setLine(2, QStringLiteral("where Razao like :xRazao"));
    q.setLine(7, QStringLiteral("order by Razao"));
    QDialog::done(result);
}

void TfrmFornecedor::pesquisar()
{
    auto& q = dm_.qrFornecedor;
    // Index 1 is "Nome Fantasia", the second entry added in the constructor. It gives "Where
    // Fantazia like :xRazao" with "order by Fantazia". The parameter is called xRazao in both
    // forms, so one binding serves either column.
    const bool fantasia = ui->cmbPesquisa->currentIndex() == 1;
    q.setLine(2, fantasia ? QStringLiteral("Where Fantazia like :xRazao") : QStringLiteral("Where Razao like :xRazao"));
    q.setLine(7, fantasia ? QStringLiteral("order by Fantazia") : QStringLiteral("order by Razao"));
    listContaining(q, {QStringLiteral("xRazao")});
}

void TfrmFornecedor::openDialog(bool editUse)
{
    kit::ui::openModal<TfrmFornecedorDados>(dm_, editUse, ctx_, this);
}

void TfrmFornecedor::adicionar()
{
    // A new supplier starts as a firm (TIPO "2") with only the supplier role marked. "X" and a
    // single blank are the same two values that the dialog's role boxes write.
    const bool started = appendRow(dm_.qrFornecedor, [](kit::db::DataSet& row) {
        row.setValue(QStringLiteral("TIPO"), QStringLiteral("2"));
        row.setValue(QStringLiteral("PESFORNECEDOR"), QStringLiteral("X"));
        for (const char* role : {"PESFUNCIONARIO", "PESTRANSPORTADORA", "PESARQUITETO"})
            row.setValue(QLatin1String(role), QStringLiteral(" "));
    });
    // Without a started row the dialog would open on whichever supplier is current, so it is
    // skipped.
    if (started)
        openDialog(true);
}

void TfrmFornecedor::editar()
{
    if (editRow(dm_.qrFornecedor))
        openDialog(true);
}

void TfrmFornecedor::visualizar()
{
    auto& q = dm_.qrFornecedor;
    // No edit is begun here, and the dialog is told it is for viewing, so its salvar refuses.
    if (q.isActive() && !q.isEmpty())
        openDialog(false);
}

// The checks run from cheap to costly: a current row, the user's right, payables, then the
// question. True comes back only when the row was removed and its history written.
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
    // Set as the last step inside the guarded block, so an early return or an exception leaves it
    // false.
    bool deleted = false;
    kit::ui::guarded([&] {
        const qint64 code = q.field(QStringLiteral("CODIGO")).asInt64();
        // This first look spares the user a question whose answer could not be carried out.
        if (hasPayables(dm_.sharedTransaction(), code)) {
            prompts().warning(kHasMovement);
            return;
        }
        // The supplier asked about, or none: a list read again while the
        // question waits stands on the neighbour when this one is gone.
        const kit::ui::AskedRow asked(q);
        if (!prompts().confirm(kConfirmDeleteNewer, QStringLiteral("Exclusão")) || !asked.standOn())
            return;
        // Read before the removal, since afterwards the current row is no longer this supplier.
        const QString name = q.field(QStringLiteral("RAZAO")).asString();
        // Asked again with the supplier's row taken: a payable another seat
        // wrote while the question was open, or is writing now, keeps it.
        kit::db::Transaction& tr = dm_.sharedTransaction();
        try {
            holdRow(tr, QStringLiteral("FORNECEDORES"), QStringLiteral("CODIGO"), code);
            if (hasPayables(tr, code)) {
                // Rolled back before the message, so that the supplier's row is not kept taken
                // while the warning waits for the user.
                tr.rollback();
                prompts().warning(kHasMovement);
                return;
            }
            q.remove();
        } catch (...) {
            // The failing call may already have ended the transaction, so it is rolled back only
            // while active. The exception then goes on to the guarded block around it.
            if (tr.isActive())
                tr.rollback();
            throw;
        }
        // Written after the removal, so a refused delete leaves no history. Code 12 with name ABC
        // ends the text with "12-ABC.".
        dm_.gravaHistorico(ctx_.userCode, kPlace,
                           QStringLiteral("Exclusão no Cadastro de Fornecedores - Fornecedor Excluído: ") +
                               QString::number(code) + u'-' + name + u'.');
        deleted = true;
    });
    return deleted;
}

}  // namespace registers
