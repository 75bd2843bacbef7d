// The marks of the delivered-quantity panel: which scratch items, and how
// much of each, the next delivery order carries. The rules work on a row's
// values; the editor reads its current scratch row into a MarkRow, applies
// one rule and writes the row back.
#pragma once

#include "sales/load/SoldKind.h"

#include <QString>
#include <optional>

namespace operations::serviceorders {

// Whether an O.S. item of kind `kind` holding `qtdeM2` square metres is
// delivered by its area (a stone) or by its pieces. A stone picked out of use
// (kind "5") in the editor has its length and width closed: sold by its
// pieces, it holds no area, and goes by its pieces; one carried over from the
// sale with its measures goes by its area as a stone.
inline bool deliveredByArea(const QString& kind, double qtdeM2)
{
    const QString k = kind.trimmed();
    return k == QLatin1String("1") || (sales::soldKind(k) == QLatin1String("1") && qtdeM2 > 0);
}

inline const QString kMaiorQueProduzida = QStringLiteral("Quantidade a ser entregue, maior do que a produzida");
inline const QString kComprimentoMaior = QStringLiteral("Comprimento da peça, maior do que a produzida");
inline const QString kLarguraMaior = QStringLiteral("Largura da peça, maior do que a produzida");
inline const QString kItemEntregue = QStringLiteral("Item Entregue");
inline const QString kEntregueTotalOuParcial = QStringLiteral("Item entregue total, ou parcialmente");
// A delivery carries something: 0 would write an empty line and a partial
// delivery, and a negative one would take back what left the shop (an
// over-delivered item has "Corrigir" for that).
inline const QString kQtdeEntregaInvalida = QStringLiteral("Quantidade a ser entregue inválida");

struct MarkRow {
    QString linha;     // kind: "1" raw material by area ("5": a stone added while out of use)
    QString tipoItem;  // "", "P", "E", "X" (marked)
    double qtde = 0, qtdeM2 = 0, comprimento = 0, largura = 0;
    double qtdeE = 0, qtdeM2E = 0, comprimentoE = 0, larguraE = 0;

    bool rawMaterial() const { return deliveredByArea(linha, qtdeM2); }
    bool marked() const { return tipoItem == QLatin1String("X"); }
    // The marked amount is the whole item.
    bool carriesWhole() const;
};

// What the item delivered before this delivery order (its stored QTDE_E and
// QTDE_M2_E) and its delivery state then (LIQUIDACAO: "", "P"), put back
// when a mark is taken off.
struct DeliveredSoFar {
    double qtdeE = 0, qtdeM2E = 0;
    QString state;
};

// "OK" of the panel with "Qtde", "Comp.", "Larg.": marks the row with those
// amounts, or unmarks a marked row (whatever "Qtde" holds). Marking takes
// a quantity above 0. Returns the refusal, nothing changed.
std::optional<QString> markWithAmounts(MarkRow& row, double qtde, double comprimento, double largura,
                                       const DeliveredSoFar& before);

// A double click in the panel's grid: marks the whole item, or unmarks a
// row marked whole; a row delivered in full or in part is refused.
std::optional<QString> toggleWhole(MarkRow& row, const DeliveredSoFar& before);

// "Marcar Todos" on one row: rows neither "E" nor "P" are marked whole, or
// unmarked when marked whole; partly marked rows stay. True when changed.
bool markAllRow(MarkRow& row, const DeliveredSoFar& before);

// The panel's boxes for the row the grid stands on.
struct MarkBoxes {
    bool enabled = false;          // "Qtde" and "OK"
    bool measuresEnabled = false;  // "Comp." and "Larg." (raw material)
    double qtde = 0, comprimento = 0, largura = 0;
    bool corrigir = false;  // more was delivered than ordered, or nothing is left of a partly delivered row
};
MarkBoxes boxesFor(const MarkRow& row);

}  // namespace operations::serviceorders
