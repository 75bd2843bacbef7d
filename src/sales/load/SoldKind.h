// The kind a stored item was sold as. MOVIMENTO1.TIPO_ITEM keeps the
// product's kind (LINHA) as the item was entered; a product picked while
// out of use ("Listar Produtos Inativos") leaves "5" there, and the form
// priced it as raw material, by its area. Every list and report that sorts
// the stored items by kind reads "5" as "1", as the load does
// (StoredItems.cpp), so such a stone is delivered, costed and counted with
// the other stones.
#pragma once

#include <QString>

namespace sales {

inline QString soldKind(const QString& tipoItem)
{
    const QString kind = tipoItem.trimmed();
    return kind == QLatin1String("5") ? QStringLiteral("1") : kind;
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
