/*
 * Runs the purchases list: it turns the search fields into a PurchaseSearch, lets searchStatement
 * build the SQL and reopens the grid with it. The row actions take COMCODIGO from the grid's
 * current row and pass it to TfrmCompraDados or deletePurchase. Edits go through openDialog, which
 * holds the list and search fields while the dialog is up, and the handlers then bring the grid up
 * to date. The constructor has to fill the fields before it runs the first search.
 */
#include "purchasing/nfe/untCompra.h"
#include "kit/ui/EnterNavigation.h"

#include "purchasing/nfe/PurchaseRegister.h"
#include "purchasing/nfe/untCompraDados.h"
#include "purchasing/nfe/untCompraImportaXML.h"

#include "ui_untCompra.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Prompts.h"

namespace purchasing::nfe {

namespace {

// The field names must exist in the result of searchStatement, which selects the whole COMPRA row
// plus PESNOME. COMCODIGO is not displayed, yet the handlers read it from the same result.
QVector<kit::db::GridColumn> columns()
{
    const QString money = QStringLiteral("#,##0.00");
    const QString day = QStringLiteral("dd/MM/yyyy");
    return {{QStringLiteral("COMNUMERONFE"), QStringLiteral("Número NFe"), 80},
            {QStringLiteral("COMDATALANC"), QStringLiteral("Data Lanc"), 80, day},
            {QStringLiteral("COMDATAEMISSAONFE"), QStringLiteral("Emissão NFe"), 80, day},
            // the issuer as registered in PESSOA
            {QStringLiteral("PESNOME"), QStringLiteral("Fornecedor"), 220},
            {QStringLiteral("COMEMITENTETELEFONE"), QString(), 90},
            {QStringLiteral("COMNOTATOTALNFE"), QStringLiteral("Valor NFe"), 90, money, kRight},
            {QStringLiteral("COMNOTABASEICMS"), QStringLiteral("Base ICMS"), 90, money, kRight},
            {QStringLiteral("COMNOTAVALORICMS"), QStringLiteral("Valor ICMS"), 90, money, kRight},
            {QStringLiteral("COMNOTABASEICMSST"), QStringLiteral("Base ICMS ST"), 90, money, kRight},
            {QStringLiteral("COMNOTAVALORICMSST"), QStringLiteral("Valor ICMS ST"), 90, money, kRight},
            {QStringLiteral("COMNATOPERNFE"), QStringLiteral("Nat Oper NFe"), 120},
            {QStringLiteral("COMMODELONFE"), QStringLiteral("Modelo NFe"), 70},
            {QStringLiteral("COMSERIENFE"), QStringLiteral("Série NFe"), 70},
            {QStringLiteral("COMCHAVENFE"), QStringLiteral("Chave NFe"), 300},
            {QStringLiteral("COMCHAVENFEDV"), QStringLiteral("DV Chave NFe"), 80},
            {QStringLiteral("PESDOCUMENTO"), QStringLiteral("Doc Fornecedor"), 120},
            {QStringLiteral("COMEMITENTEMUNICIPIO"), QStringLiteral("Municipio Fornecedor"), 150},
            {QStringLiteral("COMEMITENTEUF"), QStringLiteral("UF Fornecedor"), 60}};
}

}  // namespace

TfrmCompra::TfrmCompra(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCompra>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(QStringLiteral("frmCompra"));
    // The grid widget exists only after setupUi, and the first search at the end of the
    // constructor needs list_ in place.
    list_ = std::make_unique<ListGrid>(ctx_.database(), ui->gridDados, columns());
    ui->cmbTipoData->addItems({QStringLiteral("Data NFe"), QStringLiteral("Lançamento")});
    ui->cmbTipoData->setPlaceholderText(QStringLiteral("Data Compra"));
    // With nothing chosen the placeholder is shown, and btnPesquisarClick treats index -1 like
    // "Data NFe".
    ui->cmbTipoData->setCurrentIndex(-1);
    ui->edtDataIni->setDate(ctx_.today);
    ui->edtDataFim->setDate(ctx_.today);
    {
        // The block closes this reading transaction before the first search runs.
        kit::db::Transaction tr(ctx_.database());
        tr.start();
        // Added ahead of the query's rows, so it keeps index 0 whatever the table holds.
        ui->cmbFormaPgto->addItem(QStringLiteral("Todos"));
        kit::db::Query q(tr, QStringLiteral("select DESCRI from TABDESH order by DESCRI"));
        for (q.open(); !q.eof(); q.next())
            ui->cmbFormaPgto->addItem(q.field(QStringLiteral("DESCRI")).asString());
        ui->cmbFormaPgto->setCurrentIndex(0);
    }
    kit::ui::onClicked(ui->btnPesquisar, this, [this] { btnPesquisarClick(); });
    kit::ui::onEvent(ui->edtNomeFornecedor, &QLineEdit::returnPressed, this, [this] { btnPesquisarClick(); });
    // Enter navigation is installed on the whole dialog; this field is exempted so that Enter
    // starts the search here.
    kit::ui::keepEnterInWidget(ui->edtNomeFornecedor);
    // Choosing another order repeats the whole search, since the sorting is done by the SQL and
    // not by the grid.
    for (QRadioButton* r : {ui->rbOrdem0, ui->rbOrdem1, ui->rbOrdem2, ui->rbOrdem3})
        kit::ui::onClicked(r, this, [this] { btnPesquisarClick(); });
    kit::ui::onClicked(ui->btnAdicionar, this, [this] { btnAdicionarClick(); });
    kit::ui::onClicked(ui->btnEditar, this, [this] { btnEditarClick(); });
    kit::ui::onClicked(ui->btnVisualizar, this, [this] { btnVisualizarClick(); });
    kit::ui::onEvent(ui->gridDados, &QAbstractItemView::doubleClicked, this, [this] { btnVisualizarClick(); });
    kit::ui::onClicked(ui->btnExcluir, this, [this] { btnExcluirClick(); });
    kit::ui::onClicked(ui->btnImportarXML, this, [this] { btnImportarXMLClick(); });
    kit::ui::onClicked(ui->btnFechar, this, [this] { close(); });
    ui->edtNomeFornecedor->clear();
    // Both dates are today by now, so the list opens on today's notes.
    btnPesquisarClick();
    ui->edtDataIni->setFocus();
}

TfrmCompra::~TfrmCompra() = default;

int TfrmCompra::ordem() const
{
    // The array's order is a contract with the list of sort columns in searchStatement: 0 is issue
    // date, 1 entry date, 2 supplier name and 3 note number. Swapping buttons here would sort by
    // the wrong column.
    const QRadioButton* rs[] = {ui->rbOrdem0, ui->rbOrdem1, ui->rbOrdem2, ui->rbOrdem3};
    for (int i = 0; i < 4; ++i)
        if (rs[i]->isChecked())
            return i;
    return 0;
}

void TfrmCompra::btnPesquisarClick()
{
    // Both dates are validated before anything else is read; if either fails, the method returns
    // and the grid keeps its previous rows.
    const std::optional<QDate> de = typedDate(ui->edtDataIni->text());
    if (!de)
        return;
    const std::optional<QDate> ate = typedDate(ui->edtDataFim->text());
    if (!ate)
        return;
    PurchaseSearch s;
    // Index -1 and index 0 both become 0, so only an explicit "Lançamento" searches by entry date.
    s.tipoData = ui->cmbTipoData->currentIndex() == 1 ? 1 : 0;
    s.de = *de;
    s.ate = *ate;
    s.fornecedor = ui->edtNomeFornecedor->text();
    s.documento = ui->edtDocumento->text();
    s.ordem = ordem();
    const std::optional<Statement> st = searchStatement(s);
    // nullopt means the document is not a whole number, such as "12a". The grid is left alone and
    // the focus goes to the field to correct.
    if (!st) {
        kit::ui::prompts().warning(QStringLiteral("Informe o número da NFe em \"Documento\"."));
        ui->edtDocumento->setFocus();
        return;
    }
    list_->reopen(st->sql, st->params);
}

void TfrmCompra::openDialog(std::optional<int> codigo, bool editable)
{
    // Viewing takes no hold, as it changes nothing. For a new purchase the key passed is an empty
    // QVariant, since no COMCODIGO exists yet.
    if (editable)
        hold_.begin(
            codigo ? QVariant(*codigo) : QVariant(),
            {ui->gridDados, ui->btnPesquisar, ui->edtDataIni, ui->edtDataFim, ui->edtNomeFornecedor, ui->edtDocumento,
             ui->cmbTipoData, ui->cmbFormaPgto, ui->rbOrdem0, ui->rbOrdem1, ui->rbOrdem2, ui->rbOrdem3});
    TfrmCompraDados dialog(ctx_, codigo, editable, this);
    kit::ui::execModal(dialog);
    // execModal blocks until the dialog closes, so the hold covers the whole edit, whether it is
    // saved or cancelled.
    hold_.end();
}

void TfrmCompra::btnAdicionarClick()
{
    openDialog(std::nullopt, true);
    // Searches again instead of refreshing, and does so after a cancel too. The new purchase
    // appears only if it fits the current period and filters.
    btnPesquisarClick();
}

void TfrmCompra::btnEditarClick()
{
    if (list_->isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("Selecione um registro para Alterar..."));
        return;
    }
    // The key is copied before the dialog opens, so the refresh afterwards refers to the purchase
    // that was edited, not to whatever row is current by then.
    const int codigo = list_->value(QStringLiteral("COMCODIGO")).toInt();
    openDialog(codigo, true);
    list_->refresh(QStringLiteral("COMCODIGO"), codigo);
}

