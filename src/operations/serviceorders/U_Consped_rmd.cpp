/*
 * Builds the D.A. variant of the service order search and lets schedule dates be typed straight
 * into its list. The small subclass only hands its choice to the base constructor; the column
 * layout and the cell editing are members of the base class TF_Consped_rm, defined here. A typed
 * date goes from the grid cell through writeScheduleDate into the list's data set, which keeps the
 * row in edit until it is posted. The post writes MOVENTREGA by CODIGO and its afterPost hook
 * commits. Which cells accept typing depends on scheduleEditing_ and on the field names in
 * scheduleDateColumns.
 */
#include "operations/serviceorders/U_Consped_rmd.h"

#include "operations/serviceorders/OsDateCells.h"
#include "operations/serviceorders/OsEditorFacts.h"
#include "operations/serviceorders/OsFormBits.h"
#include "ui_U_Consped_rm.h"

#include "kit/ui/CommitOrTell.h"

#include <QColor>

namespace operations::serviceorders {

using kit::db::GridColumn;

// These are field names, not captions or positions, so the grid's columns can be reordered or
// extended without touching this list. A name that matches no column is simply not found by
// setScheduleEditing, and that date then cannot be typed.
const QStringList& scheduleDateColumns()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for callers that keep it.
    static const QStringList c{QStringLiteral("PREV_CORTE"), QStringLiteral("PREV_PRODUCAO"),
                               QStringLiteral("DATA_CORTE"), QStringLiteral("PREV_EXPEDICAO"),
                               QStringLiteral("DATA_CONCL_INSTALACAO")};
    return c;
}

// The behaviour lives in the base class; the true passed on here is what sets this window apart
// from a plain TF_Consped_rm.
TF_Consped_rmd::TF_Consped_rmd(QWidget* parent, const registers::Context& ctx) : TF_Consped_rm(parent, ctx, true)
{
    setObjectName(QStringLiteral("TF_Consped_rmd"));
}

// Sets up both grids, the button captions and the write path of the list. The columns come first
// because setScheduleEditing later finds the date cells by searching the columns stored in
// listModel_.
void TF_Consped_rm::buildGridsDA()
{
    const QString date = QStringLiteral("dd/MM/yyyy");
    const QString num = QStringLiteral("#,##0.00");
    QVector<GridColumn> list{osColumn("CODIGO", "CODIGO", 60),
                             osColumn("ORC_ORIGEM", "NÚMERO", 80),
                             osColumn("NOMCLI", "CLIENTE", 200),
                             osColumn("CIDADE", "CIDADE", 110),
                             osColumn("DTLIBERA", "DT. CONFER.", 80, date),
                             osColumn("DTAUTORIZA", "DT. AUTORIZ.", 80, date),
                             osColumn("PREV_CORTE", "PREV_CORTE", 85, date),
                             osColumn("PREV_PRODUCAO", "PREV_PRODUCAO", 85, date),
                             osColumn("DATA_CORTE", "DATA_CORTE", 85, date),
                             osColumn("DT_CONCLUSAO", "DT_CONCLUSAO", 85, date),
                             osColumn("DT_ENTREGA", "DT. ENTREGA", 80, date),
                             osColumn("PREV_EXPEDICAO", "PREV_EXPEDICAO", 85, date),
                             osColumn("DATA_CONCL_INSTALACAO", "DATA_CONCL_INSTALACAO", 85, date),
                             osColumn("ENTREGA", "PREV. ENTR.", 80, date),
                             osColumn("PCP", "PCP", 40),
                             osColumn("OBS", "OBS", 160),
                             osColumn("ARQUITETO", "ARQUITETO", 120),
                             osColumn("TIPO_ATEND", "TIPO_ATEND", 80),
                             osColumn("DESCONTO", "DESCONTO", 70, num),
                             osColumn("TIPO", "ENT", 30),
                             osColumn("DATA", "DATA", 80, date),
                             osColumn("COMISSAO_ARQ", "COMISSAO_ARQ", 80, num),
                             osColumn("COMISSAO_VEN", "COMISSAO_VEN", 80, num),
                             osColumn("DATA_PGTO", "DATA_PGTO", 80, date),
                             osColumn("VALOR_PGTO", "VALOR_PGTO", 80, num),
                             osColumn("HIST_PGTO", "HIST_PGTO", 60)};
    // The project firm's changes must be made on the local list before setColumns takes it;
    // changing it afterwards would not reach the model.
    if (ctx_.companyIs(kProjectFirm))
        projectFirmColumns(list);
    listModel_.setColumns(list);
    const QString m3 = QStringLiteral("#,##0.000");
    QVector<GridColumn> items{osColumn("PARCIAL", "P", 20),
                              osColumn("LIQUIDACAO", "EN", 25),
                              osColumn("COD_PRODUTO", "CÓDIGO", 70),
                              osColumn("DESCRICAO", "DESCRIÇÃO", 240),
                              osColumn("QTDE", "QTDE", 60, num),
                              osColumn("COMPRIMENTO", "COMP.", 60, m3),
                              osColumn("LARGURA", "LARG.", 60, m3),
                              osColumn("QTDE_M2", "M2", 60, m3),
                              osColumn("TOTAL_VISTA", "VALOR", 80, num),
                              osColumn("DT_CONCLUSAO", "CONCLUSAO", 80, date),
                              osColumn("AMBIENTE", "AMBIENTE", 120),
                              osColumn("UM", "UM", 40),
                              osColumn("N_VENDAS", "NUMERO", 60),
                              osColumn("DATA", "DATA", 80, date),
                              osColumn("COND_PGTO", "COND_PGTO", 40),
                              osColumn("N_FABRICANTE", "N_FABRICANTE", 80),
                              osColumn("VENDEDOR", "VENDEDOR", 120)};
    items += osItemValueColumns();
    itemsModel_.setColumns(items);
    itemsModel_.setRowBackground({});
    ui->CheckBox1->hide();
    ui->BitBtn1->setText(QStringLiteral("&Retornar"));
    ui->BitBtn6->setText(QStringLiteral("&Confirma"));
    ui->BitBtn7->setText(QStringLiteral("&Sair"));
    // A typed date is written alone, over the row as it was read; the
    // commit follows at once. A refusal tells the shop's words and why, the
    // row staying as typed.
    search_.list().setUpdateTable(QStringLiteral("MOVENTREGA"), {QStringLiteral("CODIGO")});
    // Set together with afterPost, so a refused post and a refused commit both have something to
    // tell the user.
    search_.list().refusedText = kit::ui::kSaveFailed;
    search_.list().afterPost = [this](kit::db::DataSet&) {
        // KeepOpen::Yes asks that the transaction outlive the commit, since the user goes on
        // working in the same list after one date is stored.
        kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::Yes);
    };
}

