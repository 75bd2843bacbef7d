// The colours of the quality-control item grid: columns "P" to
// "COMENTÁRIO" by the item's verdict (MARCA), the others as the grid draws
// them. A marking the save copied from the sale is no verdict: it keeps the
// grid's colours until one is chosen.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace operations::osside {

inline const QString kAprovado = QStringLiteral("APROVADO");
inline const QString kNaoAprovado = QStringLiteral("NÃO APROVADO");

struct QualityCellStyle {
    QColor background;
    QColor text;  // always bold
};

// Column `column` (0-based) of an item whose MARCA is `marca` (null reads "").
std::optional<QualityCellStyle> qualityCellStyle(const QString& marca, int column);

}  // namespace operations::osside