void TfrmCompra::btnVisualizarClick()
{
    if (list_->isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("Selecione um registro para Visualizar..."));
        return;
    }
    // Also reached by double-clicking the grid. No refresh follows, because the dialog opens with
    // its save button disabled.
    openDialog(list_->value(QStringLiteral("COMCODIGO")).toInt(), false);
}

void TfrmCompra::btnExcluirClick()
{
    if (list_->isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("Nenhum Lançamento selecionado, não é possível Excluir..."));
        return;
    }
    // The purchase deleted is the one the question was asked about.
    const QString key = QStringLiteral("COMCODIGO");
    // Captures the key before the question is shown. If standOn() fails after the answer, nothing
    // is deleted, and the delete uses the captured key and not the grid's current row.
    const kit::ui::AskedRow asked(list_->set(), {key}, {list_->value(key)});
    if (!kit::ui::prompts().confirm(QStringLiteral("Deseja realmente Excluir esse Lançamento?"),
                                    QStringLiteral("Exclusão")) ||
        !asked.standOn())
        return;
    // Throws when the row has already gone, in which case the refresh below is not reached.
    deletePurchase(ctx_.database(), ctx_.userCode, asked.key(key).toInt());
    list_->refresh();
}

void TfrmCompra::btnImportarXMLClick()
{
    TfrmCompraImportaXML dialog(ctx_, this);
    kit::ui::execModal(dialog);
}

}  // namespace purchasing::nfe
