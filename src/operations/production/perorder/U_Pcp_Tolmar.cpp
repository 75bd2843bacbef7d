/*
 * Shows one order's notes in a memo and its measurements, projects, service orders and pending
 * items in four grids, without writing anything. The constructor does all the work: it reads the
 * notes, then calls list once per grid with a query, its columns and a colour rule. All the reads
 * share the transaction `tr_`, and no code here repeats them, so the window shows the order as it
 * was on opening. Each colour rule reduces a row to the text or flags that the follow-up functions
 * expect.
 */
#include "operations/production/perorder/U_Pcp_Tolmar.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FirstFocus.h"

#include "ui_U_Pcp_Tolmar.h"

#include "operations/production/initial/FormHelpers.h"
#include "operations/production/perorder/OrderFollowUp.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace operations::production {

namespace {

using forms::col;

// A read-only list of the order with its columns and colours.
kit::db::DataSetModel* list(kit::db::Transaction& tr, QObject* owner, kit::ui::DbGrid* grid, const QString& sql,
                            int order, QList<kit::db::GridColumn> columns,
                            std::function<std::optional<RowColors>(const kit::db::DataSet&, int)> colors)
{
    // The data set gets the window as owner and the model gets the grid, so callers may ignore the
    // returned model. Both have to outlive this call, because the grid goes on reading rows
    // through them.
    auto* ds = new kit::db::DataSet(tr, owner);
    ds->setSql(sql);
    // The SQL passed in must name its order parameter `:p`, and it is bound before the query
    // opens.
    ds->bind(QStringLiteral("p"), order);
    ds->open();
    auto* model = new kit::db::DataSetModel(ds, grid);
    model->setColumns(std::move(columns));
    // Background and text ask the same rule, so a row gets both colours or neither; no value
    // leaves the grid's own. `colors` is captured by copy because these functions are called after
    // list has returned.
    model->setRowBackground([colors](const kit::db::DataSet& d, int row) -> std::optional<QColor> {
        const auto c = colors(d, row);
        return c ? std::optional<QColor>(c->background) : std::nullopt;
    });
    model->setRowForeground([colors](const kit::db::DataSet& d, int row) -> std::optional<QColor> {
        const auto c = colors(d, row);
        return c ? std::optional<QColor>(c->text) : std::nullopt;
    });
    grid->setDataSetModel(model);
    return model;
}

}  // namespace

TF_Pcp_Tolmar::TF_Pcp_Tolmar(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Pcp_Tolmar>()),
      ctx_(ctx),
      order_(consultedOrder()),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Edit1 = ui->Edit1;
    Memo1 = ui->Memo1;
    DBGrid1 = ui->DBGrid1;
    DBGrid2 = ui->DBGrid2;
    DBGrid3 = ui->DBGrid3;
    DBGrid4 = ui->DBGrid4;
    bt_sair = ui->bt_sair;
    Edit1->setReadOnly(true);
    Edit1->setText(order_.heading);
    Memo1->setReadOnly(true);
    // A null result shows the "no follow-up" text, while a stored text that is merely empty is not
    // null and leaves the memo blank.
    const QVariant notes =
        kit::db::scalar(*tr_, QStringLiteral("select TEXTO from BOLETIM where PEDIDO = :p and CPD = 9"),
                        {{QStringLiteral("p"), order_.code}});
    Memo1->setPlainText(notes.isNull() ? kNoFollowUp : notes.toString());

    const char* dmy = "dd/MM/yyyy";
    list(*tr_, this, DBGrid1, QStringLiteral("select * from MEDICAO where PEDIDO = :p order by DATA"), order_.code,
         {col("AMBIENTE", "AMBIENTE", 180), col("DATA", "DATA", 80, dmy), col("RESPONSAVEL", "RESPONSAVEL", 160),
          col("OCORRENCIA", "OCORRENCIA", 240)},
         [](const kit::db::DataSet& d, int row) -> std::optional<RowColors> {
             // Only the text of OCORRENCIA decides the colour here; the date and the person play
             // no part.
             return measurementColors(d.fieldAt(row, QStringLiteral("OCORRENCIA")).asString());
         });
    list(*tr_, this, DBGrid2, QStringLiteral("select * from PROJETOS_TOLMAR where PEDIDO = :p order by DATA"),
         order_.code,
         {col("AMBIENTE", "AMBIENTE", 160), col("RESPONSAVEL", "RESPONSÁVEL", 140), col("DATA", "PROJETO", 80, dmy),
          col("EXECUCAO", "PROJ. EXECUÇÃO", 100, dmy), col("APROVACAO", "APROVAÇÃO", 90, dmy),
          col("APROVADO", "APROVADO", 90, dmy), col("OCORRENCIA", "OCORRÊNCIA", 200)},
         [](const kit::db::DataSet& d, int row) -> std::optional<RowColors> {
             // A project counts as approved once APROVADO holds a date, whichever it is. APROVACAO
             // is another column and does not count: a row with APROVACAO filled and APROVADO null
             // is coloured as not approved.
             return projectColors(!d.fieldAt(row, QStringLiteral("APROVADO")).isNull());
         });
    // This table holds the order's number in N_VENDA, not PEDIDO, and only its rows with TIPO '1'
    // are listed.
    list(*tr_, this, DBGrid3,
         QStringLiteral("select * from MOVENTREGA where N_VENDA = :p and TIPO = '1' order by DATA"), order_.code,
         {col("ORC_ORIGEM", "0. S.", 80), col("DATA", "DATA", 80, dmy), col("DTAUTORIZA", "O.S. APROVADA", 100, dmy),
          col("DT_CONCLUSAO", "LIB. ENTREGA", 100, dmy), col("MEDIDOR", "MEDIDOR", 140),
          col("OCORRENCIA", "OCORRENCIA", 200)},
         [](const kit::db::DataSet& d, int row) {
             // Each date is reduced to whether it is filled: DTAUTORIZA set and DT_CONCLUSAO null
             // gives (true, false). The function may itself answer with no colour.
             return workOrderColors(!d.fieldAt(row, QStringLiteral("DTAUTORIZA")).isNull(),
                                    !d.fieldAt(row, QStringLiteral("DT_CONCLUSAO")).isNull());
         });
    // Pending items have no colour rule: the function answers none for each row, solved or not, so
    // the grid keeps its own colours.
    list(*tr_, this, DBGrid4, QStringLiteral("select * from PENDENCIAS where PEDIDO = :p order by DATA"), order_.code,
         {col("DATA", "DATA", 80, dmy), col("DESCRICAO", "PENDÊNCIA", 300), col("SOLUCAO", "SOLUÇÃO", 160),
          col("DTSOLUCAO", "DT. SOLUÇÃO", 100, dmy)},
         [](const kit::db::DataSet&, int) -> std::optional<RowColors> { return std::nullopt; });
    kit::ui::onClicked(bt_sair, this, [this] { close(); });
    // an overview to read: it opens on "Sair"
    kit::ui::opensOn(bt_sair);
}

TF_Pcp_Tolmar::~TF_Pcp_Tolmar() = default;

}  // namespace operations::production
