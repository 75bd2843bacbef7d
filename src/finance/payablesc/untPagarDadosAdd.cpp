/*
 * Enters a new payable, to be split into instalments, together with its cost centres. The centres
 * are not held in the dialog: the picker's choice is kept in the database, shown through
 * chosenStatement() and read back by the save. That choice is cleared on the first show and again
 * on closing, so one entry does not inherit the centres of another. Saving builds a NovaConta from
 * the boxes, checks it, writes it in one action and keeps the returned keys in written_ before
 * closing.
 */
#include "finance/payablesc/untPagarDadosAdd.h"

#include "ui_untPagarDadosAdd.h"

#include "finance/costcentres/CentreChoice.h"
#include "finance/costcentres/CostCentres.h"
#include "finance/costcentres/untCentroCustoSelecao.h"
#include "finance/ledger/OneAction.h"
#include "finance/payablesc/PagarInfo.h"
#include "finance/payablesc/SearchMemory.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/EnterTarget.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace finance::payablesc {

TfrmPagarDadosAdd::TfrmPagarDadosAdd(const registers::Context& ctx, const QDate& today, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      qrTempCentroCusto(tr_),
      ui(std::make_unique<Ui::TfrmPagarDadosAdd>()),
      ctx_(ctx),
      today_(today)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPagarDadosAdd"));
    kit::ui::installEnterNavigation(this);
    ui->edtClassificacao->addItems({QStringLiteral("NORMAL"), QStringLiteral("ESPECIAL")});
    // Supplier and account cannot be typed; their boxes are filled by the two search buttons,
    // which set code and name together.
    ui->edtCodFornecedor->setEnabled(false);
    ui->edtPlanoContas->setEnabled(false);
    ui->gridTempCentroCusto->setEnabled(false);
    ui->edtPedido->installEventFilter(this);
    ui->btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    // Enter types on through the dialog past the two searches (the space bar
    // or the mouse opens them), and on again once a choice brought the focus
    // back to its button.
    kit::ui::enterMovesOn(ui->btnFornecedorPesq);
    kit::ui::enterMovesOn(ui->btnPlanoContasPesq);

    // The blank entry at index 0 stands for no payment method, and conta() subtracts it again.
    ui->edtFormaPgto->addItem(QString());
    {
        // The inner block ends this transaction as soon as the methods are read, instead of
        // holding it while the dialog is open.
        kit::db::Transaction tr(ctx.database());
        kit::db::Query q(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH order by DESCRI"));
        for (q.open(); !q.eof(); q.next()) {
            formas_ << FormaPgto{q.field(QStringLiteral("CODIGO")).asInt(),
                                 q.field(QStringLiteral("DESCRI")).asString()};
            ui->edtFormaPgto->addItem(formas_.back().descri);
        }
    }

    model_ = std::make_unique<kit::db::DataSetModel>(&qrTempCentroCusto);
    model_->setColumns({{QStringLiteral("CCUNIVEL"), QStringLiteral("Nível"), 45},
                        {QStringLiteral("CCUDESCRICAO"), QStringLiteral("Descrição"), 300}});
    ui->gridTempCentroCusto->setDataSetModel(model_.get());

    kit::ui::onClicked(ui->btnSalvar, this, &TfrmPagarDadosAdd::btnSalvarClick);
    kit::ui::onClicked(ui->btnCancelar, this, &TfrmPagarDadosAdd::btnCancelarClick);
    kit::ui::onClicked(ui->btnFornecedorPesq, this, &TfrmPagarDadosAdd::btnFornecedorPesqClick);
    kit::ui::onClicked(ui->btnPlanoContasPesq, this, &TfrmPagarDadosAdd::btnPlanoContasPesqClick);
    kit::ui::onClicked(ui->btnCentroCusto, this, &TfrmPagarDadosAdd::btnCentroCustoClick);
}

TfrmPagarDadosAdd::~TfrmPagarDadosAdd() = default;

void TfrmPagarDadosAdd::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt can send further show events, for example after the dialog was hidden. Without this flag
    // FormShow would run again, dropping the chosen centres and resetting the due date.
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

// Both buttons leave through close(), so saving and cancelling alike clear the choice here. The
// save has read the chosen codes by then.
void TfrmPagarDadosAdd::closeEvent(QCloseEvent* e)
{
    // the chosen centres belong to this entry only
    kit::ui::guarded([this] { costcentres::clearChoice(ctx_.database()); });
    QDialog::closeEvent(e);
}

// "Pedido" takes digits only; Enter goes on to "Qtde. Parcelas".
bool TfrmPagarDadosAdd::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->edtPedido && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true consumes the key, so the general Enter navigation does not move the focus
        // a second time.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ui->edtParcelas->setFocus();
            return true;
        }
        // Let through by name because keys such as Backspace and Tab carry a control character as
        // their text, which the digit test below would swallow.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
            k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Delete)
            return false;
        const QString t = k->text();
        // Keys without text, such as Shift, pass. Text pasted with the mouse brings no key press,
        // so the save still has to check the number.
        if (!t.isEmpty() && !t.at(0).isDigit())
            return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmPagarDadosAdd::FormShow()
{
    // Cleared before the list is opened, so a choice left over from an earlier entry neither shows
    // nor gets saved.
    costcentres::clearChoice(ctx_.database());
    reopenChosen();
    ui->edtVencimento->setDate(today_);
    ui->edtDocumento->setFocus();
}

