/*
 * Lists orders from a lookup query in one grid, keeps the current order's items in a second, and
 * hands that order to the target when the dialog closes. Text typed in either search box goes
 * through list(), which reruns the order query; row moves and clicks go through showItems(), which
 * rebinds the item query to the current order's number. Both data sets read through one
 * transaction. done() turns the current row into a choice and writes it to the target.
 */
#include "sales/consult/U_Consvenda.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Consvenda.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/RowFollow.h"

namespace sales::consult {

// Without an explicit target the parent is tried by dynamic_cast. If the parent is null or does
// not offer OccurrenceReportFields, target_ stays null and closing writes nothing.
TF_Consvenda::TF_Consvenda(QWidget* parent, OccurrenceReportFields* target, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consvenda>()),
      IBTransaction1(ctx.database()),
      Qy_Movimento(IBTransaction1),
      Qy_Movimento1(IBTransaction1),
      target_(target ? target : dynamic_cast<OccurrenceReportFields*>(parent))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Qy_Movimento.setKeyFields({QStringLiteral("CODIGO")});
    Qy_Movimento1.setSql(QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :codigo order by I_VENDAS"));
    auto columnsOf = [](std::initializer_list<const char*> fields) {
        QVector<kit::db::GridColumn> cols;
        for (const char* f : fields)
            cols << kit::db::GridColumn{QLatin1String(f), QLatin1String(f), 90, {}};
        return cols;
    };
    auto* heads = new kit::db::DataSetModel(&Qy_Movimento, this);
    auto headCols = columnsOf({"CODIGO", "TIPO", "NOMCLI", "DATA", "VENDEDOR", "VALOR", "REP_COM", "ARQUITETO",
                               "TIPO_ATEND", "ENTREGA", "OBS", "DESCONTO", "MAODEOBRA", "COMISSAO_ARQ", "COMISSAO_VEN",
                               "DATA_PGTO", "VALOR_PGTO", "HIST_PGTO"});
    // These titles, the width and the format go by position in the list above: 0 is CODIGO, 2
    // NOMCLI, 3 DATA. A column inserted before them shifts the settings to the wrong fields.
    headCols[0].title = QStringLiteral("NUMERO");
    headCols[2].title = QStringLiteral("CLIENTE");
    headCols[2].width = 240;
    headCols[3].format = QStringLiteral("dd/MM/yyyy");
    heads->setColumns(headCols);
    ui->EvDBGrid3D1->setDataSetModel(heads);
    auto* items = new kit::db::DataSetModel(&Qy_Movimento1, this);
    auto itemCols =
        columnsOf({"N_VENDAS",    "TIPO",        "COD_PRODUTO",    "DESCRICAO",      "COND_PGTO",   "N_FABRICANTE",
                   "MARCA",       "QTDE",        "QTDE_M2",        "DATA",           "UM",          "VENDEDOR",
                   "ICMS",        "TOTAL_ICMS",  "PRECO_UNIT",     "PRECO_VISTA",    "PRECO_PRAZO", "DESCONTO",
                   "TOTAL_VISTA", "TOTAL_PRAZO", "COMISSAO_VISTA", "COMISSAO_PRAZO", "COMPRIMENTO", "LARGURA",
                   "AMBIENTE",    "MAODEOBRA",   "GRUPO",          "TIPO_ITEM",      "I_VENDAS",    "CODCLI"});
    itemCols[0].title = QStringLiteral("NUMERO");
    itemCols.last().title = QStringLiteral("COD. CLIENTE");
    items->setColumns(itemCols);
    ui->DBGrid2->setDataSetModel(items);

    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this,
                     [this](const QString& t) { list(OrderLookupBy::Client, t); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textChanged, this,
                     [this](const QString& t) { list(OrderLookupBy::Number, t); });
    kit::ui::onEvent(ui->EvDBGrid3D1, &kit::ui::DbGrid::clicked, this, [this] { showItems(); });
    kit::ui::onEvent(ui->EvDBGrid3D1, &kit::ui::DbGrid::keyReleased, this, [this] { showItems(); });
    // The items are those of the order the dialog returns, however it became
    // current (a right click, a press and a release on another row, a
    // letter, a search).
    kit::ui::followRow(Qy_Movimento, this, [this] { showItems(); });
    kit::ui::onEvent(ui->EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    kit::ui::onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    kit::ui::guarded([this] {
        list(OrderLookupBy::All);
        // The highest order stands chosen; its items wait for a move.
        Qy_Movimento.last();
        // Moving to the last row can already have opened the items through the row follow set up
        // above, so they are closed after the move, not before it.
        Qy_Movimento1.close();
    });
}

TF_Consvenda::~TF_Consvenda() = default;

void TF_Consvenda::list(OrderLookupBy by, const QString& text)
{
    // Closed first because each lookup kind brings its own SQL and its own parameters, which are
    // bound before reopening.
    Qy_Movimento.close();
    Qy_Movimento.setSql(orderLookupSql(by));
    const QVariantMap params = orderLookupParams(by, text);
    for (auto it = params.begin(); it != params.end(); ++it)
        Qy_Movimento.bind(it.key(), it.value());
    Qy_Movimento.open();
    Qy_Movimento.first();
}

void TF_Consvenda::showItems()
{
    // Closing before the test leaves the item grid empty when no order is current, instead of
    // showing the previous order's items.
    Qy_Movimento1.close();
    if (!Qy_Movimento.isActive() || Qy_Movimento.isEmpty())
        return;
    Qy_Movimento1.bind(QStringLiteral("codigo"), Qy_Movimento.field(QStringLiteral("CODIGO")).asInt());
    Qy_Movimento1.open();
}

void TF_Consvenda::done(int result)
{
    // Close, Escape and reject all end in done(). The flag makes the choice be written once, even
    // if done() runs again.
    if (!closed_) {
        closed_ = true;
        if (target_)
            kit::ui::guarded([this] {
                // A list that is closed or empty gives 0, so the target is still written to when a
                // search found nothing.
                const int codigo = Qy_Movimento.isActive() && !Qy_Movimento.isEmpty()
                                       ? Qy_Movimento.field(QStringLiteral("CODIGO")).asInt()
                                       : 0;
                writeChoice(orderChoice(IBTransaction1, codigo), *target_);
            });
    }
    QDialog::done(result);
}

}  // namespace sales::consult
