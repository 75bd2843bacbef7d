/*
 * Lists the CENTROCUSTO rows of one kind and opens them for adding, changing, viewing or deleting.
 * One class serves both registers: the kind fixed at construction picks the columns, the search
 * options, the data dialog and the messages. A search gets its statement from listStatement and
 * reopens the data set behind the grid, and the row buttons work on the current row of that data
 * set. After a save or a deletion the search runs again, so the grid follows the table.
 */
#include "finance/costcentres/untCentroCusto.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_untCentroCusto.h"

#include "finance/costcentres/untCentroCustoContaDados.h"
#include "finance/costcentres/untCentroCustoDados.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QScopeGuard>

namespace finance::costcentres {

CentroCustoRegister::CentroCustoRegister(kit::db::Database& db, Kind kind, QWidget* parent)
    : QDialog(parent),
      tr_(db),
      qrCentroCusto(tr_),
      ui(std::make_unique<Ui::TfrmCentroCusto>()),
      db_(db),
      kind_(kind),
      hold_(this, kind == Kind::Centre ? QStringLiteral("frmCentroCusto") : QStringLiteral("frmCentroCustoConta"))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    model_ = std::make_unique<kit::db::DataSetModel>(&qrCentroCusto);
    QList<kit::db::GridColumn> cols{{QStringLiteral("CCUCODIGO"), QStringLiteral("Código"), 70},
                                    {QStringLiteral("CCUDESCRICAO"), QStringLiteral("Descrição"), 400}};
    if (kind == Kind::Centre)
        cols << kit::db::GridColumn{QStringLiteral("CCUNIVEL"), QStringLiteral("Nível"), 60};
    model_->setColumns(cols);
    ui->DBGrid1->setDataSetModel(model_.get());
    // the level search belongs to the cost centres only
    for (QWidget* w :
         {static_cast<QWidget*>(ui->chkNivel), static_cast<QWidget*>(ui->edtNivel), static_cast<QWidget*>(ui->grOrdem)})
        w->setVisible(kind == Kind::Centre);

    kit::ui::onClicked(ui->btnPesquisar, this, &CentroCustoRegister::btnPesquisarClick);
    kit::ui::onEvent(ui->edtDescricao, &QLineEdit::returnPressed, this, &CentroCustoRegister::btnPesquisarClick);
    // Return in this field starts the search, so the Enter navigation installed above must leave
    // the key to it.
    kit::ui::keepEnterInWidget(ui->edtDescricao);
    kit::ui::onClicked(ui->btnAdicionar, this, &CentroCustoRegister::btnAdicionarClick);
    kit::ui::onClicked(ui->btnEditar, this, &CentroCustoRegister::btnEditarClick);
    kit::ui::onClicked(ui->btnVisualizar, this, &CentroCustoRegister::btnVisualizarClick);
    kit::ui::onClicked(ui->btnExcluir, this, &CentroCustoRegister::btnExcluirClick);
    kit::ui::onClicked(ui->btnFechar, this, &CentroCustoRegister::btnFecharClick);
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, &CentroCustoRegister::btnVisualizarClick);
}

CentroCustoRegister::~CentroCustoRegister() = default;

void CentroCustoRegister::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // A dialog gets a show event each time it is shown, but the list is set up once. The flag is
    // set before FormShow runs, so a FormShow that fails is not repeated at the next show.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void CentroCustoRegister::FormShow()
{
    // The levels are loaded before the first search because btnPesquisarClick may filter by the
    // level box.
    if (kind_ == Kind::Centre)
        CarregaNiveis();
    ui->edtDescricao->clear();
    btnPesquisarClick();
    ui->edtDescricao->setFocus();
}

void CentroCustoRegister::CarregaNiveis()
{
    ui->edtNivel->clear();
    // Counts up to the largest level, gaps included: with centres on levels 1 and 3 the box offers
    // 1, 2 and 3. With no cost centre the largest level is 0 and the box stays empty.
    const int top = largestLevel(db_);
    for (int n = 1; n <= top; ++n)
        ui->edtNivel->addItem(QString::number(n));
    ui->edtNivel->setCurrentIndex(0);
}

void CentroCustoRegister::btnPesquisarClick()
{
    CentreSearch s;
    s.kind = kind_;
    s.descricao = ui->edtDescricao->text();
    if (kind_ == Kind::Centre) {
        // With an empty box the text would convert to 0, and listStatement returns no level-0 row
        // for cost centres, so the level filter is then left off.
        if (ui->chkNivel->isChecked() && ui->edtNivel->count() > 0)
            s.nivel = ui->edtNivel->currentText().toInt();
        s.byDescription = ui->rbDescricao->isChecked();
    }
    const Statement st = listStatement(s);
    qrCentroCusto.close();
    qrCentroCusto.setSql(st.sql);
    for (auto it = st.params.cbegin(); it != st.params.cend(); ++it)
        qrCentroCusto.bind(it.key(), it.value());
    qrCentroCusto.open();
}