void TfrmPagarDadosAdd::reopenChosen()
{
    const costcentres::Statement st = costcentres::chosenStatement();
    qrTempCentroCusto.close();
    qrTempCentroCusto.setSql(st.sql);
    qrTempCentroCusto.open();
}

void TfrmPagarDadosAdd::btnFornecedorPesqClick()
{
    // Leaving the search without a choice keeps the supplier already shown. The account search
    // below works the same way.
    if (const std::optional<shell::SupplierChoice> c = chooseSupplier()) {
        ui->edtCodFornecedor->setText(QString::number(c->codigo));
        ui->txtNomeFornecedor->setText(c->razao);
    }
}

void TfrmPagarDadosAdd::btnPlanoContasPesqClick()
{
    if (const std::optional<shell::AccountChoice> c = chooseAccount()) {
        ui->edtPlanoContas->setText(c->plcon);
        ui->txtPlanoContas->setText(c->descri);
    }
}

void TfrmPagarDadosAdd::btnCentroCustoClick()
{
    costcentres::TfrmCentroCustoSelecao picker(ctx_.database(), this);
    kit::ui::execModal(picker);
    // The picker's result is not looked at: the list is read again however it was closed, so it
    // shows the choice as it now stands in the database.
    reopenChosen();
}

// Gathers the boxes without judging them. The order number is left out because its conversion can
// fail with a message; btnSalvarClick adds it.
NovaConta TfrmPagarDadosAdd::conta() const
{
    NovaConta c;
    c.documento = ui->edtDocumento->text();
    c.competencia = ui->edtCompetencia->text().trimmed();
    c.classificacao = ui->edtClassificacao->currentText();
    // An empty box converts to 0, so a missing supplier reaches the checks as code 0.
    c.codFornecedor = ui->edtCodFornecedor->text().trimmed().toInt();
    c.nomeFornecedor = ui->txtNomeFornecedor->text();
    c.plcon = ui->edtPlanoContas->text().trimmed();
    c.planoDescricao = ui->txtPlanoContas->text();
    const int forma = ui->edtFormaPgto->currentIndex() - 1;
    // Box index 1 is the first method, formas_ index 0; the blank entry gives -1 and leaves the
    // method unset.
    if (forma >= 0 && forma < formas_.size())
        c.formaPgto = formas_.at(forma);
    c.emissao = ui->edtDataEmissao->date();
    c.parcelas = ui->edtParcelas->value();
    c.vencimento = ui->edtVencimento->date();
    c.valor = ui->edtValor->money();
    c.observacao = ui->edtHistorico->text();
    c.comentarios = ui->edtComentario->toPlainText();
    c.hoje = today_;
    return c;
}

void TfrmPagarDadosAdd::btnSalvarClick()
{
    NovaConta c = conta();
    const Recusa r = recusaEntrada(c);
    if (!r.texto.isEmpty()) {
        kit::ui::prompts().warning(r.texto);
        // Only these three refusals move the focus; after others it stays where it was.
        switch (r.campo) {
        case Campo::Valor: ui->edtValor->setFocus(); break;
        case Campo::Parcelas: ui->edtParcelas->setFocus(); break;
        case Campo::Competencia: ui->edtCompetencia->setFocus(); break;
        default: break;
        }
        return;
    }
    if (!dateGiven(ui->edtVencimento, ui->lblVencimento))
        return;
    // an emission date typed as no date would be written as none
    if (!dateOrNone(ui->edtDataEmissao))
        return;
    if (const QString p = ui->edtPedido->text().trimmed(); !p.isEmpty()) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok) {
            kit::ui::prompts().warning(QStringLiteral("'%1' não é um valor inteiro válido").arg(p));
            ui->edtPedido->setFocus();
            return;
        }
        c.pedido = n;
    }
    QList<int> keys;
    // The chosen centres are read in the same transaction that writes the instalments. The keys go
    // to a local list first, so written_ stays untouched unless the action commits.
    const ledger::ActionEnd end = ledger::runAction(
        ctx_.database(), [&](kit::db::Transaction& tr) { keys = gravarEntrada(tr, c, costcentres::chosenCodes(tr)); });
    if (end != ledger::ActionEnd::Committed)
        return;
    written_ = keys;
    // Closing ends a QDialog with the rejected result even after a save, so written_ is what tells
    // a saved entry from a cancelled one.
    close();
}

void TfrmPagarDadosAdd::btnCancelarClick()
{
    close();
}

}  // namespace finance::payablesc
