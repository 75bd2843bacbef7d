/*
 * Lists the grid columns from product code to room, each pairing a field of the items with its
 * heading and width; the numeric ones add a display format and right alignment. Length, width and
 * area show three decimals, quantity and money two.
 */
#include "sales/tools/ItemGridColumns.h"

namespace sales {

QVector<kit::db::GridColumn> itemToolsGridColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    return {
        {QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓDIGO"), 60},
        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 190},
        {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 50, QStringLiteral("###,0.00"), right},
        {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 55, QStringLiteral("###,0.000"), right},
        {QStringLiteral("LARGURA"), QStringLiteral("LARG."), 55, QStringLiteral("###,0.000"), right},
        {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60, QStringLiteral("#######,0.000"), right},
        {QStringLiteral("PRECO_UNIT"), QStringLiteral("VL. VENDA"), 75, QStringLiteral("#########,0.00"), right},
        {QStringLiteral("TOTAL_VISTA"), QStringLiteral("VL. TOTAL"), 80, QStringLiteral("#########,0.00"), right},
        {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 100},
    };
}

}  // namespace sales
