/*
 * Shows or edits one CENTROCUSTO row and remembers the key it was saved under. Saving starts from
 * the row passed in, puts the typed values over it and hands it to save. The dialog is accepted
 * only after the write succeeded; a missing field, a refused level or a failed write leaves it
 * open. The caller reads savedKey once the dialog has ended.
 */
#include "finance/costcentres/untCentroCustoDados.h"

#include "ui_untCentroCustoDados.h"

#include "finance/ledger/Posting.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <optional>

namespace finance::costcentres {

CentroCustoDadosBase::CentroCustoDadosBase(kit::db::Database& db, Kind kind, const Centre& row, bool editable,
                                           QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCentroCustoDados>()), db_(db), kind_(kind), row_(row)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // A new row shows no code, because its key is taken only when it is saved.
    ui->txtCodigo->setText(row.codigo ? QString::number(row.codigo) : QString());
    ui->edtDescricao->setText(row.descricao);
    ui->edtNivel->setText(QString::number(row.nivel));
    const bool centre = kind == Kind::Centre;
    ui->lblNivel->setVisible(centre);
    ui->edtNivel->setVisible(centre);
    ui->grDados->setEnabled(editable);
    ui->btnSalvar->setEnabled(editable);
    ui->btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    kit::ui::onClicked(ui->btnSalvar, this, &CentroCustoDadosBase::btnSalvarClick);
    kit::ui::onClicked(ui->btnCancelar, this, &CentroCustoDadosBase::btnCancelarClick);
}

CentroCustoDadosBase::~CentroCustoDadosBase() = default;

void CentroCustoDadosBase::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (ui->grDados->isEnabled())
        ui->edtDescricao->setFocus();
}

void CentroCustoDadosBase::btnSalvarClick()
{
    // The copy keeps the original key, by which save chooses between updating that row and, for 0,
    // inserting a new one.
    Centre c = row_;
    c.descricao = ui->edtDescricao->text().trimmed();
    if (c.descricao.isEmpty()) {
        kit::ui::prompts().warning(requiredField(ui->lblDescricao->text()));
        ui->edtDescricao->setFocus();
        return;
    }
    if (kind_ == Kind::Centre) {
        // a level that is no number stops with the conversion message
        const std::optional<int> nivel = kit::text::parseInt(ui->edtNivel->text());
        if (!nivel) {
            kit::ui::prompts().warning(QStringLiteral("'%1' não é um valor inteiro válido").arg(ui->edtNivel->text()));
            ui->edtNivel->setFocus();
            return;
        }
        // Level 0 belongs to the categorisation accounts: a centre saved there would leave this
        // register's list and appear in the other one.
        if (*nivel <= 0) {
            kit::ui::prompts().warning(requiredField(ui->lblNivel->text()));
            ui->edtNivel->setFocus();
            return;
        }
        c.nivel = *nivel;
    } else {
        c.nivel = 0;
    }
    std::optional<QString> refused;
    // Refused is caught inside the guarded call to keep it apart from other failures. The lambda
    // then ends normally, so guarded returns true and the refusal is shown below with the focus on
    // the level; after any other failure the method returns here.
    if (!kit::ui::guarded([&] {
            try {
                saved_ = save(db_, c);
            } catch (const ledger::Refused& r) {
                refused = r.text();
            }
        }))
        return;
    if (refused) {
        // the dialog stays as typed
        kit::ui::prompts().warning(*refused);
        ui->edtNivel->setFocus();
        return;
    }
    accept();
}

void CentroCustoDadosBase::btnCancelarClick()
{
    reject();
}

TfrmCentroCustoDados::TfrmCentroCustoDados(kit::db::Database& db, const Centre& row, bool editable, QWidget* parent)
    : CentroCustoDadosBase(db, Kind::Centre, row, editable, parent)
{
    setObjectName(QStringLiteral("frmCentroCustoDados"));
}

}  // namespace finance::costcentres