Centre CentroCustoRegister::current() const
{
    Centre c;
    c.codigo = qrCentroCusto.field(QStringLiteral("CCUCODIGO")).asInt();
    c.descricao = qrCentroCusto.field(QStringLiteral("CCUDESCRICAO")).asString();
    c.nivel = qrCentroCusto.field(QStringLiteral("CCUNIVEL")).asInt();
    return c;
}

int CentroCustoRegister::openDados(const Centre& row, bool editable)
{
    int saved = 0;
    {
        // Only editing holds the list; viewing leaves it alone. A new row has key 0 and is held
        // under a null key, as it has no key of its own yet.
        if (editable)
            hold_.begin(row.codigo ? QVariant(row.codigo) : QVariant(),
                        {ui->DBGrid1, ui->btnPesquisar, ui->edtDescricao, ui->chkNivel, ui->edtNivel,
                         ui->rbNivelDescricao, ui->rbDescricao, ui->btnAdicionar, ui->btnEditar, ui->btnExcluir});
        // The guard ends the hold however the block is left, by an exception too. The block closes
        // before the search below, so the hold is over when the list is queried again.
        const auto ended = qScopeGuard([this] { hold_.end(); });
        saved = openDadosModal(row, editable);
    }
    if (saved != 0) {
        btnPesquisarClick();
        // The new query loses the current row, so the saved one is looked up by key. It may not be
        // listed: after a search for LOJA, a centre saved as MATRIZ does not match.
        qrCentroCusto.locate(QStringLiteral("CCUCODIGO"), saved);
    }
    return saved;
}

int CentroCustoRegister::openDadosModal(const Centre& row, bool editable)
{
    int saved = 0;
    if (kind_ == Kind::Centre) {
        // The key is read while the dialog object still exists; it stays 0 when the dialog was
        // closed without a successful save.
        TfrmCentroCustoDados d(db_, row, editable, this);
        kit::ui::execModal(d);
        saved = d.savedKey();
    } else {
        TfrmCentroCustoContaDados d(db_, row, editable, this);
        kit::ui::execModal(d);
        saved = d.savedKey();
    }
    return saved;
}

void CentroCustoRegister::btnAdicionarClick()
{
    Centre c;
    // The key stays 0, which makes save insert a row. Level 1 is the lowest a cost centre may
    // have, while 0 marks a categorisation account.
    c.nivel = kind_ == Kind::Centre ? 1 : 0;
    openDados(c, true);
    // The saved centre may have raised the largest level: if it was 2 and a centre was saved on
    // level 3, the box now needs a 3.
    if (kind_ == Kind::Centre)
        CarregaNiveis();
}

void CentroCustoRegister::btnEditarClick()
{
    if (!qrCentroCusto.isActive() || qrCentroCusto.isEmpty())
        return;
    openDados(current(), true);
    if (kind_ == Kind::Centre)
        CarregaNiveis();
}

void CentroCustoRegister::btnVisualizarClick()
{
    if (!qrCentroCusto.isActive() || qrCentroCusto.isEmpty())
        return;
    openDados(current(), false);
}

void CentroCustoRegister::btnExcluirClick()
{
    if (!qrCentroCusto.isActive() || qrCentroCusto.isEmpty()) {
        kit::ui::prompts().warning(kNadaSelecionado);
        return;
    }
    const Centre c = current();
    const QString used = kind_ == Kind::Account ? kUsadaConta : kUsadoCentro;
    // Checking first spares the user a question whose answer could not be carried out. The result
    // of remove is still tested below, because a payable may be linked while the question is open.
    if (inUse(db_, c.codigo)) {
        kit::ui::prompts().warning(used);
        return;
    }
    if (!kit::ui::prompts().confirm(kind_ == Kind::Account ? kExcluirConta : kExcluirCentro,
                                    QStringLiteral("Exclusão")))
        return;
    if (!remove(db_, c.codigo)) {
        kit::ui::prompts().warning(used);
        return;
    }
    btnPesquisarClick();
}

void CentroCustoRegister::btnFecharClick()
{
    close();
}

TfrmCentroCusto::TfrmCentroCusto(kit::db::Database& db, QWidget* parent) : CentroCustoRegister(db, Kind::Centre, parent)
{
    setObjectName(QStringLiteral("frmCentroCusto"));
}

}  // namespace finance::costcentres
