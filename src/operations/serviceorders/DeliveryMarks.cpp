#include "operations/serviceorders/DeliveryMarks.h"

#include "kit/text/Format.h"

#include <algorithm>
#include <cmath>

namespace operations::serviceorders {

namespace {

bool same(double a, double b)
{
    return std::abs(a - b) < 0.00005;
}

// Back to what the item held before the mark: its delivered-so-far values
// and its state (a partly delivered row stays "P", so it is never marked
// whole afterwards as if nothing had left).
void unmark(MarkRow& row, const DeliveredSoFar& before)
{
    row.tipoItem = before.state;
    row.qtdeE = before.qtdeE;
    row.qtdeM2E = before.qtdeM2E;
    row.comprimentoE = 0;
    row.larguraE = 0;
}

void markWhole(MarkRow& row)
{
    row.tipoItem = QStringLiteral("X");
    row.qtdeE = row.qtde;
    row.comprimentoE = row.comprimento;
    row.larguraE = row.largura;
    row.qtdeM2E = row.qtdeM2;
}

}  // namespace

bool MarkRow::carriesWhole() const
{
    return rawMaterial() ? same(qtdeM2E, qtdeM2) : same(qtdeE, qtde);
}

std::optional<QString> markWithAmounts(MarkRow& row, double qtde, double comprimento, double largura,
                                       const DeliveredSoFar& before)
{
    if (row.qtde < qtde + row.qtdeE && !same(row.qtde, qtde + row.qtdeE))
        return kMaiorQueProduzida;
    if (comprimento > row.comprimento && !same(comprimento, row.comprimento))
        return kComprimentoMaior;
    if (largura > row.largura && !same(largura, row.largura))
        return kLarguraMaior;
    if (row.tipoItem == QLatin1String("E"))
        return kItemEntregue;
    if (row.marked()) {
        unmark(row, before);
        return std::nullopt;
    }
    if (qtde <= 0 || same(qtde, 0))
        return kQtdeEntregaInvalida;
    // What the item had delivered before this mark (an unmarked row holds it).
    const double piecesBefore = row.qtdeE, areaBefore = row.qtdeM2E;
    row.tipoItem = QStringLiteral("X");
    row.qtdeE = qtde;
    if (row.rawMaterial()) {
        row.comprimentoE = comprimento;
        row.larguraE = largura;
        // At the four decimals the item keeps what it delivered, so the
        // delivery lines add up to what the item holds.
        row.qtdeM2E = kit::text::roundHalfUp(comprimento * largura * qtde, 4);
        // The last pieces of a stone, of its own sizes, carry what is left of
        // its m² as the sale stored them (at two or three decimals): their own
        // product falls short of it (3 x 1,00 x 0,333 = 0,999 of 1,00) or
        // passes it (3 x 1,00 x 0,334 = 1,002), and the stone stayed partly
        // delivered, or its last delivery was refused, for good. Only that
        // rounding: the sale's area is off its pieces by half a hundredth at
        // most, and each earlier line by half of its fourth decimal. Where an
        // earlier piece went smaller, what it left is no part of these pieces,
        // which carry their own product and leave the item to "Corrigir". A
        // stone without sizes has no product to measure against.
        const bool lastPieces = same(qtde + piecesBefore, row.qtde) || qtde + piecesBefore > row.qtde;
        const double left = std::max(0.0, row.qtdeM2 - areaBefore);
        const double rounding = 0.005 + 0.00005 * (std::ceil(piecesBefore) + 1) + 1e-9;
        const bool sized = row.comprimento > 0 && row.largura > 0;
        if (lastPieces && row.qtdeM2 > 0 && same(comprimento, row.comprimento) && same(largura, row.largura) &&
            (!sized || std::abs(left - row.qtdeM2E) <= rounding))
            row.qtdeM2E = left;
    } else {
        row.comprimentoE = 0;
        row.larguraE = 0;
        row.qtdeM2E = 0;
    }
    return std::nullopt;
}

std::optional<QString> toggleWhole(MarkRow& row, const DeliveredSoFar& before)
{
    if (row.tipoItem == QLatin1String("E") || row.tipoItem == QLatin1String("P"))
        return kEntregueTotalOuParcial;
    if (row.tipoItem.isEmpty())
        markWhole(row);
    else if (row.marked() && row.carriesWhole())
        unmark(row, before);
    return std::nullopt;
}

bool markAllRow(MarkRow& row, const DeliveredSoFar& before)
{
    if (row.tipoItem == QLatin1String("E") || row.tipoItem == QLatin1String("P"))
        return false;
    if (!row.marked()) {
        markWhole(row);
        return true;
    }
    if (!row.carriesWhole())
        return false;
    unmark(row, before);
    return true;
}

MarkBoxes boxesFor(const MarkRow& row)
{
    MarkBoxes b;
    if (row.tipoItem == QLatin1String("E"))
        return b;
    b.enabled = true;
    b.measuresEnabled = row.rawMaterial();
    b.qtde = row.qtde - row.qtdeE;
    if (b.measuresEnabled) {
        b.comprimento = row.comprimento;
        b.largura = row.largura;
    }
    // More was delivered than ordered; or a row left partly delivered with
    // nothing more to deliver (a stone whose pieces went with less than its
    // m², as they did before the last pieces carried what was left), which
    // no delivery can complete any more.
    b.corrigir = (b.qtde < 0 && !same(b.qtde, 0)) || (same(b.qtde, 0) && row.tipoItem == QLatin1String("P"));
    return b;
}

}  // namespace operations::serviceorders
