/*
 * Runs the receivables list: it reads the search boxes, checks them, loads the matching
 * instalments into the grid, and opens the details or the collection screen for the current row.
 * All the buttons work on one data set, qrReceber, which the grid shows through model_ and whose
 * current row is the user's choice. It becomes active only after a search has passed its checks,
 * so the row actions test for that first. The first show sets a default period and runs a search
 * at once.
 */
#include "finance/lists/untReceber.h"

#include "ui_untReceber.h"

#include "finance/lists/untReceberDados.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

namespace finance::lists {

namespace {

// No value stands for an empty box, which means no bound. btnPesquisarClick tells this from badly
// typed text by looking at the box again.
std::optional<kit::text::Money> typedValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return kit::text::Money::parse(text.trimmed());
}

}  // namespace

// qrReceber is built on tr_, and members are built in the order the class declares them, so tr_
// must stay declared before qrReceber.
TfrmReceber::TfrmReceber(kit::db::Database& db, ReceberContext ctx, QWidget* parent)
    : QDialog(parent), tr_(db), qrReceber(tr_), ui(std::make_unique<Ui::TfrmReceber>()), db_(db), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmReceber"));
    kit::ui::installEnterNavigation(this);

    // CODIGO identifies a row of the list; btnBaixarClick uses the same column to find the chosen
    // instalment again after a refresh.
    qrReceber.setKeyFields({QStringLiteral("CODIGO")});
    model_ = std::make_unique<kit::db::DataSetModel>(&qrReceber);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString two = QStringLiteral("###,###,##0.00");
    const QString day = QStringLiteral("dd/MM/yyyy");
    model_->setColumns({{QStringLiteral("C_VENDA"), QStringLiteral("Num. Ped."), 70},
                        {QStringLiteral("SEQU"), QStringLiteral("Parc.."), 45},
                        {QStringLiteral("CLIENTE"), QStringLiteral("Nome do Cliente"), 240},
                        {QStringLiteral("DTLAN"), QStringLiteral("Data Lanc."), 80, day},
                        {QStringLiteral("DTVEN"), QStringLiteral("Vencimento"), 80, day},
                        {QStringLiteral("VALOR_PA"), QStringLiteral("Valor Parc."), 90, two, right},
                        {QStringLiteral("JUROS"), QStringLiteral("Juros"), 70, two, right},
                        {QStringLiteral("CARTORIO"), QStringLiteral("Desconto"), 70, two, right},
                        {QStringLiteral("DTPGTO"), QStringLiteral("Data Pgto"), 80, day},
                        {QStringLiteral("VALOR_PG"), QStringLiteral("Valor Pago"), 90, two, right},
                        {QStringLiteral("C_CLIENTE"), QStringLiteral("Cód. Cliente"), 75},
                        {QStringLiteral("CODIGO"), QStringLiteral("Código"), 65}});
    // The grid gets a plain pointer while model_ keeps the ownership, so the model has to live as
    // long as the grid uses it.
    ui->gridDados->setDataSetModel(model_.get());

    // Entry, change, reversal, deletion, receipt and report of a receivable
    // are not done from this list.
    for (QWidget* w : {static_cast<QWidget*>(ui->btnAdicionar), static_cast<QWidget*>(ui->btnAlterar),
                       static_cast<QWidget*>(ui->btnEstornar), static_cast<QWidget*>(ui->btnExcluir),
                       static_cast<QWidget*>(ui->btnRecibo), static_cast<QWidget*>(ui->btnRelatorio)})
        w->setEnabled(false);

    kit::ui::onClicked(ui->btnPesquisar, this, &TfrmReceber::btnPesquisarClick);
    kit::ui::onClicked(ui->btnVisualizar, this, &TfrmReceber::btnVisualizarClick);
    kit::ui::onClicked(ui->btnBaixar, this, &TfrmReceber::btnBaixarClick);
    kit::ui::onClicked(ui->btnFechar, this, &TfrmReceber::btnFecharClick);
    kit::ui::onEvent(ui->gridDados, &QAbstractItemView::doubleClicked, this, &TfrmReceber::btnVisualizarClick);
    // a change of order, state or date filter searches again
    for (QRadioButton* rb : {ui->rbOrdemVencimento, ui->rbOrdemPagamento, ui->rbOrdemCliente, ui->rbTodas,
                             ui->rbAbertas, ui->rbRecebidas, ui->rbDataVencimento, ui->rbDataRecebimento})
        kit::ui::onClicked(rb, this, &TfrmReceber::btnPesquisarClick);
}

TfrmReceber::~TfrmReceber() = default;

void TfrmReceber::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events can come more than once. Without this flag a later one would reset the dates,
    // clear the name and replace the user's search.
    if (shown_)
        return;
    // Set before the form is filled, so an error in FormShow does not make the next show event run
    // it again.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TfrmReceber::FormShow()
{
    // With today at 15/03 the first period runs from 08/03 to 22/03, both ends included.
    ui->edtDataIni->setDate(ctx_.today.addDays(-7));
    ui->edtDataFim->setDate(ctx_.today.addDays(7));
    ui->edtNomeCliente->clear();
    btnPesquisarClick();
    ui->edtDataIni->setFocus();
}

