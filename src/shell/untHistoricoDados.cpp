/*
 * Copies the current row of the shared history query into the controls once, in the constructor,
 * so later moves of that query do not reach an open window.
 */
#include "shell/untHistoricoDados.h"

#include "ui_untHistoricoDados.h"

#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "shell/Dm.h"

namespace shell {

TfrmHistoricoDados::TfrmHistoricoDados(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmHistoricoDados>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    ui->memHistorico->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    kit::ui::onClicked(ui->btnFechar, this, &QDialog::close);

    const SharedQuery& q = dm->qrHistorico;
    // Without a current row the window still opens, with its boxes as the form design left them.
    if (!q.isActive() || q.isEmpty())
        return;
    const QString code = q.field(QStringLiteral("HISCODIGO")).asString();
    ui->edtCodigoTopo->setText(code);
    ui->edtCodigo->setText(code);
    ui->edtData->setText(kit::text::formatDateTime(q.field(QStringLiteral("HISDATA")).asDateTime()));
    // This is the user's code, while the browser's grid shows the NOME column.
    ui->edtUsuario->setText(q.field(QStringLiteral("USUCODIGO")).asString());
    ui->edtLocal->setText(q.field(QStringLiteral("HISLOCAL")).asString());
    ui->memHistorico->setPlainText(q.field(QStringLiteral("HISTEXTO")).asString());
}

TfrmHistoricoDados::~TfrmHistoricoDados() = default;

}  // namespace shell
