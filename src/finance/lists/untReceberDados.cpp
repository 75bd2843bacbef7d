/*
 * Fills the dialog once, in its constructor, from the row the caller's data set stands on. The
 * data set is not kept, so scrolling the list afterwards changes nothing here. The entry group and
 * the save button are switched off, and the one action wired closes the dialog as rejected.
 */
#include "finance/lists/untReceberDados.h"

#include "ui_untReceberDados.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"

namespace finance::lists {

TfrmReceberDados::TfrmReceberDados(const kit::db::DataSet& receber, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmReceberDados>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmReceberDados"));
    kit::ui::installEnterNavigation(this);
    // The three helpers hold the data set by reference and are used only while the constructor
    // runs.
    const auto text = [&receber](const char* f) { return receber.field(QLatin1String(f)).asString(); };
    // A date that is not valid leaves its box empty instead of being passed to the formatter.
    const auto date = [&receber](const char* f) {
        const QDate d = receber.field(QLatin1String(f)).asDate();
        return d.isValid() ? kit::text::formatDate(d) : QString();
    };
    const auto amount = [&receber](const char* f) {
        return kit::text::formatFloat(QStringLiteral("###,###,##0.00"), receber.field(QLatin1String(f)).money());
    };
    ui->edtCodigo->setText(text("CODIGO"));
    ui->edtPedido->setText(text("C_VENDA"));
    ui->edtCodCliente->setText(text("C_CLIENTE"));
    ui->edtCliente->setText(text("CLIENTE"));
    ui->edtDtLan->setText(date("DTLAN"));
    ui->edtDtVen->setText(date("DTVEN"));
    ui->edtValorPa->setText(amount("VALOR_PA"));
    ui->edtParcela->setText(text("PARCELA"));
    ui->edtDtPgto->setText(date("DTPGTO"));
    ui->edtValorPg->setText(amount("VALOR_PG"));
    ui->cbClassificacao->addItems({QStringLiteral("Normal"), QStringLiteral("Especial")});
    // shown only: receiving is done by the collection screen
    ui->grEntrada->setEnabled(false);
    ui->btnSalvar->setEnabled(false);
    // Escape takes the same path as a click, through btnCancelarClick.
    ui->btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    kit::ui::onClicked(ui->btnCancelar, this, &TfrmReceberDados::btnCancelarClick);
}

TfrmReceberDados::~TfrmReceberDados() = default;

void TfrmReceberDados::btnCancelarClick()
{
    reject();
}

}  // namespace finance::lists
