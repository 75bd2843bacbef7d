/*
 * Shows a board of service orders, takes dates typed into three of its columns, opens a panel with
 * the items of one order and exports the board. os_ feeds the board and items_ the panel, both on
 * one transaction. A typed date waits in the open edit of os_ until the row is posted, and the
 * hook set on os_ then commits it. Opening the items, exporting and closing do not depend on the
 * cursor leaving the row, so each calls postBoard() first.
 */
#include "operations/osside/U_Movos.h"

#include "operations/serviceorders/OsDateCells.h"
#include "ui_U_Movos.h"

#include "kit/export/Export.h"
#include "kit/export/Table.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"

#include <QFont>
#include <QHeaderView>

namespace operations::osside {

using kit::db::GridColumn;

// CODIGO must stay in the select: it is the key for writing dates back and the link to the items.
// It also settles the order of rows with the same DATA, so the board does not shuffle between
// readings.
const QString kProgressBoardSql = QStringLiteral(
    "select CODIGO, ORC_ORIGEM, DATA, CODCLI, NOMCLI, DATA_CORTE, PREV_PRODUCAO, PREV_INSTALACAO, ENTREGA "
    "from MOVENTREGA where TIPO = '1' and AUTORIZA = '1' and DT_CONCLUSAO is null order by DATA, CODIGO");

TF_Movos::TF_Movos(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Movos>()),
      ctx_(ctx),
      IBTransaction1(ctx.database()),
      os_(IBTransaction1),
      items_(IBTransaction1),
      boardModel_(&os_),
      itemsModel_(&items_)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_Movos"));
    const QString date = QStringLiteral("dd/MM/yyyy");
    boardModel_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("O.S."), 70},
                            {QStringLiteral("ORC_ORIGEM"), QStringLiteral("PED/OS"), 100},
                            {QStringLiteral("DATA"), QStringLiteral("DATA"), 110, date},
                            {QStringLiteral("CODCLI"), QStringLiteral("COD."), 70},
                            {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 300},
                            {QStringLiteral("DATA_CORTE"), QStringLiteral("SERRA"), 120, date},
                            {QStringLiteral("PREV_PRODUCAO"), QStringLiteral("ACABAMENTO"), 120, date},
                            {QStringLiteral("PREV_INSTALACAO"), QStringLiteral("MONTAGEM"), 120, date},
                            {QStringLiteral("ENTREGA"), QStringLiteral("PREV. ENTR."), 120, date}});
    // Counted from 0, these are DATA_CORTE, PREV_PRODUCAO and PREV_INSTALACAO. A column put in
    // ahead of them must move these numbers too; ENTREGA, at 8, is only shown.
    boardModel_.setEditableColumns(
        {5, 6, 7}, [this](int row, int column, const QString& typed) { return writeDate(row, column, typed); });
    auto* board = ui->EvDBGrid3D1;
    board->setDataSetModel(&boardModel_);
    QFont big = board->font();
    big.setPointSize(12);
    board->setFont(big);
    board->verticalHeader()->setDefaultSectionSize(36);
    board->setAlternatingRowColors(true);
    board->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing or the edit key opens a cell; double click is kept for showing the items.
    board->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Only the dates typed go back, over the row as it was read, committed
    // when the cursor leaves it: no other column is written, no row is held.
    os_.setUpdateTable(QStringLiteral("MOVENTREGA"), {QStringLiteral("CODIGO")});
    // The board goes on working on this same transaction after a row is committed, hence
    // KeepOpen::Yes.
    os_.afterPost = [this](kit::db::DataSet&) { kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::Yes); };

    itemsModel_.setColumns(
        {{QStringLiteral("N_VENDAS"), QStringLiteral("O.S."), 60},
         {QStringLiteral("COD_PRODUTO"), QStringLiteral("COD, PROD."), 80},
         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 260},
         {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#,##0.00")},
         {QStringLiteral("QTDE_M2"), QStringLiteral("QTDE_M2"), 70, QStringLiteral("#,##0.000")},
         {QStringLiteral("UM"), QStringLiteral("UN"), 40},
         {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMPRIMENTO"), 80, QStringLiteral("#,##0.000")},
         {QStringLiteral("LARGURA"), QStringLiteral("LARGURA"), 80, QStringLiteral("#,##0.000")},
         {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 140}});
    ui->DBGrid1->setDataSetModel(&itemsModel_);
    QFont bold = ui->DBGrid1->font();
    bold.setPointSize(8);
    bold.setBold(true);
    ui->DBGrid1->setFont(bold);

    kit::ui::onEvent(board, &QAbstractItemView::doubleClicked, this, [this] { EvDBGrid3D1DblClick(); });
    // Only hides the panel; items_ stays open until the next double click closes and refills it.
    kit::ui::onClicked(ui->BitBtn1, this, [this] { ui->Panel1->hide(); });
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Movos::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
}