ReceberSearch TfrmReceber::search() const
{
    ReceberSearch s;
    s.nomeCliente = ui->edtNomeCliente->text();
    s.dataIni = ui->edtDataIni->date();
    s.dataFim = ui->edtDataFim->date();
    // Each group of radio buttons falls back to its last choice here when no other one is checked:
    // due date for the filter and the order, and all states.
    s.filtroData = ui->rbDataRecebimento->isChecked() ? ReceberFiltroData::Recebimento : ReceberFiltroData::Vencimento;
    s.ordem = ui->rbOrdemPagamento->isChecked() ? ReceberOrdem::Pagamento
              : ui->rbOrdemCliente->isChecked() ? ReceberOrdem::Cliente
                                                : ReceberOrdem::Vencimento;
    s.filtro = ui->rbAbertas->isChecked()     ? ReceberFiltro::Abertas
               : ui->rbRecebidas->isChecked() ? ReceberFiltro::Recebidas
                                              : ReceberFiltro::Todas;
    s.valorIni = typedValue(ui->edtValorIni->text());
    s.valorFim = typedValue(ui->edtValorFim->text());
    return s;
}

void TfrmReceber::btnPesquisarClick()
{
    const ReceberSearch s = search();
    // A box that holds text but gave no value was mistyped. This has to be caught before the
    // search runs, because the missing value would otherwise drop the bound silently and list too
    // much.
    for (auto [edit, value] : {std::pair{ui->edtValorIni, s.valorIni}, std::pair{ui->edtValorFim, s.valorFim}}) {
        if (!edit->text().trimmed().isEmpty() && !value) {
            kit::ui::prompts().warning(QStringLiteral("'") + edit->text().trimmed() +
                                       QStringLiteral("' não é um valor válido"));
            edit->setFocus();
            return;
        }
    }
    // The range check comes after the check of each box, so a missing bound here can only mean an
    // empty box.
    if (const QString refusal = receberSearchRefusal(s); !refusal.isEmpty()) {
        kit::ui::prompts().warning(refusal);
        ui->edtValorIni->setFocus();
        return;
    }
    if (!s.dataIni.isValid() || !s.dataFim.isValid()) {
        kit::ui::prompts().warning(QStringLiteral("Informe o período da pesquisa"));
        ui->edtDataIni->setFocus();
        return;
    }
    const ReceberStatement st = receberStatement(s);
    // The old list is closed only once all the checks have passed, so a refused search leaves the
    // previous result on screen and usable. The parameters belong to the new statement and are
    // bound after setSql and before open.
    qrReceber.close();
    qrReceber.setSql(st.sql);
    for (auto it = st.params.cbegin(); it != st.params.cend(); ++it)
        qrReceber.bind(it.key(), it.value());
    qrReceber.open();
}

void TfrmReceber::btnVisualizarClick()
{
    // The query is inactive when the first search was refused, and empty when nothing matched; in
    // both cases there is no current row to show.
    if (!qrReceber.isActive() || qrReceber.isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("Selecione um registro para Visualizar..."));
        return;
    }
    // The dialog receives the list's own data set, not a copy of the row, so it depends on
    // qrReceber staying open on this row while it is shown.
    TfrmReceberDados dados(qrReceber, this);
    kit::ui::execModal(dados);
}

void TfrmReceber::btnBaixarClick()
{
    // Stays empty when no row is current, which baixaRefusal answers with the request to select
    // one.
    std::optional<BaixaRow> row;
    if (qrReceber.isActive() && !qrReceber.isEmpty())
        row = BaixaRow{qrReceber.field(QStringLiteral("HIST_PGTO")).asString(),
                       qrReceber.field(QStringLiteral("IE_B")).asString(),
                       qrReceber.field(QStringLiteral("IE_D")).asString()};
    BaixaRules rules;
    rules.cashDaySwitch = ctx_.cashDaySwitch;
    rules.printedRight = ctx_.printedRight;
    // The cash day is queried only when its answer can matter. For a missing or protested row, or
    // with the switch off, cashDayOpen stays false and baixaRefusal does not reach a decision
    // based on it.
    if (row && row->histPgto != QLatin1String("3") && rules.cashDaySwitch)
        rules.cashDayOpen = cashDayOpen(db_, ctx_.today);
    if (const QString refusal = baixaRefusal(row, rules); !refusal.isEmpty()) {
        kit::ui::prompts().warning(refusal);
        return;
    }
    // receiving goes through the one settlement of the collection screen
    const QVariant chosen = qrReceber.field(QStringLiteral("CODIGO")).value();
    // The collection screen is opened for the order in C_VENDA, not for the single instalment. The
    // instalment's CODIGO is read beforehand because the refresh below can move the current row.
    if (ctx_.openCollection)
        ctx_.openCollection(this, qrReceber.field(QStringLiteral("C_VENDA")).asInt());
    // What was received shows in the last search as it was run, whatever the
    // boxes hold since, and the list stays on the instalment chosen.
    qrReceber.refresh();
    // If the instalment no longer matches the search, for example because it was received while
    // only open ones are listed, there is no such row left to return to.
    qrReceber.locate(QStringLiteral("CODIGO"), chosen);
}

void TfrmReceber::btnFecharClick()
{
    close();
}

}  // namespace finance::lists
