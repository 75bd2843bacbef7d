// The prices of the raw materials bought in euro (LINHA "1", ORIGEM "3"),
// worked out again from a euro quote, and the correction of the special-table
// prices by a percentage. Each run is one transaction: every product it
// selects gets its new prices, or none does.
//
// The sale price is the price composition of the product register on the
// cost in reais (CUSTO x quote, with FREIGHT and the LOSS on both): the price
// at which tax, margin, commission and discount, all taken out of it, leave
// that base; the special-table price the same with the special margin
// (OUTROS) for the margin. Prices are kept as worked out, not rounded.
#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
}

namespace registers::euro {

// A run the database refuses: these words, then why; no product changes.
inline const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");

struct EuroPrices {
    std::optional<double> sale;     // VL_VENDA; none: it keeps its value
    std::optional<double> special;  // PR_VENDA_E; none: it keeps its value
};

// One product's row (CUSTO, FRETE, PERDA, AD_DESCONTO, ICMS_D, GANHO,
// OUTROS, COMISSAO1, PR_VENDA_E). A sum of percentages that leaves nothing
// (100 or more) keeps the stored price, as the register refuses to compose
// it; a product without a special-table price (0 or below) keeps it.
EuroPrices euroPrices(const QVariantMap& product, double quote);

// Told after each product: how many are done, of how many.
using Progress = std::function<void(int done, int total)>;

// Every euro raw material priced at `quote`, in one transaction committed at
// the end. Returns the number of products; throws (nothing written) when a
// product cannot be written.
int repriceEuroMaterials(kit::db::Database& db, double quote, const Progress& progress = {});

// PR_VENDA_E raised (or lowered) by `index` percent on the euro raw
// materials, or on every raw material with `allRawMaterials`.
int correctSpecialTable(kit::db::Database& db, double index, bool allRawMaterials, const Progress& progress = {});

}  // namespace registers::euro