// Switches the list between reading and typing. Each call sets the selection, the edit triggers
// and the editable columns afresh, so calling it twice with the same value does no harm.
void TF_Consped_rm::setScheduleEditing(bool on)
{
    // The delivery list wins over the request: with deliveryListChosen_ set, asking for true still
    // leaves the list read-only.
    scheduleEditing_ = on && !deliveryListChosen_;
    // Cells are typed into with single-cell selection; the reading list
    // selects whole rows with alternating colours.
    auto* grid = ui->DBGrid1;
    // Cream and white rows, the current one lilac.
    QPalette pal = grid->palette();
    pal.setColor(QPalette::AlternateBase, QColor(255, 244, 234));
    pal.setColor(QPalette::Highlight, QColor(215, 215, 255));
    pal.setColor(QPalette::HighlightedText, QColor(Qt::black));
    grid->setPalette(pal);
    grid->setAlternatingRowColors(!scheduleEditing_);
    grid->setSelectionBehavior(scheduleEditing_ ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // Typing over a cell or pressing the platform's edit key opens the editor. A double click is
    // left out of the triggers, so it does not start an edit.
    grid->setEditTriggers(scheduleEditing_ ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    // Positions are worked out anew from the field names. With the columns as buildGridsDA lists
    // them, before any project firm change, this gives 6, 7, 8, 11 and 12. When not editing, the
    // list stays empty and no column accepts typing.
    QVector<int> editable;
    if (scheduleEditing_)
        for (int i = 0; i < listModel_.columns().size(); ++i)
            if (scheduleDateColumns().contains(listModel_.columns().at(i).field))
                editable << i;
    listModel_.setEditableColumns(
        editable, [this](int row, int column, const QString& typed) { return writeScheduleDate(row, column, typed); });
}

// Turns the grid's column position back into a field name and leaves the parsing to typeDateInto;
// its result tells the model whether the typed text was accepted.
bool TF_Consped_rm::writeScheduleDate(int row, int column, const QString& typed)
{
    return typeDateInto(search_.list(), row, listModel_.columns().at(column).field, typed);
}

// Stores a date still pending in the current row. Both tests are needed because there may be no
// open list, or no row in edit, and then nothing is to be posted.
void TF_Consped_rm::postScheduleEdit()
{
    if (search_.list().isActive() && search_.list().isEditing())
        search_.list().post();
}

}  // namespace operations::serviceorders
