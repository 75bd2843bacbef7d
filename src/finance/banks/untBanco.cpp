/*
 * Runs the bank list: search by name, the grid, and the dialog that adds, changes or shows a bank.
 * The grid, the dialog and the deletion all work on one query, dm_.qrBanco, so its current row is
 * the bank acted on. Deletion is handled here from the first check to the history line.
 */
#include "finance/banks/untBanco.h"

#include "ui_untBanco.h"

#include "finance/banks/BankRegister.h"
#include "finance/banks/untBancoDados.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/RegisterPattern.h"
#include "shell/Dm.h"

#include <QScopeGuard>

namespace finance::banks {

using kit::ui::prompts;

TfrmBanco::TfrmBanco(QWidget* parent, const registers::Context& ctx)
    : NewerListForm(parent), ui(std::make_unique<Ui::TfrmBanco>()), ctx_(ctx), dm_(registers::newerDataModule())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmBanco"));
    auto* model = new kit::db::DataSetModel(&dm_.qrBanco, this);
    model->setColumns({{QStringLiteral("BANCODIGO"), QStringLiteral("Código"), 60},
                       {QStringLiteral("BANNOME"), QStringLiteral("Nome do Banco"), 380}});
    ui->DBGrid1->setDataSetModel(model);

    useNameBox(ui->edtNome, ui->btnPesquisar);
    holdWhileEditing(dm_.qrBanco, QStringLiteral("BANCODIGO"), ui->DBGrid1);
    kit::ui::onClicked(ui->btnAdicionar, this, [this] { adicionar(); });
    kit::ui::onClicked(ui->btnEditar, this, [this] { editar(); });
    kit::ui::onClicked(ui->btnVisualizar, this, [this] { visualizar(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { visualizar(); });
    kit::ui::onClicked(ui->btnExcluir, this, [this] { excluir(); });
    kit::ui::onClicked(ui->btnFechar, this, [this] { close(); });
}

TfrmBanco::~TfrmBanco() = default;

// QDialog sends both accept and reject through done, so the query is closed here whichever way the
// window ends.
void TfrmBanco::done(int result)
{
    closeList(dm_.qrBanco);
    QDialog::done(result);
}

void TfrmBanco::pesquisar()
{
    listContaining(dm_.qrBanco, {QStringLiteral("xBanco")});
}

void TfrmBanco::openDialog(bool editUse)
{
    // editUse is true for adding and changing and false for viewing.
    kit::ui::openModal<TfrmBancoDados>(dm_, editUse, this);
}

void TfrmBanco::adicionar()
{
    // The empty function sets no starting values in the new row. The dialog opens only if the row
    // was really appended.
    if (appendRow(dm_.qrBanco, [](kit::db::DataSet&) {}))
        openDialog(true);
}

void TfrmBanco::editar()
{
    if (editRow(dm_.qrBanco))
        openDialog(true);
}

void TfrmBanco::visualizar()
{
    auto& q = dm_.qrBanco;
    if (q.isActive() && !q.isEmpty())
        openDialog(false);
}

// Returns true only once the row is removed and the history call has returned; a refusal, a "no"
// or an error leaves it false.
bool TfrmBanco::excluir()
{
    auto& q = dm_.qrBanco;
    if (!q.isActive() || q.isEmpty()) {
        prompts().warning(kNenhumBanco);
        return false;
    }
    if (!ctx_.granted(kRightExclui)) {
        prompts().warning(registers::kRefusal);
        return false;
    }
    bool deleted = false;
    kit::ui::guarded([&] {
        const QString code = q.field(QStringLiteral("BANCODIGO")).asString();
        // This first look spares the user a question about a bank that cannot go; the hook below
        // repeats it when it counts.
        if (hasCheques(dm_.sharedTransaction(), code)) {
            prompts().warning(kComMovimentacao);
            return;
        }
        // The bank deleted is the one the question was asked about.
        const kit::ui::AskedRow asked(q, {QStringLiteral("BANCODIGO")}, {code});
        // standOn is tried only after a "yes", and the deletion is dropped if it fails.
        if (!prompts().confirm(kConfirmaExclusao, QStringLiteral("Exclusão")) || !asked.standOn())
            return;
        // Read before remove(), since the history line needs the name after the row is gone.
        const QString name = q.field(QStringLiteral("BANNOME")).asString();
        // A cheque recorded with this bank on another seat while the
        // question was open keeps it: asked again in the delete's own
        // transaction, with the bank's row held.
        bool named = false;
        q.beforeDelete = [&](kit::db::DataSet& ds) {
            kit::db::Transaction& tr = ds.transaction();
            tr.start();
            kit::db::Query lock(tr, QStringLiteral("select BANCODIGO from BANCO where BANCODIGO = :b with lock"));
            lock.bind(QStringLiteral("b"), code);
            lock.open();
            // Closing the cursor does not release the row: Firebird keeps a "with lock" row held
            // until the transaction ends.
            lock.close();
            if (hasCheques(tr, code)) {
                // Set before the throw that stops the removal, so the catch below can tell this
                // refusal from any other database error.
                named = true;
                throw kit::db::DbError(kComMovimentacao);
            }
        };
        // The hook refers to local variables while the query outlives this call, so it must be
        // cleared on every way out, early returns and exceptions included.
        const auto hookEnds = qScopeGuard([&q] { q.beforeDelete = nullptr; });
        try {
            q.remove();
        } catch (const kit::db::DbError&) {
            // Other database errors go on to the guard around this block.
            if (!named)
                throw;
            prompts().warning(kComMovimentacao);
            return;
        }
        dm_.gravaHistorico(ctx_.userCode, kLugarHistorico, deletionHistory(code, name));
        deleted = true;
    });
    return deleted;
}

}  // namespace finance::banks
