// The summary's work copy: one X_MOVITEMP1 line per run of items of the same
// product (the columns of the run's last item, its quantities, areas and
// totals added, the catalogue's description) and the X_AMBIENTE rows of the
// item kinds the layout groups the lines under. The print of the sales form
// and the simple summaries both build it here; what differs between them is
// an option.
//
// Only the user's rows are deleted and written, in the caller's transaction.
//
//   ProductLineOptions installation;
//   installation.installationOnly = true;
//   installation.discountPercent = 10;
//   installation.kindRows = ProductKindRows::InstallationAlways;
//   int lines = writeProductLines(tr, 7, scratchProductItems(tr, 7), installation);
#pragma once

#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace sales {

// Which kinds get an X_AMBIENTE row.
enum class ProductKindRows {
    Held,                // "1" … "4", those that have a line
    InstallationAlways,  // "4" alone, even without a line
    MaterialsHeld,       // "1" alone, when it has a line
};

// How the items given are ordered into runs.
enum class ProductItemOrder {
    AsGiven,            // already by product code, then by key
    SortByCodeThenKey,  // any order: sorted here (stable) by code, then by key
};

struct ProductLineOptions {
    ProductItemOrder order = ProductItemOrder::AsGiven;
    // Only the installation items (kind "4").
    bool installationOnly = false;
    // Taken off each item's total before it is added (the document's
    // "Desconto (%)" on the installation summary).
    double discountPercent = 0;
    ProductKindRows kindRows = ProductKindRows::Held;
    // Each item's total grows by its product's loss (PERDA %): the materials
    // summary with loss.
    bool withLoss = false;
};

// The item columns the lines are built from (for a reader of the items that
// leaves the rest out).
const QStringList& productItemColumns();

// The user's scratch items (X_MOVITEMP) with the columns the lines take, by
// product code, then by key.
QVector<QVariantMap> scratchProductItems(kit::db::Transaction& tr, int user);

// Replaces the user's X_MOVITEMP1 and X_AMBIENTE rows by the product lines of
// the items and their kind rows. Returns the number of lines written.
int writeProductLines(kit::db::Transaction& tr, int user, QVector<QVariantMap> items,
                      const ProductLineOptions& options = {});

}  // namespace sales
