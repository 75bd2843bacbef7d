// The kind a stored item was sold as. MOVIMENTO1.TIPO_ITEM keeps the
// product's kind (LINHA) as the item was entered. "5" marks an item picked
// while its product was out of use ("Listar Produtos Inativos"): "Desativar"
// writes "5" over the product's kind, which then keeps no record of what it
// was, so the item tells nothing more. The program reads "5" as "1", a
// stone, as the load does (StoredItems.cpp) and as the form priced it, by
// its area: such an item is delivered, costed, counted and stocked with the
// stones, and a service, labour or a sink picked out of use is read as a
// stone by its area too.
#pragma once

#include <QString>

namespace sales {

inline QString soldKind(const QString& tipoItem)
{
    const QString kind = tipoItem.trimmed();
    return kind == QLatin1String("5") ? QStringLiteral("1") : kind;
}

// The kind of a stored item where a rule reads its product's line in the
// catalogue (PRODUTOS.LINHA) beside the item's own kind, `itemKind` (the
// kind it was sold as). "Desativar" writes "5" over the product's line and
// keeps no record of what it was: for an item produced or sold before, its
// own kind says it. Any other line is the catalogue's.
inline QString catalogueKind(const QString& linha, const QString& itemKind)
{
    const QString kind = linha.trimmed();
    return kind == QLatin1String("5") ? soldKind(itemKind) : kind;
}

// A statement's condition on a stored item sold as raw material, for the
// TIPO_ITEM column named `column` ("TIPO_ITEM", "m.TIPO_ITEM").
inline QString soldAsRawMaterial(const QString& column)
{
    return column + QStringLiteral(" in ('1', '5')");
}

// A statement's expression of the kind a stored item was sold as, for the
// TIPO_ITEM column named `column`: what soldKind reads, so a list ordered or
// grouped by kind keeps such a stone with the other stones.
inline QString soldKindOf(const QString& column)
{
    return QStringLiteral("case when %1 = '5' then '1' else %1 end").arg(column);
}

}  // namespace sales