TF_Movos::~TF_Movos() = default;

void TF_Movos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the window again keeps the board and the cursor as they were; only the first show
    // reads.
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_Movos::FormShow()
{
    // Closing first lets this public method be called again to read the board anew.
    os_.close();
    os_.setSql(kProgressBoardSql);
    os_.open();
}

bool TF_Movos::writeDate(int row, int column, const QString& typed)
{
    // The grid speaks in column numbers, the dataset in field names, so the model's own columns
    // translate: 5 becomes DATA_CORTE. The result goes back to the grid as the answer to the
    // typing.
    return serviceorders::typeDateInto(os_, row, boardModel_.columns().at(column).field, typed);
}

void TF_Movos::EvDBGrid3D1DblClick()
{
    if (!os_.isActive() || os_.isEmpty())
        return;
    // A date still being typed is posted, and so committed, before the panel opens.
    postBoard();
    items_.close();
    items_.setSql(QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :c order by I_VENDAS"));
    // The items point to their order by N_VENDAS: the order with CODIGO 1200 brings the rows whose
    // N_VENDAS is 1200. The panel is shown only after the reading, so a failed one does not open
    // it.
    items_.bind(QStringLiteral("c"), os_.field(QStringLiteral("CODIGO")).asInt());
    items_.open();
    ui->Panel1->show();
}

void TF_Movos::BitBtn2Click()
{
    postBoard();
    const QString date = QStringLiteral("dd/MM/yyyy");
    // The hidden export grid's columns: the client code stays in the fourth.
    auto col = [](const char* title, const char* field, const QString& format = {}) {
        return kit::xport::Column{QString::fromUtf8(title), QString::fromLatin1(field), 0, Qt::AlignLeft, format};
    };
    // Built from the dataset and not from the board's model, so titles and order are set here on
    // their own: CODIGO is headed "O.S." on the board and "CODIGO" in the sheet. A column added to
    // the board has to be added here as well.
    kit::xport::Table t = kit::xport::Table::fromDataSet(
        os_, {col("CODIGO", "CODIGO"), col("PED/OS", "ORC_ORIGEM"), col("DATA", "DATA", date), col("CODCLI", "CODCLI"),
              col("NOMCLI", "NOMCLI"), col("SERRA", "DATA_CORTE", date), col("ACABAMENTO", "PREV_PRODUCAO", date),
              col("MONTAGEM", "PREV_INSTALACAO", date), col("ENTREGA", "ENTREGA", date)});
    kit::xport::exportToView(t, exportOptions(), this);
}

kit::xport::Options TF_Movos::exportOptions()
{
    kit::xport::Options o;
    o.header = QStringLiteral("Andamento de O.S.");
    o.footer = QStringLiteral("Ordens de serviço autorizadas em produção");
    o.exportDate = true;
    o.columnWidth = 20;
    return o;
}

// Does nothing without an open edit, so callers need not check first.
void TF_Movos::postBoard()
{
    if (os_.isActive() && os_.isEditing())
        os_.post();
}

void TF_Movos::done(int r)
{
    // Closing is no cursor move, so the last date typed is posted here. The flag is set before
    // posting, so a repeated call only ends the dialog.
    if (!closed_) {
        closed_ = true;
        kit::ui::guarded([this] { postBoard(); });
    }
    QDialog::done(r);
}

}  // namespace operations::osside
