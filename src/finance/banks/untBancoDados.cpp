/*
 * Edits or shows the current row of the shared bank query through two boxes bound to its fields.
 * The caller puts the query into insert or edit beforehand, since nothing here does. Saving checks
 * the fields and posts, and both accepting and rejecting end in done, which drops an edit still
 * pending.
 */
#include "finance/banks/untBancoDados.h"

#include "ui_untBancoDados.h"

#include "finance/banks/BankRegister.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

namespace finance::banks {

using kit::ui::prompts;

TfrmBancoDados::TfrmBancoDados(shell::Tdm& dm, bool editUse, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmBancoDados>()), dm_(dm), editUse_(editUse)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmBancoDados"));
    auto* link = new kit::ui::DataLink(&dm_.qrBanco, this);
    // Typing alone must not put the shared query into editing, the state that salvar and done both
    // go by.
    link->setAutoEdit(false);
    link->bind(ui->edtCodigo, QStringLiteral("BANCODIGO"));
    link->bind(ui->edtNome, QStringLiteral("BANNOME"));
    ui->grDados->setEnabled(editUse_);
    ui->btnSalvar->setEnabled(editUse_);
    ui->btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    kit::ui::onClicked(ui->btnSalvar, this, [this] { salvar(); });
    kit::ui::onClicked(ui->btnCancelar, this, [this] { reject(); });
    kit::ui::installEnterNavigation(this);
}

TfrmBancoDados::~TfrmBancoDados() = default;

void TfrmBancoDados::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (editUse_)
        ui->edtCodigo->setFocus();
}

bool TfrmBancoDados::salvar()
{
    auto& q = dm_.qrBanco;
    if (!editUse_ || !q.isEditing())
        return false;
    // The query's fields are checked rather than the boxes, so what is tested is what post writes;
    // one missing value is told at a time.
    switch (
        saveRefusal(q.field(QStringLiteral("BANCODIGO")).asString(), q.field(QStringLiteral("BANNOME")).asString())) {
    case Missing::Nome:
        prompts().warning(missingText(kCaptionNome));
        ui->edtNome->setFocus();
        return false;
    case Missing::Codigo:
        prompts().warning(missingText(kCaptionCodigo));
        ui->edtCodigo->setFocus();
        return false;
    case Missing::None: break;
    }
    // A refused insert or update (a code already there) is shown; the row
    // stays in editing and the dialog open.
    if (!kit::ui::guarded([&q] { q.post(); }))
        return false;
    // Comes only after the post, because accept runs done, which would cancel a row still in
    // editing.
    accept();
    return true;
}

void TfrmBancoDados::done(int result)
{
    // Closing without a save leaves nothing half-edited in the shared query.
    if (dm_.qrBanco.isEditing())
        dm_.qrBanco.cancel();
    QDialog::done(result);
}

}  // namespace finance::banks
