#include "operations/serviceorders/U_Consped_rmd.h"

#include "operations/serviceorders/OsDateCells.h"
#include "operations/serviceorders/OsEditorFacts.h"
#include "ui_U_Consped_rm.h"

#include "kit/ui/CommitOrTell.h"

#include <QColor>

namespace operations::serviceorders {

using kit::db::GridColumn;

const QStringList& scheduleDateColumns()
{
    static const QStringList c{QStringLiteral("PREV_CORTE"), QStringLiteral("PREV_PRODUCAO"),
                               QStringLiteral("DATA_CORTE"), QStringLiteral("PREV_EXPEDICAO"),
                               QStringLiteral("DATA_CONCL_INSTALACAO")};
    return c;
}

TF_Consped_rmd::TF_Consped_rmd(QWidget* parent, const registers::Context& ctx) : TF_Consped_rm(parent, ctx, true)
{
    setObjectName(QStringLiteral("TF_Consped_rmd"));
}

void TF_Consped_rm::buildGridsDA()
{
    const QString date = QStringLiteral("dd/MM/yyyy");
    auto col = [](const char* f, const char* t, int w, const QString& fmt = {}) {
        return GridColumn{QString::fromLatin1(f), QString::fromUtf8(t), w, fmt};
    };
    QVector<GridColumn> list{col("CODIGO", "CODIGO", 60),
                             col("ORC_ORIGEM", "NÚMERO", 80),
                             col("NOMCLI", "CLIENTE", 200),
                             col("CIDADE", "CIDADE", 110),
                             col("DTLIBERA", "DT. CONFER.", 80, date),
                             col("DTAUTORIZA", "DT. AUTORIZ.", 80, date),
                             col("PREV_CORTE", "PREV_CORTE", 85, date),
                             col("PREV_PRODUCAO", "PREV_PRODUCAO", 85, date),
                             col("DATA_CORTE", "DATA_CORTE", 85, date),
                             col("DT_CONCLUSAO", "DT_CONCLUSAO", 85, date),
                             col("DT_ENTREGA", "DT. ENTREGA", 80, date),
                             col("PREV_EXPEDICAO", "PREV_EXPEDICAO", 85, date),
                             col("DATA_CONCL_INSTALACAO", "DATA_CONCL_INSTALACAO", 85, date),
                             col("ENTREGA", "PREV. ENTR.", 80, date),
                             col("PCP", "PCP", 40),
                             col("OBS", "OBS", 160),
                             col("ARQUITETO", "ARQUITETO", 120),
                             col("TIPO_ATEND", "TIPO_ATEND", 80),
                             col("DESCONTO", "DESCONTO", 70, QStringLiteral("#,##0.00")),
                             col("TIPO", "ENT", 30),
                             col("DATA", "DATA", 80, date),
                             col("COMISSAO_ARQ", "COMISSAO_ARQ", 80, QStringLiteral("#,##0.00")),
                             col("COMISSAO_VEN", "COMISSAO_VEN", 80, QStringLiteral("#,##0.00")),
                             col("DATA_PGTO", "DATA_PGTO", 80, date),
                             col("VALOR_PGTO", "VALOR_PGTO", 80, QStringLiteral("#,##0.00")),
                             col("HIST_PGTO", "HIST_PGTO", 60)};
    if (ctx_.companyIs(kProjectFirm)) {
        list[4] = col("DT_APEXEC", "AUT. PROJ. EXEC.", 80, date);
        list[5] = col("DTLIBERA", "DT. CONFER.", 80, date);
        list[6] = col("DTAUTORIZA", "DT. AUTORIZ.", 80, date);
        list[7] = col("ENTREGA", "PREV. ENTR.", 80, date);
        list[8] = col("DT_ENTREGA", "DT. ENTREGA", 80, date);
    }
    listModel_.setColumns(list);
    const QString num = QStringLiteral("#,##0.00");
    const QString m3 = QStringLiteral("#,##0.000");
    itemsModel_.setColumns({col("PARCIAL", "P", 20),
                            col("LIQUIDACAO", "EN", 25),
                            col("COD_PRODUTO", "CÓDIGO", 70),
                            col("DESCRICAO", "DESCRIÇÃO", 240),
                            col("QTDE", "QTDE", 60, num),
                            col("COMPRIMENTO", "COMP.", 60, m3),
                            col("LARGURA", "LARG.", 60, m3),
                            col("QTDE_M2", "M2", 60, m3),
                            col("TOTAL_VISTA", "VALOR", 80, num),
                            col("DT_CONCLUSAO", "CONCLUSAO", 80, date),
                            col("AMBIENTE", "AMBIENTE", 120),
                            col("UM", "UM", 40),
                            col("N_VENDAS", "NUMERO", 60),
                            col("DATA", "DATA", 80, date),
                            col("COND_PGTO", "COND_PGTO", 40),
                            col("N_FABRICANTE", "N_FABRICANTE", 80),
                            col("VENDEDOR", "VENDEDOR", 120),
                            col("ICMS", "ICMS", 50, num),
                            col("TOTAL_ICMS", "TOTAL_ICMS", 60, num),
                            col("PRECO_UNIT", "PRECO_UNIT", 70, num),
                            col("PRECO_VISTA", "PRECO_VISTA", 70, num),
                            col("PRECO_PRAZO", "PRECO_PRAZO", 70, num),
                            col("DESCONTO", "DESCONTO", 60, num),
                            col("TOTAL_PRAZO", "TOTAL_PRAZO", 70, num),
                            col("COMISSAO_VISTA", "COMISSAO_VISTA", 70, num),
                            col("COMISSAO_PRAZO", "COMISSAO_PRAZO", 70, num),
                            col("MAODEOBRA", "MAODEOBRA", 70, num),
                            col("GRUPO", "GRUPO", 100),
                            col("TIPO_ITEM", "TIPO_ITEM", 40),
                            col("I_VENDAS", "I_VENDAS", 60),
                            col("CODCLI", "COD. CLIENTE", 70)});
    itemsModel_.setRowBackground({});
    ui->CheckBox1->hide();
    ui->BitBtn1->setText(QStringLiteral("&Retornar"));
    ui->BitBtn6->setText(QStringLiteral("&Confirma"));
    ui->BitBtn7->setText(QStringLiteral("&Sair"));
    // A typed date is written alone, over the row as it was read; the
    // commit follows at once.
    search_.list().setUpdateTable(QStringLiteral("MOVENTREGA"), {QStringLiteral("CODIGO")});
    search_.list().afterPost = [this](kit::db::DataSet&) {
        kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::Yes);
    };
}

void TF_Consped_rm::setScheduleEditing(bool on)
{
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
    grid->setEditTriggers(scheduleEditing_ ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    QVector<int> editable;
    if (scheduleEditing_)
        for (int i = 0; i < listModel_.columns().size(); ++i)
            if (scheduleDateColumns().contains(listModel_.columns().at(i).field))
                editable << i;
    listModel_.setEditableColumns(
        editable, [this](int row, int column, const QString& typed) { return writeScheduleDate(row, column, typed); });
}

bool TF_Consped_rm::writeScheduleDate(int row, int column, const QString& typed)
{
    return typeDateInto(search_.list(), row, listModel_.columns().at(column).field, typed);
}

void TF_Consped_rm::postScheduleEdit()
{
    if (search_.list().isActive() && search_.list().isEditing())
        search_.list().post();
}

}  // namespace operations::serviceorders
